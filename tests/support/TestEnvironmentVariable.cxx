/*
 * Records what a variable held at construction and puts it back at destruction, with Set doing
 * both steps.
 */
#include "TestEnvironmentVariable.hxx"

#include <cstdlib>

TestEnvironmentVariable::TestEnvironmentVariable(const std::string& name, const std::optional<std::string>& value)
    : myName(name)
{
    // Copied into a string, because the setenv call below may invalidate getenv's pointer.
    if (const char* previous = std::getenv(myName.c_str())) {
        myPrevious = previous;
    }
    Set(value);
}

TestEnvironmentVariable::~TestEnvironmentVariable()
{
    Set(myPrevious);
}

void TestEnvironmentVariable::Set(const std::optional<std::string>& value) const
{
    if (value) {
        setenv(myName.c_str(), value->c_str(), 1);
    } else {
        unsetenv(myName.c_str());
    }
}
