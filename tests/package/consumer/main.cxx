// Writes a one-triangle model to the .glb named on the command line and reads
// it back, through the installed headers and libraries only.
#include <GLTF_Reader.hxx>
#include <GLTF_Writer.hxx>

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <iostream>

namespace {

orbel::ModelData_Model TriangleModel()
{
    const orbel::ModelData_Point corners[] = {{0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, {0.0, 10.0, 0.0}};
    orbel::ModelData_IndexedTriangleSet triangle;
    // The array decays to a pointer, so the count passed here has to match its three corners.
    triangle.AddCoordinates(corners, 3);
    orbel::ModelData_PolyRepresentation representation;
    representation.Add(triangle);
    orbel::ModelData_Part part("triangle");
    part.AddRepresentation(representation);
    orbel::ModelData_Model model;
    model.AddRoot(part);
    return model;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: consumer FILE.glb\n";
        return 2;
    }
    const orbel::Base_UTF16String path(argv[1]);

    orbel::GLTF_Writer writer;
    // The file is written only if the transfer succeeded, since the second call is skipped when
    // the first returns false.
    if (!writer.Transfer(TriangleModel()) || !writer.WriteFile(path)) {
        std::cerr << "writing " << argv[1] << " failed\n";
        return 1;
    }
    // A new reader and an empty model, so that nothing is carried over in memory from the writing
    // half.
    orbel::GLTF_Reader reader;
    orbel::ModelData_Model model;
    if (!reader.ReadFile(path) || !reader.Transfer(model)) {
        std::cerr << "reading " << argv[1] << " failed\n";
        return 1;
    }
    // Reaching this point means that all four calls returned true; the geometry itself is not
    // compared.
    std::cout << "wrote and read " << argv[1] << "\n";
    return 0;
}
