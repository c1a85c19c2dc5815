/*
 * Turns a triangle set into glTF accessors, either plain or through Draco. FlatFaceSet first gives
 * all attributes one index list, and IsDrawable then guards both paths before any array is read.
 * The Draco path has two halves: EncodeDraco works on its own data and can run concurrently, while
 * AddDraco appends the result to the shared writer context. Both paths go through the rows of
 * GLTFModelWG_VertexAttribute, whose order also indexes the arrays of an encoding.
 */
#include "GLTFModelWG_ITSConverter.hxx"

#include "GLTFModelWG_AccessorHelper.hxx"
#include "GLTFModelWG_VertexAttribute.hxx"

#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <X3DExp_IndexedFaceSetFlattener.hxx>

#include <limits>
#include <string>
#include <vector>

namespace orbel {
namespace internal {

namespace {

using Microsoft::glTF::AccessorType;
using Microsoft::glTF::ComponentType;
using Row = GLTFModelWG_VertexAttribute;

const size_t CornersPerTriangle = 3;
// Draco's speed settings for encoding and decoding: the smallest output.
const int DracoEncodingSpeed = 0;
const int DracoDecodingSpeed = 0;

template <class T>
size_t SizeOf(const opencascade::handle<X3DArray<T>>& array)
{
    // A missing array and an empty one both count as zero, which callers treat as an absent
    // attribute.
    return array.IsNull() ? 0 : array->Values().size();
}

size_t VertexCount(const GLTFModelWG_ITSConverter::FaceSet& faceSet)
{
    return SizeOf(faceSet->Coordinates());
}

// Only whole triangles whose corners name existing coordinates, and attributes
// that cover every coordinate, can be written without reading out of bounds.
// An attribute array without any element is no attribute at all: it is left out.
bool IsDrawable(const GLTFModelWG_ITSConverter::FaceSet& faceSet)
{
    const size_t n = faceSet.IsNull() ? 0 : VertexCount(faceSet);
    // Indices are signed 32-bit values, so a larger vertex count could not be addressed in full.
    if (n == 0 || n > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        return false;
    }
    const std::vector<int32_t>& indices = faceSet->CoordIndex();
    // A list of 7 indices leaves 7 % 3 = 1 and is refused as a whole, not cut down to two
    // triangles.
    if (indices.empty() || indices.size() % CornersPerTriangle != 0) {
        return false;
    }
    for (const int32_t index : indices) {
        // With n = 4 the indices 0 to 3 pass, while 4 and any negative value, such as the -1 that
        // ends a face in X3D, reject the set.
        if (index < 0 || static_cast<size_t>(index) >= n) {
            return false;
        }
    }
    // With n = 4, arrays of 0, 4 or 6 elements pass and one of 3 fails; a surplus is harmless
    // because only the first n vertices are used.
    const auto covers = [n](size_t count) { return count == 0 || count >= n; };
    return covers(SizeOf(faceSet->Normals())) && covers(SizeOf(faceSet->Colors())) &&
        covers(SizeOf(faceSet->TexCoords()));
}

// Relies on IsDrawable for a length divisible by three and for indices that are not negative.
// Triangle 1 takes the indices at 3, 4 and 5. SetFace enlarges the face list as needed, so no face
// count is set beforehand.
void SetFaces(draco::Mesh& mesh, const std::vector<int32_t>& indices)
{
    for (size_t t = 0; CornersPerTriangle * t < indices.size(); ++t) {
        const size_t first = CornersPerTriangle * t;
        draco::Mesh::Face face;
        for (size_t corner = 0; corner < CornersPerTriangle; ++corner) {
            face[corner] = draco::PointIndex(static_cast<uint32_t>(indices[first + corner]));
        }
        mesh.SetFace(draco::FaceIndex(static_cast<uint32_t>(t)), face);
    }
}

// Expects at least vertices * components floats, packed vertex by vertex.
void AddFloatAttribute(draco::Mesh& mesh, const Row& row, const std::vector<float>& values, size_t vertices)
{
    draco::PointAttribute attribute;
    const size_t components = row.Components();
    attribute.Init(row.dracoType, static_cast<int8_t>(components), draco::DT_FLOAT32, false, 0);
    // The identity mapping makes point i use value i, which matches the face indices until the
    // merging in BuildMesh remaps them.
    const int id = mesh.AddAttribute(attribute, true, static_cast<draco::AttributeValueIndex::ValueType>(vertices));
    // AddAttribute creates the mesh's own attribute with storage for the values; the local one
    // only describes the format, so the values must go into this one.
    draco::PointAttribute* added = mesh.attribute(id);
    for (size_t i = 0; i < vertices; ++i) {
        // With three components, vertex 2 starts at float 6.
        added->SetAttributeValue(draco::AttributeValueIndex(static_cast<uint32_t>(i)), values.data() + i * components);
    }
}

// Records the bounds of the rows that require them into `encoding`, when given.
std::unique_ptr<draco::Mesh> BuildMesh(const GLTFModelWG_ITSConverter::FaceSet& faceSet, double lengthDivisor,
                                       GLTFModelWG_DracoEncoding* encoding)
{
    const size_t n = VertexCount(faceSet);
    auto mesh = std::make_unique<draco::Mesh>();
    SetFaces(*mesh, faceSet->CoordIndex());
    const auto& rows = Row::Rows();
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<float> values = rows[r].values(faceSet, n, lengthDivisor);
        // An attribute without values gets no Draco attribute, so EncodeDraco later finds none and
        // leaves its id unset.
        if (values.empty()) {
            continue;
        }
        AddFloatAttribute(*mesh, rows[r], values, n);
        if (encoding && rows[r].requiresBounds) {
            auto& minimum = encoding->minValues[r];
            auto& maximum = encoding->maxValues[r];
            // The extremes are reversed so that the first value replaces both. The upper bound
            // starts at -max() because min() of a float is the smallest positive normal number,
            // which would be wrong for all-negative data.
            minimum.assign(rows[r].Components(), std::numeric_limits<float>::max());
            maximum.assign(rows[r].Components(), -std::numeric_limits<float>::max());
            GLTFModelWG_AccessorHelper::ExtendBounds(values.data(), values.size(), minimum, maximum);
        }
    }
    // The point count must be known before the merging, which runs over the mesh's points.
    mesh->set_num_points(static_cast<uint32_t>(n));
    // Values are merged before points, because points count as equal when their value indices
    // match in every attribute. Two triangles given as 6 separate corners, 2 of them repeated in
    // all attributes, end up with 4 points.
    mesh->DeduplicateAttributeValues();
    mesh->DeduplicatePointIds();
    return mesh;
}

void AddDracoAccessors(const GLTFModelWG_DracoEncoding& encoding, GLTFModelWG_PrimitiveContext& record,
                       GLTFBase_WriterContext& context)
{
    const std::vector<float> noBounds;
    // Counts come from the encoding, not from the input, since merging may have reduced the
    // points. For 2 faces and 4 points this declares 6 indices, and each attribute below declares
    // 4 elements.
    record.indicesAccessorId = GLTFModelWG_AccessorHelper::AddDracoAccessor(
        context, GLTFModelWG_AccessorHelper::IndexComponentType(encoding.points), CornersPerTriangle * encoding.faces,
        AccessorType::Scalar, noBounds, noBounds);
    const auto& rows = Row::Rows();
    for (size_t r = 0; r < rows.size(); ++r) {
        // An attribute that was not encoded keeps an empty accessor id in the record.
        if (encoding.attributeIds[r]) {
            record.*rows[r].accessorId = GLTFModelWG_AccessorHelper::AddDracoAccessor(
                context, ComponentType::Float, encoding.points, rows[r].type, encoding.minValues[r],
                encoding.maxValues[r]);
        }
    }
}

std::unique_ptr<Microsoft::glTF::KHR::MeshPrimitives::DracoMeshCompression>
MakeDracoExtension(const GLTFModelWG_DracoEncoding& encoding, GLTFBase_WriterContext& context)
{
    // The whole Draco stream goes into one buffer view, shared by all attributes of the primitive.
    const auto& view = context.bufferBuilder->AddBufferView(encoding.bytes.data(), encoding.bytes.size());
    auto extension = std::make_unique<Microsoft::glTF::KHR::MeshPrimitives::DracoMeshCompression>();
    extension->bufferViewId = view.id;
    const auto& rows = Row::Rows();
    for (size_t r = 0; r < rows.size(); ++r) {
        if (encoding.attributeIds[r]) {
            // Ties the glTF attribute name to the id under which a decoder finds the attribute in
            // the stream.
            extension->attributes[rows[r].semantic] = *encoding.attributeIds[r];
        }
    }
    return extension;
}

}

GLTFModelWG_ITSConverter::FaceSet GLTFModelWG_ITSConverter::FlatFaceSet(const ModelData_IndexedTriangleSet& triangleSet)
{
    if (triangleSet.NumberOfVertices() <= 0) {
        return FaceSet();
    }
    const auto* impl = triangleSet.Impl<ModelData_IndexedTriangleSetImpl>();
    FaceSet faceSet = impl ? impl->X3DIFS() : FaceSet();
    if (!faceSet.IsNull() && !faceSet->IsFlattened()) {
        // A glTF primitive has a single index list, so separate indices for normals, colors or
        // texture coordinates have to be resolved first.
        faceSet = X3DExp_IndexedFaceSetFlattener::Flatten(faceSet, false);
    }
    return faceSet;
}

std::shared_ptr<GLTFModelWG_PrimitiveContext>
GLTFModelWG_ITSConverter::Convert(const ModelData_IndexedTriangleSet& triangleSet, GLTFBase_WriterContext& context,
                                  double lengthDivisor)
{
    const FaceSet faceSet = FlatFaceSet(triangleSet);
    if (faceSet.IsNull()) {
        return nullptr;
    }
    // No encoding means either that compression is off or that Draco failed; both lead to the
    // plain path.
    const auto encoding =
        context.parameters->UseDracoCompression() ? EncodeDraco(faceSet, lengthDivisor) : std::nullopt;
    return Convert(faceSet, encoding ? &*encoding : nullptr, context, lengthDivisor);
}

std::shared_ptr<GLTFModelWG_PrimitiveContext>
GLTFModelWG_ITSConverter::Convert(const FaceSet& flatFaceSet, const GLTFModelWG_DracoEncoding* encoding,
                                  GLTFBase_WriterContext& context, double lengthDivisor)
{
    auto record = GLTFModelWG_PrimitiveContext::Make();
    // The face set is not read when there is an encoding, which is why GLTFModelWG_DracoBatch may
    // pass a null one here.
    if (encoding) {
        AddDraco(*encoding, *record, context);
    } else {
        // Also a set that Draco cannot encode is written, plainly, rather than lost.
        ConvertPlain(flatFaceSet, *record, *context.bufferBuilder, lengthDivisor);
    }
    // Neither path writes a set with nothing to draw.
    return record->positionAccessorId.empty() ? nullptr : record;
}

void GLTFModelWG_ITSConverter::ConvertPlain(const FaceSet& faceSet, GLTFModelWG_PrimitiveContext& record,
                                            Microsoft::glTF::BufferBuilder& builder, double lengthDivisor)
{
    // Also catches a null face set, which VertexCount below would dereference.
    if (!IsDrawable(faceSet)) {
        return;
    }
    const size_t n = VertexCount(faceSet);
    record.indicesAccessorId = GLTFModelWG_AccessorHelper::AddIndexAccessor(faceSet->CoordIndex(), n, builder);
    for (const Row& row : Row::Rows()) {
        // Each row carries a pointer to the record member it fills, so a new row needs no change
        // here.
        record.*row.accessorId =
            GLTFModelWG_AccessorHelper::AddFloatAccessor(row.values(faceSet, n, lengthDivisor), builder, row.type);
    }
}

void GLTFModelWG_ITSConverter::ConvertDraco(const FaceSet& faceSet, GLTFModelWG_PrimitiveContext& record,
                                            GLTFBase_WriterContext& context, double lengthDivisor)
{
    if (const auto encoding = EncodeDraco(faceSet, lengthDivisor)) {
        AddDraco(*encoding, record, context);
    }
}

std::optional<GLTFModelWG_DracoEncoding> GLTFModelWG_ITSConverter::EncodeDraco(const FaceSet& faceSet,
                                                                               double lengthDivisor)
{
    if (!IsDrawable(faceSet)) {
        return std::nullopt;
    }
    GLTFModelWG_DracoEncoding encoding;
    // Building the mesh also fills the bounds in the encoding, taken from the values before
    // merging; dropping repeats does not change them.
    const auto mesh = BuildMesh(faceSet, lengthDivisor, &encoding);
    draco::Encoder encoder;
    if (!EncodeDracoMesh(*mesh, encoder, encoding.bytes).ok()) {
        // The partly filled encoding is discarded, so a caller never sees bounds without a stream.
        return std::nullopt;
    }
    // The counts are valid only after a successful encoding with tracking on, as EncodeDracoMesh
    // sets it.
    encoding.points = encoder.num_encoded_points();
    encoding.faces = encoder.num_encoded_faces();
    const auto& rows = Row::Rows();
    for (size_t r = 0; r < rows.size(); ++r) {
        // The lookup returns the first attribute of a type, so rows need distinct Draco types to
        // get their own ids.
        if (const auto* attribute = mesh->GetNamedAttribute(rows[r].dracoType)) {
            encoding.attributeIds[r] = attribute->unique_id();
        }
    }
    return encoding;
}

std::unique_ptr<draco::Mesh> GLTFModelWG_ITSConverter::BuildDracoMesh(const FaceSet& faceSet, double lengthDivisor)
{
    // Passing no encoding skips the bounds; the mesh is otherwise built just as for EncodeDraco.
    return IsDrawable(faceSet) ? BuildMesh(faceSet, lengthDivisor, nullptr) : nullptr;
}

draco::Status GLTFModelWG_ITSConverter::EncodeDracoMesh(const draco::Mesh& mesh, draco::Encoder& encoder,
                                                        draco::EncoderBuffer& bytes)
{
    // Without tracking, the encoder would report zero points and faces, and the accessors would be
    // declared empty.
    encoder.SetTrackEncodedProperties(true);
    encoder.SetSpeedOptions(DracoEncodingSpeed, DracoDecodingSpeed);
    return encoder.EncodeMeshToBuffer(mesh, &bytes);
}

void GLTFModelWG_ITSConverter::AddDraco(const GLTFModelWG_DracoEncoding& encoding, GLTFModelWG_PrimitiveContext& record,
                                        GLTFBase_WriterContext& context)
{
    // Appends to the shared context, so unlike EncodeDraco the calls must come one at a time, and
    // their order sets the order of the output.
    AddDracoAccessors(encoding, record, context);
    record.dracoExtension = MakeDracoExtension(encoding, context);
}

}
}
