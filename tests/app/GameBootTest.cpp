// The boot installs the answers to the content seams: once the base scene has started, the
// language has written its texts into every kind of loaded definition.
#include <gtest/gtest.h>

#include "TestGame.hpp"
#include "cards/Card.hpp"
#include "core/MasterManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb {
namespace {

TEST(GameBoot, TheStartedGameHasLocalisedEveryKindOfDefinition) {
    test::TestGame game;
    ASSERT_TRUE(game.RunUntil([] {
        return MasterManager::instance &&
               MasterManager::instance->currentState == MasterManager::State::MAINMENU;
    }));
    EXPECT_EQ(engine::Resources::Load<Card>("Cards/Classes/Paladin/Adjudicate")->description,
              "Apply {0} [pain]. Then, if the enemy has 30 or more [pain], deal {1} damage.");
    EXPECT_EQ(Relic::GetTemplate(RelicType::BANDAID).name, "Field Dressing");
    EXPECT_EQ(Curse::GetTemplate(CurseType::STINGY).name, "Miser's Grip");
    EXPECT_EQ(StatusTemplates::Require(BuffDebuffType::FEEBLE).GetComponent<CharacterBuffDebuff>()->name,
              "Feeble");
}

}  // namespace
}  // namespace mb
