/*
 * Checks how parts are gathered from a scene graph into a list of part and name pairs. The fixture
 * builds a model in which parts repeat, both directly and inside a nested assembly, and the tests
 * compare the order of the entries and the returned count. That count covers what the call added,
 * not the length of the list.
 */
#include "ModelG_WriterHelper.hxx"

#include "ModelData_Assembly.hxx"
#include "ModelData_SceneGraphElementAnyFilter.hxx"

#include "DeepChainModel.hxx"

#include <NCollection_BaseAllocator.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orbel;

namespace {

// Root assembly: p1, p2, p1 again, then assembly "sub" with p3 and p2.
struct Fixture
{
    ModelData_Model Model;
    ModelData_Part P1{Base_UTF16String("p1")};
    ModelData_Part P2{Base_UTF16String("p2")};
    ModelData_Part P3{Base_UTF16String("p3")};

    Fixture()
    {
        ModelData_Assembly root(Base_UTF16String("root"));
        ModelData_Assembly sub(Base_UTF16String("sub"));
        root.AddInstance(P1);
        root.AddInstance(P2);
        root.AddInstance(P1);
        sub.AddInstance(P3);
        sub.AddInstance(P2);
        root.AddInstance(sub);
        Model.AddRoot(root);
    }
};

// The list draws its memory from the common Open CASCADE allocator, which is passed in here
// explicitly.
ModelG_WriterHelper::PartList EmptyList()
{
    return ModelG_WriterHelper::PartList(
        NCollection_StdAllocator<ModelG_WriterHelper::PartEntry>(NCollection_BaseAllocator::CommonBaseAllocator()));
}

std::vector<ModelData_Part> PartsOf(const ModelG_WriterHelper::PartList& list)
{
    std::vector<ModelData_Part> parts;
    for (const auto& entry : list) {
        parts.push_back(entry.first);
    }
    return parts;
}

TEST(ModelG_WriterHelperTest, CollectsEachDistinctPartOnceInFirstMetOrder)
{
    Fixture f;
    ModelG_WriterHelper::PartList parts = EmptyList();
    // The five occurrences p1, p2, p1, p3, p2 reduce to three entries, each placed where its part
    // was first met.
    EXPECT_EQ(ModelG_WriterHelper::AccumulateParts(f.Model, ModelData_SceneGraphElementAnyFilter(), parts, true), 3u);
    EXPECT_EQ(PartsOf(parts), (std::vector<ModelData_Part>{f.P1, f.P2, f.P3}));
    for (const auto& [part, name] : parts) {
        EXPECT_TRUE(name.IsEqual(TCollection_ExtendedString(part.Name().ToUTF8().Data(), Standard_True)));
    }
    EXPECT_TRUE(parts[2].second.IsEqual(TCollection_ExtendedString("p3", Standard_True)));
}

TEST(ModelG_WriterHelperTest, CollectsEveryOccurrenceWhenNotUnique)
{
    Fixture f;
    ModelG_WriterHelper::PartList parts = EmptyList();
    EXPECT_EQ(ModelG_WriterHelper::AccumulateParts(f.Model, ModelData_SceneGraphElementAnyFilter(), parts, false), 5u);
    // The contents of the nested assembly follow the three direct parts, in instance order.
    EXPECT_EQ(PartsOf(parts), (std::vector<ModelData_Part>{f.P1, f.P2, f.P1, f.P3, f.P2}));
}

TEST(ModelG_WriterHelperTest, AppendsAndSkipsWhatTheFilterRejects)
{
    class RejectSub : public ModelData_SceneGraphElementAnyFilter
    {
    public:
        using ModelData_SceneGraphElementAnyFilter::Accept;
        // Without the using declaration above, this override would hide the other Accept overloads
        // of the base class.
        bool Accept(const ModelData_Assembly& assembly) const override
        {
            return assembly.Name() != Base_UTF16String("sub");
        }
    };

    Fixture f;
    ModelG_WriterHelper::PartList parts = EmptyList();
    parts.emplace_back(f.P3, TCollection_ExtendedString("earlier", Standard_True));
    // The entry made earlier stays in front. The call returns 2 for p1 and p2, although the list
    // then holds three entries.
    EXPECT_EQ(ModelG_WriterHelper::AccumulateParts(f.Model, RejectSub(), parts, true), 2u);
    EXPECT_EQ(PartsOf(parts), (std::vector<ModelData_Part>{f.P3, f.P1, f.P2}));
}

// Far deeper than any node chain the importer accepts.
constexpr int theDeepChainLevels = 2500;

TEST(ModelG_WriterHelperTest, CollectsFromAVeryDeepChain)
{
    const ModelData_Part leaf(Base_UTF16String("leaf"));
    // A collector that called itself once per level would use stack in proportion to this depth.
    const ModelData_Model model = DeepChainModel(theDeepChainLevels, leaf);

    ModelG_WriterHelper::PartList parts = EmptyList();
    EXPECT_EQ(ModelG_WriterHelper::AccumulateParts(model, ModelData_SceneGraphElementAnyFilter(), parts, true), 1u);
    EXPECT_EQ(parts[0].first, leaf);
}

}
