/*
 * Carries out the info command: it takes one file name and an optional --json, reads the file into
 * a summary and prints that to standard output, with any error text on standard error.
 */
#include "GLTFTool_Info.hxx"

#include "GLTFTool_ModelSummary.hxx"

#include <cstdio>
#include <iostream>

namespace {

const int Success = 0;
const int Failure = 1;
const int WrongUsage = 2;

const char Usage[] = "usage: orbel-gltf info FILE [--json]";

// The progress line ends before anything else is printed.
GLTFTool_ModelSummary ReadShowingProgress(const std::string& file)
{
    GLTFTool_Progress progress;
    return GLTFTool_ModelSummary::Read(file, progress);
}

}

int GLTFTool_Info(const std::vector<std::string>& arguments)
{
    std::string file;
    bool json = false;
    for (const std::string& argument : arguments) {
        if (argument == "--json") {
            json = true;
        } else if (argument.rfind("--", 0) == 0 || !file.empty()) {
            // Reached by an unknown switch or a second file name; --json may stand on either side
            // of the file.
            std::cerr << Usage << "\n";
            return WrongUsage;
        } else {
            file = argument;
        }
    }
    if (file.empty()) {
        std::cerr << Usage << "\n";
        return WrongUsage;
    }

    const GLTFTool_ModelSummary summary = ReadShowingProgress(file);
    // Printed after a failure too, so a caller that asked for JSON still gets it.
    std::cout << (json ? summary.ToJson() + "\n" : summary.ToText());
    if (!summary.error.empty()) {
        std::cerr << file << ": " << summary.error << "\n";
    }
    // The exit status follows ok alone; an error text by itself does not change it.
    return summary.ok ? Success : Failure;
}
