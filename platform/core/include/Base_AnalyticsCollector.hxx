#ifndef ORBEL_BASE_ANALYTICSCOLLECTOR_HXX
#define ORBEL_BASE_ANALYTICSCOLLECTOR_HXX

#include "Base_AnalyticsEventToken.hxx"
#include "Base_CoreString.hxx"

#include <cstddef>
#include <string>
#include <vector>

namespace orbel {

class Base_ReaderParameters;
class Base_WriterParameters;

// In-memory record of what readers and writers report. Nothing leaves the
// process, and no parameter object is kept alive by a record. Only the most
// recent records are kept, so a long-running process does not grow.
class Base_AnalyticsCollector
{
public:
    static constexpr size_t MaxRecords = 1024;

    enum class Kind
    {
        Param,
        ReaderParameters,
        WriterParameters
    };

    struct Record
    {
        Base_AnalyticsEventToken token;
        Kind kind;
        // Empty for parameter records.
        std::string key;
        // The parameter's value, or a summary of the parameters: their
        // implementation's class and settings.
        std::string value;
    };

    static Base_AnalyticsCollector& GlobalInstance();

    // A null value is recorded as an empty text.
    void AddParam(const Base_AnalyticsEventToken& token, const Base_CoreString& key, const char* value);
    void AddReaderParameters(const Base_AnalyticsEventToken& token, const Base_ReaderParameters& parameters);
    void AddWriterParameters(const Base_AnalyticsEventToken& token, const Base_WriterParameters& parameters);

    // Oldest first.
    std::vector<Record> Records() const;
    void Clear();

private:
    Base_AnalyticsCollector() = default;
};

}

#endif
