/*
 * Pins down the handle behaviour shared by the model classes. A handle points to a
 * reference-counted implementation: copying shares it, comparison goes by identity, and a handle
 * may be null. A table fixes which classes start null and which start with a new object, and the
 * tests after it cover counting, casts between kinds and calls on null handles. The hash and
 * equality functors must follow the same identity rule for handles to work as map keys.
 */
#include "Base_HandleHash.hxx"
#include "ModelData_Appearance.hxx"
#include "ModelData_Assembly.hxx"
#include "ModelData_BaseObjectImpl.hxx"
#include "ModelData_FileTexture.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Instance.hxx"
#include "ModelData_Model.hxx"
#include "ModelData_PMITable.hxx"
#include "ModelData_Part.hxx"
#include "ModelData_PolyLineSet.hxx"
#include "ModelData_PolyRepresentation.hxx"
#include "ModelData_PropertyTable.hxx"
#include "ModelData_Representation.hxx"
#include "ModelData_SceneGraphElement.hxx"
#include "ModelData_Texture.hxx"
#include "ModelData_TextureSet.hxx"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace orbel;

namespace {

struct DefaultCase
{
    const char* Class;
    // Returns the base handle by value, which still refers to the concrete object; that lets one
    // table cover all these classes.
    std::function<ModelData_BaseObject()> Make;
    bool IsNull;
};

class ModelData_BaseObjectDefaultConstructionTest : public ::testing::TestWithParam<DefaultCase>
{ };

TEST_P(ModelData_BaseObjectDefaultConstructionTest, GivesNullOrANewObjectAsFixedPerClass)
{
    const ModelData_BaseObject object = GetParam().Make();
    EXPECT_EQ(object.IsNull(), GetParam().IsNull);
    // A null handle has no kind, so its type id must be null in the same cases.
    EXPECT_EQ(object.TypeId().IsNull(), GetParam().IsNull);
}

template <class T>
std::function<ModelData_BaseObject()> Default()
{
    // The lambda returns a T, and std::function converts it to the base handle.
    return [] { return T(); };
}

// General handles such as Texture and PolyVertexSet start null, while the concrete FileTexture and
// IndexedTriangleSet start with an object. Code that fills a default-constructed handle depends on
// which group its class is in.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelData_BaseObjectDefaultConstructionTest,
    ::testing::Values(DefaultCase{"Appearance", Default<ModelData_Appearance>(), true},
                      DefaultCase{"SceneGraphElement", Default<ModelData_SceneGraphElement>(), true},
                      DefaultCase{"Assembly", Default<ModelData_Assembly>(), true},
                      DefaultCase{"Instance", Default<ModelData_Instance>(), true},
                      DefaultCase{"Part", Default<ModelData_Part>(), true},
                      DefaultCase{"Representation", Default<ModelData_Representation>(), true},
                      DefaultCase{"PolyVertexSet", Default<ModelData_PolyVertexSet>(), true},
                      DefaultCase{"Texture", Default<ModelData_Texture>(), true},
                      DefaultCase{"PMITable", Default<ModelData_PMITable>(), true},
                      DefaultCase{"PolyRepresentation", Default<ModelData_PolyRepresentation>(), false},
                      DefaultCase{"PropertyTable", Default<ModelData_PropertyTable>(), false},
                      DefaultCase{"TextureSet", Default<ModelData_TextureSet>(), false},
                      DefaultCase{"IndexedTriangleSet", Default<ModelData_IndexedTriangleSet>(), false},
                      DefaultCase{"PolyLineSet", Default<ModelData_PolyLineSet>(), false},
                      DefaultCase{"FileTexture", Default<ModelData_FileTexture>(), false},
                      DefaultCase{"Model", Default<ModelData_Model>(), false}),
    [](const ::testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.Class); });

TEST(ModelData_BaseObjectTest, CopiesShareTheObjectAndCompareByIdentity)
{
    ModelData_Part part(Base_UTF16String("p"));
    ModelData_Part copy = part;
    ModelData_SceneGraphElement asElement = part;
    // Renaming through the copy must show through the first handle, since both refer to one
    // object.
    copy.SetName(Base_UTF16String("renamed"));

    EXPECT_EQ(part.Name(), Base_UTF16String("renamed"));
    EXPECT_EQ(copy, part);
    EXPECT_EQ(asElement, part);
    EXPECT_EQ(copy.Impl(), part.Impl());
    // Same name but another object, so not equal.
    EXPECT_NE(ModelData_Part(Base_UTF16String("renamed")), part);
}

TEST(ModelData_BaseObjectTest, AssignmentReleasesTheOldObjectAndMovingLeavesNull)
{
    ModelData_Part part(Base_UTF16String("p"));
    // A raw pointer that adds no reference; it may be used only while some handle still holds the
    // object.
    const auto* impl = part.Impl();
    EXPECT_EQ(impl->ReferenceCount(), 1u);
    {
        ModelData_Part other = part;
        EXPECT_EQ(impl->ReferenceCount(), 2u);
        // Assigning over a handle releases what it held, so the count drops from 2 to 1.
        other = ModelData_Part(Base_UTF16String("q"));
        EXPECT_EQ(impl->ReferenceCount(), 1u);
        other = part;
        // Self-assignment must neither lose nor add a reference: the count stays at 2.
        other = other;
        EXPECT_EQ(impl->ReferenceCount(), 2u);
    }
    EXPECT_EQ(impl->ReferenceCount(), 1u);

    // Moving hands the reference over without counting: the source becomes null and the count
    // stays 1.
    ModelData_Part moved = std::move(part);
    EXPECT_TRUE(part.IsNull());
    EXPECT_EQ(moved.Impl(), impl);
    EXPECT_EQ(impl->ReferenceCount(), 1u);
}

TEST(ModelData_BaseObjectTest, KindsAreDistinctAndCastFollowsThem)
{
    ModelData_Part part(Base_UTF16String("p"));
    const ModelData_SceneGraphElement element = part;

    // The type id describes the object held, not the static type of the handle.
    EXPECT_EQ(element.TypeId(), ModelData_Part::GetTypeId());
    EXPECT_NE(ModelData_Part::GetTypeId(), ModelData_Assembly::GetTypeId());
    EXPECT_NE(ModelData_IndexedTriangleSet::GetTypeId(), ModelData_PolyLineSet::GetTypeId());
    EXPECT_EQ(ModelData_Part::Cast(element), part);
    // A cast to the wrong kind gives a null handle and does not throw, so callers have to test the
    // result.
    EXPECT_TRUE(ModelData_Assembly::Cast(element).IsNull());
    EXPECT_TRUE(ModelData_PolyRepresentation::Cast(element).IsNull());
    // Casting to an intermediate class accepts objects of the classes derived from it.
    EXPECT_EQ(ModelData_SceneGraphElement::Cast(ModelData_BaseObject(part)), part);
    EXPECT_NE(part.Impl<internal::ModelData_BaseObjectImpl>(), nullptr);
}

TEST(ModelData_BaseObjectTest, NullHandlesAnswerEmptyAndRefuseChanges)
{
    ModelData_Part part;
    ModelData_Assembly assembly;
    ModelData_Instance instance;

    // Queries on null handles give empty, zero, null or identity results, so callers can read
    // without checking first.
    EXPECT_TRUE(part.Name().IsEmpty());
    EXPECT_EQ(part.Impl(), nullptr);
    EXPECT_EQ(part.NumberOfRepresentations(), 0u);
    EXPECT_TRUE(part.PolyRepresentation(0x70).IsNull());
    EXPECT_TRUE(part.Appearance().IsNull());
    EXPECT_TRUE(part.Properties().IsNull());
    EXPECT_TRUE(part.PMI().IsNull());
    EXPECT_EQ(assembly.NumberOfInstances(), 0u);
    EXPECT_TRUE(instance.Reference().IsNull());
    EXPECT_TRUE(instance.Transformation().IsIdentity());

    // Changes throw because there is no object to hold them. This differs from
    // ModelData_Appearance, where Set creates one.
    EXPECT_THROW(part.SetName(Base_UTF16String("x")), std::logic_error);
    EXPECT_THROW(part.AddRepresentation(ModelData_PolyRepresentation()), std::logic_error);
    EXPECT_THROW(assembly.AddInstance(ModelData_Part(Base_UTF16String("p"))), std::logic_error);
    EXPECT_THROW(instance.SetTransformation(ModelData_Transformation()), std::logic_error);
    // A null assembly counts zero instances, so even index 0 is past the end.
    EXPECT_THROW(assembly.Instance(0), std::out_of_range);
}

TEST(Base_HandleHashTest, HashesAndComparesByIdentity)
{
    ModelData_Part a(Base_UTF16String("same"));
    ModelData_Part b(Base_UTF16String("same"));
    std::unordered_map<ModelData_SceneGraphElement, int, internal::OrbelHash, internal::OrbelEqual> map;
    map[a] = 1;
    map[b] = 2;
    // The converted handle refers to the same part as a, so this adds to the existing entry: 1 +
    // 10 gives 11, and the map stays at two entries.
    map[ModelData_SceneGraphElement(a)] += 10;

    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map[a], 11);
    EXPECT_EQ(internal::Base_HandleHash()(ModelData_Part()), 0u);
    // Null handles are equal even across classes, and they must then hash alike; a null handle
    // hashes to 0.
    EXPECT_TRUE(internal::OrbelEqual()(ModelData_Part(), ModelData_Assembly()));
    EXPECT_FALSE(internal::OrbelEqual()(ModelData_Part(), a));
}

}
