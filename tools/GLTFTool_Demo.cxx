/*
 * Builds a small model in code, writes it in two formats and reads both files back to print what
 * they hold. The part builders make geometry around its own origin, and DemoModel places it in an
 * assembly. The tile refers to its image by path, so the temporary image has to exist until both
 * files are written. Failures arrive either as false or as exceptions, and both end in the same
 * exit status.
 */
#include "GLTFTool_Demo.hxx"

#include "GLTFTool_ModelSummary.hxx"

#include <GLTF_Writer.hxx>

#include <Base_Helper.hxx>
#include <Base_Uuid.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_TextureSet.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepPrimAPI_MakeCylinder.hxx>

#include <png.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace orbel;

const int Success = 0;
const int Failure = 1;
const int WrongUsage = 2;

const char Usage[] = "usage: orbel-gltf demo OUTDIR";

// Lengths are millimetres, the model's unit.
const double PyramidHalfBase = 20.0;
const double PyramidHeight = 30.0;
const double CylinderRadius = 15.0;
const double CylinderHeight = 40.0;
const double TileSize = 40.0;
// The widest footprints are squares of 40, whose diagonal is about 56.6. At 60 apart, a part
// turned about its centre still clears its neighbour.
const double Spacing = 60.0;
const double QuarterTurn = M_PI / 2.0;
const double EighthTurn = M_PI / 4.0;
const double HalfTurn = M_PI;

// A checkerboard of CheckerCells x CheckerCells squares, CheckerCellPixels wide each.
const int CheckerCells = 8;
const int CheckerCellPixels = 8;
// 8 squares of 8 pixels give an image 64 pixels wide and high.
const int CheckerPixels = CheckerCells * CheckerCellPixels;
const int RgbChannels = 3;
const png_byte CheckerLight[RgbChannels] = {240, 240, 230};
const png_byte CheckerDark[RgbChannels] = {40, 90, 160};

// 2024-01-01 00:00:00 UTC, so that every run writes the same file.
const int64_t DemoTime = 1704067200;
// 2^53 + 1: exact as a 64-bit integer, not as a double.
const long long SerialNumber = 9007199254740993LL;

const ModelData_Color PyramidColor(0.95f, 0.55f, 0.1f);
const ModelData_Color CylinderColor(0.3f, 0.6f, 0.35f);
const ModelData_Color TileColor(1.0f, 1.0f, 1.0f);

// Takes the array by reference, so the length comes from its type. A pointer does not compile
// here, where dividing sizeof values would quietly give a wrong count.
template <class T, size_t N>
int Count(const T (&)[N])
{
    return static_cast<int>(N);
}

// The part is turned about its own origin and then moved, so the translation is not turned with
// it: the part's origin ends up exactly at the translation.
ModelData_Transformation Placement(const ModelData_Vector& translation, const ModelData_Direction& axis, double angle)
{
    ModelData_Transformation transformation;
    transformation.SetRotation(ModelData_Axis1Placement(ModelData_Point(), axis), angle);
    transformation.SetTranslationPart(translation);
    return transformation;
}

// A point reflection after a half turn about z is the reflection in the xy plane.
ModelData_Transformation Mirrored(ModelData_Transformation transformation)
{
    // The half turn takes (x, y, z) to (-x, -y, z), and the factor -1 takes that to (x, y, -z).
    // Without the half turn in the argument the result would be a different reflection.
    transformation.SetScaleFactor(-1.0);
    return transformation;
}

// The appearance is set on the part, not on the triangles.
ModelData_Part PolyPart(const char* name, const ModelData_IndexedTriangleSet& triangles,
                        const ModelData_Appearance& appearance)
{
    ModelData_PolyRepresentation representation;
    representation.Add(triangles);
    ModelData_Part part(name);
    part.AddRepresentation(representation);
    part.SetAppearance(appearance);
    return part;
}

ModelData_Appearance Colored(const ModelData_Color& color)
{
    ModelData_Appearance appearance;
    appearance.Set(color);
    return appearance;
}

// A square pyramid on the XY plane with one normal per face, so that it shades flat.
ModelData_Part PyramidPart()
{
    const double h = PyramidHalfBase;
    const ModelData_Point points[] = {
        {-h, -h, 0.0}, {h, -h, 0.0}, {h, h, 0.0}, {-h, h, 0.0}, {0.0, 0.0, PyramidHeight}};
    // Two triangles for the base, then one for each side, all counter-clockwise seen from outside.
    // Swapping two corners of a triangle would turn it against its normal.
    const int corners[] = {0, 2, 1, 0, 3, 2, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    // The two components of a side's unit normal, outward and upward. With height 30 and half base
    // 20 the slant is about 36.06, which gives 0.832 and 0.555; their squares add up to 1.
    const auto slope = static_cast<float>(PyramidHeight / std::hypot(PyramidHeight, PyramidHalfBase));
    const auto rise = static_cast<float>(PyramidHalfBase / std::hypot(PyramidHeight, PyramidHalfBase));
    const internal::ModelData_BaseVector<float> normals[] = {
        {0.0f, 0.0f, -1.0f}, {0.0f, -slope, rise}, {slope, 0.0f, rise}, {0.0f, slope, rise}, {-slope, 0.0f, rise}};
    // Runs parallel to the corners, 18 entries for 6 triangles. Both base triangles use normal 0,
    // and each side uses its own, in the order in which the sides are listed above.
    const int normalOfCorner[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};

    ModelData_IndexedTriangleSet triangles;
    triangles.AddCoordinates(points, Count(points), corners, Count(corners));
    triangles.AddNormals(normals, Count(normals), normalOfCorner, Count(normalOfCorner));
    return PolyPart("pyramid", triangles, Colored(PyramidColor));
}

// A flat square showing the whole texture once.
ModelData_Part TilePart(const Base_UTF16String& texturePath)
{
    const ModelData_Point points[] = {
        {0.0, 0.0, 0.0}, {TileSize, 0.0, 0.0}, {TileSize, TileSize, 0.0}, {0.0, TileSize, 0.0}};
    const ModelData_Point2d uvs[] = {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};
    // Serves as the index list for points and texture coordinates alike, so both arrays must keep
    // the same order: entry 2 is the corner (40, 40) and the coordinate (1, 1).
    const int corners[] = {0, 1, 2, 0, 2, 3};
    ModelData_IndexedTriangleSet triangles;
    triangles.AddCoordinates(points, Count(points), corners, Count(corners));
    triangles.AddUVCoordinates(uvs, Count(uvs), corners, Count(corners));

    ModelData_FileTexture texture;
    texture.SetType(ModelData_TT_BaseColor);
    texture.SetFilePath(texturePath);
    ModelData_TextureSet textures;
    textures.Add(texture);
    // glTF multiplies the base colour with the texture, so white leaves the image's colours as
    // they are.
    ModelData_Appearance appearance = Colored(TileColor);
    appearance.SetTextureSet(textures);
    return PolyPart("textured tile", triangles, appearance);
}

// A solid that exists only as B-Rep: the writer meshes it.
ModelData_Part CylinderPart()
{
    ModelData_Part part("cylinder");
    // The cylinder stands on the plane z = 0 with its axis along z, and so reaches up to 40.
    const TopoDS_Shape solid = BRepPrimAPI_MakeCylinder(CylinderRadius, CylinderHeight).Shape();
    part.AddRepresentation(ModelData_BRepRepresentation(solid));
    part.SetAppearance(Colored(CylinderColor));
    return part;
}

// The type of each argument decides the kind of property: 3 is an int, 1.25f a float and 0.005 a
// double. Dropping a suffix would change what is stored, not just how it is written.
ModelData_PropertyTable DemoProperties()
{
    ModelData_PropertyTable properties;
    properties.Add("description", Base_UTF16String("built in code by orbel-gltf demo"));
    properties.Add("revision", 3);
    properties.Add("serial number", SerialNumber);
    properties.Add("mass kg", 1.25f);
    properties.Add("tolerance mm", 0.005);
    // Wrapped in the time type, since a bare integer would be added as a number.
    properties.Add("created", ModelData_PropertyTable::TimeType{DemoTime});
    properties.Add("centre", ModelData_Point(0.0, 0.0, PyramidHeight / 2.0));
    properties.Add(
        "bounds",
        ModelData_Box(ModelData_Point(-Spacing, -Spacing, 0.0), ModelData_Point(Spacing, Spacing, CylinderHeight)));
    return properties;
}

ModelData_Model DemoModel(const Base_UTF16String& texturePath)
{
    const ModelData_Direction up(0.0, 0.0, 1.0);

    ModelData_Assembly root("demo");
    root.AddProperties(DemoProperties());
    // Built once and added twice, so that both instances share one part; a second call of
    // PyramidPart would make a separate one.
    const ModelData_Part pyramid = PyramidPart();
    root.AddInstance(pyramid, Placement(ModelData_Vector(Spacing, 0.0, 0.0), up, EighthTurn), "pyramid turned");
    // Mirroring turns a height z into -z and the translation lifts it to 30 - z, so the base lies
    // at 30 and the tip touches 0.
    root.AddInstance(pyramid, Mirrored(Placement(ModelData_Vector(Spacing, Spacing, PyramidHeight), up, HalfTurn)),
                     "pyramid mirrored");
    root.AddInstance(CylinderPart(), Placement(ModelData_Vector(-Spacing, 0.0, 0.0), up, 0.0), "cylinder");
    // The quarter turn takes the tile's corner (40, 0) to (0, 40), and the move takes it on to (0,
    // -20). The tile thus covers x from -40 to 0 and y from -60 to -20.
    root.AddInstance(TilePart(texturePath), Placement(ModelData_Vector(0.0, -Spacing, 0.0), up, QuarterTurn),
                     "textured tile");

    ModelData_Model model("demo");
    model.AddRoot(root);
    return model;
}

// The texture image, a PNG in the temporary folder that is removed again when
// the model has been written.
class TemporaryTexture
{
public:
    TemporaryTexture()
    {
        if (!Base_Helper::CreateORBELTempPath()) {
            throw std::runtime_error("the temporary folder cannot be created");
        }
        // The random name keeps runs at the same time from sharing an image that one of them would
        // remove.
        myPath = Base_Helper::ORBELTempPath() + Base_Uuid::CreateRandom().ToString() + Base_UTF16String(".png");
        Write();
    }
    // A copy would own the same file, and the first of the two to go would remove it under the
    // other.
    TemporaryTexture(const TemporaryTexture&) = delete;
    TemporaryTexture& operator=(const TemporaryTexture&) = delete;
    ~TemporaryTexture()
    {
        // This form of remove reports through the code instead of throwing, as an exception
        // leaving a destructor would end the program. A file that is already gone does no harm.
        std::error_code ignored;
        std::filesystem::remove(myPath.ToPath(), ignored);
    }

    // The reference is valid only as long as this object lives.
    const Base_UTF16String& Path() const { return myPath; }

private:
    void Write() const
    {
        std::vector<png_byte> pixels;
        pixels.reserve(CheckerPixels * CheckerPixels * RgbChannels);
        for (int y = 0; y < CheckerPixels; ++y) {
            for (int x = 0; x < CheckerPixels; ++x) {
                // Integer division gives the square's column and row. Pixel (9, 0) lies in column
                // 1, row 0, an odd sum, so it is dark; (9, 9) gives 1 + 1 and is light.
                const bool light = (x / CheckerCellPixels + y / CheckerCellPixels) % 2 == 0;
                const png_byte* color = light ? CheckerLight : CheckerDark;
                pixels.insert(pixels.end(), color, color + RgbChannels);
            }
        }
        // libpng wants the structure zeroed and its version set before use.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = CheckerPixels;
        image.height = CheckerPixels;
        image.format = PNG_FORMAT_RGB;
        // The second 0 is the row stride and means that rows follow each other without gaps, here
        // 64 * 3 = 192 bytes each, as filled above. A result of zero means failure.
        const bool written = png_image_write_to_file(&image, myPath.ToUTF8().Data(), 0, pixels.data(), 0, nullptr) != 0;
        const std::string message = written ? "" : image.message;
        png_image_free(&image);
        if (!written) {
            throw std::runtime_error("the texture image cannot be written: " + message);
        }
    }

    Base_UTF16String myPath;
};

bool Write(const ModelData_Model& model, const std::string& path, bool draco)
{
    // A new writer for each file, so no setting or content carries over from the one before.
    GLTF_Writer writer;
    writer.Parameters().UseDracoCompression() = draco;
    if (writer.Transfer(model) && writer.WriteFile(Base_UTF16String(path))) {
        return true;
    }
    std::cerr << "orbel-gltf demo: writing " << path << " failed\n";
    return false;
}

// The progress object ends on return, before the caller prints the summary.
GLTFTool_ModelSummary ReadShowingProgress(const std::string& path)
{
    GLTFTool_Progress progress;
    return GLTFTool_ModelSummary::Read(path, progress);
}

// Prints the summary even if reading failed, then the error. An error text makes the result false
// even when the summary is marked ok.
bool PrintSummary(const std::string& path)
{
    const GLTFTool_ModelSummary summary = ReadShowingProgress(path);
    std::cout << summary.ToText();
    if (!summary.error.empty()) {
        std::cerr << path << ": " << summary.error << "\n";
    }
    return summary.ok && summary.error.empty();
}

int Run(const std::filesystem::path& folder)
{
    const std::string glb = (folder / "demo.glb").string();
    const std::string gltf = (folder / "demo.gltf").string();
    // Used only for the closing message; the file itself comes from writing demo.gltf.
    const std::string bin = (folder / "demo.bin").string();
    {
        // Removed at the end of this block or on the early return: after the last write, but
        // before the files are read back.
        const TemporaryTexture texture;
        const ModelData_Model model = DemoModel(texture.Path());
        if (!Write(model, glb, true) || !Write(model, gltf, false)) {
            return Failure;
        }
    }
    if (!PrintSummary(glb) || !PrintSummary(gltf)) {
        return Failure;
    }
    std::cout << "files written:\n  " << glb << "\n  " << gltf << "\n  " << bin << "\n";
    return Success;
}

}

int GLTFTool_Demo(const std::vector<std::string>& arguments)
{
    // Refusing a leading -- makes "demo --help" print the usage instead of taking --help as the
    // folder.
    if (arguments.size() != 1 || arguments[0].rfind("--", 0) == 0) {
        std::cerr << Usage << "\n";
        return WrongUsage;
    }
    try {
        // Also covers exceptions from making the image, which no inner function catches.
        return Run(arguments[0]);
    } catch (const std::exception& e) {
        std::cerr << "orbel-gltf demo: " << e.what() << "\n";
        return Failure;
    }
}
