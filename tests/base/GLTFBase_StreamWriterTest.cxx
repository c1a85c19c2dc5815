/*
 * Exercises the writer through the stream list it shares with the test: requested streams are
 * appended to that list with their URI, while a stream given beforehand is returned once and stays
 * out of it.
 */
#include "GLTFBase_StreamWriter.hxx"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

using namespace orbel;
using namespace orbel::internal;

TEST(GLTFBase_StreamWriterTest, EveryOutputStreamIsNewAndRecorded)
{
    auto streams = std::make_shared<GLTFBase_StreamList>();
    const GLTFBase_StreamWriter writer(streams);
    const auto first = writer.GetOutputStream("model.bin");
    const auto second = writer.GetOutputStream("model.bin");
    // The URI is not a key: asking twice for one name gives two streams and two entries, in the
    // order of the calls.
    EXPECT_NE(first, second);
    ASSERT_EQ(streams->size(), 2u);
    EXPECT_EQ((*streams)[1].uri, "model.bin");
    *second << "bytes";
    EXPECT_EQ(std::string((*streams)[1].stream->vector().data(), 5), "bytes");
}

TEST(GLTFBase_StreamWriterTest, GivenStreamIsHandedOutOnceAndNotRecorded)
{
    auto streams = std::make_shared<GLTFBase_StreamList>();
    const GLTFBase_StreamWriter writer(streams);
    const auto given = std::make_shared<std::ostringstream>();
    writer.GiveNextStream(given);
    EXPECT_EQ(writer.GetOutputStream("model.glb"), given);
    EXPECT_TRUE(streams->empty());
    EXPECT_NE(writer.GetOutputStream("model.glb"), given);
    EXPECT_EQ(streams->size(), 1u);
}
