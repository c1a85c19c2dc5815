/*
 * Exercises GLTF_Writer from the outside: parameters are set, a model is transferred, a target is
 * written, and the tests then look at the files, the writer's state and the log. The parameterised
 * test covers how target extension and format parameter decide which files appear. The others
 * cover the JSON content, the order of Transfer and WriteFile, cancellation, and targets that
 * cannot be created. A temporary folder per test, or per case in a loop, keeps file listings
 * exact.
 */
#include "ExportTestSupport.hxx"
#include "TestLogCapture.hxx"

#include <GLTF_Writer.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace orbel;
using namespace orbel::test;

namespace {

using Format = GLTF_WriterParameters::GLTFFormatType;

ModelData_Model BoxModel()
{
    return MakeModel({TestPolyPart("box", {MakeBoxMesh(1000.0)})});
}

// One write: the format set beforehand, the target name, and what must hold afterwards. The files
// are compared as a list, so they must be given in the order in which the folder returns them.
struct FormatCase
{
    Format formatBefore;
    std::string target;
    std::vector<std::string> files;
    bool glb;
    Format formatAfter;
};

// GoogleTest finds this function by argument type and uses it to describe a failing case; it must
// stay in the namespace of FormatCase.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.target << " with format " << c.formatBefore;
}

class GLTF_WriterFormatTest : public testing::TestWithParam<FormatCase>
{ };

TEST_P(GLTF_WriterFormatTest, TargetExtensionChoosesTheFiles)
{
    const FormatCase& c = GetParam();
    TestTempDir folder;
    GLTF_Writer writer;
    writer.Parameters().GLTFFormat() = c.formatBefore;
    ASSERT_TRUE(Write(BoxModel(), folder.File(c.target), writer));

    EXPECT_EQ(folder.Files(), c.files);
    EXPECT_EQ(TestFile::IsGlb(folder.File(c.target)), c.glb);
    EXPECT_EQ(writer.Parameters().GLTFFormat(), c.formatAfter);
    std::vector<std::string> paths;
    for (const auto& name : c.files) {
        // The buffer file is no glTF document and is not handed to the validator. The length check
        // comes first because size() - 4 would wrap around for a shorter name.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".bin") != 0) {
            paths.push_back(folder.File(name));
        }
    }
    ORBEL_EXPECT_VALID_GLTF(paths);
}

// The first two cases set the opposite format and expect the extension to win, also in the
// parameters afterwards. The extensions .out and .dat name no format, so the one set before stays.
// In text form the buffer file takes the target's stem: model.dat comes with model.bin.
INSTANTIATE_TEST_SUITE_P(
    Cases, GLTF_WriterFormatTest,
    testing::Values(FormatCase{Format::Binary, "model.gltf", {"model.bin", "model.gltf"}, false, Format::Text},
                    FormatCase{Format::Text, "model.glb", {"model.glb"}, true, Format::Binary},
                    FormatCase{Format::Binary, "MODEL.GLB", {"MODEL.GLB"}, true, Format::Binary},
                    FormatCase{Format::Binary, "model.out", {"model.out"}, true, Format::Binary},
                    FormatCase{Format::Text, "model.dat", {"model.bin", "model.dat"}, false, Format::Text}));

TEST(GLTF_WriterTest, BufferAndGeneratorOfEachFormat)
{
    TestTempDir folder;
    ASSERT_TRUE(Write(BoxModel(), folder.File("model.gltf")));
    ASSERT_TRUE(Write(BoxModel(), folder.File("model.glb")));

    const auto text = ReadJson(folder.File("model.gltf"));
    ASSERT_EQ(text["buffers"].Size(), 1u);
    EXPECT_STREQ(text["buffers"][0]["uri"].GetString(), "model.bin");
    // Equality rules out stray bytes after the buffer as well as a file cut short.
    EXPECT_EQ(text["buffers"][0]["byteLength"].GetUint64(), std::filesystem::file_size(folder.File("model.bin")));

    const auto binary = ReadJson(folder.File("model.glb"));
    ASSERT_EQ(binary["buffers"].Size(), 1u);
    // In a GLB the first buffer has no uri, which is how glTF refers to the container's binary
    // chunk.
    EXPECT_FALSE(binary["buffers"][0].HasMember("uri"));

    for (const auto* document : {&text, &binary}) {
        const std::string generator = (*document)["asset"]["generator"].GetString();
        // rfind with position 0 tries a match at the start alone, so this is a prefix test; the
        // text between the brackets is left open.
        EXPECT_EQ(generator.rfind("Quillar 3.24.2 (", 0), 0u) << generator;
        EXPECT_EQ(generator.back(), ')') << generator;
    }
    // The pretty form, indented by four blanks, also inside the GLB.
    EXPECT_NE(TestFile::JsonText(folder.File("model.gltf")).find("\n    \"asset\""), std::string::npos);
    EXPECT_NE(TestFile::JsonText(folder.File("model.glb")).find("\n    \"asset\""), std::string::npos);
}

TEST(GLTF_WriterTest, WriteFileBeforeTransferWritesNothingButSetsTheFormat)
{
    TestTempDir folder;
    GLTF_Writer writer;
    EXPECT_FALSE(writer.WriteFile(Base_UTF16String(folder.File("model.gltf").c_str())));
    EXPECT_TRUE(folder.Files().empty());
    // A new writer starts with Binary, so Text can only come from the .gltf target: the extension
    // is applied even though the write then fails.
    EXPECT_EQ(writer.Parameters().GLTFFormat(), Format::Text);
}

TEST(GLTF_WriterTest, EmptyTransferKeepsTheEarlierModel)
{
    TestTempDir folder;
    GLTF_Writer writer;
    ASSERT_TRUE(writer.Transfer(BoxModel()));
    // The empty model is refused without discarding the box, which the write below still finds.
    EXPECT_FALSE(writer.Transfer(ModelData_Model()));
    EXPECT_TRUE(writer.WriteFile(Base_UTF16String(folder.File("model.glb").c_str())));
    EXPECT_EQ(ReadJson(folder.File("model.glb"))["meshes"].Size(), 1u);
}

TEST(GLTF_WriterTest, ParametersAreSharedByCopies)
{
    GLTF_Writer writer;
    // A copy by value, so the last check passes only if both objects refer to the same underlying
    // settings. The two checks in between also pin the defaults, Binary and Draco on.
    GLTF_WriterParameters copy = writer.Parameters();
    EXPECT_EQ(copy.GLTFFormat(), Format::Binary);
    EXPECT_TRUE(copy.UseDracoCompression());
    copy.UseDracoCompression() = false;
    EXPECT_FALSE(writer.Parameters().UseDracoCompression());
}

TEST(GLTF_WriterTest, DracoIsDeclaredEvenWithoutTriangles)
{
    TestTempDir folder;
    const auto lines = MakePolyLines({{ModelData_Point(0, 0, 0), ModelData_Point(1000, 0, 0)}});
    ASSERT_TRUE(Write(MakeModel({TestPolyPart("wire", {lines})}), folder.File("wire.glb")));

    const auto json = ReadJson(folder.File("wire.glb"));
    for (const char* member : {"extensionsUsed", "extensionsRequired"}) {
        ASSERT_EQ(json[member].Size(), 1u);
        EXPECT_STREQ(json[member][0].GetString(), "KHR_draco_mesh_compression");
    }
    // The extension is declared for the file, yet the line primitive itself carries no compressed
    // data.
    EXPECT_FALSE(json["meshes"][0]["primitives"][0].HasMember("extensions"));
    ORBEL_EXPECT_VALID_GLTF({folder.File("wire.glb")});
}

TEST(GLTF_WriterTest, CancellationDuringTheLastPartWritesNothing)
{
    TestTempDir folder;
    GLTF_Writer writer;
    // The observer is set on this local object and still has to reach the writer, so the two must
    // share their state.
    const Base_ProgressStatus status = writer.ProgressStatus();
    // Cancelled once the only part has been worked, after the check before it.
    status.SetObserver([](const Base_ProgressStatus& s) {
        // Reports with value 0 are let through; cancelling on those would stop the work before the
        // part is reached.
        if (s.Value() > 0.0f) {
            s.Cancel();
        }
    });
    EXPECT_FALSE(Write(BoxModel(), folder.File("model.glb"), writer));
    EXPECT_TRUE(status.WasCanceled());
    EXPECT_TRUE(folder.Files().empty());
}

TEST(GLTF_WriterTest, TargetThatIsAFolderIsLoggedAndFails)
{
    TestTempDir folder;
    // A folder with the target's name makes creating the file fail.
    std::filesystem::create_directory(folder.File("model.glb"));
    TestLogCapture log;
    EXPECT_FALSE(Write(BoxModel(), folder.File("model.glb")));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, Base_Logger::Error);
    // Only the beginning is compared, because the size that follows depends on the model.
    EXPECT_EQ(log.entries[0].message.rfind("Failed to create file " + folder.File("model.glb") + " with size: ", 0), 0u)
        << log.entries[0].message;
}

// The buffer file is written before the JSON file that names it: a JSON file
// that cannot be mapped leaves the buffer file, a buffer file that cannot be
// mapped stops the write before the JSON file.
TEST(GLTF_WriterTest, TextFileThatCannotBeMappedLeavesTheFilesBeforeIt)
{
    // Pairs the name blocked by a folder with the regular files that must exist afterwards.
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"model.gltf", {"model.bin"}}, {"model.bin", {}}};
    for (const auto& [blocked, written] : cases) {
        TestTempDir folder;
        std::filesystem::create_directory(folder.File(blocked));
        TestLogCapture log;
        EXPECT_FALSE(Write(BoxModel(), folder.File("model.gltf")));
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_NE(log.entries[0].message.find(folder.File(blocked) + " with size: "), std::string::npos);
        std::vector<std::string> regularFiles;
        for (const auto& name : folder.Files()) {
            // The blocking folder is not something the writer produced, so it must not count as
            // written.
            if (std::filesystem::is_regular_file(folder.File(name))) {
                regularFiles.push_back(name);
            }
        }
        EXPECT_EQ(regularFiles, written) << blocked;
    }
}

TEST(GLTF_WriterTest, FolderUnderARegularFileFailsWithoutMessage)
{
    TestTempDir folder;
    // A regular file in the place of the parent folder means that the target's folder can neither
    // exist nor be created. Unlike a blocked target file, this failure must leave the log empty.
    folder.Write("plain", "not a folder");
    TestLogCapture log;
    EXPECT_FALSE(Write(BoxModel(), folder.File("plain/model.glb")));
    EXPECT_TRUE(log.entries.empty());
    // The existing file stays, and nothing is left beside it.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"plain"});
}

}
