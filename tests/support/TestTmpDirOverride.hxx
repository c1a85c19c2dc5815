/*
 * Replaces TMPDIR for the lifetime of an object, so that std::filesystem::temp_directory_path,
 * which consults it on POSIX systems, leads to the given folder.
 */
#ifndef ORBEL_TESTS_TESTTMPDIROVERRIDE_HXX
#define ORBEL_TESTS_TESTTMPDIROVERRIDE_HXX

#include <cstdlib>
#include <string>

// Points TMPDIR at a folder of the test for as long as it lives.
class TestTmpDirOverride
{
public:
    explicit TestTmpDirOverride(const std::string& folder)
    {
        const char* previous = std::getenv("TMPDIR");
        myHadPrevious = previous != nullptr;
        if (previous) {
            myPrevious = previous;
        }
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TestTmpDirOverride()
    {
        if (myHadPrevious) {
            setenv("TMPDIR", myPrevious.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    // A copy would restore the variable a second time, perhaps undoing a later change.
    TestTmpDirOverride(const TestTmpDirOverride&) = delete;
    TestTmpDirOverride& operator=(const TestTmpDirOverride&) = delete;

private:
    // Tells an unset variable from an empty one, as myPrevious is empty for both.
    bool myHadPrevious = false;
    std::string myPrevious;
};

#endif
