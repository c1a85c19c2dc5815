#include <Base_FileSystemHelper.hxx>

#include "TestFile.hxx"
#include "TestTempDir.hxx"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace orbel;

namespace {

// Sets the umask for as long as it lives.
class UmaskOverride
{
public:
    explicit UmaskOverride(mode_t mask)
        : myPrevious(umask(mask))
    { }
    ~UmaskOverride() { umask(myPrevious); }

private:
    mode_t myPrevious;
};

}

TEST(Base_FileSystemHelperTest, MapsExactlyTheSizeWithOrdinaryPermissions)
{
    const TestTempDir temp;
    const std::string path = temp.File("out.bin");
    const std::string bytes = "0123456789abcdef-glb";
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        const UmaskOverride maskOverride(mask);
        std::filesystem::remove(path);
        {
            boost::iostreams::mapped_file_sink sink =
                Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), bytes.size());
            ASSERT_TRUE(sink.is_open());
            ASSERT_EQ(sink.size(), bytes.size());
            std::memcpy(sink.data(), bytes.data(), bytes.size());
        }
        EXPECT_EQ(TestFile::Read(path), bytes);
        struct stat status = {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0666u & ~mask);
    }
}

TEST(Base_FileSystemHelperTest, ExistingLongerFileIsCutToTheNewSize)
{
    const TestTempDir temp;
    const std::string path = temp.Write("out.bin", std::string(1000, 'o'));
    {
        auto sink = Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), 3);
        std::memcpy(sink.data(), "new", 3);
    }
    EXPECT_EQ(TestFile::Read(path), "new");
}

TEST(Base_FileSystemHelperTest, ZeroBytesGiveAnEmptyFileWithoutMapping)
{
    const TestTempDir temp;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing);
        const std::string path = existing ? temp.Write("old.bin", "old bytes") : temp.File("new.bin");
        const auto sink = Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), 0);
        EXPECT_FALSE(sink.is_open());
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }
}

TEST(Base_FileSystemHelperTest, FailuresThrowAndLeaveNoFileBehind)
{
    const TestTempDir temp;
    const std::string plain = temp.Write("plain", "x");
    const std::filesystem::path folder = temp.Path() / "folder";
    std::filesystem::create_directory(folder);
    const std::string fifo = temp.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    const struct
    {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing folder", temp.File("missing/out.bin")},
        {"parent is a file", plain + "/out.bin"},
        {"path is a folder", folder.string()},
        {"path is a FIFO", fifo},
        {"empty path", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(c.path), 16), std::runtime_error);
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(TestFile::Read(plain), "x");
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "missing"));
}

TEST(Base_FileSystemHelperTest, ReadOnlyFolderThrowsCleanly)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    const TestTempDir temp;
    const std::filesystem::path locked = temp.ReadOnlyFolder("locked");
    EXPECT_THROW(Base_FileSystemHelper::MapFileForWrite(Base_UTF16String((locked / "out.bin").string()), 8),
                 std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

TEST(Base_FileSystemHelperTest, OnlyRegularFilesExist)
{
    const TestTempDir temp;
    const std::string file = temp.Write("file.png", "png");
    std::filesystem::create_directory(temp.Path() / "folder");
    std::filesystem::create_symlink(file, temp.Path() / "link.png");
    std::filesystem::create_symlink(temp.Path() / "gone", temp.Path() / "dangling");
    const std::string fifo = temp.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    const struct
    {
        std::string path;
        bool expected;
    } cases[] = {
        {file, true},
        {temp.File("link.png"), true},
        {temp.File("folder"), false},
        {temp.File("dangling"), false},
        {fifo, false},
        {temp.File("missing.png"), false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Base_FileSystemHelper::FileExists(Base_UTF16String(c.path)), c.expected);
        EXPECT_EQ(Base_FileSystemHelper::IsRegularFile(Base_UTF16String(c.path)), c.expected);
    }
}
