/*
 * Checks that a path is recognized by its last extension, whatever its case, against separate
 * lists for reading and writing.
 */
#include <Base_FileFormatRecognizer.hxx>

#include <gtest/gtest.h>

using namespace orbel;

namespace {

class Recognizer : public internal::Base_FileFormatRecognizer
{
public:
    // The two lists differ in .abc, so a lookup in the wrong one shows: m.abc can be read but not
    // written.
    ExtensionList ExtensionsToRead() const override { return {".abc", ".abz"}; }
    ExtensionList ExtensionsToWrite() const override { return {".abz"}; }
};

}

TEST(Base_FileFormatRecognizerTest, RecognizesListedExtensionsIgnoringCase)
{
    // A name without a dot, a trailing slash and a further extension after the listed one must all
    // fail.
    const struct
    {
        const char* path;
        bool read;
        bool write;
    } cases[] = {
        {"m.abc", true, false}, {"dir/M.ABZ", true, true}, {"m.Abz", true, true},     {"m.abd", false, false},
        {"abc", false, false},  {"m.abc/", false, false},  {"m.abc.x", false, false}, {"", false, false},
    };
    const Recognizer recognizer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(recognizer.RecognizeFileToRead(Base_UTF16String(c.path)), c.read);
        EXPECT_EQ(recognizer.RecognizeFileToWrite(Base_UTF16String(c.path)), c.write);
    }
}
