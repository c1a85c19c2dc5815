/*
 * Checks how appearances compare, hash and convert to materials, and how texture sets visit and
 * keep their textures. A table of cases builds pairs of appearances with the small factories below
 * and compares them in both directions. Appearances compare by content, whereas texture handles
 * compare by identity, so equal textures in separate objects still make equal appearances. The
 * remaining tests follow an appearance from null to filled, and a texture implementation from
 * allocation to destruction.
 */
#include "ModelData_Appearance.hxx"
#include "Base_Allocator.hxx"
#include "ModelData_AppearanceHash.hxx"
#include "ModelData_FileTexture.hxx"
#include "ModelData_FileTextureImpl.hxx"
#include "ModelData_PixMapTexture.hxx"
#include "ModelData_TextureSet.hxx"
#include "ModelData_TextureVisitor.hxx"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orbel;

namespace {

// Makes a new object on every call. Two calls with one path give different handles with equal
// values, which the textures_by_value case depends on.
ModelData_FileTexture FileTexture(const char* path)
{
    ModelData_FileTexture texture;
    texture.SetFilePath(Base_UTF16String(path));
    texture.SetType(ModelData_TT_BaseColor);
    return texture;
}

ModelData_Appearance WithTextures(std::vector<ModelData_Texture> textures)
{
    ModelData_Appearance appearance;
    // The same red as Colored(1, 0, 0), so that in the empty_and_no_texture_set case the two sides
    // differ only in having a set.
    appearance.Set(ModelData_Color(1, 0, 0));
    ModelData_TextureSet set;
    for (const ModelData_Texture& texture : textures) {
        set.Add(texture);
    }
    // Attached even when the list is empty; an empty set has to count as equal to no set.
    appearance.SetTextureSet(set);
    return appearance;
}

struct EqualityCase
{
    // Used as the suffix of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char* Name;
    // A factory instead of a finished appearance: the objects are built inside the running test,
    // separately for each side.
    std::function<ModelData_Appearance()> Left;
    std::function<ModelData_Appearance()> Right;
    bool Equal;
};

ModelData_Appearance Colored(float r, float g, float b)
{
    ModelData_Appearance appearance;
    appearance.Set(ModelData_Color(r, g, b));
    return appearance;
}

ModelData_Appearance Named(const char* name)
{
    ModelData_Appearance appearance = Colored(1, 1, 1);
    appearance.SetName(Base_UTF16String(name));
    return appearance;
}

ModelData_Appearance WithMaterial(float first)
{
    ModelData_Appearance appearance;
    ModelData_Material material;
    // Only slot 1 is set, and only its first component varies between cases.
    material.SetColor(1, ModelData_Color(first, 0.5f, 0.5f));
    appearance.SetMaterial(material);
    return appearance;
}

class ModelData_AppearanceEqualityTest : public ::testing::TestWithParam<EqualityCase>
{ };

TEST_P(ModelData_AppearanceEqualityTest, ComparesByValueWithAnAgreeingHash)
{
    const ModelData_Appearance left = GetParam().Left();
    const ModelData_Appearance right = GetParam().Right();
    EXPECT_EQ(left == right, GetParam().Equal);
    EXPECT_EQ(right == left, GetParam().Equal);
    // Equal values must hash alike, but different values may collide, so unequal pairs get no hash
    // check.
    if (GetParam().Equal) {
        EXPECT_EQ(ModelData_AppearanceHash()(left), ModelData_AppearanceHash()(right));
    }
}

// In signed_zero, 0.0f and -0.0f compare equal but differ in their bits, so a hash over the raw
// bytes would break that case. In null_and_colour, black is a colour that was set and must not
// equal a null appearance.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelData_AppearanceEqualityTest,
    ::testing::Values(
        EqualityCase{"both_null", [] { return ModelData_Appearance(); }, [] { return ModelData_Appearance(); }, true},
        EqualityCase{"null_and_colour", [] { return ModelData_Appearance(); }, [] { return Colored(0, 0, 0); }, false},
        EqualityCase{"same_colour", [] { return Colored(0.2f, 0.4f, 0.6f); }, [] { return Colored(0.2f, 0.4f, 0.6f); },
                     true},
        EqualityCase{"signed_zero", [] { return Colored(0.0f, 1, 1); }, [] { return Colored(-0.0f, 1, 1); }, true},
        EqualityCase{"other_colour", [] { return Colored(0.2f, 0.4f, 0.6f); }, [] { return Colored(0.2f, 0.4f, 0.7f); },
                     false},
        EqualityCase{"same_name", [] { return Named("red"); }, [] { return Named("red"); }, true},
        EqualityCase{"other_name", [] { return Named("red"); }, [] { return Named("blue"); }, false},
        EqualityCase{"same_material", [] { return WithMaterial(0.3f); }, [] { return WithMaterial(0.3f); }, true},
        EqualityCase{"other_material", [] { return WithMaterial(0.3f); }, [] { return WithMaterial(0.4f); }, false},
        EqualityCase{"empty_and_no_texture_set", [] { return WithTextures({}); }, [] { return Colored(1, 0, 0); },
                     true},
        EqualityCase{"textures_by_value", [] { return WithTextures({FileTexture("a.png")}); },
                     [] { return WithTextures({FileTexture("a.png")}); }, true},
        EqualityCase{"other_texture_path", [] { return WithTextures({FileTexture("a.png")}); },
                     [] { return WithTextures({FileTexture("b.png")}); }, false},
        EqualityCase{"texture_order",
                     [] {
                         // Both sides hold the same two textures, swapped; the order in the set is
                         // part of the value.
                         return WithTextures({FileTexture("a.png"), FileTexture("b.png")});
                     },
                     [] {
                         return WithTextures({FileTexture("b.png"), FileTexture("a.png")});
                     },
                     false},
        EqualityCase{"texture_kind", [] { return WithTextures({FileTexture("a.png")}); },
                     [] { return WithTextures({ModelData_PixMapTexture()}); }, false}),
    [](const ::testing::TestParamInfo<EqualityCase>& info) { return std::string(info.param.Name); });

TEST(ModelData_AppearanceTest, SetMakesTheObjectAndToMaterialFollowsWhatWasSet)
{
    ModelData_Appearance appearance;
    ModelData_Material untouched;
    // Filled with grey first, so that a failed ToMaterial can be seen to leave its argument alone.
    untouched.SetColor(0, ModelData_Color(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(appearance.ToMaterial(untouched));
    EXPECT_EQ(untouched.Color(0), ModelData_Color(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(appearance.TextureSet().IsNull());

    const ModelData_Color c(0.1f, 0.2f, 0.3f, 0.4f);
    // Called on a null handle, Set creates the object instead of throwing.
    appearance.Set(c);
    ASSERT_FALSE(appearance.IsNull());
    ModelData_Material fromColor;
    ASSERT_TRUE(appearance.ToMaterial(fromColor));
    // A plain colour fills slots 0 and 1 of the material, alpha included; slots 2 and 3 are opaque
    // black.
    EXPECT_EQ(fromColor.Color(0), c);
    EXPECT_EQ(fromColor.Color(1), c);
    EXPECT_EQ(fromColor.Color(2), ModelData_Color(0, 0, 0, 1));
    EXPECT_EQ(fromColor.Color(3), ModelData_Color(0, 0, 0, 1));

    // Has neither colour nor material, so there is nothing to convert and ToMaterial returns
    // false.
    ModelData_Appearance onlyTextures;
    onlyTextures.SetTextureSet(ModelData_TextureSet());
    ModelData_Material none;
    EXPECT_FALSE(onlyTextures.ToMaterial(none));

    const ModelData_Appearance explicitMaterial = WithMaterial(0.9f);
    ModelData_Material material;
    ASSERT_TRUE(explicitMaterial.ToMaterial(material));
    EXPECT_EQ(material.Color(1), ModelData_Color(0.9f, 0.5f, 0.5f));
    // Slots run from 0 to 3, so 4 is the first index out of range.
    EXPECT_THROW(material.Color(4), std::out_of_range);
}

class KindRecorder : public ModelData_TextureVisitor
{
public:
    // Receives textures without a more specific overload here; a pixmap texture is recorded as
    // "other".
    void operator()(const ModelData_Texture&) override { Kinds.push_back("other"); }
    void operator()(const ModelData_FileTexture& texture) override
    {
        Kinds.push_back(std::string("file:") + texture.FilePath().ToUTF8().Data());
    }
    std::vector<std::string> Kinds;
};

// A file texture of the kind the importer makes for temporary images.
class CountedTexture : public internal::ModelData_FileTextureImpl
{
public:
    explicit CountedTexture(int& destroyed)
        : myDestroyed(destroyed)
    { }
    ~CountedTexture() override { ++myDestroyed; }

private:
    // Refers to the test's counter, which must outlive the texture because the destructor writes
    // to it.
    int& myDestroyed;
};

TEST(ModelData_TextureSetTest, VisitsTexturesInOrderByKind)
{
    int destroyed = 0;
    {
        // The object is built in place in memory from the library's allocator. The test never
        // deletes it: handles take it over and the last one to let go destroys it.
        void* memory = orbel_malloc(sizeof(CountedTexture));
        ASSERT_NE(memory, nullptr);
        auto* impl = new (memory) CountedTexture(destroyed);
        impl->SetFilePath(Base_UTF16String("tmp.png"));
        impl->SetType(ModelData_TT_Emissive);

        ModelData_TextureSet set;
        // A null texture is refused and not counted, which leaves three textures after the next
        // three calls.
        EXPECT_FALSE(set.Add(ModelData_Texture()));
        EXPECT_TRUE(set.Add(FileTexture("a.png")));
        EXPECT_TRUE(set.Add(ModelData_PixMapTexture()));
        EXPECT_TRUE(set.Add(ModelData_FileTexture(impl)));
        EXPECT_EQ(set.NumberOfTextures(), 3u);

        KindRecorder recorder;
        set.Accept(recorder);
        EXPECT_EQ(recorder.Kinds, (std::vector<std::string>{"file:a.png", "other", "file:tmp.png"}));
        EXPECT_EQ(set.Texture(2).Type(), ModelData_TT_Emissive);
        // The temporary handle passed to Add is gone by now, so the set itself must be keeping the
        // texture alive.
        EXPECT_EQ(destroyed, 0);
    }
    // Exactly one: leaving the block drops the set, and the texture must be destroyed neither
    // twice nor not at all.
    EXPECT_EQ(destroyed, 1);

    KindRecorder nothing;
    // Casting a null object gives a null set, and visiting that calls nothing.
    ModelData_TextureSet::Cast(ModelData_BaseObject()).Accept(nothing);
    EXPECT_TRUE(nothing.Kinds.empty());
}

TEST(ModelData_FileTextureImplTest, ConstructCopiesTheValues)
{
    ModelData_FileTexture texture = FileTexture("a.png");
    ModelData_TextureParameters parameters;
    // Only U is changed; V and the minification filter are checked below for their defaults.
    parameters.SetWrapModeU(ModelData_TextureParameters::Clamp);
    texture.SetParameters(parameters);

    const auto* impl = texture.Impl<internal::ModelData_FileTextureImpl>();
    // The cast relies on Construct making an object of the same kind as the one it is called on.
    // The handle then owns the new object.
    ModelData_FileTexture copy(static_cast<internal::ModelData_FileTextureImpl*>(impl->Construct()));
    // The handles differ because they hold two objects, while the implementations compared next
    // are equal by value.
    EXPECT_NE(copy, texture);
    EXPECT_TRUE(*copy.Impl<internal::ModelData_TextureImpl>() == *impl);
    EXPECT_EQ(copy.Parameters().WrapModeU(), ModelData_TextureParameters::Clamp);
    EXPECT_EQ(copy.Parameters().WrapModeV(), ModelData_TextureParameters::Repeat);
    EXPECT_EQ(copy.Parameters().MinificationFilter(), ModelData_TextureParameters::MinLinearMipmapLinear);
}

}
