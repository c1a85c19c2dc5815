/*
 * Locates the corpus folder and lists its files by extension, with both queries resolving the
 * folder anew through Folder.
 */
#include "TestCorpus.hxx"

#include <algorithm>
#include <cstdlib>

std::filesystem::path TestCorpus::Folder()
{
    const char* variable = std::getenv("ORBEL_GLTF_CORPUS");
    // An empty variable counts as unset.
    return variable && *variable ? std::filesystem::path(variable) : std::filesystem::path(ORBEL_CORPUS_DIR);
}

bool TestCorpus::Available()
{
    return std::filesystem::is_directory(Folder());
}

std::vector<std::filesystem::path> TestCorpus::Files(const std::vector<std::string>& extensions)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that cannot be opened gives an empty list instead of an exception.
    for (auto it = std::filesystem::recursive_directory_iterator(Folder(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Includes the dot and keeps its case, so pass ".glb".
        const std::string extension = it->path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
            files.push_back(it->path());
        }
    }
    // Directory order is unspecified; sorting makes it repeatable.
    std::sort(files.begin(), files.end());
    return files;
}
