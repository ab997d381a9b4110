// The outcomes of the events from ADarkGift to HiddenPassage: one routine per event, taking the
// pressed button and the event's current phase. A press a phase does not handle does nothing.
#include "combat/PlayerManager.hpp"
#include "core/PlayerClass.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/ui/Button.hpp"
#include "relics/Relic.hpp"
#include "run/EncounterManager.hpp"
#include "run/EventManager.hpp"
#include "run/LootManager.hpp"

namespace mb {

// Button 0 leads to phase 1, where the next press pays 15 health for the relic. Button 1 leads to
// phase 2, where button 0 leaves with nothing gained or lost. The last argument of NextStep
// matches the phase that the next press is tested against.
engine::Routine EventManager::ADarkGift(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 2, 1);
    } else if (action == 0 && phase == 1) {
        co_await LoseHealth(15);
        // A player brought down by the cost stops here, so neither the relic nor the leaving step
        // follows a lethal payment.
        if (PlayerDown()) co_return;
        RelicLoot(RelicType::NECRONOMICON, false);
        LootAndLeave();
    } else if (action == 0 && phase == 2) {
        Map();
    } else if (action == 1) {
        NextStep(1, 3, 2);
    }
    co_return;
}

// Each press is a separate call, so goldToGain carries the amount drawn on button 2 over to the
// press in phase 2 that hands it out.
engine::Routine EventManager::AShortBreak(int action) {
    if (action == 0 && phase == 0) {
        Map();
    } else if (action == 0 && phase == 1) {
        PlayerManager& player = *PlayerManager::instance;
        // The cast drops the fraction: a maximum of 72 gives 14.4 and heals 14.
        player.Heal(static_cast<int>(0.2f * static_cast<float>(player.GetMaxHealth())));
        Map();
    } else if (action == 0 && phase == 2) {
        LootManager::instance->AddGoldLoot(goldToGain);
        LootAndLeave();
    } else if (action == 1) {
        NextStep(0, 2, 1);
    } else if (action == 2) {
        ShowText(1);
        goldToGain = Draw(75, 100);
        HideB1B2();
        ShowLabel(3);
        phase = 2;
    }
    co_return;
}

engine::Routine EventManager::AllTalkNoAction(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 1, 1);
        // The gold comes now but the event stays open, because the next press on button 0, in
        // phase 1, adds the curse that goes with it.
        GoldLoot(75, 100);
        LootAndStay();
    } else if (action == 0 && phase == 1) {
        AddCurse(CurseType::STONED, 0);
        Map();
    } else if (action == 1) {
        CardChoice();
        LootAndLeave();
    }
    co_return;
}

// Button 0 fights in phase 0. Once button 1 has paid the 100 gold, the same button finds phase 1
// and leaves without a fight.
engine::Routine EventManager::Ambush(int action) {
    if (action == 0 && phase == 0) {
        Fight("Event1_Ambush");
    } else if (action == 0 && phase == 1) {
        Map();
    } else if (action == 1) {
        LoseGold(100);
        NextStep(0, 1, 1);
    }
    co_return;
}

// Button 1 gives the gold at once and sets phase 1, so leaving with button 0 then adds the curse.
// Button 2 leads to phase 2, which offers a card choice and no curse.
engine::Routine EventManager::AncientTomb(int action) {
    if (action == 0 && phase == 0) {
        Map();
    } else if (action == 0 && phase == 1) {
        AddCurse(CurseType::FOOL, 0);
        Map();
    } else if (action == 0 && phase == 2) {
        CardChoice();
        LootAndLeave();
    } else if (action == 1) {
        ShowText(0);
        GoldLoot(150, 200);
        LootAndStay();
        HideB1B2();
        ShowLabel(2);
        phase = 1;
    } else if (action == 2) {
        NextStep(1, 3, 2);
    }
    co_return;
}

engine::Routine EventManager::BackToTheFuture(int action) {
    if (action == 0) {
        Map();
    } else if (action == 1) {
        RelicLoot(RelicType::TIMECAPSULE, false);
        LootAndLeave();
    }
    co_return;
}

// Button 1 only draws the amount and keeps it in goldToGain; the loot is added by the next press,
// in phase 1. Button 2 leads to phase 2, where leaving costs a curse.
engine::Routine EventManager::Biohazard(int action) {
    if (action == 0 && phase == 0) {
        Map();
    } else if (action == 0 && phase == 1) {
        LootManager::instance->AddGoldLoot(goldToGain);
        LootAndLeave();
    } else if (action == 0 && phase == 2) {
        AddCurse(CurseType::NECROTIC, 0);
        Map();
    } else if (action == 1) {
        ShowText(0);
        goldToGain = Draw(50, 75);
        ShowLabel(2);
        HideB1B2();
        phase = 1;
    } else if (action == 2) {
        NextStep(1, 3, 2);
    }
    co_return;
}

// Both paid offers give the same relic; the one for 50 gold adds a card choice, the one for 1 gold
// does not. Refusing takes two presses on button 0 and ends with the curse.
engine::Routine EventManager::BlindMan(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 1, 1);
    } else if (action == 0 && phase == 1) {
        AddCurse(CurseType::STINGY, 0);
        Map();
    } else if (action == 1) {
        LoseGold(50);
        CardChoice();
        RelicLoot(RelicType::LEAFCLOVER, false);
        LootAndLeave();
    } else if (action == 2) {
        LoseGold(1);
        RelicLoot(RelicType::LEAFCLOVER, false);
        LootAndLeave();
    }
    co_return;
}

engine::Routine EventManager::ChillOut(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 1, 1);
    } else if (action == 0 && phase == 1) {
        Fight("Event3_ChillOut");
    } else if (action == 1) {
        GoldLoot(100, 120);
        LootAndLeave();
    }
    co_return;
}

// Button 0 leads to the curse in phase 1, button 1 to the loss of 10 health in phase 2, and button
// 2 takes a relic and ends the event at once.
engine::Routine EventManager::DarkSide(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 2, 1);
    } else if (action == 0 && phase == 1) {
        AddCurse(CurseType::NECROTIC, 0);
        Map();
    } else if (action == 0 && phase == 2) {
        co_await LoseHealth(10);
        if (PlayerDown()) co_return;
        Map();
    } else if (action == 1) {
        NextStep(1, 3, 2);
    } else if (action == 2) {
        const bool warlock = PlayerClassIndex() == static_cast<int>(PlayerClass::WARLOCK);
        // Only the warlock gets a relic of its own here; every other class shares the second one.
        RelicLoot(warlock ? RelicType::CYANIDE : RelicType::CURSEDRING, false);
        LootAndLeave();
    }
    co_return;
}

engine::Routine EventManager::DontTryThisAtHome(int action) {
    if (action == 0 && phase == 0) {
        Map();
    } else if (action == 0 && phase == 1) {
        co_await LoseHealth(6);
        if (PlayerDown()) co_return;
        Map();
    } else if (action == 1) {
        NextStep(0, 1, 1);
    }
    co_return;
}

// Button 1 can be tried again and again, and phase 1 only records that the free try is spent. That
// is why button 0 leaves without cost from phase 0 and phase 1 alike, while phase 2, reached by
// button 2, ends with a curse.
engine::Routine EventManager::EnchantedDoor(int action) {
    if (action == 0 && (phase == 0 || phase == 1)) {
        Map();
    } else if (action == 0 && phase == 2) {
        AddCurse(CurseType::UNFORTUNATE, 1);
        Map();
    } else if (action == 1) {
        ShowText(0);
        ShowButton1Label(2);
        // Only a draw of 0 finds the relic. It also hides button 1, which ends the tries, but the
        // code below still runs and settles the cost of this one.
        if (Draw(0, 4) == 0) {
            RelicLoot(Relic::GetRandomRelic(false, false), true);
            LootAndStay();
            HideB1B2();
            ShowLabel(3);
            ShowText(4);
        }
        // The first try is free; every later one costs, also the one that finds the relic.
        if (phase == 1) {
            co_await LoseHealth(3);
            if (PlayerDown()) co_return;
        } else {
            phase = 1;
        }
        // The next try costs 3, so 4 health leaves 1 and the button stays usable, while 3 health
        // would be used up and greys it. The test follows the payment so that it sees the reduced
        // health.
        SetGreyed(1, PlayerManager::instance->GetCurrentHealth() < 4);
    } else if (action == 2) {
        NextStep(1, 5, 2);
    }
    co_return;
}

engine::Routine EventManager::FleeingFromJustice(int action) {
    if (action == 0) Map();
    if (action == 1) Fight("Event1_FleeingFromJustice");
    co_return;
}

engine::Routine EventManager::FollowMyVoice(int action) {
    if (action == 0) {
        Map();
    } else if (action == 1) {
        GoldLoot(80, 110);
        LootAndLeave();
    }
    co_return;
}

engine::Routine EventManager::ForgedByFire(int action) {
    if (action == 0 && phase == 0) {
        Map();
    } else if (action == 0 && phase == 1) {
        RelicLoot(RelicType::LIONAMULET, false);
        LootAndLeave();
    } else if (action == 1) {
        NextStep(0, 1, 1);
    }
    co_return;
}

engine::Routine EventManager::GondarfTheGrey(int action) {
    if (action == 0) {
        // Set before the map transition saves the run, so the save keeps it.
        GameData& run = SaveLoadManager::Get().gameData;
        // The emplace runs only when no event data exists yet; on existing data it would build a
        // fresh object and lose the flags other events have set.
        if (!run.eventSaveData) run.eventSaveData.emplace();
        run.eventSaveData->canMeetGondarf = true;
        Map();
    } else if (action == 1) {
        Fight("Event2_GondarfTheGrey");
    }
    co_return;
}

// Both choices take effect on the first press and set phase 1, where button 0 leaves. The relic
// goes straight to the player through GainRelic, so no loot step is involved.
engine::Routine EventManager::GondarfTheWhite(int action) {
    if (action == 0 && phase == 0) {
        ShowText(0);
        HideB1();
        ShowLabel(1);
        AddCurse(CurseType::FOOL, 0);
        phase = 1;
    } else if (action == 0 && phase == 1) {
        Map();
    } else if (action == 1) {
        PlayerManager::instance->GainRelic(RelicType::MAGICMUSHROOM, -1);
        ShowLabel(1);
        HideB1();
        phase = 1;
    }
    co_return;
}

// Buttons 1 and 2 show different texts but lead to the same fight; phase 3 differs from phase 2
// only in the custom case. Button 0 pressed twice leaves without fighting.
engine::Routine EventManager::GreedIsGood(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 3, 1);
    } else if (action == 0 && phase == 1) {
        Map();
    } else if (action == 0 && phase == 2) {
        Fight("Event3_GreedIsGood");
    } else if (action == 0 && phase == 3) {
        // Set before Fight so that the value is already in place when the fight is started.
        EncounterManager::customCase = "GreedIsGood";
        Fight("Event3_GreedIsGood");
    } else if (action == 1) {
        NextStep(1, 4, 2);
    } else if (action == 2) {
        NextStep(2, 4, 3);
    }
    co_return;
}

engine::Routine EventManager::HappyAdventurersDay(int action) {
    if (action == 0) {
        Map();
    } else if (action == 1) {
        const bool warlock = PlayerClassIndex() == static_cast<int>(PlayerClass::WARLOCK);
        RelicLoot(warlock ? RelicType::TRANQUILIZER : RelicType::STEROID, false);
        LootAndLeave();
    }
    co_return;
}

engine::Routine EventManager::HiddenPassage(int action) {
    if (action == 0) {
        Map();
    } else if (action == 1) {
        if (Draw(0, 2) == 0) {
            GoldLoot(50, 100);
            LootAndLeave();
        } else {
            // Both tables are indexed by the act, which must be 0, 1 or 2; a further act needs an
            // entry in each.
            static constexpr int from[3] = {5, 5, 4};
            static constexpr int to[3] = {16, 15, 14};
            const int act = Act();
            const int index = Draw(from[act], to[act]);
            // The act counts from 0 but the fight names count from 1: act 1 with a draw of 7 gives
            // "Act2_7".
            Fight("Act" + std::to_string(act + 1) + "_" + std::to_string(index));
        }
    }
    co_return;
}

}  // namespace mb
