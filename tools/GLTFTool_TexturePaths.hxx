#ifndef ORBEL_GLTFTOOL_TEXTUREPATHS_HXX
#define ORBEL_GLTFTOOL_TEXTUREPATHS_HXX

#include <ModelData_Appearance.hxx>

#include <filesystem>
#include <string>
#include <vector>

// Image paths as a file names them are relative to that file and may be
// percent-encoded; a model read from one folder and written from another
// needs them as paths of this system.
class GLTFTool_TexturePaths
{
public:
    // Gives every file texture of the appearances whose path is relative the
    // path `folder` / its percent-decoded path. Absolute paths stay.
    static void Resolve(const std::vector<orbel::ModelData_Appearance>& appearances,
                        const std::filesystem::path& folder);

    // Each "%" and two hexadecimal digits as the byte they stand for; any
    // other "%" stays as it is.
    static std::string PercentDecoded(const std::string& text);
};

#endif
