#ifndef ORBEL_TESTS_TESTLOGCAPTURE_HXX
#define ORBEL_TESTS_TESTLOGCAPTURE_HXX

#include <Base_Logger.hxx>

#include <string>
#include <vector>

// Captures what reaches the core logger's sink for as long as it lives; the
// default sink comes back afterwards.
class TestLogCapture
{
public:
    struct Entry
    {
        int level;
        std::string message;
        std::string file;
        std::string function;
        int line;
    };

    TestLogCapture()
    {
        orbel::Base_Logger::GlobalInstance().SetSink(
            [this](int level, const orbel::Base_UTF16String& message, const orbel::Base_LoggerLocationInfo& where) {
                entries.push_back({level, message.ToUTF8().Data(), where.File(), where.Function(), where.Line()});
            });
    }
    ~TestLogCapture() { orbel::Base_Logger::GlobalInstance().SetSink(nullptr); }
    TestLogCapture(const TestLogCapture&) = delete;
    TestLogCapture& operator=(const TestLogCapture&) = delete;

    std::vector<Entry> entries;
};

#endif
