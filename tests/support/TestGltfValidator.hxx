/*
 * Runs the validator script with Node through a shell and turns its text and exit code into one
 * report. ValidateGltf passes all files in a single command, reads the pipe to its end and only
 * then collects the exit code. The summary lines are added up and checked against that code, and
 * the macro turns remaining errors into a test failure.
 */
#ifndef ORBEL_TESTS_TESTGLTFVALIDATOR_HXX
#define ORBEL_TESTS_TESTGLTFVALIDATOR_HXX

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace orbel {
namespace test {

// What the glTF validator said about a set of files. A run that ends without
// a summary for every file counts as an error.
struct ValidationReport
{
    // False with no errors means that nothing was checked; a pipe that cannot be opened also
    // leaves it false, but counts one error.
    bool available = false;
    int errors = 0;
    int warnings = 0;
    std::string output;
};

inline ValidationReport ValidateGltf(const std::vector<std::string>& files)
{
    const int validationErrors = 1;
    const int notInstalled = 3;
    const int shellCommandNotFound = 127;
    std::string command = "node '" ORBEL_SOURCE_DIR "/scripts/validate-gltf'";
    for (const auto& file : files) {
        // The quotes keep a path with spaces together as one argument.
        command += " '" + file + "'";
    }
    // Error output joins the same pipe, so messages from node or the shell end up in the report.
    command += " 2>&1";
    ValidationReport report;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        report.errors = 1;
        report.output = "cannot run node";
        return report;
    }
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) {
        report.output += buffer;
    }
    const int status = pclose(pipe);
    // -1 stands for a run that did not exit normally; it matches no accepted code and so ends up
    // as incomplete.
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    report.available = exitCode != notInstalled && exitCode != shellCommandNotFound;
    if (!report.available) {
        return report;
    }
    size_t summaries = 0;
    std::istringstream lines(report.output);
    std::string line;
    while (std::getline(lines, line)) {
        int errors = 0;
        int warnings = 0;
        const auto colon = line.rfind(": ");
        // A summary is not indented and has its counts after the last colon and space: "a.gltf: 2
        // errors, 1 warnings" adds 2 and 1.
        if (line.rfind("    ", 0) != 0 && colon != std::string::npos &&
            std::sscanf(line.c_str() + colon + 2, "%d errors, %d warnings", &errors, &warnings) == 2) {
            ++summaries;
            report.errors += errors;
            report.warnings += warnings;
        }
    }
    // Exit 0 must go with no errors and exit 1 with some. Two files with one summary are
    // incomplete whatever the code.
    const bool complete = summaries == files.size() && (exitCode == 0 || exitCode == validationErrors) &&
        (exitCode == 0) == (report.errors == 0);
    if (!complete) {
        report.errors = std::max(report.errors, 1);
        report.output =
            "the glTF validator stopped before its summary (exit " + std::to_string(exitCode) + "): " + report.output;
    }
    return report;
}

// Every written file must be valid glTF 2.0; warnings are shown, not failed.
// Without an installed validator nothing is checked here; one test of its own
// reports that.
#define ORBEL_EXPECT_VALID_GLTF(...)                                                                                   \
    do {                                                                                                               \
        const auto validation = ::orbel::test::ValidateGltf(__VA_ARGS__);                                              \
        EXPECT_EQ(validation.errors, 0) << validation.output;                                                          \
        if (validation.warnings > 0) {                                                                                 \
            std::cout << validation.output;                                                                            \
        }                                                                                                              \
    } while (false)

}
}

#endif
