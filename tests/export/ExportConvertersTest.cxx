/*
 * Exercises the converters that turn model data into glTF accessors, materials, samplers, node
 * transformations and extras, on small inputs with known numbers. The geometry tests share a
 * pattern: a Context owns the writer state, a converter returns or fills a record of accessor ids,
 * and Context::Get looks an id up. Plain accessors wait in a buffer builder until they are output,
 * so they have to be read through Get and not straight from the document. The material, texture
 * and property tests need no buffers and work on a bare document or node.
 */
#include "ExportTestSupport.hxx"
#include "TestEnvironmentVariable.hxx"

#include "GLTFBase_WriterContext.hxx"
#include "GLTFModelWG_AccessorHelper.hxx"
#include "GLTFModelWG_AppearanceConverter.hxx"
#include "GLTFModelWG_AppearanceStack.hxx"
#include "GLTFModelWG_ITSConverter.hxx"
#include "GLTFModelWG_PLSConverter.hxx"
#include "GLTFModelWG_PropertyTableConverter.hxx"
#include "GLTFModelWG_TextureConverter.hxx"
#include "GLTFModelWG_TransformationConverter.hxx"

#include <ModelData_FileTexture.hxx>
#include <ModelData_Material.hxx>

#include <gltfkit/GLTFException.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <string>

using namespace orbel;
using namespace orbel::internal;
using namespace orbel::test;
using Microsoft::glTF::Accessor;

namespace {

// Lengths are divided by this, so a coordinate of 1000 is written as 1.0.
const double Divisor = 1000.0;

// A writer context over a .glb buffer, with or without Draco.
struct Context
{
    explicit Context(bool draco)
    {
        // The option is set first, because the writer context is built from these parameters.
        parameters.UseDracoCompression() = draco;
        context = std::make_unique<GLTFBase_WriterContext>(parameters, Base_CoreString("model"));
    }

    // Every accessor of the write, by id, as the file output will hold them.
    const Accessor& Get(const Base_CoreString& id)
    {
        // Moves pending accessors into the document on demand. Once the builder is empty, a
        // further Get leaves the document alone, so references returned earlier stay usable as
        // long as nothing new was converted in between. Draco accessors are already in the
        // document and are found without this step.
        if (context->bufferBuilder->GetAccessorCount() > 0) {
            context->bufferBuilder->Output(context->document);
        }
        return context->document.accessors.Get(std::string(id.data(), id.size()));
    }

    GLTF_WriterParameters parameters;
    // Declared after the parameters, so it is destroyed before them.
    std::unique_ptr<GLTFBase_WriterContext> context;
};

// Gives a 1000 by 1000 square at z = 0. The optional normals and texture coordinates agree
// wherever a point is repeated, so they do not keep equal corners from merging.
ModelData_IndexedTriangleSet Square(bool withNormalsAndUVs)
{
    // Two triangles that repeat their shared corners, as a flattened set does.
    const ModelData_Point corners[] = {{0, 0, 0}, {1000, 0, 0},    {1000, 1000, 0},
                                       {0, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
    const internal::ModelData_BaseVector<float> normal(0, 0, 1);
    const internal::ModelData_BaseVector<float> normals[] = {normal, normal, normal, normal, normal, normal};
    const ModelData_Point2d uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    const int corner[] = {0, 1, 2, 3, 4, 5};
    ModelData_IndexedTriangleSet square;
    square.AddCoordinates(corners, 6, corner, 6);
    if (withNormalsAndUVs) {
        square.AddNormals(normals, 6, corner, 6);
        square.AddUVCoordinates(uvs, 6, corner, 6);
    }
    return square;
}

TEST(GLTFModelWG_ITSConverterTest, PlainAccessorsScaleAndFlip)
{
    const ModelData_Point corners[] = {{1000, 2000, -500}, {0, 500, 250}, {0, 500, 250}};
    const ModelData_Point2d uvs[] = {{0.25, 0.2}, {0.25, 0.2}, {0.25, 0.2}};
    const int corner[] = {0, 1, 2};
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(corners, 3, corner, 3);
    set.AddUVCoordinates(uvs, 3, corner, 3);
    Context c(false);
    const auto record = GLTFModelWG_ITSConverter::Convert(set, *c.context, Divisor);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->mode, Microsoft::glTF::MeshMode::Triangles);
    EXPECT_FALSE(record->dracoExtension);
    // An attribute that the set does not have leaves its id empty.
    EXPECT_TRUE(record->normalAccessorId.empty());
    EXPECT_TRUE(record->colorAccessorId.empty());

    const Accessor& position = c.Get(record->positionAccessorId);
    // Divided by 1000, the points are (1, 2, -0.5) and twice (0, 0.5, 0.25). The bounds are taken
    // per component, so the minimum mixes values of different points.
    EXPECT_EQ(position.min, (std::vector<float>{0.0f, 0.5f, -0.5f}));
    EXPECT_EQ(position.max, (std::vector<float>{1.0f, 2.0f, 0.25f}));
    const Accessor& texCoord = c.Get(record->texCoordAccessorId);
    // V is flipped, 1 - 0.2 = 0.8, while U stays at 0.25.
    EXPECT_EQ(texCoord.max, (std::vector<float>{0.25f, 0.8f}));
    const Accessor& indices = c.Get(record->indicesAccessorId);
    // Three vertices fit into 16-bit indices. The index accessor is written without bounds.
    EXPECT_EQ(indices.componentType, Microsoft::glTF::ComponentType::UnsignedShort);
    EXPECT_TRUE(indices.min.empty());
}

TEST(GLTFModelWG_ITSConverterTest, AccessorIdsFollowEachOther)
{
    const ModelData_Point corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const internal::ModelData_BaseVector<float> normals[] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    const ModelData_Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    const ModelData_Point2d uvs[] = {{0, 0}, {1, 0}, {0, 1}};
    const int corner[] = {0, 1, 2};
    ModelData_IndexedTriangleSet full;
    full.AddCoordinates(corners, 3, corner, 3);
    full.AddNormals(normals, 3, corner, 3);
    full.AddColors(colors, 3, corner, 3);
    full.AddUVCoordinates(uvs, 3, corner, 3);

    Context c(false);
    const auto first = GLTFModelWG_ITSConverter::Convert(full, *c.context, Divisor);
    const auto second = GLTFModelWG_ITSConverter::Convert(full, *c.context, Divisor);
    // A set with four attributes takes five ids, from 0 for the indices to 4 for the texture
    // coordinates, so the second conversion starts at 5. Converting the same set twice writes it
    // twice.
    EXPECT_EQ(first->indicesAccessorId, "0");
    EXPECT_EQ(first->texCoordAccessorId, "4");
    EXPECT_EQ(second->indicesAccessorId, "5");
    // Colours are written with their alpha, hence four components.
    EXPECT_EQ(c.Get(first->colorAccessorId).type, Microsoft::glTF::AccessorType::Vec4);
}

TEST(GLTFModelWG_AccessorHelperTest, FloatAccessorOfWholeElementsOnly)
{
    Context c(false);
    auto& builder = *c.context->bufferBuilder;
    // Without values there is no accessor: the returned id is empty and no buffer view is started.
    EXPECT_TRUE(GLTFModelWG_AccessorHelper::AddFloatAccessor({}, builder, Microsoft::glTF::AccessorType::Vec3).empty());
    EXPECT_EQ(builder.GetBufferViewCount(), 0u);
    const auto id =
        GLTFModelWG_AccessorHelper::AddFloatAccessor({1, 2, 3, 4, 5, 6}, builder, Microsoft::glTF::AccessorType::Vec3);
    // Six floats make two elements of three, and the second one, (4, 5, 6), supplies the maximum.
    EXPECT_EQ(c.Get(id).count, 2u);
    EXPECT_EQ(c.Get(id).max, (std::vector<float>{4, 5, 6}));
    // Five floats would leave the second element incomplete.
    EXPECT_THROW(
        GLTFModelWG_AccessorHelper::AddFloatAccessor({1, 2, 3, 4, 5}, builder, Microsoft::glTF::AccessorType::Vec3),
        Microsoft::glTF::GLTFException);
}

TEST(GLTFModelWG_ITSConverterTest, DracoMergesRepeatedCorners)
{
    Context c(true);
    const auto record = GLTFModelWG_ITSConverter::Convert(Square(false), *c.context, Divisor);
    ASSERT_TRUE(record && record->dracoExtension);
    // The six corners merge into the four distinct points, while the index count stays at 6
    // because there are still two triangles.
    EXPECT_EQ(c.Get(record->positionAccessorId).count, 4u);
    EXPECT_EQ(c.Get(record->indicesAccessorId).count, 6u);
    // These ids number the attributes inside the Draco data and are unrelated to the accessor ids.
    EXPECT_EQ(record->dracoExtension->attributes, (std::map<std::string, uint32_t>{{"POSITION", 0}}));
    EXPECT_EQ(c.Get(record->positionAccessorId).max, (std::vector<float>{1.0f, 1.0f, 0.0f}));
    // The values lie in the compressed data that the extension refers to, so the accessor itself
    // names no buffer view.
    EXPECT_FALSE(c.Get(record->positionAccessorId).bufferViewId.size());
}

TEST(GLTFModelWG_ITSConverterTest, DracoAttributeIdsAndAccessorsAfterAPendingPolyline)
{
    Context c(true);
    const auto lines = MakePolyLines({{ModelData_Point(0, 0, 0), ModelData_Point(1, 0, 0)}});
    // The polyline takes accessor id 0 but stays pending in the buffer builder, while the Draco
    // conversion that follows puts its accessors into the document at once.
    const auto polyline = GLTFModelWG_PLSConverter::Convert(lines, *c.context, Divisor);
    EXPECT_EQ(polyline->positionAccessorId, "0");
    const auto record = GLTFModelWG_ITSConverter::Convert(Square(true), *c.context, Divisor);
    ASSERT_TRUE(record && record->dracoExtension);
    EXPECT_EQ(record->dracoExtension->attributes,
              (std::map<std::string, uint32_t>{{"POSITION", 0}, {"NORMAL", 1}, {"TEXCOORD_0", 2}}));
    // Numbering goes on after the pending polyline: the indices get 1 and the texture coordinates,
    // last of four accessors, get 4.
    EXPECT_EQ(record->indicesAccessorId, "1");
    EXPECT_EQ(record->texCoordAccessorId, "4");
    EXPECT_TRUE(c.Get(record->normalAccessorId).min.empty());
    // The Get call above output the polyline after the Draco accessors were in place, so id "1"
    // comes first in the document and id "0" last. Position in the document and id are therefore
    // not the same thing.
    EXPECT_EQ(c.context->document.accessors.Get(0).id, "1");
    EXPECT_EQ(c.context->document.accessors.Back().id, "0");
}

// Face sets that do not fit together are written on neither path.
TEST(GLTFModelWG_ITSConverterTest, MalformedFaceSetsAddNothing)
{
    // Builds a set over three points from the two things that vary, the indices and the number of
    // normals. With 0 the normals are not set at all, which differs from setting an empty array.
    auto faceSet = [](std::vector<int32_t> indices, size_t normals) {
        opencascade::handle<X3DGeometry3D_IndexedFaceSet> set = new X3DGeometry3D_IndexedFaceSet();
        set->SetCoordinates({ModelData_Point(0, 0, 0), ModelData_Point(1, 0, 0), ModelData_Point(0, 1, 0)});
        set->SetCoordIndex(std::move(indices));
        if (normals > 0) {
            set->SetNormals(std::vector<internal::ModelData_BaseVector<float>>(normals, {0, 0, 1}));
        }
        return set;
    };
    // In turn: index 3 is past the three points, -1 is negative, two indices make no triangle, two
    // normals cannot serve three vertices, and an empty index list has nothing to draw.
    for (const auto& set :
         {faceSet({0, 1, 3}, 0), faceSet({0, 1, -1}, 0), faceSet({0, 1}, 0), faceSet({0, 1, 2}, 2), faceSet({}, 0)}) {
        Context c(true);
        GLTFModelWG_PrimitiveContext record;
        // Both paths run on the same record and context, so one check afterwards covers them. The
        // input has to be checked before anything is written, or a refused set would leave a
        // buffer view or accessor behind.
        GLTFModelWG_ITSConverter::ConvertPlain(set, record, *c.context->bufferBuilder, Divisor);
        GLTFModelWG_ITSConverter::ConvertDraco(set, record, *c.context, Divisor);
        EXPECT_TRUE(record.indicesAccessorId.empty());
        EXPECT_FALSE(record.dracoExtension);
        EXPECT_EQ(c.context->bufferBuilder->GetBufferViewCount(), 0u);
        EXPECT_EQ(c.context->document.accessors.Size(), 0u);
    }
}

// An attribute array without any element carries no value: the set is written
// without that attribute, on both paths, rather than dropped as a short array.
TEST(GLTFModelWG_ITSConverterTest, EmptyAttributeArraysAreLeftOut)
{
    using Member = Base_CoreString GLTFModelWG_PrimitiveContext::*;
    using FaceSet = opencascade::handle<X3DGeometry3D_IndexedFaceSet>;
    // Pairs the id that must stay empty with the call that sets the matching empty array.
    const std::pair<Member, std::function<void(X3DGeometry3D_IndexedFaceSet&)>> cases[] = {
        {&GLTFModelWG_PrimitiveContext::normalAccessorId,
         [](X3DGeometry3D_IndexedFaceSet& set) {
             set.SetNormals(std::vector<internal::ModelData_BaseVector<float>>());
         }},
        {&GLTFModelWG_PrimitiveContext::colorAccessorId,
         [](X3DGeometry3D_IndexedFaceSet& set) { set.SetColors(std::vector<ModelData_Color>()); }},
        {&GLTFModelWG_PrimitiveContext::texCoordAccessorId,
         [](X3DGeometry3D_IndexedFaceSet& set) { set.SetTexCoords(std::vector<ModelData_Point2d>()); }},
    };
    for (const auto& [member, empty] : cases) {
        for (const bool draco : {false, true}) {
            FaceSet set = new X3DGeometry3D_IndexedFaceSet();
            set->SetCoordinates({ModelData_Point(0, 0, 0), ModelData_Point(1, 0, 0), ModelData_Point(0, 1, 0)});
            set->SetCoordIndex({0, 1, 2});
            empty(*set);
            Context c(draco);
            GLTFModelWG_PrimitiveContext record;
            if (draco) {
                GLTFModelWG_ITSConverter::ConvertDraco(set, record, *c.context, Divisor);
                ASSERT_TRUE(record.dracoExtension);
                // The position is the one attribute left in the Draco data.
                EXPECT_EQ(record.dracoExtension->attributes.size(), 1u);
            } else {
                GLTFModelWG_ITSConverter::ConvertPlain(set, record, *c.context->bufferBuilder, Divisor);
            }
            EXPECT_EQ(c.Get(record.positionAccessorId).count, 3u);
            // The pointer to member picks the id that belongs to the current case.
            EXPECT_TRUE((record.*member).empty());
        }
    }
}

struct PolyLineCase
{
    std::vector<int> vertexCounts;
    // A polyline of n points has n - 1 segments of two vertices each: 4 points give 6 vertices,
    // and polylines of 2 and 3 points give 2 + 4 = 6.
    uint64_t writtenVertices; // 0: nothing to write
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to describe a failing
// case, where it would otherwise print raw bytes.
void PrintTo(const PolyLineCase& c, std::ostream* os)
{
    *os << c.vertexCounts.size() << " polylines";
    for (const int count : c.vertexCounts) {
        *os << ' ' << count;
    }
}

class GLTFModelWG_PLSConverterTest : public testing::TestWithParam<PolyLineCase>
{ };

TEST_P(GLTFModelWG_PLSConverterTest, EverySegmentGetsTwoVertices)
{
    std::vector<std::vector<ModelData_Point>> polyLines;
    for (const int count : GetParam().vertexCounts) {
        std::vector<ModelData_Point> points;
        for (int i = 0; i < count; ++i) {
            // The constant Y of -250 becomes -0.25 after the division, which the bounds check at
            // the end relies on.
            points.emplace_back(1500.0 * i, -250.0, 0.0);
        }
        polyLines.push_back(points);
    }
    // Draco is switched on here, yet polylines are still written as plain accessors.
    Context c(true);
    const auto record = GLTFModelWG_PLSConverter::Convert(MakePolyLines(polyLines), *c.context, Divisor);
    if (GetParam().writtenVertices == 0) {
        // No points, or single points without a segment, give a null record instead of an empty
        // primitive.
        EXPECT_FALSE(record);
        return;
    }
    ASSERT_TRUE(record);
    EXPECT_EQ(record->mode, Microsoft::glTF::MeshMode::Lines);
    EXPECT_FALSE(record->dracoExtension);
    const Accessor& position = c.Get(record->positionAccessorId);
    EXPECT_EQ(position.count, GetParam().writtenVertices);
    EXPECT_EQ(position.min[1], -0.25f);
}

INSTANTIATE_TEST_SUITE_P(Cases, GLTFModelWG_PLSConverterTest,
                         testing::Values(PolyLineCase{{4}, 6}, PolyLineCase{{2, 3}, 6}, PolyLineCase{{1, 1}, 0},
                                         PolyLineCase{{}, 0}, PolyLineCase{{0}, 0}));

struct TransformationCase
{
    ModelData_Transformation transformation;
    Microsoft::glTF::Vector3 translation;
    Microsoft::glTF::Quaternion rotation;
    float scale;
};

std::vector<TransformationCase> TransformationCases()
{
    ModelData_Transformation translation;
    // Only the translation depends on the length unit: 1000 becomes 1 and -2500 becomes -2.5.
    // Rotation and scale are written without the divisor.
    translation.SetTranslationPart(ModelData_Vector(1000, 0, -2500));
    ModelData_Transformation rotation;
    rotation.SetRotation(ModelData_Axis1Placement(ModelData_Point(0, 0, 0), ModelData_Direction(0, 0, 1)), M_PI / 2);
    ModelData_Transformation scale;
    scale.SetScaleFactor(2.0);
    // A quarter turn about Z is the quaternion (0, 0, sin 45°, cos 45°). Both values are equal, so
    // s serves as z and as w.
    const float s = static_cast<float>(std::sin(M_PI / 4));
    return {{ModelData_Transformation(), {0, 0, 0}, {0, 0, 0, 1}, 1},
            {translation, {1, 0, -2.5f}, {0, 0, 0, 1}, 1},
            {rotation, {0, 0, 0}, {0, 0, s, s}, 1},
            {scale, {0, 0, 0}, {0, 0, 0, 1}, 2}};
}

TEST(GLTFModelWG_TransformationConverterTest, TranslationRotationAndScale)
{
    for (const auto& c : TransformationCases()) {
        Microsoft::glTF::Node node;
        GLTFModelWG_TransformationConverter(c.transformation, Divisor).ApplyTransformation(node);
        EXPECT_FLOAT_EQ(node.translation.x, c.translation.x);
        EXPECT_FLOAT_EQ(node.translation.z, c.translation.z);
        EXPECT_NEAR(node.rotation.z, c.rotation.z, 1e-7);
        EXPECT_NEAR(node.rotation.w, c.rotation.w, 1e-7);
        // The model has a single scale factor, which is repeated for the three axes.
        EXPECT_EQ(node.scale, (Microsoft::glTF::Vector3{c.scale, c.scale, c.scale}));
        // glTF lets a node have either a matrix or separate translation, rotation and scale, so
        // the matrix has to keep its default.
        EXPECT_EQ(node.matrix, Microsoft::glTF::Matrix4());
    }
}

ModelData_Appearance Colour(float r, float g, float b, float a)
{
    ModelData_Appearance appearance;
    appearance.Set(ModelData_Color(r, g, b, a));
    return appearance;
}

TEST(GLTFModelWG_AppearanceStackTest, AlphaModeAndSharing)
{
    Microsoft::glTF::Document document;
    GLTFModelWG_AppearanceStack stack;
    // Applies one appearance to a new primitive and pops it again, so the stack is empty between
    // calls and no earlier appearance can show through. The result is the id of the material used.
    auto apply = [&](const ModelData_Appearance& appearance) {
        Microsoft::glTF::MeshPrimitive primitive;
        stack.Push(appearance);
        stack.ApplyMaterial(primitive, document, false);
        stack.Pop();
        return primitive.materialId;
    };
    // Differs from the next colour in alpha alone. Even 0.999 is below 1 and selects blending, and
    // it needs a material of its own.
    const auto translucent = apply(Colour(1, 0, 0, 0.999f));
    const auto opaque = apply(Colour(1, 0, 0, 1.0f));
    // An equal appearance gets the existing material back, and an appearance with nothing set gets
    // none, so the four calls leave two materials.
    EXPECT_EQ(apply(Colour(1, 0, 0, 1.0f)), opaque);
    EXPECT_TRUE(apply(ModelData_Appearance()).empty());
    EXPECT_EQ(document.materials.Size(), 2u);
    EXPECT_EQ(document.materials.Get(translucent).alphaMode, Microsoft::glTF::AlphaMode::Blend);
    EXPECT_EQ(document.materials.Get(opaque).alphaMode, Microsoft::glTF::AlphaMode::Opaque);
    EXPECT_TRUE(document.materials.Get(opaque).doubleSided);
    // The glTF default for this factor is 1, so a plain colour has to set it to 0 or it would be
    // read as metal.
    EXPECT_FLOAT_EQ(document.materials.Get(opaque).pbrMetallicRoughness.metallicFactor, 0.0f);
}

TEST(GLTFModelWG_AppearanceStackTest, InnermostAppearanceApplies)
{
    GLTFModelWG_AppearanceStack stack;
    const auto part = Colour(1, 0, 0, 1);
    stack.Push(ModelData_Appearance());
    stack.Push(part);
    stack.Push(ModelData_Appearance());
    // The empty appearance on top does not hide the one below it: the topmost appearance with
    // content applies.
    EXPECT_TRUE(stack.Current() == part);
    stack.Pop();
    stack.Pop();
    // After two pops the empty appearance at the bottom is left, so nothing applies.
    EXPECT_TRUE(stack.Current().IsNull());
}

struct SamplerCase
{
    ModelData_TextureParameters::WrapMode wrapU;
    ModelData_TextureParameters::WrapMode wrapV;
    ModelData_TextureParameters::MagnificationFilterType mag;
    ModelData_TextureParameters::MinificationFilterType min;
    // From here on, the numeric codes expected in the glTF sampler; the members above are the
    // settings they come from.
    int wrapS;
    int wrapT;
    int magFilter;
    int minFilter;
};

TEST(GLTFModelWG_TextureConverterTest, SamplerCodes)
{
    using P = ModelData_TextureParameters;
    // The codes are the OpenGL constants that glTF uses, such as 10497 for repeat and 9729 for
    // linear. The first two rows use different modes for U and V and different filters, so a
    // mix-up of S and T or of the two filters would show.
    const SamplerCase cases[] = {
        {P::Clamp, P::MirroredRepeat, P::MagNearest, P::MinLinear, 33071, 33648, 9728, 9729},
        {P::Repeat, P::Clamp, P::MagLinear, P::MinNearest, 10497, 33071, 9729, 9728},
        {P::Repeat, P::Repeat, P::MagLinear, P::MinNearestMipmapNearest, 10497, 10497, 9729, 9984},
        {P::Repeat, P::Repeat, P::MagLinear, P::MinNearestMipmapLinear, 10497, 10497, 9729, 9986},
        {P::Repeat, P::Repeat, P::MagLinear, P::MinLinearMipmapNearest, 10497, 10497, 9729, 9985},
        {P::Repeat, P::Repeat, P::MagLinear, P::MinLinearMipmapLinear, 10497, 10497, 9729, 9987},
    };
    Microsoft::glTF::Document document;
    for (const auto& c : cases) {
        P parameters;
        parameters.SetWrapModeU(c.wrapU);
        parameters.SetWrapModeV(c.wrapV);
        parameters.SetMagnificationFilter(c.mag);
        parameters.SetMinificationFilter(c.min);
        const auto& sampler = document.samplers.Get(GLTFModelWG_TextureConverter::CreateSampler(parameters, document));
        EXPECT_EQ(static_cast<int>(sampler.wrapS), c.wrapS);
        EXPECT_EQ(static_cast<int>(sampler.wrapT), c.wrapT);
        EXPECT_EQ(static_cast<int>(sampler.magFilter.Get()), c.magFilter);
        EXPECT_EQ(static_cast<int>(sampler.minFilter.Get()), c.minFilter);
    }
}

TEST(GLTFModelWG_TextureConverterTest, MissingFileKeepsItsPathAndOtherKindsAreSkipped)
{
    Microsoft::glTF::Image image;
    // A file that cannot be found is no failure: the path goes into the uri as it was given.
    EXPECT_TRUE(GLTFModelWG_TextureConverter::SetImageUri(Base_UTF16String("/no/such/dir/t.png"), image));
    EXPECT_EQ(image.uri, "/no/such/dir/t.png");

    Microsoft::glTF::Document document;
    Microsoft::glTF::Material material;
    // An empty set converts nothing and returns false.
    EXPECT_FALSE(GLTFModelWG_TextureConverter::Convert(ModelData_TextureSet(), document, material));
    ModelData_FileTexture specular;
    specular.SetType(ModelData_TT_Specular);
    specular.SetFilePath(Base_UTF16String("t.png"));
    ModelData_TextureSet set;
    set.Add(specular);
    // The specular texture counts as converted and adds a texture to the document, but it must not
    // end up in the base colour slot.
    EXPECT_TRUE(GLTFModelWG_TextureConverter::Convert(set, document, material));
    EXPECT_EQ(document.textures.Size(), 1u);
    EXPECT_TRUE(material.pbrMetallicRoughness.baseColorTexture.index.empty());
}

// Runs the visit on a new converter and returns the JSON text that reaches the node. When no
// property was visited the text stays empty, not "{}".
std::string Extras(const std::function<void(GLTFModelWG_PropertyTableConverter&)>& visit)
{
    GLTFModelWG_PropertyTableConverter converter;
    visit(converter);
    Microsoft::glTF::Node node;
    converter.ApplyProperties(node);
    return node.extras;
}

TEST(GLTFModelWG_PropertyTableConverterTest, MembersAndKinds)
{
    const Base_UTF16String name("x");
    EXPECT_EQ(Extras([](GLTFModelWG_PropertyTableConverter&) {}), "");
    EXPECT_EQ(Extras([&](GLTFModelWG_PropertyTableConverter& c) {
                  c(name, 1);
                  // A repeated name replaces the earlier value. An integer and a double are both
                  // numbers, so this is no clash of kinds.
                  c(name, 2.5);
              }),
              R"({"x":2.5})");
    EXPECT_EQ(Extras([&](GLTFModelWG_PropertyTableConverter& c) { c(name, ModelData_Point(1, 2, 3)); }),
              R"({"x":[1.0,2.0,3.0]})");
    EXPECT_EQ(Extras([&](GLTFModelWG_PropertyTableConverter& c) {
                  // The characters / and ~ have a special meaning in JSON pointers. The name must
                  // still come out as one key, neither split into levels nor escaped.
                  c(Base_UTF16String("a/~"), ModelData_Box(ModelData_Point(0, 0, 0), ModelData_Point(1, 1, 1)));
              }),
              R"({"a/~":{"min":[0.0,0.0,0.0],"max":[1.0,1.0,1.0]}})");
    // A float is widened to double before it is written, so the digits show the float nearest to
    // 0.1.
    EXPECT_EQ(Extras([&](GLTFModelWG_PropertyTableConverter& c) { c(name, 0.1f); }), R"({"x":0.10000000149011612})");
    // A try block is used because the message is checked as well as the type. Text followed by a
    // number under the same name is a clash of kinds, unlike the two numbers above.
    try {
        Extras([&](GLTFModelWG_PropertyTableConverter& c) {
            c(name, Base_UTF16String("text"));
            c(name, 1);
        });
        ADD_FAILURE() << "a kind clash must throw";
    } catch (const Microsoft::glTF::GLTFException& e) {
        EXPECT_STREQ(e.what(), "Extras JSON value has already been assigned an incompatible type");
    }
}

}

namespace {

struct FactorCase
{
    const char* name;
    ModelData_Color base;
    ModelData_Color roughness;
    ModelData_Color metallic;
    // Expected results start here; the three colours above are the input.
    Microsoft::glTF::Color4 baseColorFactor;
    float roughnessFactor;
    float metallicFactor;
};

// The core material keeps the base colour second, the roughness colour third
// (its mean is the smoothness) and the metallic colour fourth.
ModelData_Appearance WithMaterial(const FactorCase& c)
{
    ModelData_Material material;
    material.SetColor(1, c.base);
    material.SetColor(2, c.roughness);
    material.SetColor(3, c.metallic);
    ModelData_Appearance appearance;
    appearance.SetMaterial(material);
    return appearance;
}

TEST(GLTFModelWG_AppearanceConverterTest, FactorsStayInRange)
{
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    // Roughness is 1 minus the smoothness: 0.25 gives 0.75, -1 is limited to 0 and gives 1, and 3
    // is limited to 1 and gives 0. Infinite values end at the nearer bound in the same way. A NaN
    // gives 1 for the factor or colour component it affects, while its valid neighbours are kept,
    // as the 0.5 in the base colour shows.
    const FactorCase cases[] = {
        {"in range",
         {0.2f, 0.4f, 0.6f, 1},
         {0.25f, 0.25f, 0.25f},
         {0.5f, 0.5f, 0.5f},
         {0.2f, 0.4f, 0.6f, 1},
         0.75f,
         0.5f},
        {"above one", {2, 1.5f, 3, 4}, {-1, -1, -1}, {2, 2, 2}, {1, 1, 1, 1}, 1, 1},
        {"below zero", {-1, -0.5f, -2, -1}, {3, 3, 3}, {-1, -1, -1}, {0, 0, 0, 0}, 0, 0},
        {"not a number", {nan, 0.5f, nan, nan}, {nan, 0, 0}, {0, nan, 0}, {1, 0.5f, 1, 1}, 1, 1},
        {"infinite", {inf, -inf, 0, 1}, {inf, inf, inf}, {-inf, -inf, -inf}, {1, 0, 0, 1}, 0, 0},
    };
    for (const auto& c : cases) {
        Microsoft::glTF::Document document;
        Microsoft::glTF::MeshPrimitive primitive;
        GLTFModelWG_AppearanceConverter::Convert(WithMaterial(c), primitive, document, false);
        const auto& pbr = document.materials.Get(primitive.materialId).pbrMetallicRoughness;
        EXPECT_EQ(pbr.baseColorFactor, c.baseColorFactor) << c.name;
        EXPECT_FLOAT_EQ(pbr.roughnessFactor, c.roughnessFactor) << c.name;
        EXPECT_FLOAT_EQ(pbr.metallicFactor, c.metallicFactor) << c.name;
    }
}

// Sets TZ for the life of the object, so that local times are known.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
    {
        myZone.emplace("TZ", zone);
        // The C library keeps its own copy of the time zone settings, and tzset makes it read TZ
        // again.
        tzset();
    }
    ~TimeZone()
    {
        // The guard has to end before tzset runs. Left to the normal destruction of members, it
        // would end after this body, too late for the call below.
        myZone.reset();
        tzset();
    }

private:
    // Optional so that the destructor can end the guard early.
    std::optional<TestEnvironmentVariable> myZone;
};

TEST(GLTFModelWG_PropertyTableConverterTest, TimesHaveFourDigitYears)
{
    const TimeZone utc("UTC");
    // Seconds count from the start of 1970: 97445 is 86400 + 3 * 3600 + 4 * 60 + 5, so one day and
    // 03:04:05. Years are padded to four digits, as in 0999. The first second of year 0 and the
    // last of 9999 are the limits; one second beyond either, the plain number is written, still as
    // a JSON string.
    const std::pair<int64_t, const char*> cases[] = {
        {97445, R"({"t":"1970-01-02 03:04:05"})"},
        {-30610224001, R"({"t":"0999-12-31 23:59:59"})"},
        {-62135596800, R"({"t":"0001-01-01 00:00:00"})"},
        {-62167219200, R"({"t":"0000-01-01 00:00:00"})"},
        {253402300799, R"({"t":"9999-12-31 23:59:59"})"},
        // Years before 0 and after 9999 keep their seconds.
        {-62167219201, R"({"t":"-62167219201"})"},
        {253402300800, R"({"t":"253402300800"})"},
    };
    for (const auto& [seconds, extras] : cases) {
        EXPECT_EQ(Extras([&](GLTFModelWG_PropertyTableConverter& c) {
                      // The wrapper type marks the number as a time; a bare integer would be
                      // written as a JSON number.
                      c(Base_UTF16String("t"), ModelData_PropertyTable::TimeType{seconds});
                  }),
                  extras);
    }
}

}
