/*
 * Turns a glTF mesh primitive into a set of triangles or polylines, with placement and scale baked
 * into the vertices. For triangles, positions and indices come first, because the vertex count and
 * index list they give are what normals, colours and texture coordinates are checked against and
 * added with. Triangle attributes and faces are looked for in the Draco mesh already decoded in
 * the parse state, then in the accessors. Without usable positions the result is an empty set,
 * while unusable normals, colours, texture coordinates or appearance are left out and the geometry
 * stays.
 */
#include "GLTFGGeom_MeshConverter.hxx"

#include "GLTFModelG_MaterialConverter.hxx"
#include "GLTFModelG_TextureConverter.hxx"

#include "Base_Allocator.hxx"
#include "ModelData_BaseVector.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_Point2d.hxx"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace orbel {
namespace internal {

namespace {

using namespace Microsoft::glTF;
using Matrix = GLTFModelG_TransformationConverter::RawTrsf::Matrix;

template <class T>
using CoreVector = std::vector<T, Base_Allocator<T>>;

const std::string PositionSemantic = AttributeSemantics::Position;
const std::string NormalSemantic = AttributeSemantics::Normal;
const std::string ColorSemantic = AttributeSemantics::Color0;
const std::string TexCoordSemantic = AttributeSemantics::TexCoord0;

constexpr size_t PointComponents = 3;
constexpr size_t UVComponents = 2;
constexpr size_t RgbComponents = 3;
constexpr size_t RgbaComponents = 4;
constexpr size_t TriangleCorners = 3;
constexpr size_t SegmentEnds = 2;
// The core takes counts as int, so larger ones are refused before they are cast.
constexpr size_t MaxCount = static_cast<size_t>(INT_MAX);

// Line segments whose ends lie closer than this, in model units, are chained.
constexpr double JoinDistance = 1e-7;
// Comparing squares spares a square root for each segment.
constexpr double JoinDistanceSquared = JoinDistance * JoinDistance;

// The glTF rule for normalized integers; plain integers keep their value.
template <class T>
float ToFloat(T value, bool normalized)
{
    if (!normalized) {
        return static_cast<float>(value);
    }
    // As int8_t, 127 gives 1 and -128 gives about -1.008, which is raised to -1; as uint8_t, 255
    // gives 1.
    const float quotient = static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max());
    return std::is_signed<T>::value ? std::max(quotient, -1.0f) : quotient;
}

// The flag is ignored because glTF allows normalization for 8-bit and 16-bit integers only.
template <>
float ToFloat<uint32_t>(uint32_t value, bool)
{
    return static_cast<float>(value);
}

template <>
float ToFloat<float>(float value, bool)
{
    return value;
}

template <class T>
void AppendAsFloats(const std::vector<T>& stored, bool normalized, std::vector<float>& values)
{
    values.reserve(values.size() + stored.size());
    for (const T value : stored) {
        values.push_back(ToFloat(value, normalized));
    }
}

// Index values as 32-bit integers; FLOAT indices are truncated toward zero and
// refused when they cannot be one.
bool FloatIndicesToIntegers(const std::vector<float>& stored, std::vector<int32_t>& indices)
{
    // 2 to the power 31, which a float holds exactly, unlike the largest int32_t. Casting a float
    // outside the integer's range is undefined, so the test comes before the cast.
    constexpr float Limit = 2147483648.0f;
    for (const float value : stored) {
        if (!std::isfinite(value) || value >= Limit || value <= -Limit) {
            return false;
        }
        // 2.9 becomes 2 and -0.5 becomes 0; a whole negative passes here and is caught by
        // AllBelow.
        indices.push_back(static_cast<int32_t>(value));
    }
    return true;
}

// Moves the read values into an empty list instead of copying them.
template <class T>
void AppendTo(std::vector<T>&& read, std::vector<T>& list)
{
    if (list.empty()) {
        list = std::move(read);
    } else {
        list.insert(list.end(), read.begin(), read.end());
    }
}

// Reads the accessor's values as stored, with the element type its component type
// names, and hands them to `use`, whose result is returned. Any failure, a
// zero-filled read past the parse's budget included, is false.
template <class Use>
bool ReadStoredValues(const GLTFBase_ParseState& state, const Accessor& accessor, Use use)
{
    // Without a reader the budget is not asked. Otherwise it must agree before any value is
    // loaded.
    if (!state.resourceReader || !state.zeroFillBudget.Take(accessor)) {
        return false;
    }
    try {
        const GLTFResourceReader& reader = *state.resourceReader;
        const Document& document = state.document;
        switch (accessor.componentType) {
        case ComponentType::Byte:
            // `use` is called with a vector of the stored type, so it must accept each element
            // type listed here.
            return use(reader.ReadBinaryData<int8_t>(document, accessor));
        case ComponentType::UnsignedByte:
            return use(reader.ReadBinaryData<uint8_t>(document, accessor));
        case ComponentType::Short:
            return use(reader.ReadBinaryData<int16_t>(document, accessor));
        case ComponentType::UnsignedShort:
            return use(reader.ReadBinaryData<uint16_t>(document, accessor));
        case ComponentType::UnsignedInt:
            return use(reader.ReadBinaryData<uint32_t>(document, accessor));
        default:
            // FLOAT accessors land here, as does a component type not listed above.
            return use(reader.ReadBinaryData<float>(document, accessor));
        }
    } catch (...) {
        // Exceptions thrown by `use`, such as a failed allocation, end here as well.
        return false;
    }
}

bool AllBelow(const std::vector<int32_t>& indices, size_t count)
{
    // An unsigned index of 4294967295 has become -1 by now and fails the first test. An empty list
    // passes.
    return std::all_of(indices.begin(), indices.end(),
                       [count](int32_t i) { return i >= 0 && static_cast<size_t>(i) < count; });
}

ModelData_Point TransformedPoint(const float* xyz, const Matrix m, double scale)
{
    // The scale is applied before the matrix, so the matrix's translation must already be in
    // scaled units: without rotation, 1.5 with scale 1000 and translation 10 gives 1510.
    const double x = static_cast<double>(xyz[0]) * scale;
    const double y = static_cast<double>(xyz[1]) * scale;
    const double z = static_cast<double>(xyz[2]) * scale;
    double p[PointComponents];
    for (size_t r = 0; r < PointComponents; ++r) {
        // Starting from 0.0 keeps a negative zero out of the result.
        p[r] = 0.0 + x * m[r][0] + y * m[r][1] + z * m[r][2] + m[r][3];
    }
    return ModelData_Point(p[0], p[1], p[2]);
}

// Unit length again after the normal matrix; a normal without direction (zero or
// not finite) stays as it came out.
ModelData_BaseVector<float> TransformedNormal(const float* xyz, const Matrix n)
{
    float v[PointComponents];
    for (size_t r = 0; r < PointComponents; ++r) {
        // The sum is rounded to float after each term, so regrouping the terms can change the last
        // bits.
        float sum = 0.0f;
        sum = static_cast<float>(sum + static_cast<double>(xyz[0]) * n[r][0]);
        sum = static_cast<float>(sum + static_cast<double>(xyz[1]) * n[r][1]);
        sum = static_cast<float>(sum + static_cast<double>(xyz[2]) * n[r][2]);
        // The fourth column takes part too, so it has to be zero for the direction to be kept.
        sum = static_cast<float>(sum + n[r][3]);
        v[r] = sum;
    }
    // Double products keep large float components from overflowing.
    const double length = std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]);
    if (length > 0.0 && std::isfinite(length)) {
        for (float& component : v) {
            component = static_cast<float>(component / length);
        }
    }
    return ModelData_BaseVector<float>(v[0], v[1], v[2]);
}

void FillSequence(std::vector<int32_t>& indices, size_t count)
{
    // A count of 4 gives 0, 1, 2, 3: the vertices in stored order.
    indices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        indices[i] = static_cast<int32_t>(i);
    }
}

// A mirroring placement turns baked triangles round; swapping two corners restores
// the winding the file gives.
void ReverseWinding(std::vector<int32_t>& indices)
{
    // Corners 0, 1, 2 become 0, 2, 1. One or two indices left over at the end are not touched.
    for (size_t i = 0; i + TriangleCorners <= indices.size(); i += TriangleCorners) {
        std::swap(indices[i + 1], indices[i + 2]);
    }
}

// Reads the stored values of one Draco attribute value into floats.
template <class T>
void AppendDracoValue(const uint8_t* address, size_t components, bool normalized, std::vector<float>& values)
{
    for (size_t c = 0; c < components; ++c) {
        T value;
        // The value may lie at an address not aligned for T, so it is copied out bytewise instead
        // of read through a pointer cast.
        std::memcpy(&value, address + c * sizeof(T), sizeof(T));
        values.push_back(ToFloat(value, normalized));
    }
}

using DracoValueReader = void (*)(const uint8_t*, size_t, bool, std::vector<float>&);

// Null for data types that match no glTF component type: such attributes count as absent.
DracoValueReader DracoReaderFor(draco::DataType type)
{
    switch (type) {
    case draco::DT_INT8:
        return &AppendDracoValue<int8_t>;
    case draco::DT_UINT8:
        return &AppendDracoValue<uint8_t>;
    case draco::DT_INT16:
        return &AppendDracoValue<int16_t>;
    case draco::DT_UINT16:
        return &AppendDracoValue<uint16_t>;
    case draco::DT_UINT32:
        return &AppendDracoValue<uint32_t>;
    case draco::DT_FLOAT32:
        return &AppendDracoValue<float>;
    default:
        return nullptr;
    }
}

const KHR::MeshPrimitives::DracoMeshCompression* DracoExtension(const MeshPrimitive& primitive)
{
    // Null tells both Draco readers to report failure, and their callers turn to the accessors.
    if (!primitive.HasExtension<KHR::MeshPrimitives::DracoMeshCompression>()) {
        return nullptr;
    }
    return &primitive.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>();
}

}

GLTFGGeom_MeshConverter::GLTFGGeom_MeshConverter(const GLTFBase_ParseState& state)
    : myState(state)
{ }

ModelData_PolyVertexSet GLTFGGeom_MeshConverter::Convert(const MeshPrimitive& primitive, const Base_UTF16String& name,
                                                         const Trsf& trsf, double scale) const
{
    // Strips, fans, loops and points are not converted and give a default-constructed set.
    switch (primitive.mode) {
    case MeshMode::Triangles:
        return ConvertTriangleSet(primitive, name, trsf, scale);
    case MeshMode::Lines:
        return ConvertPolyLineSet(primitive, name, trsf, scale);
    default:
        return ModelData_PolyVertexSet();
    }
}

ModelData_IndexedTriangleSet GLTFGGeom_MeshConverter::ConvertTriangleSet(const MeshPrimitive& primitive,
                                                                         const Base_UTF16String& name, const Trsf& trsf,
                                                                         double scale) const
{
    ModelData_IndexedTriangleSet set;
    std::vector<int32_t> indices;
    if (!ReadPositions(primitive, trsf, scale, set, indices)) {
        // The set has neither name nor coordinates at this point.
        return set;
    }
    set.SetName(name);
    const size_t vertexCount = static_cast<size_t>(set.NumberOfVertices());
    // Unindexed positions leave this list empty, but the attributes are added with indices, so
    // vertex i is paired with attribute i.
    if (indices.empty()) {
        FillSequence(indices, vertexCount);
    }
    // The list has its final winding by now, so each corner keeps its own normal, colour and
    // texture coordinates on a mirrored set.
    ReadNormals(primitive, trsf, vertexCount, set, indices);
    ReadColors(primitive, vertexCount, set, indices);
    ReadUVCoordinates(primitive, vertexCount, set, indices);
    if (!primitive.materialId.empty()) {
        ApplyMaterial(primitive, true, set);
    }
    return set;
}

ModelData_PolyLineSet GLTFGGeom_MeshConverter::ConvertPolyLineSet(const MeshPrimitive& primitive,
                                                                  const Base_UTF16String& name, const Trsf& trsf,
                                                                  double scale) const
{
    ModelData_PolyLineSet set;
    if (!ReadPolyLines(primitive, trsf, scale, set)) {
        return set;
    }
    set.SetName(name);
    if (!primitive.materialId.empty()) {
        // Lines have no texture coordinates here, so textures are left out.
        ApplyMaterial(primitive, false, set);
    }
    return set;
}

bool GLTFGGeom_MeshConverter::ReadPositions(const MeshPrimitive& primitive, const Trsf& trsf, double scale,
                                            ModelData_IndexedTriangleSet& set, std::vector<int32_t>& indices) const
{
    CoreVector<ModelData_Point> points;
    {
        // This block frees the raw floats before the indices are read.
        std::vector<float> values;
        size_t components = 0;
        if (!ReadAnyAttribute(primitive, PositionSemantic, values, components) ||
            values.size() / PointComponents > MaxCount) {
            return false;
        }
        points.reserve(values.size() / PointComponents);
        // A remainder of one or two floats makes no point and is skipped.
        for (size_t i = 0; i + PointComponents <= values.size(); i += PointComponents) {
            points.push_back(TransformedPoint(&values[i], trsf.position, scale));
        }
    }
    const size_t vertexCount = points.size();

    // Draco faces take precedence; the index accessor is read only when there are none to use.
    bool indexed = ReadDracoFaces(primitive, vertexCount, indices);
    if (!indexed && !primitive.indicesAccessorId.empty()) {
        const Accessor& accessor = myState.document.accessors.Get(primitive.indicesAccessorId);
        // A single index out of range rejects the whole list, and the vertices are then taken in
        // stored order.
        indexed = ReadIndices(accessor, indices) && indices.size() <= MaxCount && AllBelow(indices, vertexCount);
        if (!indexed) {
            // A rejected list may already be filled, and ConvertTriangleSet takes an empty one to
            // mean unindexed.
            indices.clear();
        }
    }
    if (GLTFModelG_TransformationConverter::IsMirroring(trsf.position)) {
        // Reversing needs indices to swap, so unindexed vertices get a sequence first: 0 to 5
        // becomes 0, 2, 1, 3, 5, 4.
        if (!indexed) {
            FillSequence(indices, vertexCount);
            indexed = true;
        }
        ReverseWinding(indices);
    }
    const int count = static_cast<int>(vertexCount);
    if (indexed) {
        // An unfinished last triangle is dropped: 8 indices become 6.
        indices.resize(indices.size() - indices.size() % TriangleCorners);
        set.AddCoordinates(points.data(), count, indices.data(), static_cast<int>(indices.size()));
    } else {
        set.AddCoordinates(points.data(), count);
    }
    return true;
}

bool GLTFGGeom_MeshConverter::ReadDracoFaces(const MeshPrimitive& primitive, size_t vertexCount,
                                             std::vector<int32_t>& indices) const
{
    const auto* extension = DracoExtension(primitive);
    if (!extension) {
        return false;
    }
    const auto found = myState.dracoMeshes.find(extension->bufferViewId);
    // A missing or null mesh makes the caller fall back on the accessor.
    if (found == myState.dracoMeshes.end() || !found->second) {
        return false;
    }
    const draco::Mesh& mesh = *found->second;
    // Keeps three indices for each face within an int.
    if (static_cast<size_t>(mesh.num_faces()) > MaxCount / TriangleCorners) {
        return false;
    }
    // Faces are gathered apart, so that a corner out of range leaves the caller's list unchanged
    // for the accessor's indices.
    std::vector<int32_t> faces;
    faces.reserve(static_cast<size_t>(mesh.num_faces()) * TriangleCorners);
    for (draco::FaceIndex f(0); f < mesh.num_faces(); ++f) {
        for (const draco::PointIndex& corner : mesh.face(f)) {
            if (corner.value() >= vertexCount) {
                return false;
            }
            faces.push_back(static_cast<int32_t>(corner.value()));
        }
    }
    indices.insert(indices.end(), faces.begin(), faces.end());
    return true;
}

void GLTFGGeom_MeshConverter::ReadNormals(const MeshPrimitive& primitive, const Trsf& trsf, size_t vertexCount,
                                          ModelData_IndexedTriangleSet& set, const std::vector<int32_t>& indices) const
{
    CoreVector<ModelData_BaseVector<float>> normals;
    {
        // The stored values go before the set takes its copy of the normals.
        std::vector<float> values;
        size_t components = 0;
        // The result can be ignored, as a failed read leaves no values and gives a count of zero.
        ReadAnyAttribute(primitive, NormalSemantic, values, components);
        const size_t count = values.size() / PointComponents;
        // Normals share the position indices, so fewer normals than vertices would leave some
        // indices without one: with 10 vertices, 8 normals are dropped and 12 are kept.
        if (count == 0 || count < vertexCount || count > MaxCount) {
            return;
        }
        normals.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            normals.push_back(TransformedNormal(&values[PointComponents * i], trsf.normal));
        }
    }
    const size_t count = normals.size();
    set.AddNormals(normals.data(), static_cast<int>(count), indices.data(), static_cast<int>(indices.size()));
}

void GLTFGGeom_MeshConverter::ReadColors(const MeshPrimitive& primitive, size_t vertexCount,
                                         ModelData_IndexedTriangleSet& set, const std::vector<int32_t>& indices) const
{
    std::vector<float> values;
    size_t components = 0;
    ReadAnyAttribute(primitive, ColorSemantic, values, components);
    // Tells RGB from RGBA. Components stay 0 when the attribute cannot be read, so that case
    // leaves here and never reaches the division.
    if (components != RgbComponents && components != RgbaComponents) {
        return;
    }
    const size_t count = values.size() / components;
    if (count == 0 || count < vertexCount || count > MaxCount) {
        return;
    }
    CoreVector<ModelData_Color> colors(count);
    for (size_t i = 0; i < count; ++i) {
        // With three components the fourth keeps the value ModelData_Color starts with.
        for (size_t c = 0; c < components; ++c) {
            colors[i].SetValue(static_cast<int>(c), values[components * i + c]);
        }
    }
    set.AddColors(colors.data(), static_cast<int>(count), indices.data(), static_cast<int>(indices.size()));
}

void GLTFGGeom_MeshConverter::ReadUVCoordinates(const MeshPrimitive& primitive, size_t vertexCount,
                                                ModelData_IndexedTriangleSet& set,
                                                const std::vector<int32_t>& indices) const
{
    std::vector<float> values;
    size_t components = 0;
    ReadAnyAttribute(primitive, TexCoordSemantic, values, components);
    const size_t count = values.size() / UVComponents;
    if (count == 0 || count < vertexCount || count > MaxCount) {
        return;
    }
    CoreVector<ModelData_Point2d> uvs;
    uvs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const float u = values[UVComponents * i];
        // glTF's v runs downwards and the model's upwards, so 0.25 becomes 0.75.
        const float v = 1.0f - values[UVComponents * i + 1];
        uvs.emplace_back(u, v);
    }
    set.AddUVCoordinates(uvs.data(), static_cast<int>(count), indices.data(), static_cast<int>(indices.size()));
}

bool GLTFGGeom_MeshConverter::ReadPolyLines(const MeshPrimitive& primitive, const Trsf& trsf, double scale,
                                            ModelData_PolyLineSet& set) const
{
    std::vector<float> values;
    size_t components = 0;
    // Only the accessor is asked, since Draco compression in glTF is for triangles.
    if (!ReadAttribute(primitive, PositionSemantic, values, components) || values.empty()) {
        return false;
    }
    const size_t vertexCount = values.size() / PointComponents;
    CoreVector<ModelData_Point> vertices;
    vertices.reserve(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        vertices.push_back(TransformedPoint(&values[PointComponents * i], trsf.position, scale));
    }
    // Indexed lines are resolved through their indices; unreadable indices, and an
    // id that names no accessor, leave the stored order.
    std::vector<int32_t> order;
    const auto& accessors = myState.document.accessors;
    if (accessors.Has(primitive.indicesAccessorId)) {
        if (!ReadIndices(accessors.Get(primitive.indicesAccessorId), order) || !AllBelow(order, vertexCount)) {
            order.clear();
        }
    }
    if (order.empty()) {
        FillSequence(order, vertexCount);
    }
    // An odd index at the end is ignored: 5 indices give 2 segments.
    const size_t segmentCount = order.size() / SegmentEnds;
    if (segmentCount == 0) {
        return false;
    }
    // Segment k runs from order[2k] to order[2k + 1]; both were checked against the vertex count
    // or come from FillSequence.
    const auto start = [&](size_t k) { return vertices[static_cast<size_t>(order[SegmentEnds * k])]; };
    const auto end = [&](size_t k) { return vertices[static_cast<size_t>(order[SegmentEnds * k + 1])]; };

    // Segments that continue one another are joined: A-B, B-C, D-E becomes the lines A-B-C and
    // D-E.
    CoreVector<ModelData_Point> chain{start(0), end(0)};
    ModelData_Point last = end(0);
    for (size_t k = 1; k < segmentCount; ++k) {
        const ModelData_Point first = start(k);
        const double dx = last.X() - first.X();
        const double dy = last.Y() - first.Y();
        const double dz = last.Z() - first.Z();
        // Positions are compared, not indices, so two vertices at the same place join as well.
        // Only an end followed by a start is tested: A-B, C-B stays two lines.
        if (dx * dx + dy * dy + dz * dz <= JoinDistanceSquared) {
            chain.push_back(end(k));
        } else {
            set.AddPolyLine(chain.data(), static_cast<int>(chain.size()));
            chain.assign({first, end(k)});
        }
        last = end(k);
    }
    // The loop adds a line only when the next segment breaks away, so the last chain is added
    // here.
    set.AddPolyLine(chain.data(), static_cast<int>(chain.size()));
    return true;
}

bool GLTFGGeom_MeshConverter::ReadAnyAttribute(const MeshPrimitive& primitive, const std::string& semantic,
                                               std::vector<float>& values, size_t& components) const
{
    // The accessor is read only after the Draco read has failed, which leaves values and
    // components unchanged.
    return ReadDracoAttribute(primitive, semantic, values, components) ||
        ReadAttribute(primitive, semantic, values, components);
}

void GLTFGGeom_MeshConverter::ApplyMaterial(const MeshPrimitive& primitive, bool withTextures,
                                            ModelData_PolyVertexSet& set) const
{
    // Whatever fails here leaves the set without appearance; the geometry stays.
    try {
        const Material material = myState.document.materials.Get(primitive.materialId);
        ModelData_Appearance appearance = GLTFModelG_MaterialConverter::CreateAppearance(material);
        if (withTextures) {
            GLTFModelG_TextureConverter::Convert(material, myState, appearance);
        }
        // Set last, so a failure in the textures leaves no half-filled appearance on the set.
        set.SetAppearance(appearance);
    } catch (...) {
    }
}

bool GLTFGGeom_MeshConverter::ReadIndices(const Accessor& accessor, std::vector<int32_t>& indices) const
{
    return ReadStoredValues(myState, accessor, [&indices](auto&& stored) {
        using Stored = typename std::decay_t<decltype(stored)>::value_type;
        if constexpr (std::is_same_v<Stored, float>) {
            // The separate list keeps the caller's indices unchanged when a value is refused.
            std::vector<int32_t> read;
            if (!FloatIndicesToIntegers(stored, read)) {
                return false;
            }
            AppendTo(std::move(read), indices);
        } else {
            indices.insert(indices.end(), stored.begin(), stored.end());
        }
        return true;
    });
}

bool GLTFGGeom_MeshConverter::ReadAccessorAsFloats(const Accessor& accessor, std::vector<float>& values) const
{
    const bool normalized = accessor.normalized;
    return ReadStoredValues(myState, accessor, [&values, normalized](auto&& stored) {
        using Stored = typename std::decay_t<decltype(stored)>::value_type;
        if constexpr (std::is_same_v<Stored, float>) {
            AppendTo(std::move(stored), values);
        } else {
            // Normalized integers reach the callers as values in [0, 1] or [-1, 1], so they need
            // not know the stored type.
            AppendAsFloats(stored, normalized, values);
        }
        return true;
    });
}

bool GLTFGGeom_MeshConverter::ReadAttribute(const MeshPrimitive& primitive, const std::string& semantic,
                                            std::vector<float>& values, size_t& components) const
{
    const auto found = primitive.attributes.find(semantic);
    if (found == primitive.attributes.end()) {
        return false;
    }
    const Accessor& accessor = myState.document.accessors.Get(found->second);
    if (!ReadAccessorAsFloats(accessor, values)) {
        return false;
    }
    // Set only on success; ReadColors relies on its own 0 staying in place otherwise.
    components = Accessor::GetTypeCount(accessor.type);
    return true;
}

bool GLTFGGeom_MeshConverter::ReadDracoAttribute(const MeshPrimitive& primitive, const std::string& semantic,
                                                 std::vector<float>& values, size_t& components) const
{
    const auto* extension = DracoExtension(primitive);
    if (!extension) {
        return false;
    }
    // The extension maps a semantic to a Draco unique attribute id, not to an accessor.
    const auto listed = extension->attributes.find(semantic);
    if (listed == extension->attributes.end()) {
        return false;
    }
    const auto found = myState.dracoMeshes.find(extension->bufferViewId);
    if (found == myState.dracoMeshes.end() || !found->second) {
        return false;
    }
    const draco::PointAttribute* attribute = found->second->GetAttributeByUniqueId(listed->second);
    if (!attribute || attribute->num_components() == 0 || !attribute->buffer()) {
        return false;
    }
    const DracoValueReader readValue = DracoReaderFor(attribute->data_type());
    if (!readValue) {
        return false;
    }
    const size_t valueComponents = attribute->num_components();
    const size_t valueLength = valueComponents * draco::DataTypeLength(attribute->data_type());
    const size_t bufferLength = static_cast<size_t>(attribute->buffer()->data_size());
    const size_t valueCount = attribute->size();
    // Draco stores shared values once and maps points to them, so 24 points may use 6 normals. The
    // output has one value for each point, in line with the face corners.
    const size_t pointCount = attribute->is_mapping_identity() ? valueCount : attribute->indices_map_size();

    std::vector<float> read;
    read.reserve(pointCount * valueComponents);
    for (size_t point = 0; point < pointCount; ++point) {
        const size_t value = attribute->is_mapping_identity()
            ? point
            : attribute->mapped_index(draco::PointIndex(static_cast<uint32_t>(point))).value();
        const size_t offset =
            static_cast<size_t>(attribute->byte_offset()) + value * static_cast<size_t>(attribute->byte_stride());
        // The offset is tested first, so the subtraction cannot wrap: in a buffer of 120 bytes, a
        // 12-byte value at offset 112 has 8 bytes left and is refused.
        if (value >= valueCount || offset > bufferLength || valueLength > bufferLength - offset) {
            return false;
        }
        readValue(attribute->buffer()->data() + offset, valueComponents, attribute->normalized(), read);
    }
    // Reached only when all points were read, so a failure midway adds nothing to the caller's
    // list.
    values.insert(values.end(), read.begin(), read.end());
    components = valueComponents;
    return true;
}

}
}
