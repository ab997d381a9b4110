// The outcomes of the events from Idiots to WormsTeaParty: one routine per event, taking the
// pressed button and the event's current phase. A press a phase does not handle does nothing.
#include "cards/Deck.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/PlayerClass.hpp"
#include "core/SaveLoadManager.hpp"
#include "relics/Relic.hpp"
#include "run/EncounterManager.hpp"
#include "run/EventManager.hpp"
#include "run/LootManager.hpp"
#include "run/PickCardManager.hpp"

namespace mb {
namespace {
// The class is stored in the save data as a plain number, hence the cast of the enum value before
// comparing.
bool IsWarrior() {
    return SaveLoadManager::Get().gameData.playerClass == static_cast<int>(PlayerClass::WARRIOR);
}

// The class's ring curse: a warrior's strength fails, the others' luck does.
CurseType RingCurse() {
    return IsWarrior() ? CurseType::WEARY : CurseType::UNFORTUNATE;
}
}  // namespace

// Button 1 starts the fight at once. Button 0 needs two presses, and the second adds the curse
// chosen by class before leaving.
engine::Routine EventManager::Idiots(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 1, 1);
    } else if (action == 0 && phase == 1) {
        AddCurse(RingCurse(), 1);
        Map();
    } else if (action == 1) {
        Fight("Act1_14");
        EncounterManager::customCase = "Idiots";
    }
    co_return;
}

// Button 0 walks away and pays 3 health on the next press. Button 1 takes a relic first and leads
// to phase 2, where the way out costs 6.
engine::Routine EventManager::ItsATrap(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 2, 1);
    } else if (action == 0 && (phase == 1 || phase == 2)) {
        // The amount is picked from the phase before the routine waits, so it cannot change while
        // the loss plays out.
        co_await LoseHealth(phase == 1 ? 3 : 6);
        if (PlayerDown()) co_return;
        Map();
    } else if (action == 1) {
        NextStep(1, 3, 2);
        // A draw of 0 gives a common relic and any other an uncommon one; the rarity is settled
        // first because the relic is then picked within it.
        const Relic::DropType rarity = Draw(0, 2) == 0 ? Relic::DropType::COMMON : Relic::DropType::UNCOMMON;
        RelicLoot(Relic::GetRandomRelic(rarity, false), true);
        LootAndStay();
    }
    co_return;
}

// The event has no phases: button 1 can be bought again as long as it is not greyed, and button 0
// leaves at any time.
engine::Routine EventManager::Kadala(int action) {
    if (action == 0) {
        Map();
    } else if (action == 1) {
        co_await LoseHealth(KadalaCost());
        if (PlayerDown()) co_return;
        // The health is already paid when this is drawn, so a try that misses gives nothing. The
        // second draw, between a relic and a card choice, is made only after a hit, and a change
        // to that order would shift later draws.
        if (Draw(0, 5) == 0) {
            if (Draw(0, 10) < 3)
                RelicLoot(GetRandomRelic(), true);
            else
                CardChoice();
            LootAndStay();
        }
        // The price is asked for again after the payment and compared with the health that is
        // left. A price equal to the health greys the button too: 10 against 10 is refused, 10
        // against 11 is allowed.
        SetGreyed(1, KadalaCost() >= PlayerManager::instance->GetCurrentHealth());
    }
    co_return;
}

// Every path ends in the same fight. Button 1 only adds a step in which 5 health is lost first,
// and a player brought down by it never reaches the fight.
engine::Routine EventManager::KarmaIsAWitch(int action) {
    if (action == 0 && phase == 0) {
        Fight("Event2_KarmaIsAWitch");
    } else if (action == 0 && phase == 1) {
        co_await LoseHealth(5);
        if (PlayerDown()) co_return;
        Fight("Event2_KarmaIsAWitch");
    } else if (action == 1) {
        NextStep(0, 1, 1);
    }
    co_return;
}

engine::Routine EventManager::LetThereBeLight(int action) {
    if (action == 0 && phase == 0) {
        Map();
    } else if (action == 0 && phase == 1) {
        HealBase(0.25f);
        Map();
    } else if (action == 1) {
        NextStep(0, 1, 1);
    }
    co_return;
}

engine::Routine EventManager::LostInTheDungeon(int action) {
    if (action == 0) {
        // The patrol's fight could hang on this roll; the relic always comes, and the roll keeps
        // the Event stream where the rest of the site expects it.
        Draw(0, 2);
        RelicLoot(Relic::GetRandomRelic(false, false), true);
        LootAndLeave();
    } else if (action == 1) {
        Map();
    }
    co_return;
}

// The gold is drawn and added to the loot in one press, so this event needs no later phase to pay
// it out. Only button 0 goes through a second step, which ends in a fight.
engine::Routine EventManager::MakeAWish(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 1, 1);
    } else if (action == 0 && phase == 1) {
        Fight("Event3_MakeAWish");
    } else if (action == 1) {
        RelicLoot(RelicType::MAGICLAMB, false);
        LootAndLeave();
    } else if (action == 2) {
        goldToGain = Draw(120, 150);
        LootManager::instance->AddGoldLoot(goldToGain);
        LootAndLeave();
    }
    co_return;
}

// Both ways lead to the same fight; going through phase 1 costs 7 health before it starts.
engine::Routine EventManager::MirageOrIsIt(int action) {
    if (action == 0 && phase == 0) {
        Fight("Event1_MirageOrIsIt");
    } else if (action == 0 && phase == 1) {
        co_await LoseHealth(7);
        if (PlayerDown()) co_return;
        Fight("Event1_MirageOrIsIt");
    } else if (action == 1) {
        NextStep(0, 1, 1);
    }
    co_return;
}

engine::Routine EventManager::PaiMei(int action) {
    if (action == 0) {
        Map();
    } else if (action == 1) {
        LoseGold(30);
        PickCardManager& pick = *PickCardManager::instance;
        // The reset has to come before the cards are added, otherwise it would work on the new
        // choice instead of the old one.
        pick.ResetCards();
        pick.AddCard(Deck::GetRandomEpic(true, true, false));
        pick.AddCard(Deck::GetRandomEpic(true, true, false));
        // The third card is offered only to a player without this relic: two epics with it, three
        // without.
        if (!PlayerManager::HeldRelic(RelicType::BIONICARM))
            pick.AddCard(Deck::GetRandomEpic(true, true, false));
        LootManager::instance->AddPickCardLoot();
        LootAndLeave();
    }
    co_return;
}

engine::Routine EventManager::PetSpiders(int action) {
    if (action == 0 && phase == 0) {
        Map();
    } else if (action == 0 && phase == 1) {
        Fight("Event3_PetSpiders");
    } else if (action == 1) {
        NextStep(0, 1, 1);
    }
    co_return;
}

// Refusing takes two presses on button 0, through phase 1 into phase 2, and taking the ring leads
// to phase 2 directly. Both paths therefore end with the curse; the choice only decides whether
// the relic comes with it.
engine::Routine EventManager::RoyalRing(int action) {
    if (action == 0 && phase == 0) {
        ShowText(1);
        phase = 1;
    } else if (action == 0 && phase == 1) {
        NextStep(2, 3, 2);
    } else if (action == 0 && phase == 2) {
        AddCurse(RingCurse(), 1);
        Map();
    } else if (action == 1) {
        const int playerClass = PlayerClassIndex();
        // Warrior and warlock are matched by name and every other class falls through to the last
        // relic, so a new class would get that one as well.
        const RelicType ring = playerClass == static_cast<int>(PlayerClass::WARRIOR)
                                   ? RelicType::ALHAZREDSRING
                               : playerClass == static_cast<int>(PlayerClass::WARLOCK) ? RelicType::SOULJAR
                                                                                       : RelicType::TABLELEG;
        RelicLoot(ring, false);
        // The event has to stay open after the loot, because the press that follows in phase 2
        // still adds the curse.
        LootAndStay();
        NextStep(0, 3, 2);
    }
    co_return;
}

engine::Routine EventManager::ShRoom(int action) {
    if (action == 0 && phase == 0) {
        Fight("Event1_ShRoom");
    } else if (action == 0 && phase == 1) {
        co_await LoseHealth(7);
        if (PlayerDown()) co_return;
        Map();
    } else if (action == 1) {
        NextStep(0, 1, 1);
    }
    co_return;
}

// Shared by the two ways of opening the chest. It ends the event itself through LootAndLeave, so a
// caller has nothing left to do afterwards.
void EventManager::Chest() {
    if (Draw(0, 2) == 1)
        RelicLoot(Relic::GetRandomRelic(false, false), true);
    else
        CardChoice();
    LootAndLeave();
}

// Both buttons lead to the same chest, but phase 2 takes 4 health first, and a player brought down
// by that gets no loot.
engine::Routine EventManager::SuspiciousLookingChest(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 2, 1);
    } else if (action == 0 && phase == 1) {
        Chest();
    } else if (action == 0 && phase == 2) {
        co_await LoseHealth(4);
        if (PlayerDown()) co_return;
        Chest();
    } else if (action == 1) {
        NextStep(1, 3, 2);
    }
    co_return;
}

// The phase numbers run crosswise to the buttons: button 1 leads to phase 2 and its healing,
// button 2 to phase 1 and its curse. Swapping the last arguments of the two NextStep calls would
// swap the outcomes.
engine::Routine EventManager::TheChoice(int action) {
    if (action == 0 && phase == 0) {
        RelicLoot(RelicType::PURPLEPILL, false);
        LootAndLeave();
    } else if (action == 0 && phase == 1) {
        AddCurse(CurseType::REALITY, 1);
        Map();
    } else if (action == 0 && phase == 2) {
        HealBase(0.5f);
        Map();
    } else if (action == 1) {
        NextStep(0, 2, 2);
    } else if (action == 2) {
        NextStep(1, 3, 1);
    }
    co_return;
}

// Button 1 gives gold and sets phase 1, where leaving adds the curse. Button 2 takes a relic
// chosen by class and ends the event without one.
engine::Routine EventManager::ThePhantom(int action) {
    if (action == 0 && phase == 0) {
        Map();
    } else if (action == 0 && phase == 1) {
        AddCurse(CurseType::PHANTOM, 1);
        Map();
    } else if (action == 1) {
        ShowText(0);
        HideB1B2();
        ShowLabel(1);
        GoldLoot(50, 100);
        LootAndStay();
        phase = 1;
    } else if (action == 2) {
        const bool warlock = PlayerClassIndex() == static_cast<int>(PlayerClass::WARLOCK);
        RelicLoot(warlock ? RelicType::DARKORB : RelicType::PHANTOMRING, false);
        LootAndLeave();
    }
    co_return;
}

engine::Routine EventManager::ThroughTheMist(int action) {
    if (action == 0) {
        Map();
    } else if (action == 1) {
        const int way = Draw(0, 3);
        // A draw of 2 opens a treasure and 1 an elite fight; whatever remains, such as 0, is a
        // normal fight.
        if (way == 2)
            MasterManager::instance->StartTreasure();
        else if (way == 1)
            ActEliteFight();
        else
            ActNormalFight();
    }
    co_return;
}

namespace {
// The treasure's relic rarity follows the act.
Relic::DropType ActDropType(int act) {
    if (act == 0) return Relic::DropType::COMMON;
    if (act == 1) return Relic::DropType::UNCOMMON;
    // Every act other than 0 and 1 ends up here, so a later act would also give rare relics.
    return Relic::DropType::RARE;
}
}  // namespace

// Button 0 gives the larger gold range and a certain relic, but the next press can only start a
// fight. Button 1 gives less gold, a relic only on a lucky draw, and ends the event.
engine::Routine EventManager::Treasure(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 1, 1);
        GoldLoot(100, 150);
        RelicLoot(Relic::GetRandomRelic(ActDropType(Act()), false), true);
        LootAndStay();
    } else if (action == 0 && phase == 1) {
        ActNormalFight();
    } else if (action == 1) {
        GoldLoot(48, 80);
        // The relic is picked only when the draw is 0, so on a miss no relic is drawn at all.
        if (Draw(0, 4) == 0) RelicLoot(Relic::GetRandomRelic(ActDropType(Act()), false), true);
        LootAndLeave();
    }
    co_return;
}

// One press hands out one reward, in the fixed order gold, cards, relic, and the three flags
// remember how far it got. With no unlucky draw, presses one to three give the rewards and the
// fourth ends the chase.
void EventManager::Goblin() {
    const auto end = [this] {
        ShowText(0);
        HideB1();
        ShowLabel(3);
    };
    // The draw stands first in the condition, so it is made on every press, even when all three
    // rewards are gone and the result no longer matters.
    if (Draw(0, 5) == 0 || (isGoldRewardTaken && isCardRewardTaken && isRelicRewardTaken)) {
        end();
        return;
    }
    ShowText(1);
    ShowButton1Label(2);
    if (!isGoldRewardTaken) {
        GoldLoot(100, 150);
        isGoldRewardTaken = true;
    } else if (!isCardRewardTaken) {
        CardChoice();
        isCardRewardTaken = true;
    } else {
        // Reached only with gold and cards taken and the relic still open, since the test at the
        // top has already returned when all three flags are set.
        const Relic::DropType rarity = Draw(0, 2) == 1 ? Relic::DropType::RARE : Relic::DropType::UNCOMMON;
        RelicLoot(Relic::GetRandomRelic(rarity, false), true);
        isRelicRewardTaken = true;
    }
    LootAndStay();
}

engine::Routine EventManager::TreasureGoblin(int action) {
    if (action == 0) Map();
    if (action == 1) Goblin();
    co_return;
}

engine::Routine EventManager::TrueBlood(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 1, 1);
    } else if (action == 0 && phase == 1) {
        co_await LoseHealth(7);
        if (PlayerDown()) co_return;
        Map();
    } else if (action == 1) {
        Fight("Event2_TrueBlood");
    }
    co_return;
}

// Button 1 allows up to three tries, and here phase counts those already made. The first is free
// and can give the heirloom; the second and third cost 3 health each and can give the potion with
// growing chances. Button 0 leaves at any point.
engine::Routine EventManager::TrustTheSign(int action) {
    if (action == 0) {
        Map();
    } else if (action == 1 && phase == 0) {
        ShowText(0);
        ShowButton1Label(1);
        if (Draw(0, 10) == 0) {
            RelicLoot(RelicType::FAMILYHEIRLOOM, false);
            LootAndStay();
            HideB1();
            AppendText(2);
        }
        phase = 1;
    } else if (action == 1 && phase == 1) {
        // Draws of 0, 1 and 2 win here, against only 0 on the first try and 0 to 4 on the third.
        if (Draw(0, 10) <= 2) {
            RelicLoot(RelicType::REDPOTION, false);
            LootAndStay();
            HideB1();
            AppendText(2);
        }
        // The phase moves on before the wait, so the try is counted before the health loss plays
        // out.
        phase = 2;
        co_await LoseHealth(3);
        if (PlayerDown()) co_return;
    } else if (action == 1 && phase == 2) {
        ShowText(0);
        if (Draw(0, 10) <= 4) {
            RelicLoot(RelicType::REDPOTION, false);
            LootAndStay();
            AppendText(2);
        } else {
            ShowText(3);
        }
        // Hidden whether or not the last try won, since no phase follows that could answer another
        // press.
        HideB1();
        co_await LoseHealth(3);
        if (PlayerDown()) co_return;
    }
    co_return;
}

// Refusing goes from phase 0 straight to phase 2, the only other phase tested here; phase 1 is not
// used.
engine::Routine EventManager::UpAllNightToGetLucky(int action) {
    if (action == 0 && phase == 0) {
        NextStep(0, 1, 2);
    } else if (action == 0 && phase == 2) {
        // Set before the map transition saves the run, so the save keeps it.
        GameData& run = SaveLoadManager::Get().gameData;
        // Existing event data is kept and only the one flag changes, so a flag set earlier in the
        // run by another event survives.
        if (!run.eventSaveData) run.eventSaveData.emplace();
        run.eventSaveData->canMeetKnight = true;
        Map();
    } else if (action == 1) {
        CardChoice();
        LootAndLeave();
    }
    co_return;
}

// Button 0 fights in phase 0, but after button 1 has moved the event to phase 1 the same button
// gives a card choice instead.
engine::Routine EventManager::WhatIsLove(int action) {
    if (action == 0 && phase == 0) {
        Fight("Event3_WhatIsLove");
    } else if (action == 0 && phase == 1) {
        CardChoice();
        LootAndLeave();
    } else if (action == 1) {
        NextStep(0, 1, 1);
    }
    co_return;
}

// Pressing button 0 straight away means an elite fight; taking button 1 first turns the same
// button into a heal and a peaceful exit.
engine::Routine EventManager::WormsTeaParty(int action) {
    if (action == 0 && phase == 0) {
        ActEliteFight();
    } else if (action == 0 && phase == 1) {
        HealBase(0.25f);
        Map();
    } else if (action == 1) {
        NextStep(0, 1, 1);
    }
    co_return;
}

}  // namespace mb
