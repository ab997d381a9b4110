/*
 * Listens to the engine's log and passes exceptions on to the crash-report service. A logged
 * exception goes from the hook to HandleException, then to SendReport, which fills in the report
 * and sends it. One static flag covers the whole trip, from the request for a report until the
 * send finishes or is refused.
 */
#include "core/CrashLogManager.hpp"

#include <utility>

#include "engine/Device.hpp"
#include "engine/services/Services.hpp"

namespace mb {

CrashLogManager::~CrashLogManager() {
    RemoveHook();
}

void CrashLogManager::Awake() {
    engine::Log::Debug(engine::Device::PlatformName() + "." + engine::Device::AppVersion());
    instance = this;
    // A new client has nothing in flight.
    isSendingReport = false;
    RemoveHook();
    // Captures nothing and looks the instance up on each message, so the hook holds no pointer to
    // a destroyed manager.
    hook_ = engine::Log::AddHook([](const engine::LogMessage& m) {
        if (CrashLogManager* self = instance.get()) self->HandleException(m.text, m.stackTrace, m.kind);
    });
}

void CrashLogManager::OnDestroy() {
    RemoveHook();
    if (instance.get() == this) instance = nullptr;
}

void CrashLogManager::RemoveHook() {
    if (hook_ < 0) return;
    engine::Log::RemoveHook(hook_);
    // Marks the hook as gone, which lets OnDestroy and the destructor both call this.
    hook_ = -1;
}

void CrashLogManager::Log(std::string_view str, bool) {
    engine::Services::Crashes().AddEvent(std::string(str));
}

void CrashLogManager::HandleException(const std::string& logString, const std::string& stackTrace,
                                      engine::LogKind type) {
    if (type != engine::LogKind::EXCEPTION) return;
    // Done before the in-flight check in SendReport, so an exception that gets no report of its
    // own still leaves its trace.
    engine::Services::Crashes().AddEvent(stackTrace);
    SendReport(logString, stackTrace);
}

void CrashLogManager::SendReport() {
    SendReport({}, {});
}

void CrashLogManager::SendReport(std::string message, std::string stackTrace) {
    if (isSendingReport) return;
    isSendingReport = true;
    engine::Services::Crashes().CreateReport(
        [message = std::move(message),
         stackTrace = std::move(stackTrace)](engine::CrashReports::Report report) {
            // These defaults stand when the metadata lacks an entry, giving Unknown.0.0; Android
            // with 1.4 gives Android.1.4.
            std::string platform = "Unknown";
            std::string version = "0.0";
            for (const auto& [name, value] : report.metadata) {
                if (name == "Platform") platform = value;
                if (name == "Version") version = value;
            }
            report.AddDimension("Platform.Version", platform + "." + version);
            // The logged text only fills gaps; what the client already put in the report is kept.
            if (report.message.empty()) report.message = message;
            if (report.stackTrace.empty()) report.stackTrace = stackTrace;
            // A refused send never reports back; it must not leave every later report blocked.
            if (!engine::Services::Crashes().Send(std::move(report), [](bool) { isSendingReport = false; }))
                isSendingReport = false;
        });
}

}  // namespace mb
