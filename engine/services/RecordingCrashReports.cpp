/*
 * Records sent reports in memory and answers through the pump, refusing a second send until the
 * first result has run.
 */
#include "engine/services/RecordingCrashReports.hpp"

#include "engine/services/Services.hpp"

namespace engine {

void RecordingCrashReports::CreateReport(ReportReady ready) {
    ++created;
    if (!ready) return;
    Services::Post(this, [ready = std::move(ready), report = MakeDeviceReport(log_)]() mutable {
        ready(std::move(report));
    });
}

bool RecordingCrashReports::Send(Report report, Sent done) {
    if (inFlight_) {
        ++refusedSends;
        return false;
    }
    inFlight_ = true;
    sent.push_back(std::move(report));
    // The result is copied at the send, so a later SetSendResult affects only later sends.
    Services::Post(this, [this, done = std::move(done), ok = sendResult_] {
        inFlight_ = false;
        if (done) done(ok);
    });
    return true;
}

}  // namespace engine
