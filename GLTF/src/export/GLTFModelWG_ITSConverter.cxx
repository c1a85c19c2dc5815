#include "GLTFModelWG_ITSConverter.hxx"

#include "GLTFBase_Constants.hxx"

#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <X3DExp_IndexedFaceSetFlattener.hxx>

#include <draco/compression/encode.h>
#include <draco/mesh/mesh.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orbel {
namespace internal {

namespace {

using Microsoft::glTF::AccessorType;
using Microsoft::glTF::ComponentType;

const size_t CornersPerTriangle = 3;

template <class T>
const std::vector<T>* ValuesOf(const opencascade::handle<X3DArray<T>>& array)
{
    return array.IsNull() ? nullptr : &array->Values();
}

// The arrays of a flattened face set, one element per coordinate in each present one.
struct FaceSetArrays
{
    const std::vector<int32_t>& indices;
    const std::vector<ModelData_Point>& coordinates;
    const std::vector<ModelData_BaseVector<float>>* normals;
    const std::vector<ModelData_Color>* colors;
    const std::vector<ModelData_Point2d>* texCoords;
};

template <class T>
size_t SizeOf(const std::vector<T>* values)
{
    return values ? values->size() : 0;
}

// A present attribute array with no element is treated like an absent one.
template <class T>
const std::vector<T>* PresentValues(const std::vector<T>* values)
{
    return values && !values->empty() ? values : nullptr;
}

// Only whole triangles whose corners name existing coordinates, and attributes
// that cover every coordinate, can be written without reading out of bounds.
bool IsDrawable(const GLTFModelWG_ITSConverter::FaceSet& faceSet)
{
    const auto* coordinates = faceSet.IsNull() ? nullptr : ValuesOf(faceSet->Coordinates());
    if (!coordinates || coordinates->empty()) {
        return false;
    }
    const std::vector<int32_t>& indices = faceSet->CoordIndex();
    if (indices.empty() || indices.size() % CornersPerTriangle != 0) {
        return false;
    }
    const size_t n = coordinates->size();
    if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        return false;
    }
    for (const int32_t index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= n) {
            return false;
        }
    }
    const auto covers = [n](size_t count) { return count == 0 || count >= n; };
    return covers(SizeOf(ValuesOf(faceSet->Normals()))) && covers(SizeOf(ValuesOf(faceSet->Colors()))) &&
        covers(SizeOf(ValuesOf(faceSet->TexCoords())));
}

float Scaled(double value, double divisor)
{
    return static_cast<float>(value / divisor);
}

double SquaredLength(const ModelData_BaseVector<float>& v)
{
    return static_cast<double>(v.X()) * v.X() + static_cast<double>(v.Y()) * v.Y() + static_cast<double>(v.Z()) * v.Z();
}

// glTF requires unit normals. One without a direction (zero, or not a number)
// cannot be made one; a set without normals is shaded flat by the viewer instead.
bool AllHaveDirection(const std::vector<ModelData_BaseVector<float>>& normals)
{
    for (const auto& normal : normals) {
        const double squared = SquaredLength(normal);
        if (!(squared > 0.0) || !std::isfinite(squared)) {
            return false;
        }
    }
    return true;
}

// A model's normals may be scaled by the placements baked into them.
std::array<float, 3> UnitNormal(const ModelData_BaseVector<float>& v)
{
    const double length = std::sqrt(SquaredLength(v));
    return {static_cast<float>(v.X() / length), static_cast<float>(v.Y() / length), static_cast<float>(v.Z() / length)};
}

// glTF vertex colours lie in [0, 1].
std::array<float, 4> ClampedColor(const ModelData_Color& c)
{
    const auto clamped = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return {clamped(c.R()), clamped(c.G()), clamped(c.B()), clamped(c.A())};
}

float FlippedV(double v)
{
    return static_cast<float>(1.0 - v);
}

Base_CoreString ToCoreString(const std::string& text)
{
    return Base_CoreString(text.data(), text.size());
}

Base_CoreString AddDracoAccessor(GLTFBase_WriterContext& context, ComponentType componentType, size_t count,
                                 AccessorType type, const std::vector<float>& maxValues,
                                 const std::vector<float>& minValues)
{
    Microsoft::glTF::Accessor accessor;
    accessor.componentType = componentType;
    accessor.count = count;
    accessor.type = type;
    accessor.max = maxValues;
    accessor.min = minValues;
    accessor.id = GenerateAccessorId(context, *context.bufferBuilder);
    const auto& stored = context.document.accessors.Append(std::move(accessor));
    return ToCoreString(stored.id);
}

draco::PointAttribute* AddFloatAttribute(draco::PointCloud& mesh, draco::GeometryAttribute::Type type,
                                         uint8_t components, size_t values)
{
    draco::PointAttribute attribute;
    attribute.Init(type, static_cast<int8_t>(components), draco::DT_FLOAT32, false, 0);
    const int id = mesh.AddAttribute(attribute, true, static_cast<draco::AttributeValueIndex::ValueType>(values));
    return mesh.attribute(id);
}

FaceSetArrays ArraysOf(const GLTFModelWG_ITSConverter::FaceSet& faceSet)
{
    const auto* normals = PresentValues(ValuesOf(faceSet->Normals()));
    if (normals && !AllHaveDirection(*normals)) {
        normals = nullptr;
    }
    return FaceSetArrays{faceSet->CoordIndex(), faceSet->Coordinates()->Values(), normals,
                         PresentValues(ValuesOf(faceSet->Colors())), PresentValues(ValuesOf(faceSet->TexCoords()))};
}

}

std::shared_ptr<GLTFModelWG_PrimitiveContext>
GLTFModelWG_ITSConverter::Convert(const ModelData_IndexedTriangleSet& triangleSet, GLTFBase_WriterContext& context,
                                  double lengthDivisor)
{
    auto record = GLTFModelWG_PrimitiveContext::Make();
    if (triangleSet.NumberOfVertices() <= 0) {
        return nullptr;
    }
    const auto* impl = triangleSet.Impl<ModelData_IndexedTriangleSetImpl>();
    FaceSet faceSet = impl ? impl->X3DIFS() : FaceSet();
    if (!faceSet.IsNull() && !faceSet->IsFlattened()) {
        faceSet = X3DExp_IndexedFaceSetFlattener::Flatten(faceSet, false);
    }
    if (context.parameters->UseDracoCompression()) {
        ConvertDraco(faceSet, *record, context, lengthDivisor);
    }
    // A set that Draco cannot encode is written plainly rather than lost.
    if (!record->dracoExtension) {
        ConvertPlain(faceSet, *record, *context.bufferBuilder, lengthDivisor);
    }
    // Neither path writes a set with nothing to draw.
    return record->positionAccessorId.empty() ? nullptr : record;
}

void GLTFModelWG_ITSConverter::ConvertPlain(const FaceSet& faceSet, GLTFModelWG_PrimitiveContext& record,
                                            Microsoft::glTF::BufferBuilder& builder, double lengthDivisor)
{
    if (!IsDrawable(faceSet)) {
        return;
    }
    const FaceSetArrays arrays = ArraysOf(faceSet);

    {
        // Every index is known to be non-negative, so its bytes are those of the
        // unsigned value and the list is written without a converted copy.
        const auto* indices = reinterpret_cast<const uint32_t*>(arrays.indices.data());
        builder.AddBufferView(Microsoft::glTF::BufferViewTarget::ElementArrayBuffer);
        Microsoft::glTF::AccessorDesc indexDesc;
        indexDesc.accessorType = AccessorType::Scalar;
        indexDesc.componentType = ComponentType::UnsignedInt;
        record.indicesAccessorId = ToCoreString(builder.AddAccessor(indices, arrays.indices.size(), indexDesc).id);
    }

    const size_t n = arrays.coordinates.size();
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> colors;
    std::vector<float> texCoords;
    positions.reserve(n * GLTFBase_Constants::Vec3ComponentCount);
    if (arrays.normals) {
        normals.reserve(n * GLTFBase_Constants::Vec3ComponentCount);
    }
    if (arrays.colors) {
        colors.reserve(n * GLTFBase_Constants::Vec4ComponentCount);
    }
    if (arrays.texCoords) {
        texCoords.reserve(n * GLTFBase_Constants::Vec2ComponentCount);
    }
    for (size_t i = 0; i < n; ++i) {
        const ModelData_Point& p = arrays.coordinates[i];
        positions.push_back(Scaled(p.X(), lengthDivisor));
        positions.push_back(Scaled(p.Y(), lengthDivisor));
        positions.push_back(Scaled(p.Z(), lengthDivisor));
        if (arrays.normals) {
            for (const float component : UnitNormal((*arrays.normals)[i])) {
                normals.push_back(component);
            }
        }
        if (arrays.colors) {
            for (const float component : ClampedColor((*arrays.colors)[i])) {
                colors.push_back(component);
            }
        }
        if (arrays.texCoords) {
            const ModelData_Point2d& t = (*arrays.texCoords)[i];
            texCoords.push_back(static_cast<float>(t.X()));
            texCoords.push_back(FlippedV(t.Y()));
        }
    }

    record.positionAccessorId = AddFloatAccessor(positions, builder, AccessorType::Vec3);
    record.normalAccessorId = AddFloatAccessor(normals, builder, AccessorType::Vec3);
    record.colorAccessorId = AddFloatAccessor(colors, builder, AccessorType::Vec4);
    record.texCoordAccessorId = AddFloatAccessor(texCoords, builder, AccessorType::Vec2);
}

void GLTFModelWG_ITSConverter::ConvertDraco(const FaceSet& faceSet, GLTFModelWG_PrimitiveContext& record,
                                            GLTFBase_WriterContext& context, double lengthDivisor)
{
    if (!IsDrawable(faceSet)) {
        return;
    }
    const FaceSetArrays arrays = ArraysOf(faceSet);
    const size_t n = arrays.coordinates.size();

    draco::Mesh mesh;
    for (size_t t = 0; CornersPerTriangle * t < arrays.indices.size(); ++t) {
        const size_t first = CornersPerTriangle * t;
        draco::Mesh::Face face;
        for (size_t corner = 0; corner < CornersPerTriangle; ++corner) {
            face[corner] = draco::PointIndex(static_cast<uint32_t>(arrays.indices[first + corner]));
        }
        mesh.SetFace(draco::FaceIndex(static_cast<uint32_t>(t)), face);
    }

    auto* position =
        AddFloatAttribute(mesh, draco::GeometryAttribute::POSITION, GLTFBase_Constants::Vec3ComponentCount, n);
    auto* normal = arrays.normals
        ? AddFloatAttribute(mesh, draco::GeometryAttribute::NORMAL, GLTFBase_Constants::Vec3ComponentCount, n)
        : nullptr;
    auto* color = arrays.colors
        ? AddFloatAttribute(mesh, draco::GeometryAttribute::COLOR, GLTFBase_Constants::Vec4ComponentCount, n)
        : nullptr;
    auto* texCoord = arrays.texCoords
        ? AddFloatAttribute(mesh, draco::GeometryAttribute::TEX_COORD, GLTFBase_Constants::Vec2ComponentCount, n)
        : nullptr;

    std::vector<float> minPosition(GLTFBase_Constants::Vec3ComponentCount, std::numeric_limits<float>::max());
    std::vector<float> maxPosition(GLTFBase_Constants::Vec3ComponentCount, -std::numeric_limits<float>::max());
    for (size_t i = 0; i < n; ++i) {
        const draco::AttributeValueIndex value(static_cast<uint32_t>(i));
        const ModelData_Point& p = arrays.coordinates[i];
        const float xyz[] = {Scaled(p.X(), lengthDivisor), Scaled(p.Y(), lengthDivisor), Scaled(p.Z(), lengthDivisor)};
        ExtendBounds(xyz, GLTFBase_Constants::Vec3ComponentCount, minPosition, maxPosition);
        position->SetAttributeValue(value, xyz);
        if (normal) {
            normal->SetAttributeValue(value, UnitNormal((*arrays.normals)[i]).data());
        }
        if (color) {
            color->SetAttributeValue(value, ClampedColor((*arrays.colors)[i]).data());
        }
        if (texCoord) {
            const ModelData_Point2d& t = (*arrays.texCoords)[i];
            const float values[] = {static_cast<float>(t.X()), FlippedV(t.Y())};
            texCoord->SetAttributeValue(value, values);
        }
    }
    mesh.set_num_points(static_cast<uint32_t>(n));
    mesh.DeduplicateAttributeValues();
    mesh.DeduplicatePointIds();

    draco::Encoder encoder;
    encoder.SetTrackEncodedProperties(true);
    encoder.SetSpeedOptions(0, 0);
    draco::EncoderBuffer encoded;
    if (!encoder.EncodeMeshToBuffer(mesh, &encoded).ok()) {
        return;
    }

    const size_t points = encoder.num_encoded_points();
    const std::vector<float> noBounds;
    record.indicesAccessorId =
        AddDracoAccessor(context, ComponentType::UnsignedInt, CornersPerTriangle * encoder.num_encoded_faces(),
                         AccessorType::Scalar, noBounds, noBounds);
    record.positionAccessorId =
        AddDracoAccessor(context, ComponentType::Float, points, AccessorType::Vec3, maxPosition, minPosition);
    if (normal) {
        record.normalAccessorId =
            AddDracoAccessor(context, ComponentType::Float, points, AccessorType::Vec3, noBounds, noBounds);
    }
    if (color) {
        record.colorAccessorId =
            AddDracoAccessor(context, ComponentType::Float, points, AccessorType::Vec4, noBounds, noBounds);
    }
    if (texCoord) {
        record.texCoordAccessorId =
            AddDracoAccessor(context, ComponentType::Float, points, AccessorType::Vec2, noBounds, noBounds);
    }

    const auto& view = context.bufferBuilder->AddBufferView(encoded.data(), encoded.size());
    auto extension = std::make_unique<Microsoft::glTF::KHR::MeshPrimitives::DracoMeshCompression>();
    extension->bufferViewId = view.id;
    extension->attributes[PositionAttributeName] = position->unique_id();
    if (normal) {
        extension->attributes[NormalAttributeName] = normal->unique_id();
    }
    if (color) {
        extension->attributes[ColorAttributeName] = color->unique_id();
    }
    if (texCoord) {
        extension->attributes[TexCoordAttributeName] = texCoord->unique_id();
    }
    record.dracoExtension = std::move(extension);
}

}
}
