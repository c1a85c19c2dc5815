/*
 * Assembles a minimal glTF 2.0 document from pieces of JSON text that a test fills in. Text joins
 * them without parsing, so a test can also produce a document that is wrong on purpose.
 */
#ifndef ORBEL_TESTS_TESTGLTFJSON_HXX
#define ORBEL_TESTS_TESTGLTFJSON_HXX

#include <string>
#include <utility>
#include <vector>

// A glTF document written in a test: each member holds the JSON text of a top-level
// array (or value) and is left out when empty.
struct TestGltfJson
{
    std::string buffers;
    std::string bufferViews;
    std::string accessors;
    std::string meshes;
    std::string materials;
    std::string textures;
    std::string images;
    std::string nodes;
    // The scene's root is node 0, so a test that fills in nodes needs no scene of its own.
    std::string scenes = R"([{"nodes":[0]}])";
    std::string extensionsUsed;
    std::string extensionsRequired;

    std::string Text() const
    {
        const std::pair<const char*, const std::string*> members[] = {
            {"buffers", &buffers},
            {"bufferViews", &bufferViews},
            {"accessors", &accessors},
            {"meshes", &meshes},
            {"materials", &materials},
            {"textures", &textures},
            {"images", &images},
            {"nodes", &nodes},
            {"scenes", &scenes},
            {"extensionsUsed", &extensionsUsed},
            {"extensionsRequired", &extensionsRequired},
        };
        // The asset member is always there, so each later one can begin with a comma: buffers set
        // to [] gives {"asset":{"version":"2.0"},"buffers":[]}.
        std::string text = R"({"asset":{"version":"2.0"})";
        for (const auto& [name, value] : members) {
            if (!value->empty()) {
                text += std::string(",\"") + name + "\":" + *value;
            }
        }
        return text + "}";
    }
};

#endif
