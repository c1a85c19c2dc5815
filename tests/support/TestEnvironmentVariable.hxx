#ifndef ORBEL_TESTS_TESTENVIRONMENTVARIABLE_HXX
#define ORBEL_TESTS_TESTENVIRONMENTVARIABLE_HXX

#include <optional>
#include <string>

// Sets an environment variable (or, without a value, removes it) for as long as
// it lives, then puts back what was there before.
class TestEnvironmentVariable
{
public:
    TestEnvironmentVariable(const std::string& name, const std::optional<std::string>& value);
    ~TestEnvironmentVariable();
    TestEnvironmentVariable(const TestEnvironmentVariable&) = delete;
    TestEnvironmentVariable& operator=(const TestEnvironmentVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const;

    std::string myName;
    std::optional<std::string> myPrevious;
};

#endif
