#pragma once
// CrashLogManager: the game's side of the crash-report client. It keeps the client's event log of
// the player's recent actions, and turns every logged exception into one report tagged with the
// platform and version; while a report is being made or sent, further exceptions only enter the
// log. A single object of the base scene, reached through `instance`.
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"

namespace mb {

class CrashLogManager : public engine::Component {
    ENGINE_COMPONENT(CrashLogManager)
public:
    static inline engine::Ref<CrashLogManager> instance;
    static inline bool isSendingReport = false;

    CrashLogManager() = default;
    CrashLogManager(const CrashLogManager& o) : Component(o) {}
    ~CrashLogManager() override;

    // Adds a line to the client's event log; `reset` has no effect.
    static void Log(std::string_view str, bool reset = false);
    static void SendReport();

    void HandleException(const std::string& logString, const std::string& stackTrace, engine::LogKind type);

    void Awake() override;
    void OnDestroy() override;

private:
    static void SendReport(std::string message, std::string stackTrace);
    void RemoveHook();

    int hook_ = -1;
};

}  // namespace mb
