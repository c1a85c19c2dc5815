// The validator that judges every written file, and the one place that says
// when it is missing.
#include "TestEnvironmentVariable.hxx"
#include "TestGltfValidator.hxx"
#include "TestTempDir.hxx"

#include <gtest/gtest.h>

#include <string>

using namespace orbel::test;

namespace {

const char ValidatorVariable[] = "ORBEL_GLTF_VALIDATOR";

// The version in asset is all that glTF 2.0 requires, so this document must pass without errors.
const char MinimalGltf[] = R"({"asset":{"version":"2.0"}})";

}

TEST(GltfValidatorTest, IsInstalled)
{
    const TestTempDir temp;
    const ValidationReport report = ValidateGltf({temp.Write("empty.gltf", MinimalGltf)});
    // A missing validator skips this test instead of failing it, and the skip message tells that
    // the checks on written files have no effect on this machine.
    if (!report.available) {
        GTEST_SKIP() << "glTF validator unavailable, no written file is checked: " << report.output;
    }
    EXPECT_EQ(report.errors, 0) << report.output;
}

// The first fake module answers with a report that has no issue counts, the second ends the
// process before any report. Both must count as errors, or a broken validator would look like a
// valid file.
TEST(GltfValidatorTest, ARunWithoutSummaryIsAnError)
{
    const TestTempDir temp;
    const std::string file = temp.Write("empty.gltf", MinimalGltf);
    const struct
    {
        const char* name;
        const char* module;
    } cases[] = {
        {"report without issues", "module.exports = { validateBytes: async () => ({}) };"},
        {"crash while loading", "process.exit(1);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TestTempDir fake;
        fake.Write("index.js", c.module);
        // Points the validator script at the fake module.
        const TestEnvironmentVariable validator(ValidatorVariable, fake.Path().string());
        const ValidationReport report = ValidateGltf({file});
        // The fake module stands in for the validator, so what can still be missing here is node
        // itself.
        if (!report.available) {
            GTEST_SKIP() << "node is not installed: " << report.output;
        }
        EXPECT_GT(report.errors, 0) << report.output;
    }
}
