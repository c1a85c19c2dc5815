/*
 * Exercises writing through memory-mapped output files, and the checks for regular files, on real
 * files in temporary folders. MapFileForWrite gives a buffer of the requested size, the caller
 * fills it, and Commit puts the bytes at the target path. Until then they live in a second file in
 * the same folder, so the tests compare folder listings to see that it is gone after a commit, a
 * failure or an abandoned write.
 */
#include <Base_FileSystemHelper.hxx>

#include "TestFile.hxx"
#include "TestTempDir.hxx"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace orbel;

namespace {

// Drops the file type and keeps the permission bits with the set-ID and sticky bits. A failed stat
// is recorded as a test failure and yields 0, because status starts zeroed.
mode_t Permissions(const std::string& path)
{
    struct stat status = {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

void WriteAndCommit(const std::string& path, const std::string& bytes)
{
    Base_MappedOutputFile file = Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), bytes.size());
    // On a mismatch this returns from the helper alone: nothing is copied or committed, but the
    // calling test goes on.
    ASSERT_EQ(file.Size(), bytes.size());
    std::memcpy(file.Data(), bytes.data(), bytes.size());
    file.Commit();
}

// Sets the umask for as long as it lives.
class UmaskOverride
{
public:
    // umask sets the new mask and returns the old one, which is kept for the destructor. The mask
    // belongs to the whole process, so other threads creating files are affected as well.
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
    // The result must look like a file created the ordinary way with mode 0666: mask 022 gives
    // 0644 and mask 077 gives 0600.
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        const UmaskOverride maskOverride(mask);
        // An existing target passes its permissions on to its replacement, so the second round has
        // to start without the file.
        std::filesystem::remove(path);
        WriteAndCommit(path, bytes);
        EXPECT_EQ(TestFile::Read(path), bytes);
        EXPECT_EQ(Permissions(path), 0666u & ~mask);
        EXPECT_EQ(temp.Files(), std::vector<std::string>{"out.bin"});
    }
}

TEST(Base_FileSystemHelperTest, TargetChangesOnlyWhenCommitted)
{
    const TestTempDir temp;
    // Far longer than the new content, so bytes left over from writing in place would show.
    const std::string path = temp.Write("out.bin", std::string(1000, 'o'));
    {
        Base_MappedOutputFile file = Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), 3);
        std::memcpy(file.Data(), "new", 3);
        EXPECT_EQ(TestFile::Read(path), std::string(1000, 'o'));
        // The target and the file behind the mapping.
        EXPECT_EQ(temp.Files().size(), 2u);
        file.Commit();
        // The mapping ends with the commit, so a pointer taken from Data earlier is no longer
        // usable. A second Commit is refused rather than ignored.
        EXPECT_EQ(file.Data(), nullptr);
        EXPECT_THROW(file.Commit(), std::runtime_error);
    }
    EXPECT_EQ(TestFile::Read(path), "new");
    EXPECT_EQ(temp.Files(), std::vector<std::string>{"out.bin"});
}

TEST(Base_FileSystemHelperTest, AbandonedWriteLeavesTheTargetAndNoOtherFile)
{
    const TestTempDir temp;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing);
        const std::string path = existing ? temp.Write("old.bin", "old bytes") : temp.File("new.bin");
        const auto before = temp.Files();
        {
            Base_MappedOutputFile file = Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), 64);
            std::memset(file.Data(), 'x', 64);
            // Ownership of the uncommitted file passes to moved, whose destruction at the end of
            // the block must discard it. The emptied object must not get in the way.
            const Base_MappedOutputFile moved = std::move(file);
            EXPECT_NE(moved.Data(), nullptr);
        }
        EXPECT_EQ(temp.Files(), before);
        if (existing) {
            EXPECT_EQ(TestFile::Read(path), "old bytes");
        }
    }
}

TEST(Base_FileSystemHelperTest, ZeroBytesGiveAnEmptyFileWithoutMapping)
{
    const TestTempDir temp;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing);
        const std::string path = existing ? temp.Write("old.bin", "old bytes") : temp.File("new.bin");
        Base_MappedOutputFile file = Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), 0);
        // A mapping of length zero is not possible, so Data is null although the file can still be
        // committed.
        EXPECT_EQ(file.Data(), nullptr);
        file.Commit();
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }
}

TEST(Base_FileSystemHelperTest, ReplacedFileKeepsItsPermissionsAndLinks)
{
    // Under this mask a newly created file would get 0644, so the 0600 expected below has to come
    // from the replaced file.
    const UmaskOverride maskOverride(022);
    const TestTempDir temp;
    const std::string privateFile = temp.Write("private.bin", "secret");
    ASSERT_EQ(chmod(privateFile.c_str(), 0600), 0);
    const std::filesystem::path link = temp.Path() / "link.bin";
    std::filesystem::create_symlink(privateFile, link);

    WriteAndCommit(link.string(), "through the link");
    // The write has to follow the link to its target; a rename onto the path of the link would
    // replace the link itself.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TestFile::Read(privateFile), "through the link");
    EXPECT_EQ(Permissions(privateFile), 0600u);
    EXPECT_EQ(temp.Files(), (std::vector<std::string>{"link.bin", "private.bin"}));
}

TEST(Base_FileSystemHelperTest, TwoWritersOfOneTargetDoNotShareAFile)
{
    const TestTempDir temp;
    const std::string path = temp.Write("out.bin", "old");
    Base_MappedOutputFile first = Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), 5);
    // Both mappings are open at once. If they shared one file behind the scenes, its size and
    // bytes would be mixed up.
    Base_MappedOutputFile second = Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), 6);
    std::memcpy(first.Data(), "first", 5);
    std::memcpy(second.Data(), "second", 6);
    // Committed in the reverse order of mapping, to show that the last commit decides the content.
    second.Commit();
    EXPECT_EQ(TestFile::Read(path), "second");
    first.Commit();
    EXPECT_EQ(TestFile::Read(path), "first");
    EXPECT_EQ(temp.Files(), std::vector<std::string>{"out.bin"});
}

TEST(Base_FileSystemHelperTest, FailuresThrowAndLeaveNoFileBehind)
{
    const TestTempDir temp;
    const std::string plain = temp.Write("plain", "x");
    const std::filesystem::path folder = temp.Path() / "folder";
    std::filesystem::create_directory(folder);
    const std::string fifo = temp.File("fifo");
    // Nothing reads from this FIFO, so a plain blocking open for writing would hang the test
    // instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The name is taken, yet a check that follows links finds nothing there.
    std::filesystem::create_symlink(temp.Path() / "gone", temp.Path() / "dangling");
    const auto before = temp.Files();

    const struct
    {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing folder", temp.File("missing/out.bin")},
        {"parent is a file", plain + "/out.bin"},
        {"path is a folder", folder.string()},
        {"path ends in a separator", folder.string() + "/"},
        {"path is a FIFO", fifo},
        {"path is a dangling link", temp.File("dangling")},
        {"empty path", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(c.path), 16), std::runtime_error);
    }
    // The listing of temp covers its top level, so a file left inside the folder has to be looked
    // for separately.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(TestFile::Read(plain), "x");
    EXPECT_EQ(temp.Files(), before);
}

TEST(Base_FileSystemHelperTest, ReadOnlyFolderThrowsCleanly)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    const TestTempDir temp;
    const std::filesystem::path locked = temp.Path() / "locked";
    const std::string existing = temp.Write("locked/old.bin", "old");
    const std::string readOnly = temp.Write("read-only.bin", "kept");
    // Mode 0500 still lets the owner list and enter the folder but not create entries, so a new
    // file cannot be placed there, nor a replacement for old.bin.
    chmod(locked.c_str(), 0500);
    // This file lies in a writable folder, where a rename could replace it whatever its mode, so
    // the refusal has to come from the file's own permissions.
    chmod(readOnly.c_str(), 0400);
    for (const std::string& path : {(locked / "out.bin").string(), existing, readOnly}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(Base_FileSystemHelper::MapFileForWrite(Base_UTF16String(path), 8), std::runtime_error);
    }
    // Entries of a folder without write permission cannot be deleted, so the mode is restored
    // before temp goes out of scope.
    chmod(locked.c_str(), 0700);
    // The one entry is old.bin; a leftover from the failed calls would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);
    EXPECT_EQ(TestFile::Read(existing), "old");
    EXPECT_EQ(TestFile::Read(readOnly), "kept");
    EXPECT_EQ(temp.Files(), (std::vector<std::string>{"locked", "read-only.bin"}));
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

    // Links are followed: one to a regular file counts, a dangling one does not. FileExists and
    // IsRegularFile share the expected value, so a folder or a FIFO does not exist in the sense of
    // FileExists.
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
