#ifndef ORBEL_TESTS_TESTPOLYPART_HXX
#define ORBEL_TESTS_TESTPOLYPART_HXX

// Header only: the kit's tests use the test support without the core.

#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include <vector>

// A part holding one poly representation with the given shapes, in order.
inline orbel::ModelData_Part TestPolyPart(const orbel::Base_UTF16String& name,
                                          const std::vector<orbel::ModelData_PolyVertexSet>& shapes)
{
    orbel::ModelData_Part part(name);
    orbel::ModelData_PolyRepresentation representation;
    for (const auto& shape : shapes) {
        representation.Add(shape);
    }
    part.AddRepresentation(representation);
    return part;
}

#endif
