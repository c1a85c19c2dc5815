/*
 * Splits paths into folder, name, base name and extension, and prepares folders that files can be
 * written to. The splitting works on UTF-16 units and looks just for the last slash and the last
 * dot, never at the disk. Each splitting function fills its output even when it returns false,
 * which tells the caller that the part was missing or empty. The two temp folder functions build
 * the name through the same helper, so the path handed out is the one that gets created.
 */
#include "Base_Helper.hxx"

#include "ModelData_Model.hxx"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbel {

namespace {

constexpr char16_t Separator = u'/';
constexpr char16_t ExtensionMark = u'.';
constexpr const char* CurrentFolder = "./";
constexpr const char* FallbackTempFolder = "/tmp";
constexpr const char* TempFolderPrefix = "orbel-";
constexpr mode_t PrivateFolderMode = 0700;
constexpr mode_t OwnerBits = 0700;
constexpr mode_t GroupAndOtherBits = 077;

using CodeUnits = Base_UTF16String::CodeUnits;

// A path that ends in a slash has an empty name: "a/b/" gives "", while "b" without a slash is
// returned whole.
CodeUnits NameUnits(const Base_UTF16String& path)
{
    const CodeUnits& units = path.Units();
    const size_t slash = units.rfind(Separator);
    return slash == CodeUnits::npos ? units : units.substr(slash + 1);
}

// Changes A to Z only and ignores the locale, so an extension compares the same on every system.
char16_t AsciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

std::string TempFolder()
{
    std::error_code error;
    const std::filesystem::path system = std::filesystem::temp_directory_path(error);
    // A failed or empty lookup falls back, so back() below never meets an empty string.
    std::string folder = error || system.empty() ? std::string(FallbackTempFolder) : system.string();
    if (folder.back() != '/') {
        folder += '/';
    }
    // The effective user id keeps users apart in a shared temp folder: id 1000 under /tmp gives
    // "/tmp/orbel-1000/".
    return folder + TempFolderPrefix + std::to_string(geteuid()) + "/";
}

}

// "/a/b.stp" gives "/a/" and true; "b.stp" gives "./" and false, which still is a usable folder.
bool Base_Helper::FileDir(const Base_UTF16String& path, Base_UTF16String& dir)
{
    const CodeUnits& units = path.Units();
    const size_t slash = units.rfind(Separator);
    if (slash == CodeUnits::npos) {
        dir = Base_UTF16String(CurrentFolder);
        return false;
    }
    // The slash stays, so "/x" yields the root "/" and not an empty string.
    dir = Base_UTF16String(CodeUnits(units, 0, slash + 1));
    return true;
}

bool Base_Helper::FileName(const Base_UTF16String& path, Base_UTF16String& name)
{
    name = Base_UTF16String(NameUnits(path));
    return !name.IsEmpty();
}

// Folders are cut off before the dot is sought, so "/v1.2/part" gives "part". Only the last
// extension goes: "a.tar.gz" gives "a.tar", and ".stp" gives an empty base and false.
bool Base_Helper::BaseName(const Base_UTF16String& path, Base_UTF16String& base)
{
    CodeUnits name = NameUnits(path);
    const size_t dot = name.rfind(ExtensionMark);
    if (dot != CodeUnits::npos) {
        name.resize(dot);
    }
    base = Base_UTF16String(std::move(name));
    return !base.IsEmpty();
}

// "/a/Part.STP" gives "stp"; both "part" and "part." give an empty extension and false.
bool Base_Helper::Extension(const Base_UTF16String& path, Base_UTF16String& ext)
{
    const CodeUnits name = NameUnits(path);
    const size_t dot = name.rfind(ExtensionMark);
    CodeUnits extension = dot == CodeUnits::npos ? CodeUnits() : name.substr(dot + 1);
    for (char16_t& c : extension) {
        c = AsciiLower(c);
    }
    ext = Base_UTF16String(std::move(extension));
    return !ext.IsEmpty();
}

bool Base_Helper::PrepareWritingLocation(const Base_UTF16String& filePath)
{
    Base_UTF16String folder;
    FileDir(filePath, folder);
    const std::filesystem::path location = folder.ToPath();
    std::error_code error;
    // The result is not checked here, because the test that follows decides: what counts is that
    // the folder exists afterwards, whoever made it.
    std::filesystem::create_directories(location, error);
    if (!std::filesystem::is_directory(location, error)) {
        return false;
    }
    // Creating an entry needs write and search permission on the folder; AT_EACCESS asks for the
    // effective user, as a real open would.
    return faccessat(AT_FDCWD, location.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

Base_UTF16String Base_Helper::ORBELTempPath()
{
    return Base_UTF16String(TempFolder());
}

bool Base_Helper::CreateORBELTempPath()
{
    const std::string folder = TempFolder();
    // Failure is not final, since the folder may exist from an earlier run; the checks below judge
    // either case.
    if (mkdir(folder.c_str(), PrivateFolderMode) == 0) {
        // The umask may have taken owner bits away.
        chmod(folder.c_str(), PrivateFolderMode);
    }
    // Without its trailing slash, so that a link in the folder's place is seen
    // as the link and not followed.
    const std::string entry = folder.substr(0, folder.size() - 1);
    struct stat status = {};
    if (lstat(entry.c_str(), &status) != 0) {
        return false;
    }
    // Accepts only a real folder of this user, closed to everyone else: mode 0700 passes, 0750
    // fails as 0750 & 077 is 050, and 0500 fails for want of the owner's write bit.
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & OwnerBits) == OwnerBits &&
        (status.st_mode & GroupAndOtherBits) == 0;
}

void Base_Helper::SetOriginalFileUnits(ModelData_Model& model, Base_LengthUnit& lengthUnit, Base_AngleUnit& angleUnit)
{
    model.SetOriginalUnits(lengthUnit, angleUnit);
}

}
