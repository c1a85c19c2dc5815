// Loads one .gltf or .glb file with tinygltf, the import benchmark's peer, and
// prints "load-ms peak-kB start-kB". It is a program of its own so that no other
// library's copy of tinygltf's symbols stands in for the installed one, and so that
// its peak memory is its own.
#include "../ProcessStatus.hxx"

#include <tiny_gltf.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

bool IsBinary(const std::string& path)
{
    const std::string extension = ".glb";
    return path.size() >= extension.size() &&
        path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const long startKb = StatusKilobytes("VmRSS:");
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    const auto start = std::chrono::steady_clock::now();
    const bool loaded = IsBinary(path) ? loader.LoadBinaryFromFile(&model, &error, &warning, path)
                                       : loader.LoadASCIIFromFile(&model, &error, &warning, path);
    const double load = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!loaded) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%f %ld %ld\n", load, StatusKilobytes("VmHWM:"), startKb);
    return 0;
}
