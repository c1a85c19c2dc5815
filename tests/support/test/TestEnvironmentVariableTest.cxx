/*
 * Nests two overrides for all nine pairs of absent, empty and filled values and checks what each
 * scope leaves behind.
 */
#include "TestEnvironmentVariable.hxx"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

const char* const Name = "ORBEL_TEST_SUPPORT_VARIABLE";

// Keeps an unset variable apart from an empty one, which a plain string could not.
std::optional<std::string> Value()
{
    const char* value = std::getenv(Name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}

TEST(TestEnvironmentVariableTest, WhatWasThereComesBack)
{
    const std::optional<std::string> values[] = {std::nullopt, "", "before"};
    for (const auto& before : values) {
        for (const auto& during : values) {
            {
                const TestEnvironmentVariable outer(Name, before);
                {
                    const TestEnvironmentVariable inner(Name, during);
                    EXPECT_EQ(Value(), during);
                }
                EXPECT_EQ(Value(), before);
            }
            // Relies on the variable being unset when the test starts.
            EXPECT_EQ(Value(), std::nullopt);
        }
    }
}
