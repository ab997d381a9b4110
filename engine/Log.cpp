/*
 * Sends each message to standard error, if the echo settings let it through, and then to every
 * registered hook. The public level methods choose the kind and stack trace and all end in Write.
 * Everything they share sits in one LogState, touched only under its mutex, while hooks run after
 * the mutex is released.
 */
#include "engine/Log.hpp"

#include <execinfo.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {
using HookTable = std::map<int, Log::Hook>;

struct LogState {
    std::mutex mutex;
    // Replaced, never changed in place: a message holds the table it started with, so hooks
    // can be added or removed while one is delivered, and no message copies the hooks.
    std::shared_ptr<const HookTable> hooks = std::make_shared<const HookTable>();
    // Counts up and is not reset, so an old id cannot remove a later hook.
    int nextId = 1;
    bool echo = true;
    LogKind minEcho = Log::DefaultMinimumEchoKind();
};
// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState s;
    return s;
}
const char* KindName(LogKind k) {
    switch (k) {
        case LogKind::DEBUG:
            return "debug";
        case LogKind::WARNING:
            return "warning";
        case LogKind::ERROR:
            return "error";
        case LogKind::EXCEPTION:
            return "exception";
    }
    return "?";
}
}  // namespace

void Log::Debug(std::string_view text) {
    Write(LogKind::DEBUG, std::string(text), {});
}
void Log::Warning(std::string_view text) {
    Write(LogKind::WARNING, std::string(text), {});
}
void Log::Error(std::string_view text) {
    // Skips the frames of CaptureStackTrace and this method, so that the trace starts at the
    // caller.
    Write(LogKind::ERROR, std::string(text), CaptureStackTrace(2));
}

void Log::Exception(const std::exception& e, std::string_view where) {
    Exception(e.what(), where);
}

void Log::Exception(std::string_view what, std::string_view where) {
    std::string text(what);
    if (!where.empty()) text = std::string(where) + ": " + text;
    Write(LogKind::EXCEPTION, std::move(text), CaptureStackTrace(2));
}

int Log::AddHook(Hook hook) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    auto next = std::make_shared<HookTable>(*s.hooks);
    next->emplace(id, std::move(hook));
    s.hooks = std::move(next);
    return id;
}

// A message already being delivered may still call the hook after this returns, so what the hook
// captures must outlive that delivery.
void Log::RemoveHook(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.hooks->contains(id)) return;
    auto next = std::make_shared<HookTable>(*s.hooks);
    next->erase(id);
    s.hooks = std::move(next);
}

void Log::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}
void Log::SetMinimumEchoKind(LogKind kind) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.minEcho = kind;
}

LogKind Log::DefaultMinimumEchoKind() {
#ifdef NDEBUG
    return LogKind::WARNING;
#else
    return LogKind::DEBUG;
#endif
}

std::string Log::CaptureStackTrace(int skip) {
    void* frames[48];
    const int n = backtrace(frames, 48);
    // One allocated block holds the array and its strings, so a single free releases both. On
    // failure it is null and each frame becomes a "?" line.
    char** symbols = backtrace_symbols(frames, n);
    std::string out;
    for (int i = skip; i < n; ++i) {
        out += symbols ? symbols[i] : "?";
        out += '\n';
    }
    free(symbols);
    return out;
}

void Log::Write(LogKind kind, std::string text, std::string stackTrace) {
    auto& s = State();
    std::shared_ptr<const HookTable> hooks;
    {
        std::lock_guard lock(s.mutex);
        // Relies on LogKind being declared in rising severity, and must run before text is moved
        // into the message.
        if (s.echo && kind >= s.minEcho) std::fprintf(stderr, "[%s] %s\n", KindName(kind), text.c_str());
        hooks = s.hooks;
    }
    const LogMessage message{kind, std::move(text), std::move(stackTrace)};
    // With the lock released, a hook may log or change hooks without deadlock. The map is ordered
    // by id, so hooks run in the order they were added.
    for (auto& [id, hook] : *hooks) {
        try {
            hook(message);
        } catch (...) {
            // A hook that throws must not take the log down with it.
        }
    }
}

}  // namespace engine
