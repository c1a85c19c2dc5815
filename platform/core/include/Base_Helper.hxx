#ifndef ORBEL_BASE_HELPER_HXX
#define ORBEL_BASE_HELPER_HXX

#include "Base_AngleUnit.hxx"
#include "Base_LengthUnit.hxx"
#include "Base_UTF16String.hxx"

namespace orbel {

class ModelData_Model;

// Path parts, the writing location, the temporary folder and file units.
// Paths split at "/" only. The path functions return whether the path had
// the part asked for.
class Base_Helper
{
public:
    // The folder with its trailing "/"; "./" for a bare name or an empty path.
    static bool FileDir(const Base_UTF16String& path, Base_UTF16String& dir);
    // The text after the last "/", extension kept, letter case as written.
    static bool FileName(const Base_UTF16String& path, Base_UTF16String& name);
    // FileName without its last extension.
    static bool BaseName(const Base_UTF16String& path, Base_UTF16String& base);
    // The text after the last "." of FileName, ASCII lower-cased, no dot.
    static bool Extension(const Base_UTF16String& path, Base_UTF16String& ext);

    // Creates the missing folders above the file; true when its folder then
    // exists and the process may write into it. The file itself is not looked at.
    static bool PrepareWritingLocation(const Base_UTF16String& filePath);

    // The per-user folder for temporary files, ending with "/".
    static Base_UTF16String ORBELTempPath();
    // Creates that folder with mode 0700; true when it then is a real folder
    // of this user that nobody else may use.
    static bool CreateORBELTempPath();

    static void SetOriginalFileUnits(ModelData_Model& model, Base_LengthUnit& lengthUnit, Base_AngleUnit& angleUnit);
};

}

#endif
