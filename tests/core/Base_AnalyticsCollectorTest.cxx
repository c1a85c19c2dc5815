/*
 * Feeds the process-wide analytics collector and reads its records back, checking tokens, kinds,
 * serialized values and the limit on how many are kept. Reader and writer objects supply the
 * tokens that tell their records apart. The collector is shared state, so both tests clear it
 * before adding records and again afterwards.
 */
#include <Base_AnalyticsCollector.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_ReaderParametersImpl.hxx>
#include <Base_Reader_Private.hxx>
#include <Base_WriterParameters.hxx>
#include <Base_WriterParametersImpl.hxx>
#include <Base_Writer_Private.hxx>

#include <gtest/gtest.h>

using namespace orbel;

namespace {

class ReaderParameters : public Base_ReaderParameters
{
public:
    // The base is built around an implementation object, so a fresh one is passed in here.
    ReaderParameters()
        : Base_ReaderParameters(new internal::Base_ReaderParametersImpl())
    { }
};

class WriterParameters : public Base_WriterParameters
{
public:
    WriterParameters()
        : Base_WriterParameters(new internal::Base_WriterParametersImpl())
    { }
};

}

TEST(Base_AnalyticsCollectorTest, RecordsUnderTheToken)
{
    Base_AnalyticsCollector& collector = Base_AnalyticsCollector::GlobalInstance();
    collector.Clear();
    const internal::Base_Reader_Private reader;
    const internal::Base_Writer_Private writer;
    EXPECT_NE(reader.AnalyticsToken(), writer.AnalyticsToken());

    ReaderParameters readerParameters;
    readerParameters.SetLengthUnit(Base_LU_Inches);
    collector.AddParam(reader.AnalyticsToken(), Base_CoreString("format"), "gltf");
    collector.AddReaderParameters(reader.AnalyticsToken(), readerParameters);
    // The temporary parameters die at the end of this statement, so the collector has to take what
    // it needs during the call.
    collector.AddWriterParameters(writer.AnalyticsToken(), WriterParameters());

    const auto records = collector.Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].token, reader.AnalyticsToken());
    EXPECT_EQ(records[0].kind, Base_AnalyticsCollector::Kind::Param);
    EXPECT_EQ(records[0].key, "format");
    EXPECT_EQ(records[0].value, "gltf");
    EXPECT_EQ(records[1].kind, Base_AnalyticsCollector::Kind::ReaderParameters);
    EXPECT_NE(records[1].value.find("Base_ReaderParametersImpl"), std::string::npos) << records[1].value;
    // The unit is written as its number, 4 for the Base_LU_Inches set above; renumbering the
    // enumeration would change this text.
    EXPECT_NE(records[1].value.find("LengthUnit=4"), std::string::npos) << records[1].value;
    EXPECT_EQ(records[2].token, writer.AnalyticsToken());
    EXPECT_NE(records[2].value.find("WriteTextures=1"), std::string::npos) << records[2].value;

    // Nothing keeps the parameters alive.
    EXPECT_EQ(readerParameters.Impl().use_count(), 1);
    collector.Clear();
    EXPECT_TRUE(collector.Records().empty());
}

TEST(Base_AnalyticsCollectorTest, KeepsTheMostRecentRecords)
{
    Base_AnalyticsCollector& collector = Base_AnalyticsCollector::GlobalInstance();
    collector.Clear();
    const internal::Base_Reader_Private reader;
    // Passes the limit more than once and ends off a multiple of it. With a limit of M the values
    // run from 0 to 3M + 4, and the M kept ones from 2M + 5 to 3M + 4.
    const size_t added = 3 * Base_AnalyticsCollector::MaxRecords + 5;
    for (size_t i = 0; i < added; ++i) {
        collector.AddParam(reader.AnalyticsToken(), Base_CoreString("n"), std::to_string(i).c_str());
    }
    const auto records = collector.Records();
    ASSERT_EQ(records.size(), Base_AnalyticsCollector::MaxRecords);
    EXPECT_EQ(records.front().value, std::to_string(added - Base_AnalyticsCollector::MaxRecords));
    EXPECT_EQ(records.back().value, std::to_string(added - 1));
    collector.Clear();
}
