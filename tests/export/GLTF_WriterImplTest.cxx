/*
 * Tests the writer's implementation class directly, for values and side effects that GLTF_Writer
 * does not show, and the part a scene graph filter plays in Transfer. The analytics test works on
 * a process-wide collector, which it has to empty itself. The filter test goes through the public
 * writer and inspects the file.
 */
#include "ExportTestSupport.hxx"

#include "GLTF_WriterImpl.hxx"

#include <Base_AnalyticsCollector.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <gtest/gtest.h>

#include <string>

using namespace orbel;
using namespace orbel::internal;
using namespace orbel::test;

namespace {

// Refuses assemblies, instances and parts alike, so that a writer which honoured the filter would
// have nothing left to write.
class RejectEverything : public ModelData_SceneGraphElementFilter
{
public:
    bool Accept(const ModelData_Assembly&) const override { return false; }
    bool Accept(const ModelData_Instance&) const override { return false; }
    bool Accept(const ModelData_Part&) const override { return false; }
};

TEST(GLTF_WriterImplTest, WeightAndMasks)
{
    const GLTF_WriterImpl impl;
    EXPECT_FLOAT_EQ(impl.Weight(), 1.0f);
    const auto masks = impl.RepresentationMasks();
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0], 112u);
}

// Every Transfer records the format and the parameters, also for an empty model.
TEST(GLTF_WriterImplTest, TransferRecordsAnalytics)
{
    auto& collector = Base_AnalyticsCollector::GlobalInstance();
    // The collector is global: records left by other tests would spoil the count below. It is
    // cleared again once the records are copied, so that none of these leak into later tests.
    collector.Clear();
    GLTF_WriterImpl impl;
    // Changed from outside so that the recorded text can be checked for a value set by this test.
    impl.parameters.WriteTextures() = false;
    const RejectEverything filter;
    EXPECT_FALSE(impl.Transfer(ModelData_Model(), filter));
    EXPECT_TRUE(impl.Transfer(MakeModel({TestPolyPart("box", {MakeBoxMesh(1.0)})}), filter));

    const auto records = collector.Records();
    collector.Clear();
    // Two transfers with two records each, the format at even and the parameters at odd positions.
    // The first transfer returns false and still has to leave its pair.
    ASSERT_EQ(records.size(), 4u);
    for (size_t i = 0; i < records.size(); i += 2) {
        EXPECT_EQ(records[i].token, impl.AnalyticsToken());
        EXPECT_EQ(records[i].kind, Base_AnalyticsCollector::Kind::Param);
        EXPECT_EQ(records[i].key, "format");
        EXPECT_EQ(records[i].value, "gltf");
        EXPECT_EQ(records[i + 1].token, impl.AnalyticsToken());
        EXPECT_EQ(records[i + 1].kind, Base_AnalyticsCollector::Kind::WriterParameters);
        EXPECT_NE(records[i + 1].value.find("GLTF_WriterParametersImpl"), std::string::npos) << records[i + 1].value;
        EXPECT_NE(records[i + 1].value.find("WriteTextures=0"), std::string::npos) << records[i + 1].value;
    }
}

TEST(GLTF_WriterImplTest, FilterThatRejectsEverythingStillWritesTheWholeModel)
{
    ModelData_Assembly assembly("pair");
    assembly.AddInstance(TestPolyPart("small", {MakeBoxMesh(1.0)}), ModelData_Transformation(), "first");
    assembly.AddInstance(TestPolyPart("large", {MakeBoxMesh(2.0)}), ModelData_Transformation(), "second");
    TestTempDir folder;
    GLTF_Writer writer;
    ASSERT_TRUE(writer.Transfer(MakeModel({assembly}), RejectEverything()));
    ASSERT_TRUE(writer.WriteFile(Base_UTF16String(folder.File("pair.glb").c_str())));

    const auto json = ReadJson(folder.File("pair.glb"));
    // Dropping a part or an instance would lower these counts, so they show that the filter had no
    // effect.
    EXPECT_EQ(json["nodes"].Size(), 3u);
    EXPECT_EQ(json["meshes"].Size(), 2u);
    ORBEL_EXPECT_VALID_GLTF({folder.File("pair.glb")});
}

}
