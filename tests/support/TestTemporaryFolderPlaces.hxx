/*
 * Tabulates what can occupy a path, each row pairing a function that creates that state with
 * whether the path may then be used. The functions expect nothing at the path yet, since most of
 * them ignore the result of mkdir. All callers share one table.
 */
#ifndef ORBEL_TESTS_TESTTEMPORARYFOLDERPLACES_HXX
#define ORBEL_TESTS_TESTTEMPORARYFOLDERPLACES_HXX

#include "TestFile.hxx"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// What may stand in the place of the core's private temporary folder before it is
// made: `prepare` puts it at `folder` (named without its trailing slash), using
// `elsewhere` for what a link points to. Only the first two may be used.
struct TestTemporaryFolderPlace
{
    const char* what;
    void (*prepare)(const std::string& folder, const std::filesystem::path& elsewhere);
    bool usable;
    // Set for the rows that give the folder to another user, which takes special rights; without
    // them prepare throws, so a caller has to pass over these rows.
    bool needsSuperuser;
};

inline const std::vector<TestTemporaryFolderPlace>& TestTemporaryFolderPlaces()
{
    // Serves as user and group id. Being static, it can be used in the lambdas without a capture,
    // which would stop them from converting to the plain function pointer.
    static constexpr uid_t OtherUser = 65534;
    static const std::vector<TestTemporaryFolderPlace> places = {
        {"nothing", [](const std::string&, const std::filesystem::path&) {}, true, false},
        {"a private folder", [](const std::string& f, const std::filesystem::path&) { mkdir(f.c_str(), 0700); }, true,
         false},
        {"a folder open to all",
         [](const std::string& f, const std::filesystem::path&) {
             mkdir(f.c_str(), 0700);
             // mkdir's mode is reduced by the umask: with 022, asking for 0777 would give 0755.
             // chmod sets the exact mode.
             chmod(f.c_str(), 0777);
         },
         false, false},
        {"a folder open to the group",
         [](const std::string& f, const std::filesystem::path&) {
             mkdir(f.c_str(), 0700);
             chmod(f.c_str(), 0770);
         },
         false, false},
        {"a link to a private folder",
         [](const std::string& f, const std::filesystem::path& e) {
             // The target is itself private, so the link is the one thing that makes this row
             // unusable.
             mkdir(e.c_str(), 0700);
             std::filesystem::create_directory_symlink(e, f);
         },
         false, false},
        {"a file", [](const std::string& f, const std::filesystem::path&) { TestFile::Write(f, "x"); }, false, false},
        {"a folder of another user",
         [](const std::string& f, const std::filesystem::path&) {
             mkdir(f.c_str(), 0700);
             if (chown(f.c_str(), OtherUser, OtherUser) != 0) {
                 // Going on after a failed chown would leave a private folder of the caller, a
                 // usable place in a row marked unusable.
                 throw std::filesystem::filesystem_error("chown", f, std::error_code(errno, std::generic_category()));
             }
         },
         false, true},
        {"a folder of another user, open to all",
         [](const std::string& f, const std::filesystem::path&) {
             mkdir(f.c_str(), 0700);
             chmod(f.c_str(), 0777);
             if (chown(f.c_str(), OtherUser, OtherUser) != 0) {
                 throw std::filesystem::filesystem_error("chown", f, std::error_code(errno, std::generic_category()));
             }
         },
         false, true},
    };
    return places;
}

#endif
