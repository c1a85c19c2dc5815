/*
 * Keeps one process-wide threshold and one sink, and passes messages to that sink. CanAccept and
 * ForcedLog are separate steps: ForcedLog does not look at the threshold, so callers ask CanAccept
 * first. The threshold is atomic, while the sink is guarded by a mutex.
 */
#include "Base_Logger.hxx"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace orbel {

namespace {

const char* LevelName(int level)
{
    static const char* const theNames[] = {"trace", "debug", "info", "warning", "error", "fatal"};
    if (level < Base_Logger::Trace || level > Base_Logger::Fatal) {
        return "log";
    }
    // The level is the index, so the level constants must run from 0 in the order of this table.
    return theNames[level];
}

void WriteToStandardError(int level, const Base_UTF16String& message, const Base_LoggerLocationInfo&)
{
    const Base_String text = message.ToUTF8();
    std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.Size()), text.Data());
}

struct LoggerState
{
    std::atomic<int> threshold{Base_Logger::Warning};
    std::mutex sinkLock;
    Base_Logger::Sink sink = WriteToStandardError;
};

// Built on first use, so logging also works while other static objects are being initialised.
LoggerState& TheState()
{
    static LoggerState theState;
    return theState;
}

}

Base_Logger& Base_Logger::GlobalInstance()
{
    static Base_Logger theLogger;
    return theLogger;
}

bool Base_Logger::CanAccept(int level) const
{
    return level >= TheState().threshold.load(std::memory_order_relaxed);
}

void Base_Logger::ForcedLog(int level, const Base_UTF16String& message, const Base_LoggerLocationInfo& where)
{
    LoggerState& state = TheState();
    // Held during the call, so messages do not interleave. A sink must not call ForcedLog or
    // SetSink itself, as the mutex is not recursive.
    std::lock_guard<std::mutex> guard(state.sinkLock);
    state.sink(level, message, where);
}

void Base_Logger::SetLevel(int threshold)
{
    TheState().threshold.store(threshold, std::memory_order_relaxed);
}

void Base_Logger::SetSink(Sink sink)
{
    LoggerState& state = TheState();
    std::lock_guard<std::mutex> guard(state.sinkLock);
    // An empty sink restores standard error, so ForcedLog always has something to call.
    state.sink = sink ? std::move(sink) : Sink(WriteToStandardError);
}

}
