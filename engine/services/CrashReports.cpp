/*
 * Keeps a bounded list of recent events and copies it, with a few device details, into a new
 * report. Later events do not change a report already made.
 */
#include "engine/services/CrashReports.hpp"

#include <algorithm>

#include "engine/Device.hpp"

namespace engine {

void CrashReports::Report::AddDimension(std::string name, std::string value) {
    const auto it =
        std::find_if(dimensions.begin(), dimensions.end(), [&](const auto& d) { return d.first == name; });
    // A repeated name keeps its place in the list and only its value changes.
    if (it != dimensions.end())
        it->second = std::move(value);
    else
        dimensions.emplace_back(std::move(name), std::move(value));
}

void CrashEventLog::Add(std::string text) {
    // The 101st event pushes out the first, so the size stays at the limit.
    if (events_.size() == CrashReports::kKeptEvents) events_.pop_front();
    events_.push_back(std::move(text));
}

CrashReports::Report MakeDeviceReport(const CrashEventLog& log) {
    CrashReports::Report report;
    report.events = log.Snapshot();
    // No device id: a report must not tie a crash to a player's device.
    report.metadata = {{"Platform", Device::PlatformName()},
                       {"Version", Device::AppVersion()},
                       {"Language", Device::SystemLanguage()}};
    return report;
}

}  // namespace engine
