#pragma once
// Encounter: what the fight asks of the fight's site in the run (the line-up's EncounterManager):
// its act, keeping the gold that dying enemies carried, and handing out the rewards of a won
// fight. The run's implementation is installed at boot; without it (and in bare tests) nothing
// answers, so a fight simply ends at ENDOFCOMBAT.
#include <memory>
#include <optional>

namespace mb {

class Encounter {
public:
    virtual ~Encounter() = default;

    // The encounter's act; nullopt without an encounter.
    virtual std::optional<int> CurrentAct() const;
    virtual void AddMuggedGold(int gold);
    virtual void EncounterWon();

    static Encounter& Current();
    // Null puts the do-nothing encounter back.
    static void Install(std::shared_ptr<Encounter> encounter);

private:
    static inline std::shared_ptr<Encounter> current;
};

}  // namespace mb
