#pragma once
// Crash and error reports: a running log of recent events, reports made from it with the
// device's details, and sending with one report in flight at a time. Implementations:
// CrashReportsStandIn (desktop, files under the data folder) and RecordingCrashReports (tests).
// Reports and send results arrive at Services::PumpCallbacks. Owned by Services.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class CrashReports {
public:
    using NamedValues = std::vector<std::pair<std::string, std::string>>;

    struct Report {
        std::string message;
        std::string stackTrace;
        std::vector<std::string> events;  // oldest first
        NamedValues metadata;             // Platform, Version, Language
        NamedValues dimensions;

        // A second value for the same name replaces the first.
        void AddDimension(std::string name, std::string value);
    };
    using ReportReady = std::function<void(Report report)>;
    using Sent = std::function<void(bool ok)>;

    static constexpr size_t kKeptEvents = 100;

    virtual ~CrashReports() = default;
    virtual void AddEvent(std::string text) = 0;
    // A report of the events so far and the device's details, delivered at the next pump.
    virtual void CreateReport(ReportReady ready) = 0;
    // False (and `done` never called) while another report is still in flight.
    virtual bool Send(Report report, Sent done) = 0;
    virtual bool SendInFlight() const = 0;
};

// The last CrashReports::kKeptEvents events, oldest first.
class CrashEventLog {
public:
    void Add(std::string text);
    std::vector<std::string> Snapshot() const { return {events_.begin(), events_.end()}; }
    size_t Size() const { return events_.size(); }

private:
    std::deque<std::string> events_;
};

// A report carrying the log's events and this device's metadata.
CrashReports::Report MakeDeviceReport(const CrashEventLog& log);

}  // namespace engine
