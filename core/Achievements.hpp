#pragma once
// Achievements: what the saves and the combatants ask of the achievement manager: the
// definitions' titles, pairing them with the stored progress, the live progress to store, and the
// progress events of a fight, and the manager's place in the player scene. The achievement manager
// answers, through a view installed at boot; until then there are no achievements and the stored
// list stays as loaded.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveRecords.hpp"
#include "core/Seam.hpp"
#include "core/TextTargets.hpp"

namespace mb {

class Achievements : public Seam<Achievements> {
public:
    // The progress events the combatants report.
    static constexpr std::string_view SINGLE_DAMAGE_EVENT = "SingleDamageEvent";
    static constexpr std::string_view DAMAGE_EVENT = "DamageEvent";
    static constexpr std::string_view ARMOR_EVENT = "ArmorEvent";
    static constexpr std::string_view POWER_EVENT = "PowerEvent";
    static constexpr std::string_view SELF_DAMAGE_EVENT = "SelfDamageEvent";

    virtual ~Achievements() = default;

    // The titles of the achievement definitions of "Achievements", in load order.
    virtual std::vector<std::string> Titles() const;
    // AchievementManager.InitializeDictionary: pairs the titles with SaveLoadManager's list.
    virtual void InitializeDictionary();
    // The live table as (title, currentProgress) in table order; nullopt without one.
    virtual std::optional<std::vector<AchievementSaveData>> Progress() const;
    virtual void ReportProgress(std::string_view event, int amount);
    virtual void CheckProgress(std::string_view event, int amount);
    // The achievement of that key in the live table has reached its target progress.
    virtual bool IsComplete(std::string_view key) const;
    // The achievement definitions the language writes their titles into.
    virtual std::vector<TitleTarget> LocalisableTitles() const;
    // Makes the achievement manager's object in the scene being built: the player scene's, so
    // that the fight events count only during a run.
    virtual void CreateManager();
};

}  // namespace mb
