#pragma once
// Crash reports for tests: keeps every event, created report and sent report; sends succeed or
// fail as scripted, with the same one-in-flight rule and delivery at the pump as the real ones.
// Owned by Services once installed.
#include <string>
#include <vector>

#include "engine/services/CrashReports.hpp"

namespace engine {

class RecordingCrashReports : public CrashReports {
public:
    void SetSendResult(bool ok) { sendResult_ = ok; }

    void AddEvent(std::string text) override { log_.Add(std::move(text)); }
    void CreateReport(ReportReady ready) override;
    bool Send(Report report, Sent done) override;
    bool SendInFlight() const override { return inFlight_; }

    std::vector<std::string> Events() const { return log_.Snapshot(); }
    int created = 0;
    std::vector<Report> sent;
    int refusedSends = 0;

private:
    CrashEventLog log_;
    bool sendResult_ = true;
    bool inFlight_ = false;
};

}  // namespace engine
