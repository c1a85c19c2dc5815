/*
 * Runs the function whose verb equals the first argument exactly and returns its result as the
 * exit status; a missing or unknown verb prints the usage and returns 2.
 */
#include "GLTFTool_Convert.hxx"
#include "GLTFTool_Demo.hxx"
#include "GLTFTool_Info.hxx"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int WrongUsage = 2;

struct Verb
{
    const char* name;
    int (*run)(const std::vector<std::string>& arguments);
};

const Verb Verbs[] = {
    {"convert", &GLTFTool_Convert},
    {"demo", &GLTFTool_Demo},
    {"info", &GLTFTool_Info},
};

void PrintUsage()
{
    std::fputs("usage: orbel-gltf VERB ARGUMENTS...\nverbs:", stderr);
    for (const Verb& verb : Verbs) {
        std::fprintf(stderr, " %s", verb.name);
    }
    std::fputs("\n", stderr);
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintUsage();
        return WrongUsage;
    }
    for (const Verb& verb : Verbs) {
        if (std::strcmp(argv[1], verb.name) == 0) {
            // Drops the program name and the verb: "orbel-gltf info a.gltf --json" passes on
            // {"a.gltf", "--json"}, and a verb alone passes an empty vector.
            return verb.run(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    PrintUsage();
    return WrongUsage;
}
