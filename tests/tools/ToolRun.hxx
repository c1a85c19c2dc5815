#ifndef ORBEL_TESTS_TOOLRUN_HXX
#define ORBEL_TESTS_TOOLRUN_HXX

#include "TestFile.hxx"
#include "TestTempDir.hxx"

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orbel {
namespace test {

// What a run of orbel-gltf gave.
struct ToolRun
{
    // -1 when the tool did not exit on its own.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The tool with its arguments, as a command.
inline std::vector<std::string> ToolCommand(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{ORBEL_TOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// Never returns: the command, found on the path, run from the folder.
[[noreturn]] inline void Exec(std::vector<std::string> words, const std::filesystem::path& folder)
{
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    if (chdir(folder.c_str()) == 0) {
        execvp(argv[0], argv.data());
    }
    _exit(127);
}

inline int ExitCodeOf(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Standard output and standard error go to files, neither of them a terminal.
inline ToolRun RunCommand(const std::vector<std::string>& words, const std::filesystem::path& folder)
{
    const TestTempDir streams;
    const std::string outPath = streams.File("out");
    const std::string errPath = streams.File("err");
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) {
            _exit(127);
        }
        Exec(words, folder);
    }
    ToolRun run;
    run.exitCode = ExitCodeOf(child);
    run.out = TestFile::Read(outPath);
    run.err = TestFile::Read(errPath);
    return run;
}

inline ToolRun RunTool(const std::vector<std::string>& arguments, const std::filesystem::path& folder)
{
    return RunCommand(ToolCommand(arguments), folder);
}

// Standard output and standard error are one terminal; what it showed is in out.
inline ToolRun RunToolOnTerminal(const std::vector<std::string>& arguments, const std::filesystem::path& folder)
{
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        Exec(ToolCommand(arguments), folder);
    }
    ToolRun run;
    if (child < 0) {
        return run;
    }
    char buffer[4096];
    ssize_t count = 0;
    // The terminal reports EIO once the tool has closed its side.
    while ((count = read(terminal, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
        run.out.append(buffer, static_cast<size_t>(count > 0 ? count : 0));
    }
    close(terminal);
    run.exitCode = ExitCodeOf(child);
    return run;
}

}
}

#endif
