#ifndef ORBEL_BASE_LOGGER_HXX
#define ORBEL_BASE_LOGGER_HXX

#include "Base_LoggerLocationInfo.hxx"
#include "Base_LoggerMessageBuffer.hxx"
#include "Base_LoggerMessageConverter.hxx"
#include "Base_UTF16String.hxx"

#include <functional>

namespace orbel {

// The process's logger. Levels: 0 trace, 1 debug, 2 info, 3 warning,
// 4 error, 5 fatal; messages below the threshold (3 at start) are dropped
// by callers that ask CanAccept first. Sink calls are serialised, so a sink
// must not log itself.
class Base_Logger
{
public:
    static constexpr int Trace = 0;
    static constexpr int Debug = 1;
    static constexpr int Info = 2;
    static constexpr int Warning = 3;
    static constexpr int Error = 4;
    static constexpr int Fatal = 5;

    using Sink = std::function<void(int, const Base_UTF16String&, const Base_LoggerLocationInfo&)>;

    static Base_Logger& GlobalInstance();

    bool CanAccept(int level) const;
    // Hands the message to the sink without looking at the level.
    void ForcedLog(int level, const Base_UTF16String& message, const Base_LoggerLocationInfo& where);
    void SetLevel(int threshold);
    // An empty sink restores the default one, which writes a line of UTF-8
    // to standard error.
    void SetSink(Sink sink);

private:
    Base_Logger() = default;
};

}

#endif
