#pragma once
// The desktop's crash reports: each sent report becomes a readable JSON file under
// `<data>/crash-reports/`, named by its UTC time and a counter. A report holds only what the game
// put in it and the device metadata, never keys or the environment. Owned by Services.
#include <string>

#include "engine/services/CrashReports.hpp"

namespace engine {

class CrashReportsStandIn : public CrashReports {
public:
    void AddEvent(std::string text) override { log_.Add(std::move(text)); }
    void CreateReport(ReportReady ready) override;
    bool Send(Report report, Sent done) override;
    bool SendInFlight() const override { return inFlight_; }

    // The file the last successful send wrote.
    const std::string& LastWrittenPath() const { return lastPath_; }

private:
    bool Write(const Report& report);

    CrashEventLog log_;
    bool inFlight_ = false;
    int counter_ = 0;
    std::string lastPath_;
};

}  // namespace engine
