/*
 * Converts enumerated values to their JSON texts and back. Each enumeration has one table that
 * serves both directions, so a new value needs only a new row there, and the two public overloads
 * for a type pass that table to the shared lookup templates.
 */
#include "EnumText.hxx"

#include <gltfkit/GLTFException.hxx>

#include <utility>

namespace Microsoft { namespace glTF {

namespace {

constexpr std::pair<AccessorType, const char*> AccessorTypeNames[]
    = {{AccessorType::Scalar, "SCALAR"}, {AccessorType::Vec2, "VEC2"}, {AccessorType::Vec3, "VEC3"},
       {AccessorType::Vec4, "VEC4"},     {AccessorType::Mat2, "MAT2"}, {AccessorType::Mat3, "MAT3"},
       {AccessorType::Mat4, "MAT4"}};

constexpr std::pair<AlphaMode, const char*> AlphaModeNames[]
    = {{AlphaMode::Opaque, "OPAQUE"}, {AlphaMode::Mask, "MASK"}, {AlphaMode::Blend, "BLEND"}};

constexpr std::pair<ProjectionType, const char*> ProjectionTypeNames[]
    = {{ProjectionType::Perspective, "perspective"}, {ProjectionType::Orthographic, "orthographic"}};

// Searches the rows in order for the value; the returned text is a string literal and stays valid
// for the whole run.
template <class E, size_t N>
const char* NameIn(const std::pair<E, const char*> (&table)[N], E value)
{
    for (const auto& [entry, name] : table)
    {
        if (entry == value)
        {
            return name;
        }
    }
    // Reached when the value is in no row, for instance after a cast from an unlisted integer.
    throw GLTFException("An enumerated member holds a value that has no JSON text");
}

// Compares whole texts with case, so "vec3" does not match "VEC3". On failure the output keeps
// what the caller had in it.
template <class E, size_t N>
bool ParseIn(const std::pair<E, const char*> (&table)[N], std::string_view text, E& value)
{
    for (const auto& [entry, name] : table)
    {
        if (text == name)
        {
            value = entry;
            return true;
        }
    }
    return false;
}

} // namespace

const char* EnumText::Name(AccessorType type)
{
    return NameIn(AccessorTypeNames, type);
}

const char* EnumText::Name(AlphaMode mode)
{
    return NameIn(AlphaModeNames, mode);
}

const char* EnumText::Name(ProjectionType type)
{
    return NameIn(ProjectionTypeNames, type);
}

bool EnumText::Parse(std::string_view text, AccessorType& type)
{
    return ParseIn(AccessorTypeNames, text, type);
}

bool EnumText::Parse(std::string_view text, AlphaMode& mode)
{
    return ParseIn(AlphaModeNames, text, mode);
}

bool EnumText::Parse(std::string_view text, ProjectionType& type)
{
    return ParseIn(ProjectionTypeNames, text, type);
}

}} // namespace Microsoft::glTF
