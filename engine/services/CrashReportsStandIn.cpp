/*
 * Writes a sent report to disk inside Send, while the result waits for the pump. The in-flight
 * flag holds from Send until that posted result runs, so a second Send before then is refused even
 * though the file is already written.
 */
#include "engine/services/CrashReportsStandIn.hpp"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/Device.hpp"
#include "engine/Json.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/services/AtomicFile.hpp"
#include "engine/services/Services.hpp"

namespace engine {
namespace {
// `compact` for file names, ISO 8601 for people.
std::string UtcText(Device::Clock::time_point t, bool compact) {
    const std::time_t seconds = Device::Clock::to_time_t(t);
    std::tm tm{};
    // Both formats end in a literal Z, which is true only because the time is broken down as UTC.
    gmtime_r(&seconds, &tm);
    char text[32];
    std::strftime(text, sizeof text, compact ? "%Y%m%dT%H%M%SZ" : "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

Json Named(const CrashReports::NamedValues& values) {
    // Starting from an object makes an empty list come out as an empty object, not null.
    Json out = Json::object();
    for (const auto& [name, value] : values)
        out[name] = value;
    return out;
}
}  // namespace

void CrashReportsStandIn::CreateReport(ReportReady ready) {
    if (!ready) return;
    // The capture builds the report now, so events added before the pump are not in it.
    Services::Post(this, [ready = std::move(ready), report = MakeDeviceReport(log_)]() mutable {
        ready(std::move(report));
    });
}

bool CrashReportsStandIn::Send(Report report, Sent done) {
    if (inFlight_) return false;
    inFlight_ = true;
    const bool ok = Write(report);
    Services::Post(this, [this, done = std::move(done), ok] {
        // Cleared before the callback, so `done` may send the next report at once.
        inFlight_ = false;
        if (done) done(ok);
    });
    return true;
}

bool CrashReportsStandIn::Write(const Report& report) {
    namespace fs = std::filesystem;
    if (Paths::DataDir().empty()) {
        Log::Warning("no data folder: crash report not written");
        return false;
    }
    const auto now = Device::UtcNow();
    const fs::path dir = fs::path(Paths::DataDir()) / "crash-reports";
    const std::string stamp = UtcText(now, true);
    fs::path path;
    std::error_code ec;
    // The counter starts again at 001 with a new object, so the loop steps past names already on
    // disk. If the check itself fails, `exists` returns false and the loop ends.
    do {
        char name[64];
        std::snprintf(name, sizeof name, "crash-%s-%03d.json", stamp.c_str(), ++counter_);
        path = dir / name;
    } while (fs::exists(path, ec));

    Json json;
    json["message"] = report.message;
    json["stackTrace"] = report.stackTrace;
    json["time"] = UtcText(now, false);
    json["events"] = report.events;
    json["metadata"] = Named(report.metadata);
    json["dimensions"] = Named(report.dimensions);
    std::string error;
    if (!WriteFileAtomically(path, WriteJsonIndented(json) + "\n", &error)) {
        Log::Warning("crash report not written: " + error);
        return false;
    }
    lastPath_ = path.string();
    return true;
}

}  // namespace engine
