// Every kind of the three kind families (statuses, relics, curses) is registered, or listed as a
// permanent marker, or listed as not built yet; and every registered kind runs its first steps on
// the real content without a logged error. The not-built lists shrink as kinds are built: a kind
// built and taken off its list but never registered fails here instead of becoming a marker.
#include <gtest/gtest.h>

#include "FlashingPlayer.hpp"
#include "RecordingQueue.hpp"
#include "Seams.hpp"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "cards/BuffDebuffType.hpp"
#include "combat/Character.hpp"
#include "combat/CurseType.hpp"
#include "combat/EffectQueue.hpp"
#include "core/RandomManager.hpp"
#include "core/RelicType.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "relics/RelicKinds.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb {
namespace {

using T = BuffDebuffType;
using R = RelicType;

// Statuses with no behaviour of their own: the rules they change find them by type.
const std::set<T> kStatusMarkers = {T::THORN,     T::HOARDER,      T::DIAMONDBODY,  T::RESTLESS,
                                    T::HOLYPOWER, T::OVERHEAL,     T::PRESERVATION, T::INNERSANCTUM,
                                    T::LIFELINK,  T::RISEFROMASHES};
// Statuses whose behaviour is not built yet.
const std::set<T> kStatusesNotBuiltYet = {};

// NONE is no relic at all; every relic kind has a class of its own.
const std::set<R> kRelicMarkers = {R::NONE};
// Relics whose behaviour is not built yet.
const std::set<R> kRelicsNotBuiltYet = {};

// Every curse kind is a class of its own; none is missing.
const std::set<CurseType> kCurseMarkers = {};
const std::set<CurseType> kCursesNotBuiltYet = {};

// Each member of the enumeration is in exactly one of the three places.
template <class E, size_t N>
void ExpectEachMemberPlacedOnce(const EnumNames<E, N>& names, const std::vector<E>& registered,
                                const std::set<E>& markers, const std::set<E>& notBuiltYet) {
    for (size_t i = 0; i < N; ++i) {
        const E member = static_cast<E>(i);
        const bool isRegistered = std::find(registered.begin(), registered.end(), member) != registered.end();
        const int places =
            int{isRegistered} + int{markers.contains(member)} + int{notBuiltYet.contains(member)};
        EXPECT_EQ(places, 1) << names[i]
                             << (places == 0
                                     ? ": neither registered nor listed as a marker or as not built yet"
                                     : ": registered and listed, or listed twice");
    }
}

class KindRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetSeams();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        engine::Resources::UnloadAll();
        StatusTemplates::Clear();
        test::StartBareEngine();
        EffectQueue::Install(queue);
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        managers->AddComponent<SaveLoadManager>();
        managers->AddComponent<RandomManager>();
        logHook = engine::Log::AddHook([this](const engine::LogMessage& m) {
            if (m.kind == engine::LogKind::ERROR || m.kind == engine::LogKind::EXCEPTION)
                errors.push_back(m.text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveHook(logHook);
        test::ResetSeams();
        Relic::relicDictionary.clear();
        StatusTemplates::Clear();
        test::StopBareEngine();
        engine::Resources::UnloadAll();
    }
    // The first runs of everything made so far, and a frame after them.
    static void RunFirstSteps() {
        for (int i = 0; i < 2; ++i)
            engine::Runtime::Get().Frame(1.0f / 60);
    }

    std::shared_ptr<test::RecordingQueue> queue = std::make_shared<test::RecordingQueue>();
    std::vector<std::string> errors;
    int logHook = 0;
};

TEST_F(KindRegistryTest, EveryKindIsRegisteredOrListed) {
    ExpectEachMemberPlacedOnce(buffDebuffTypeNames, CharacterBuffDebuff::KindRegistry().Registered(),
                               kStatusMarkers, kStatusesNotBuiltYet);
    ExpectEachMemberPlacedOnce(relicTypeNames, RelicKinds::Registry().Registered(), kRelicMarkers,
                               kRelicsNotBuiltYet);
    ExpectEachMemberPlacedOnce(curseTypeNames, Curse::KindRegistry().Registered(), kCurseMarkers,
                               kCursesNotBuiltYet);
}

TEST_F(KindRegistryTest, EveryRegisteredKindRunsItsFirstStepsWithoutAnError) {
    PlayerManager& player = test::MakeFlashingPlayer();
    player.baseMaxHealth = player.currentHealth = 80;
    player.Initialize(false);
    auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<Character>();
    enemy->baseMaxHealth = enemy->currentHealth = 80;
    enemy->Initialize(false);

    for (const T type : CharacterBuffDebuff::KindRegistry().Registered()) {
        SCOPED_TRACE(std::string(buffDebuffTypeNames.MemberName(type)));
        for (Character* owner : {static_cast<Character*>(&player), enemy})
            owner->ApplyBuffDebuff(type, 1);
    }
    Relic::InitializeDictionary();
    for (const R type : RelicKinds::Registry().Registered()) {
        SCOPED_TRACE(std::string(relicTypeNames.MemberName(type)));
        player.GainRelic(type, -1);
    }
    for (const CurseType type : Curse::KindRegistry().Registered()) {
        SCOPED_TRACE(std::string(curseTypeNames.MemberName(type)));
        player.GainCurse(type, 1);
        EXPECT_NE(player.GetCurseFromType(type), nullptr);
    }
    RunFirstSteps();
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace mb
