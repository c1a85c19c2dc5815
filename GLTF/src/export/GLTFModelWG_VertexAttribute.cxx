/*
 * Takes the values of positions, normals, colours and texture coordinates out of a face set as
 * flat float lists for glTF. Rows() ties each attribute's accessor and Draco types to its
 * extraction function, and those functions share Converted, which walks the vertices and applies a
 * per-element conversion. An empty list tells the caller that the attribute is not there to write.
 */
#include "GLTFModelWG_VertexAttribute.hxx"

#include <algorithm>
#include <cmath>

namespace orbel {
namespace internal {

namespace {

using Microsoft::glTF::AccessorType;
using Normal = ModelData_BaseVector<float>;
namespace Semantics = Microsoft::glTF::AttributeSemantics;

template <class T>
const std::vector<T>* ValuesOf(const opencascade::handle<X3DArray<T>>& array)
{
    // The pointer refers into the array, so it is valid only while the face set keeps that array.
    return array.IsNull() ? nullptr : &array->Values();
}

// The first `vertices` elements, each converted to its components. A present
// array with no element carries no value and is written like an absent one.
template <size_t Components, class T, class Convert>
std::vector<float> Converted(const std::vector<T>* source, size_t vertices, Convert convert)
{
    std::vector<float> values;
    if (!source || source->empty()) {
        return values;
    }
    // Elements are read without a bounds check, so a source that is not empty must hold at least
    // `vertices` of them.
    values.resize(vertices * Components);
    float* out = values.data();
    for (size_t i = 0; i < vertices; ++i, out += Components) {
        const std::array<float, Components> element = convert((*source)[i]);
        std::copy(element.begin(), element.end(), out);
    }
    return values;
}

float Scaled(double value, double divisor)
{
    return static_cast<float>(value / divisor);
}

double SquaredLength(const Normal& v)
{
    // Squares are summed in double, where a component of 1e30 gives 1e60 instead of overflowing
    // float.
    return static_cast<double>(v.X()) * v.X() + static_cast<double>(v.Y()) * v.Y() + static_cast<double>(v.Z()) * v.Z();
}

bool HasDirection(const Normal& normal)
{
    const double squared = SquaredLength(normal);
    // Not a number fails the first test and infinity the second.
    return squared > 0.0 && std::isfinite(squared);
}

// A model's normals may be scaled by the placements baked into them.
std::array<float, 3> UnitNormal(const Normal& v)
{
    // Normals checks HasDirection first, so the length is never zero here.
    const double length = std::sqrt(SquaredLength(v));
    return {static_cast<float>(v.X() / length), static_cast<float>(v.Y() / length), static_cast<float>(v.Z() / length)};
}

std::vector<float> Positions(const GLTFModelWG_VertexAttribute::FaceSet& faceSet, size_t vertices, double lengthDivisor)
{
    return Converted<3>(ValuesOf(faceSet->Coordinates()), vertices, [lengthDivisor](const ModelData_Point& p) {
        return std::array<float, 3>{Scaled(p.X(), lengthDivisor), Scaled(p.Y(), lengthDivisor),
                                    Scaled(p.Z(), lengthDivisor)};
    });
}

// glTF requires unit normals. One without a direction (zero, or not a number)
// cannot be made one; a set without normals is shaded flat by the viewer instead.
std::vector<float> Normals(const GLTFModelWG_VertexAttribute::FaceSet& faceSet, size_t vertices, double)
{
    const auto* normals = ValuesOf(faceSet->Normals());
    // One bad element drops the whole set, as an accessor needs a value for each vertex.
    if (normals && !std::all_of(normals->begin(), normals->end(), HasDirection)) {
        return {};
    }
    return Converted<3>(normals, vertices, UnitNormal);
}

// glTF vertex colours lie in [0, 1].
std::vector<float> Colors(const GLTFModelWG_VertexAttribute::FaceSet& faceSet, size_t vertices, double)
{
    return Converted<4>(ValuesOf(faceSet->Colors()), vertices, [](const ModelData_Color& c) {
        const auto clamped = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
        return std::array<float, 4>{clamped(c.R()), clamped(c.G()), clamped(c.B()), clamped(c.A())};
    });
}

// glTF's v axis runs downwards.
std::vector<float> TexCoords(const GLTFModelWG_VertexAttribute::FaceSet& faceSet, size_t vertices, double)
{
    return Converted<2>(ValuesOf(faceSet->TexCoords()), vertices, [](const ModelData_Point2d& t) {
        // A v of 0.25 is written as 0.75.
        return std::array<float, 2>{static_cast<float>(t.X()), static_cast<float>(1.0 - t.Y())};
    });
}

}

const std::array<GLTFModelWG_VertexAttribute, GLTFModelWG_VertexAttribute::Count>& GLTFModelWG_VertexAttribute::Rows()
{
    // The components of each accessor type must agree with the Converted argument of the function
    // in the same row, 3 for Vec3 and 4 for Vec4.
    static const std::array<GLTFModelWG_VertexAttribute, Count> rows{{
        {Semantics::Position, &GLTFModelWG_PrimitiveContext::positionAccessorId, AccessorType::Vec3,
         draco::GeometryAttribute::POSITION, true, Positions},
        {Semantics::Normal, &GLTFModelWG_PrimitiveContext::normalAccessorId, AccessorType::Vec3,
         draco::GeometryAttribute::NORMAL, false, Normals},
        {Semantics::Color0, &GLTFModelWG_PrimitiveContext::colorAccessorId, AccessorType::Vec4,
         draco::GeometryAttribute::COLOR, false, Colors},
        {Semantics::TexCoord0, &GLTFModelWG_PrimitiveContext::texCoordAccessorId, AccessorType::Vec2,
         draco::GeometryAttribute::TEX_COORD, false, TexCoords},
    }};
    return rows;
}

size_t GLTFModelWG_VertexAttribute::Components() const
{
    return Microsoft::glTF::Accessor::GetTypeCount(type);
}

}
}
