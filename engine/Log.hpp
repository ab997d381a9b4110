#pragma once
// The application's log: levels, plus hooks that see every message (the crash-report wrapper
// listens here for exceptions).
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { DEBUG, WARNING, ERROR, EXCEPTION };

struct LogMessage {
    LogKind kind;
    std::string text;
    std::string stackTrace;
};

class Log {
public:
    using Hook = std::function<void(const LogMessage&)>;

    static void Debug(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // Logs an exception with the stack trace of the place that caught it.
    static void Exception(const std::exception& e, std::string_view where = {});
    static void Exception(std::string_view what, std::string_view where = {});

    // Returns an id for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);
    // Messages go to standard error unless silenced (tests keep their output readable). The
    // minimum kind limits only this echo: hooks always see every message.
    static void SetEcho(bool echo);
    static void SetMinimumEchoKind(LogKind kind);
    // A release build echoes warnings and worse, any other build debug lines too.
    static LogKind DefaultMinimumEchoKind();

    static std::string CaptureStackTrace(int skip = 1);

private:
    static void Write(LogKind kind, std::string text, std::string stackTrace);
};

// Runs a callback the engine invokes on behalf of game code; an escaping exception is logged
// as an exception and the caller goes on.
template <class F>
bool Guarded(std::string_view where, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, where);
    } catch (...) {
        Log::Exception("unknown exception", where);
    }
    return false;
}

}  // namespace engine
