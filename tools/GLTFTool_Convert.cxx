/*
 * Carries out the convert command: the arguments become options, then reading, preparing and
 * writing run in that order on one model owned by GLTFTool_Convert. A step reports failure by
 * throwing, and RunStep turns that into a line of text and a false result that stops the chain.
 * The text is printed once the progress object is gone, and the outcome becomes the exit status.
 */
#include "GLTFTool_Convert.hxx"

#include "GLTFTool_ElementCollector.hxx"
#include "GLTFTool_Geometry.hxx"
#include "GLTFTool_LoggedMessage.hxx"
#include "GLTFTool_Progress.hxx"
#include "GLTFTool_TexturePaths.hxx"

#include <GLTF_Reader.hxx>
#include <GLTF_Writer.hxx>

#include <Base_Helper.hxx>
#include <ModelData_Model.hxx>

#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

using namespace orbel;

const int Success = 0;
const int Failure = 1;
const int WrongUsage = 2;

const char Usage[] = "usage: orbel-gltf convert IN OUT [--no-draco] [--y-up] [--no-textures]\n"
                     "OUT ends in .glb or .gltf";
const char* const OutputExtensions[] = {"glb", "gltf"};

// Holds the defaults for switches that are not given; each switch can only move its field away
// from the default, so repeating one changes nothing.
struct ConvertOptions
{
    std::string input;
    std::string output;
    bool draco = true;
    bool yUp = false;
    bool textures = true;
};

// An output such as model.obj is refused here, as wrong usage, before the input is opened.
bool IsOutputPath(const std::string& path)
{
    Base_UTF16String extension;
    Base_Helper::Extension(Base_UTF16String(path), extension);
    for (const char* known : OutputExtensions) {
        if (extension == Base_UTF16String(known)) {
            return true;
        }
    }
    return false;
}

bool ParseOptions(const std::vector<std::string>& arguments, ConvertOptions& options)
{
    std::vector<std::string> paths;
    for (const auto& argument : arguments) {
        if (argument == "--no-draco") {
            options.draco = false;
        } else if (argument == "--y-up") {
            options.yUp = true;
        } else if (argument == "--no-textures") {
            options.textures = false;
        } else if (argument.rfind("--", 0) == 0) {
            // The known switches are tested first, so only unknown ones get here. A name with a
            // single leading dash counts as a path.
            return false;
        } else {
            paths.push_back(argument);
        }
    }
    // Switches may stand before, between or after the paths; only the order of the two paths
    // matters. On false the options may be partly changed, and the caller must not use them.
    if (paths.size() != 2 || !IsOutputPath(paths[1])) {
        return false;
    }
    options.input = paths[0];
    options.output = paths[1];
    return true;
}

// Runs one step; a failure, however it is reported, is told with the step and the file.
bool RunStep(const std::string& step, const std::string& path, const std::function<void()>& work, std::string& failure)
{
    std::string reason;
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        // Copied into a string, because the exception may be gone once its handler ends.
        reason = e.what();
    } catch (...) {
        reason = "a non-standard exception";
    }
    // For a missing a.gltf this can read "orbel-gltf convert: reading a.gltf failed: the file is
    // missing or is not valid glTF". On success the text is left untouched.
    failure = "orbel-gltf convert: " + step + ' ' + path + " failed: " + reason;
    return false;
}

// One reader does both stages, since Transfer builds the model from what ReadFile took in. False
// results become exceptions, the form RunStep understands.
void Read(const std::string& path, GLTFTool_Progress& progress, ModelData_Model& model)
{
    GLTF_Reader reader;
    reader.SetProgressStatus(progress.Step("reading"));
    // Created before the call it covers; its message, if there is one, is preferred to the general
    // text below.
    const GLTFTool_LoggedMessage logged;
    if (!reader.ReadFile(Base_UTF16String(path))) {
        const std::string reason = logged.Message();
        throw std::runtime_error(reason.empty() ? "the file is missing or is not valid glTF" : reason);
    }
    reader.SetProgressStatus(progress.Step("transferring"));
    if (!reader.Transfer(model)) {
        throw std::runtime_error("the file holds no scene content");
    }
}

// Produces every part's geometry concurrently, so the write finds it made, and
// points the file textures at the input's folder.
void Prepare(const std::string& input, GLTFTool_Progress& progress, const ModelData_Model& model)
{
    // Lists a shared part once, so its geometry is asked for once however many instances show it.
    GLTFTool_ElementCollector collector;
    model.Accept(collector);
    const auto shapes = GLTFTool_Geometry::Produce(collector.parts, progress.Step("geometry"));
    // Made absolute first, since the parent of a bare file name is empty. With /work as the
    // working directory, scenes/a.gltf gives /work/scenes.
    const std::filesystem::path folder = std::filesystem::absolute(input).parent_path();
    GLTFTool_TexturePaths::Resolve(collector.appearances, folder);
    // Shapes can carry appearances of their own, which the collector does not see because it meets
    // only scene elements. They are known only after Produce.
    GLTFTool_TexturePaths::Resolve(GLTFTool_Geometry::Appearances(shapes), folder);
}

void Write(const ConvertOptions& options, GLTFTool_Progress& progress, const ModelData_Model& model)
{
    GLTF_Writer writer;
    writer.Parameters().UseDracoCompression() = options.draco;
    writer.Parameters().UseOYAsUpAxis() = options.yUp;
    writer.Parameters().WriteTextures() = options.textures;
    // The order is the reverse of reading: the writer takes the model first and makes the file
    // last. The parameters are set before both.
    if (!writer.Transfer(model)) {
        throw std::runtime_error("the model is empty");
    }
    writer.SetProgressStatus(progress.Step("writing"));
    const GLTFTool_LoggedMessage logged;
    if (!writer.WriteFile(Base_UTF16String(options.output))) {
        const std::string reason = logged.Message();
        throw std::runtime_error(reason.empty() ? "the model has no geometry to write, or its folder cannot be written"
                                                : reason);
    }
}

}

int GLTFTool_Convert(const std::vector<std::string>& arguments)
{
    ConvertOptions options;
    if (!ParseOptions(arguments, options)) {
        std::cerr << Usage << std::endl;
        return WrongUsage;
    }
    ModelData_Model model;
    std::string failure;
    bool converted = false;
    {
        // Lives only within this block, so the progress display is finished before the failure is
        // printed.
        GLTFTool_Progress progress;
        const auto read = [&] { Read(options.input, progress, model); };
        const auto prepare = [&] { Prepare(options.input, progress, model); };
        const auto write = [&] { Write(options, progress, model); };
        // The && stops at the first failing step, so a file that was not read is never written,
        // and the failure text is that of this step.
        converted = RunStep("reading", options.input, read, failure) &&
            RunStep("reading the geometry of", options.input, prepare, failure) &&
            RunStep("writing", options.output, write, failure);
    }
    if (!converted) {
        std::cerr << failure << std::endl;
        return Failure;
    }
    return Success;
}
