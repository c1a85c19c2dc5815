/*
 * Covers path splitting, extension matching, preparing an output folder, the temporary folder of
 * the user and recording units on a model. The path cases work on text alone, while the folder
 * tests use real directories and point TMPDIR at a fresh one for as long as an override object
 * lives. Creating the temporary folder is checked both for what it makes and for what it refuses
 * to accept in its place.
 */
#include <Base_ConverterHelper.hxx>
#include <Base_Helper.hxx>
#include <ModelData_Model.hxx>

#include "TestEnvironmentVariable.hxx"
#include "TestTempDir.hxx"
#include "TestTemporaryFolderPlaces.hxx"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace orbel;

namespace {

std::string Text(const Base_UTF16String& text)
{
    // Data points into the temporary that ToUTF8 returns, so the bytes are copied into the result
    // before that temporary dies.
    return text.ToUTF8().Data();
}

// Expected texts and return values for one path. hasDir is stored separately because FileDir fills
// in ./ even when it returns false; for the name and the base, true simply means the text is not
// empty.
struct PathCase
{
    const char* path;
    const char* dir;
    bool hasDir;
    const char* name;
    const char* base;
    const char* ext;
    bool hasExt;
};

}

TEST(Base_HelperTest, SplitsPathsAtTheLastSlash)
{
    // The last slash ends the folder and the last dot after it starts the extension: a.b.gltf
    // gives a.b and gltf, while the dot in dir.d/name belongs to the folder. A backslash is an
    // ordinary character. A dot at the end is dropped from the base but gives no extension.
    const PathCase cases[] = {
        {"a/b/x.gltf", "a/b/", true, "x.gltf", "x", "gltf", true},
        {"model.gltf", "./", false, "model.gltf", "model", "gltf", true},
        {"a/b/", "a/b/", true, "", "", "", false},
        {"", "./", false, "", "", "", false},
        {"/x.glb", "/", true, "x.glb", "x", "glb", true},
        {"a.b.gltf", "./", false, "a.b.gltf", "a.b", "gltf", true},
        {".gltf", "./", false, ".gltf", "", "gltf", true},
        {"dir/MODEL.GLTF", "dir/", true, "MODEL.GLTF", "MODEL", "gltf", true},
        {"dir.d/name", "dir.d/", true, "name", "name", "", false},
        {"a\\b.glb", "./", false, "a\\b.glb", "a\\b", "glb", true},
        {"name.", "./", false, "name.", "name", "", false},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        const Base_UTF16String path(c.path);
        Base_UTF16String dir, name, base, ext;
        EXPECT_EQ(Base_Helper::FileDir(path, dir), c.hasDir);
        EXPECT_EQ(Text(dir), c.dir);
        EXPECT_EQ(Base_Helper::FileName(path, name), *c.name != '\0');
        EXPECT_EQ(Text(name), c.name);
        EXPECT_EQ(Base_Helper::BaseName(path, base), *c.base != '\0');
        EXPECT_EQ(Text(base), c.base);
        EXPECT_EQ(Base_Helper::Extension(path, ext), c.hasExt);
        EXPECT_EQ(Text(ext), c.ext);
    }
}

TEST(Base_HelperTest, RecognizesExtensionsIgnoringCase)
{
    // The extension is matched with its dot and at the end of the file name, so glb, dir.glb/m and
    // m.glb.bak all fail for .glb. A bare dot is no extension, even for a name that ends in one.
    const struct
    {
        const char* path;
        const char* extension;
        bool expected;
    } cases[] = {
        {"m.glb", ".glb", true},      {"M.GLB", ".glb", true}, {"m.Gltf", ".GLTF", true},
        {"m.gltf", ".glb", false},    {"glb", ".glb", false},  {"dir.glb/m", ".glb", false},
        {"m.glb.bak", ".glb", false}, {"m.", ".", false},      {"", ".glb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.extension);
        EXPECT_EQ(Base_ConverterHelper::RecognizeExtension(Base_UTF16String(c.path), Base_UTF16String(c.extension)),
                  c.expected);
    }
}

TEST(Base_HelperTest, PrepareWritingLocationCreatesMissingFolders)
{
    const TestTempDir temp;
    const std::string target = temp.File("one/two/out.glb");
    EXPECT_TRUE(Base_Helper::PrepareWritingLocation(Base_UTF16String(target)));
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "one/two"));
    // What follows the last slash is the file name, so the folders one and two are made but
    // out.glb is not.
    EXPECT_FALSE(std::filesystem::exists(target));

    // A file in place of the folder cannot become one.
    const std::string blocker = temp.Write("plain", "x");
    EXPECT_FALSE(Base_Helper::PrepareWritingLocation(Base_UTF16String(blocker + "/sub/out.glb")));
}

TEST(Base_HelperTest, PrepareWritingLocationRefusesReadOnlyFolder)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    const TestTempDir temp;
    // The folder already exists, so the refusal has to come from a test for write access and not
    // from a failed creation.
    const std::filesystem::path locked = temp.ReadOnlyFolder("locked");
    EXPECT_FALSE(Base_Helper::PrepareWritingLocation(Base_UTF16String((locked / "out.glb").string())));
}

TEST(Base_HelperTest, TemporaryFolderIsPrivateToTheUser)
{
    const TestTempDir temp;
    const TestEnvironmentVariable override("TMPDIR", temp.Path().string());
    // The effective user ID keeps users with a common TMPDIR apart: for ID 1000 the path ends in
    // /orbel-1000/.
    const std::string expected = temp.Path().string() + "/orbel-" + std::to_string(geteuid()) + "/";
    EXPECT_EQ(Text(Base_Helper::ORBELTempPath()), expected);

    ASSERT_TRUE(Base_Helper::CreateORBELTempPath());
    struct stat status = {};
    ASSERT_EQ(lstat(expected.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // Group and others get no access at all.
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    // A second call finds it in place.
    EXPECT_TRUE(Base_Helper::CreateORBELTempPath());
}

TEST(Base_HelperTest, TemporaryFolderRefusals)
{
    // A link is refused even to a private folder of ours, also when the folder is
    // named with its slash.
    for (const TestTemporaryFolderPlace& place : TestTemporaryFolderPlaces()) {
        // Ordinary users skip these places, so a run as the superuser covers more cases.
        if (place.needsSuperuser && geteuid() != 0) {
            continue;
        }
        for (const char* slash : {"", "/"}) {
            // A new folder for each combination keeps what one place prepared from affecting the
            // next.
            const TestTempDir temp;
            const TestEnvironmentVariable override("TMPDIR", temp.Path().string() + slash);
            const std::string folder = Text(Base_Helper::ORBELTempPath());
            ASSERT_EQ(folder.back(), '/');
            // The slash is cut off because a path that ends in one resolves a link to its target,
            // while the place has to be made under the name itself.
            place.prepare(folder.substr(0, folder.size() - 1), temp.Path() / "elsewhere");
            EXPECT_EQ(Base_Helper::CreateORBELTempPath(), place.usable)
                << place.what << ", TMPDIR with slash: " << *slash;
        }
    }
}

TEST(Base_HelperTest, TemporaryFolderRefusesLinksAndOpenFolders)
{
    const TestTempDir temp;
    const TestEnvironmentVariable override("TMPDIR", temp.Path().string());
    const std::string folder = Text(Base_Helper::ORBELTempPath());
    const std::string withoutSlash = folder.substr(0, folder.size() - 1);

    std::filesystem::create_directory(temp.Path() / "elsewhere");
    // The link leads to a real directory, so a check that follows links would find a folder here.
    std::filesystem::create_directory_symlink(temp.Path() / "elsewhere", withoutSlash);
    EXPECT_FALSE(Base_Helper::CreateORBELTempPath());
    // Removes the link and not the folder behind it, which frees the name for the next case.
    std::filesystem::remove(withoutSlash);

    std::filesystem::create_directory(withoutSlash);
    // chmod ignores the umask, so others can list and enter the folder whatever mask the test runs
    // under.
    chmod(withoutSlash.c_str(), 0755);
    EXPECT_FALSE(Base_Helper::CreateORBELTempPath());
}

TEST(Base_HelperTest, RecordsOriginalFileUnitsOnTheModel)
{
    ModelData_Model model;
    Base_LengthUnit length = Base_LU_Millimetres;
    Base_AngleUnit angle = Base_AU_Degrees;
    // Both units end up in the model passed in, from which they are read back.
    Base_Helper::SetOriginalFileUnits(model, length, angle);
    EXPECT_EQ(model.OriginalLengthUnit(), Base_LU_Millimetres);
    EXPECT_EQ(model.OriginalAngleUnit(), Base_AU_Degrees);
}
