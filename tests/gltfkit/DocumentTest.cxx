/*
 * Checks the document model with nothing read from disk: type and size lookups, the defaults of
 * freshly built elements, the optional wrapper, and who owns what when elements are copied or
 * moved. Extensions are handed over as unique pointers and found again by their C++ type, so a
 * copy of their owner has to clone them. The later tests build on that: a mesh primitive with an
 * extension goes into a document, which is then copied and finally moved from.
 */
#include <gltfkit/GLTF.hxx>

#include <gtest/gtest.h>

#include <cstdint>

using namespace Microsoft::glTF;

namespace {

// Usable while constants are built, before main.
constexpr uint8_t Vec3Count = Accessor::GetTypeCount(AccessorType::Vec3);
// A compile-time check: if the lookup stopped being constexpr, the build would fail here before
// any test ran.
static_assert(Vec3Count == 3, "type counts are constant expressions");
static_assert(Accessor::ComponentSize(ComponentType::UnsignedShort) == 2, "component sizes are constant expressions");

// The buffer view id is the mark by which the tests tell one such object from another. The
// position attribute gives copies a map entry to carry along.
KHR::MeshPrimitives::DracoMeshCompression Draco(const std::string& bufferViewId)
{
    KHR::MeshPrimitives::DracoMeshCompression draco;
    draco.bufferViewId = bufferViewId;
    draco.attributes[AttributeSemantics::Position] = 0;
    return draco;
}

}

TEST(DocumentTest, TypeCountsAndComponentSizes)
{
    // Matrices count all their components, so a 3 by 3 matrix gives 9 and not the 3 of its column.
    const std::pair<AccessorType, int> counts[] = {
        {AccessorType::Scalar, 1}, {AccessorType::Vec2, 2}, {AccessorType::Vec3, 3}, {AccessorType::Vec4, 4},
        {AccessorType::Mat2, 4},   {AccessorType::Mat3, 9}, {AccessorType::Mat4, 16}};
    for (const auto& [type, count] : counts) {
        EXPECT_EQ(Accessor::GetTypeCount(type), count);
    }
    const std::pair<ComponentType, int> sizes[] = {{ComponentType::Byte, 1},        {ComponentType::UnsignedByte, 1},
                                                   {ComponentType::Short, 2},       {ComponentType::UnsignedShort, 2},
                                                   {ComponentType::UnsignedInt, 4}, {ComponentType::Float, 4}};
    for (const auto& [type, size] : sizes) {
        EXPECT_EQ(Accessor::ComponentSize(type), size);
    }
    // A value-initialized enum holds zero, which is none of the seven types above. Both lookups
    // must throw for a value they don't know, because a returned 0 would turn into a wrong byte
    // count in later arithmetic.
    EXPECT_THROW(Accessor::GetTypeCount(AccessorType{}), GLTFException);
    EXPECT_THROW(Accessor::ComponentSize(static_cast<ComponentType>(5124)), GLTFException);
}

TEST(DocumentTest, ElementsStartAtTheStandardDefaults)
{
    // A default-constructed element stands for one whose JSON leaves the properties out, so these
    // values must agree with the defaults of glTF 2.0.
    const Node node;
    EXPECT_EQ(node.matrix, Matrix4());
    // The components are in the order x, y, z, w, so this is the rotation that turns nothing.
    EXPECT_EQ(node.rotation, (Quaternion{0, 0, 0, 1}));
    EXPECT_EQ(node.scale, (Vector3{1, 1, 1}));
    EXPECT_EQ(node.translation, (Vector3{0, 0, 0}));
    const Material material;
    EXPECT_EQ(material.pbrMetallicRoughness.baseColorFactor, (Color4{1, 1, 1, 1}));
    EXPECT_EQ(material.pbrMetallicRoughness.metallicFactor, 1.0f);
    EXPECT_EQ(material.pbrMetallicRoughness.roughnessFactor, 1.0f);
    EXPECT_EQ(material.normalTexture.scale, 1.0f);
    EXPECT_EQ(material.occlusionTexture.strength, 1.0f);
    EXPECT_EQ(material.emissiveFactor, (Color3{0, 0, 0}));
    EXPECT_EQ(material.alphaMode, AlphaMode::Opaque);
    EXPECT_EQ(material.alphaCutoff, 0.5f);
    EXPECT_TRUE(material.emissiveTexture.index.empty());
    EXPECT_EQ(MeshPrimitive().mode, MeshMode::Triangles);
    EXPECT_EQ(Sampler().wrapS, WrapMode::Repeat);
    // Filters and strides have no default value in the standard. They stay unset, so that "not
    // given" can be told from a given value.
    EXPECT_FALSE(Sampler().magFilter.HasValue());
    EXPECT_FALSE(BufferView().byteStride.HasValue());
    EXPECT_EQ(Document().asset.version, "2.0");
    EXPECT_EQ(Accessor().sparse.count, 0u);
}

TEST(DocumentTest, OptionalHoldsOrThrows)
{
    // Goes through the whole cycle of empty, assigned and reset. Get on an empty object throws
    // instead of returning a default-constructed value.
    Optional<BufferViewTarget> target;
    EXPECT_FALSE(target.HasValue());
    EXPECT_THROW(target.Get(), GLTFException);
    target = BufferViewTarget::ElementArrayBuffer;
    EXPECT_EQ(target.Get(), BufferViewTarget::ElementArrayBuffer);
    target.Reset();
    EXPECT_FALSE(target.HasValue());
}

TEST(DocumentTest, PropertiesHoldExtensionsByTypeAndCopyThemDeeply)
{
    MeshPrimitive primitive;
    EXPECT_FALSE(primitive.HasExtension<KHR::MeshPrimitives::DracoMeshCompression>());
    EXPECT_THROW(primitive.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>(), GLTFException);
    // Null is refused when it is set, so a stored extension can be dereferenced later without a
    // check.
    EXPECT_THROW(primitive.SetExtension(nullptr), GLTFException);

    // Three objects go in but only two types, so two remain. The bufferViewId "2" shows that the
    // later object of the repeated type won.
    primitive.SetExtension(std::make_unique<KHR::MeshPrimitives::DracoMeshCompression>(Draco("1")));
    primitive.SetExtension(std::make_unique<KHR::MeshPrimitives::DracoMeshCompression>(Draco("2")));
    primitive.SetExtension(std::make_unique<KHR::Materials::Unlit>());
    EXPECT_EQ(primitive.GetExtensions().size(), 2u) << "a second object of one type replaces the first";
    EXPECT_EQ(primitive.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>().bufferViewId, "2");

    const MeshPrimitive copy = primitive;
    // Different addresses prove that the copy has its own extension object. A shared one would let
    // a change in one primitive show up in the other.
    EXPECT_NE(&copy.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>(),
              &primitive.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>());
    EXPECT_EQ(
        copy.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>().attributes.at(AttributeSemantics::Position), 0u);

    // Clone returns a pointer to the base class, so the cast checks that the concrete type
    // survived and was not sliced away.
    const std::unique_ptr<Extension> clone = copy.GetExtension<KHR::MeshPrimitives::DracoMeshCompression>().Clone();
    EXPECT_NE(dynamic_cast<KHR::MeshPrimitives::DracoMeshCompression*>(clone.get()), nullptr);

    // Removal works by type and touches neither the other extension nor the copy made earlier.
    primitive.RemoveExtension<KHR::MeshPrimitives::DracoMeshCompression>();
    EXPECT_FALSE(primitive.HasExtension<KHR::MeshPrimitives::DracoMeshCompression>());
    EXPECT_TRUE(primitive.HasExtension<KHR::Materials::Unlit>());
    EXPECT_TRUE(copy.HasExtension<KHR::MeshPrimitives::DracoMeshCompression>());
}

TEST(DocumentTest, DefaultSceneAndExtensionSets)
{
    Document document;
    EXPECT_FALSE(document.HasDefaultScene());
    EXPECT_THROW(document.GetDefaultScene(), GLTFException);
    Scene scene;
    // The scene keeps an empty id. That is what makes GenerateOnEmpty produce one, here "0" for
    // the first scene, and defaultSceneId must then hold the same id.
    scene.nodes = {"0"};
    EXPECT_EQ(document.SetDefaultScene(std::move(scene), AppendIdPolicy::GenerateOnEmpty).id, "0");
    EXPECT_EQ(document.defaultSceneId, "0");
    EXPECT_EQ(document.GetDefaultScene().nodes, std::vector<std::string>{"0"});

    // The names form a set, so the second insertion adds nothing. Used and required are separate
    // sets: being in the first does not put a name in the second.
    document.extensionsUsed.insert("KHR_draco_mesh_compression");
    document.extensionsUsed.insert("KHR_draco_mesh_compression");
    EXPECT_EQ(document.extensionsUsed.size(), 1u);
    EXPECT_TRUE(document.IsExtensionUsed("KHR_draco_mesh_compression"));
    EXPECT_FALSE(document.IsExtensionRequired("KHR_draco_mesh_compression"));
}

TEST(DocumentTest, CopiesAreDeepAndMovedFromDocumentsAreEmpty)
{
    Document document;
    Mesh mesh;
    mesh.primitives.emplace_back();
    mesh.primitives[0].SetExtension(std::make_unique<KHR::MeshPrimitives::DracoMeshCompression>(Draco("0")));
    document.meshes.Append(std::move(mesh), AppendIdPolicy::GenerateOnEmpty);
    document.extras = R"({"a":1})";
    document.asset.generator = "test";
    document.extensionsUsed.insert("X");
    document.defaultSceneId = "0";

    // The copy is taken before the move below, while the source still has its contents.
    const Document copy = document;
    EXPECT_NE(&copy.meshes.Get("0"), &document.meshes.Get("0"));
    EXPECT_TRUE(copy.meshes.Get("0").primitives[0].HasExtension<KHR::MeshPrimitives::DracoMeshCompression>());

    // Reading the source after this line is intended: the test requires every member checked below
    // to be empty, not merely valid but unspecified.
    const Document moved = std::move(document);
    EXPECT_EQ(moved.meshes.Size(), 1u);
    EXPECT_EQ(moved.extras, R"({"a":1})");
    EXPECT_EQ(document.meshes.Size(), 0u);
    EXPECT_TRUE(document.extras.empty());
    EXPECT_TRUE(document.asset.generator.empty());
    EXPECT_TRUE(document.extensionsUsed.empty());
    EXPECT_TRUE(document.defaultSceneId.empty());
}
