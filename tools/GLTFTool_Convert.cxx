#include "GLTFTool_Convert.hxx"

#include <GLTF_Reader.hxx>
#include <GLTF_Writer.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

namespace {

const int Success = 0;
const int Failure = 1;
const int WrongUsage = 2;

const char Usage[] = "usage: orbel-gltf convert IN OUT [--no-draco] [--y-up] [--no-textures]";

struct ConvertOptions
{
    std::string input;
    std::string output;
    bool draco = true;
    bool yUp = false;
    bool textures = true;
};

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
            return false;
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2) {
        return false;
    }
    options.input = paths[0];
    options.output = paths[1];
    return true;
}

int Fail(const std::string& step, const std::string& path, const std::string& reason)
{
    std::cerr << "orbel-gltf convert: " << step << ' ' << path << " failed: " << reason << std::endl;
    return Failure;
}

// Keeps the last message the write logged, to say why it failed.
class LoggedFailure
{
public:
    LoggedFailure()
    {
        orbel::Base_Logger::GlobalInstance().SetSink(
            [this](int, const orbel::Base_UTF16String& message, const orbel::Base_LoggerLocationInfo&) {
                myMessage = message.ToUTF8().Data();
            });
    }
    ~LoggedFailure() { orbel::Base_Logger::GlobalInstance().SetSink(nullptr); }

    const std::string& Message() const { return myMessage; }

private:
    std::string myMessage;
};

// Shows the write's progress on standard error while it is a terminal.
void ShowProgress(orbel::GLTF_Writer& writer)
{
    if (!isatty(STDERR_FILENO)) {
        return;
    }
    writer.ProgressStatus().SetObserver([](const orbel::Base_ProgressStatus& status) {
        std::fprintf(stderr, "\rwriting %3.0f%%", static_cast<double>(status.Value()));
        std::fflush(stderr);
    });
}

void EndProgress()
{
    if (isatty(STDERR_FILENO)) {
        std::fputc('\n', stderr);
    }
}

int Read(const std::string& path, orbel::ModelData_Model& model)
{
    orbel::GLTF_Reader reader;
    if (!reader.ReadFile(orbel::Base_UTF16String(path.c_str()))) {
        return Fail("reading", path, "the file is missing or is not valid glTF");
    }
    if (!reader.Transfer(model)) {
        return Fail("reading", path, "the file holds no scene content");
    }
    return Success;
}

int Write(const ConvertOptions& options, const orbel::ModelData_Model& model)
{
    orbel::GLTF_Writer writer;
    writer.Parameters().UseDracoCompression() = options.draco;
    writer.Parameters().UseOYAsUpAxis() = options.yUp;
    writer.Parameters().WriteTextures() = options.textures;
    if (!writer.Transfer(model)) {
        return Fail("writing", options.output, "the model is empty");
    }
    LoggedFailure logged;
    ShowProgress(writer);
    const bool written = writer.WriteFile(orbel::Base_UTF16String(options.output.c_str()));
    EndProgress();
    if (!written) {
        return Fail("writing", options.output,
                    logged.Message().empty() ? "the model has no geometry to write, or its folder cannot be written"
                                             : logged.Message());
    }
    return Success;
}

}

int GLTFTool_Convert(const std::vector<std::string>& arguments)
{
    ConvertOptions options;
    if (!ParseOptions(arguments, options)) {
        std::cerr << Usage << std::endl;
        return WrongUsage;
    }
    orbel::ModelData_Model model;
    try {
        if (Read(options.input, model) != Success) {
            return Failure;
        }
    } catch (const std::exception& e) {
        return Fail("reading", options.input, e.what());
    }
    try {
        return Write(options, model);
    } catch (const std::exception& e) {
        EndProgress();
        return Fail("writing", options.output, e.what());
    }
}
