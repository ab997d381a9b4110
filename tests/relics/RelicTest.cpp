/*
 * Checks the relic registry, the pool of relics still to be found, the random draws from that pool
 * and the behaviour of a created relic, all against small fixture folders. SetUp builds the
 * templates and fills the pool from the "run" folder; tests then overwrite the pool, the class,
 * the act or the Loot stream to force one outcome. The registry and the pool are static members of
 * Relic, so TearDown has to clear them. Tests that need other content or a substituted relic kind
 * build the registry again themselves.
 */
#include "relics/Relic.hpp"

#include "Fixtures.hpp"
#include "FlashingPlayer.hpp"
#include "RecordingSound.hpp"
#include "Seams.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/RandomManager.hpp"
#include "core/RelicCatalogue.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/Paths.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "relics/LiveRelicCatalogue.hpp"
#include "relics/RelicKinds.hpp"

namespace mb {
namespace {

using Type = Relic::Type;
using Drop = Relic::DropType;

std::string FixtureRoot(const std::string& name) {
    return mb::test::FixturePath("relics/fixtures/" + name);
}

// A bare engine with the run record and the random streams, reading the relic fixtures.
class RelicTest : public ::testing::Test {
protected:
    // The order matters: the content folder is chosen before any template is read, the engine runs
    // before objects are created, and the pool is filled from the finished registry.
    void SetUp() override {
        previousContent = engine::Paths::ContentDir();
        UseContent("run");
        test::StartBareEngine();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        saves = managers->AddComponent<SaveLoadManager>();
        streams = managers->AddComponent<RandomManager>();
        Relic::InitializeDictionary();
        Relic::InitializeAvailableRelicLists();
    }
    // The path is put back before the last unload, so nothing read from a fixture folder stays
    // cached for the next test.
    void TearDown() override {
        test::ResetSeams();
        Relic::relicDictionary.clear();
        Relic::availableRelics.clear();
        test::StopBareEngine();
        engine::Paths::SetContentDir(previousContent);
        engine::Resources::UnloadAll();
    }
    static void UseContent(const std::string& name) {
        engine::Paths::SetContentDir(FixtureRoot(name));
        // Fixture folders reuse file names such as BANDAID.json, so resources cached from the
        // former folder must not answer for the new one.
        engine::Resources::UnloadAll();
    }
    // A Loot stream whose first whole-number draw in [0, 100) is `roll`.
    void LootStreamRolling(int roll) {
        // Tries seeds in turn until the first draw of a probe matches. The stored state comes from
        // a new generator with that seed, because the probe has already used up the draw that the
        // test wants. The upper bound of Range is exclusive, so a roll of 100 or a negative one is
        // never found.
        for (int seed = 0; seed < 100000; ++seed) {
            engine::RandomGenerator probe(seed);
            if (probe.Range(0, 100) == roll) {
                streams->randomStateList[static_cast<int>(RandomManager::RandomType::Loot)] =
                    engine::RandomGenerator(seed).GetState();
                return;
            }
        }
        // A fatal failure returns from this helper only; the calling test runs on with its Loot
        // stream unchanged.
        FAIL() << "no seed rolls " << roll;
    }
    void SetClass(int playerClass) { saves->gameData.playerClass = playerClass; }

    std::string previousContent;
    // Both pointers are borrowed from the components of the Managers object and set anew by each
    // SetUp; the fixture does not delete them.
    SaveLoadManager* saves = nullptr;
    RandomManager* streams = nullptr;
};

TEST_F(RelicTest, RegistryAndPoolFollowTheFolderLoadOrder) {
    // Byte order of the file paths, not the order of the type numbers.
    const std::vector<Type> loadOrder = {Type::BANDAID,  Type::BROKENWAND, Type::BUCKLER,  Type::CAPACITOR,
                                         Type::COGWHEEL, Type::COUPON,     Type::GASOLINE, Type::GLASSSHIELD,
                                         Type::KAMA,     Type::MIRROR,     Type::MOSS,     Type::NAZAR,
                                         Type::SEASTAR,  Type::SPRING};
    std::vector<Type> registry;
    for (const auto& [type, relic] : Relic::relicDictionary) {
        registry.push_back(type);
        EXPECT_EQ(relic->type, type);
        EXPECT_TRUE(relic->gameObject().isTemplate());
    }
    // Draws pick by position in the pool, so the load order decides which relic a given seed
    // yields. That is why the order is compared and not just the set of types.
    EXPECT_EQ(registry, loadOrder);
    EXPECT_EQ(Relic::availableRelics, loadOrder);

    // The pool resets to the whole registry after draws and gains.
    Relic::RelicGained(Type::KAMA);
    Relic::RelicGained(Type::BANDAID);
    // KAMA has gone from the middle of the pool and BANDAID from its front, so the reset must
    // restore positions as well as members.
    Relic::InitializeAvailableRelicLists();
    EXPECT_EQ(Relic::availableRelics, loadOrder);
}

TEST_F(RelicTest, TemplateCarriesTheFileValues) {
    const Relic& kama = Relic::GetTemplate(Type::KAMA);
    EXPECT_EQ(kama.X, 3);
    EXPECT_EQ(kama.dropType, Drop::UNCOMMON);
    const Relic& cogwheel = Relic::GetTemplate(Type::COGWHEEL);
    EXPECT_EQ(cogwheel.dropType, Drop::EVENT);
    EXPECT_TRUE(cogwheel.warrior);
    EXPECT_FALSE(cogwheel.warlock);
    ASSERT_TRUE(cogwheel.sprite);
    EXPECT_EQ(cogwheel.sprite->color, engine::Color::Hex(0xA0B0C0));
    ASSERT_TRUE(cogwheel.xText);
    // PRAYERBEADS is a valid type without a template in this folder; the lookup throws instead of
    // handing back a default relic.
    EXPECT_THROW(Relic::GetTemplate(Type::PRAYERBEADS), engine::ContentError);
}

TEST_F(RelicTest, TwoTemplatesOfOneTypeAreAContentError) {
    UseContent("duplicate");
    try {
        Relic::InitializeDictionary();
        // FAIL records the failure and returns, so reaching it cannot be mistaken for the
        // ContentError caught below.
        FAIL() << "a second BANDAID was accepted";
    } catch (const engine::ContentError& e) {
        // Just the name of the offending template is required, so the rest of the message may be
        // reworded freely.
        EXPECT_NE(std::string(e.what()).find("SECONDBANDAID"), std::string::npos) << e.what();
    }
}

TEST_F(RelicTest, BrokenTemplateNamesFileAndField) {
    UseContent("broken");
    try {
        Relic::InitializeDictionary();
        FAIL() << "an unknown drop type was accepted";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        // File and field are looked for separately, which leaves their order and the words around
        // them open.
        EXPECT_NE(message.find("BANDAID.json"), std::string::npos) << message;
        EXPECT_NE(message.find("dropType"), std::string::npos) << message;
    }
}

TEST_F(RelicTest, RarityRollByAct) {
    struct Case {
        int act;
        int roll;
        Type expected;  // one relic per rarity is left: BANDAID common, CAPACITOR uncommon, MIRROR rare
    };
    // The rows stand on both sides of each threshold. Act 0 gives common for 0 to 59, uncommon for
    // 60 to 84 and rare from 85. Act 1 changes at 25 and 70, act 2 at 10 and 40. Act 3 answers 59
    // and 85 as act 0 does, so the odds do not simply keep shifting towards rare as the act rises.
    const Case cases[] = {
        {0, 0, Type::BANDAID},    {0, 59, Type::BANDAID}, {0, 60, Type::CAPACITOR}, {0, 84, Type::CAPACITOR},
        {0, 85, Type::MIRROR},    {0, 99, Type::MIRROR},  {1, 24, Type::BANDAID},   {1, 25, Type::CAPACITOR},
        {1, 69, Type::CAPACITOR}, {1, 70, Type::MIRROR},  {2, 9, Type::BANDAID},    {2, 10, Type::CAPACITOR},
        {2, 39, Type::CAPACITOR}, {2, 40, Type::MIRROR},  {3, 59, Type::BANDAID},   {3, 85, Type::MIRROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("act " + std::to_string(c.act) + " roll " + std::to_string(c.roll));
        saves->gameData.currentAct = c.act;
        // Each draw takes its relic out, so the pool is refilled for every row. With a single
        // candidate per rarity, the type that comes back reveals which rarity was rolled.
        Relic::availableRelics = {Type::BANDAID, Type::CAPACITOR, Type::MIRROR};
        LootStreamRolling(c.roll);
        EXPECT_EQ(Relic::GetRandomRelic(false, false), c.expected);
    }
}

TEST_F(RelicTest, ClassFilterKeepsPoolOrder) {
    struct Case {
        int playerClass;
        std::vector<Type> expected;
    };
    // Eight types are open to all three classes. The warrior adds BUCKLER, COGWHEEL and
    // GLASSSHIELD, the warlock BROKENWAND and MOSS, the paladin SPRING, which accounts for all 14
    // fixture relics. COGWHEEL is listed although it is an event relic: this filter goes by class
    // and leaves the drop type to the draw.
    const Case cases[] = {
        {Stored(PlayerClass::WARRIOR),
         {Type::BANDAID, Type::BUCKLER, Type::CAPACITOR, Type::COGWHEEL, Type::COUPON, Type::GASOLINE,
          Type::GLASSSHIELD, Type::KAMA, Type::MIRROR, Type::NAZAR, Type::SEASTAR}},
        {Stored(PlayerClass::WARLOCK),
         {Type::BANDAID, Type::BROKENWAND, Type::CAPACITOR, Type::COUPON, Type::GASOLINE, Type::KAMA,
          Type::MIRROR, Type::MOSS, Type::NAZAR, Type::SEASTAR}},
        {Stored(PlayerClass::PALADIN),
         {Type::BANDAID, Type::CAPACITOR, Type::COUPON, Type::GASOLINE, Type::KAMA, Type::MIRROR, Type::NAZAR,
          Type::SEASTAR, Type::SPRING}},
    };
    for (const Case& c : cases) {
        SetClass(c.playerClass);
        EXPECT_EQ(Relic::GetClassRelics(), c.expected) << "class " << c.playerClass;
    }
}

TEST_F(RelicTest, DrawOfOneRarityWithFallbacks) {
    struct Case {
        const char* what;
        int playerClass;
        Drop rarity;
        // A shop passes over COUPON only in the rarity that was asked for. Asked for common, it
        // takes CAPACITOR instead; asked for uncommon with only COUPON left, it falls back to
        // common and does hand out COUPON.
        bool inShop;
        std::vector<Type> pool;
        Type expected;
    };
    // In the rows that compare two fallbacks, the less preferred relic comes first in the pool.
    // For common with {MIRROR, CAPACITOR} the answer is CAPACITOR, so the fallback order decides
    // and not the pool order.
    const Case cases[] = {
        {"common falls to uncommon first",
         Stored(PlayerClass::WARRIOR),
         Drop::COMMON,
         false,
         {Type::MIRROR, Type::CAPACITOR},
         Type::CAPACITOR},
        {"common falls to rare last",
         Stored(PlayerClass::WARRIOR),
         Drop::COMMON,
         false,
         {Type::MIRROR},
         Type::MIRROR},
        {"uncommon falls to common before rare",
         Stored(PlayerClass::WARRIOR),
         Drop::UNCOMMON,
         false,
         {Type::MIRROR, Type::BANDAID},
         Type::BANDAID},
        {"rare falls to uncommon before common",
         Stored(PlayerClass::WARRIOR),
         Drop::RARE,
         false,
         {Type::BANDAID, Type::CAPACITOR},
         Type::CAPACITOR},
        {"boss has no fallback",
         Stored(PlayerClass::WARRIOR),
         Drop::BOSS,
         false,
         {Type::BANDAID, Type::CAPACITOR, Type::MIRROR},
         Type::NONE},
        {"boss of the class",
         Stored(PlayerClass::WARLOCK),
         Drop::BOSS,
         false,
         {Type::BROKENWAND},
         Type::BROKENWAND},
        {"event relics are never drawn",
         Stored(PlayerClass::WARRIOR),
         Drop::COMMON,
         false,
         {Type::COGWHEEL},
         Type::NONE},
        {"empty pool", Stored(PlayerClass::WARRIOR), Drop::RARE, false, {}, Type::NONE},
        {"warlock skips a warrior relic",
         Stored(PlayerClass::WARLOCK),
         Drop::COMMON,
         false,
         {Type::BUCKLER, Type::CAPACITOR},
         Type::CAPACITOR},
        {"warrior takes its own relic",
         Stored(PlayerClass::WARRIOR),
         Drop::COMMON,
         false,
         {Type::BUCKLER, Type::CAPACITOR},
         Type::BUCKLER},
        {"outside a shop COUPON is a common relic",
         Stored(PlayerClass::WARRIOR),
         Drop::COMMON,
         false,
         {Type::COUPON, Type::CAPACITOR},
         Type::COUPON},
        {"a shop skips COUPON in its own rarity",
         Stored(PlayerClass::WARRIOR),
         Drop::COMMON,
         true,
         {Type::COUPON, Type::CAPACITOR},
         Type::CAPACITOR},
        {"a shop may fall back to COUPON",
         Stored(PlayerClass::WARRIOR),
         Drop::UNCOMMON,
         true,
         {Type::COUPON},
         Type::COUPON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClass(c.playerClass);
        Relic::availableRelics = c.pool;
        // This overload starts from a given rarity, whereas the one taking two bools first rolls
        // the rarity by act.
        EXPECT_EQ(Relic::GetRandomRelic(c.rarity, c.inShop), c.expected);
        std::vector<Type> left = c.pool;
        // A draw of NONE must leave the pool untouched. The check also keeps erase from being
        // given end(), which find returns for a type that is not in the list and which erase does
        // not accept.
        if (c.expected != Type::NONE) left.erase(std::find(left.begin(), left.end(), c.expected));
        EXPECT_EQ(Relic::availableRelics, left);
    }
}

TEST_F(RelicTest, DrawPicksByLootStreamInPoolOrder) {
    SetClass(Stored(PlayerClass::WARRIOR));
    const auto loot = static_cast<int>(RandomManager::RandomType::Loot);
    for (int seed = 0; seed < 6; ++seed) {
        Relic::availableRelics = {Type::BANDAID, Type::MOSS, Type::BUCKLER, Type::COUPON};
        streams->randomStateList[loot] = engine::RandomGenerator(seed).GetState();
        // A second generator with the same seed predicts the draw, whose result is an index into
        // the filtered list. An index of 1 means BUCKLER, although MOSS has that place in the
        // pool. Equal states afterwards show that nothing else was drawn; an extra draw would
        // shift every later Loot result.
        engine::RandomGenerator mirror(seed);
        // MOSS is the warlock's: the warrior's common list is BANDAID, BUCKLER, COUPON.
        const Type expected = std::vector{Type::BANDAID, Type::BUCKLER, Type::COUPON}[mirror.Range(0, 3)];
        EXPECT_EQ(Relic::GetRandomRelic(Drop::COMMON, false), expected);
        EXPECT_EQ(streams->randomStateList[loot], mirror.GetState()) << "one draw from the Loot stream";
    }
}

TEST_F(RelicTest, DrawnRelicLeavesPoolUntilReturned) {
    SetClass(Stored(PlayerClass::WARRIOR));
    Relic::availableRelics = {Type::BANDAID, Type::CAPACITOR};
    const Type first = Relic::GetRandomRelic(Drop::COMMON, false);
    EXPECT_EQ(first, Type::BANDAID);
    EXPECT_EQ(Relic::GetRandomRelic(Drop::COMMON, false), Type::CAPACITOR);
    // BANDAID went first, then common fell back to CAPACITOR, so the pool is now empty and the
    // answer is NONE.
    EXPECT_EQ(Relic::GetRandomRelic(Drop::COMMON, false), Type::NONE);
    Relic::RelicReturned(first);
    // A return does not look for duplicates, so two returns leave two entries. A gain removes one
    // entry at a time, and gaining MIRROR, which is not in the pool, changes nothing.
    Relic::RelicReturned(first);
    EXPECT_EQ(Relic::availableRelics, (std::vector{Type::BANDAID, Type::BANDAID}));
    Relic::RelicGained(Type::BANDAID);
    EXPECT_EQ(Relic::availableRelics, (std::vector{Type::BANDAID}));
    Relic::RelicGained(Type::MIRROR);
    EXPECT_EQ(Relic::availableRelics, (std::vector{Type::BANDAID}));
}

TEST_F(RelicTest, CursedChestRollTakesNazarOutEvenWhenAnotherIsDrawn) {
    SetClass(Stored(PlayerClass::WARRIOR));
    Relic::availableRelics = {Type::NAZAR, Type::BANDAID};
    LootStreamRolling(0);  // common: BANDAID
    EXPECT_EQ(Relic::GetRandomRelic(true, false), Type::BANDAID);
    EXPECT_TRUE(Relic::availableRelics.empty());

    // The same pool and the same roll with the first argument false: that flag alone accounts for
    // NAZAR staying in the pool this time.
    Relic::availableRelics = {Type::NAZAR, Type::BANDAID};
    LootStreamRolling(0);
    EXPECT_EQ(Relic::GetRandomRelic(false, false), Type::BANDAID);
    EXPECT_EQ(Relic::availableRelics, (std::vector{Type::NAZAR}));
}

TEST_F(RelicTest, EventIsNotADrawableRarity) {
    // NONE already stands for an empty result, so a rarity that cannot be drawn at all is reported
    // by an exception.
    EXPECT_THROW(Relic::GetRandomRelic(Drop::EVENT, false), std::invalid_argument);
}

TEST_F(RelicTest, StartingCounterForFreshAndRestoredRelics) {
    struct Case {
        Type type;
        int templateX;
        // -1 marks a newly gained relic; 0 and above are values restored from a saved run.
        int givenX;
        int expected;
    };
    // For a fresh relic, six of these types take a start value of their own: NAZAR has 0 in its
    // template and begins at 2. KAMA and BANDAID show the default, which is the template's own X.
    const Case cases[] = {
        {Type::NAZAR, 0, -1, 2},
        {Type::PINATA, 0, -1, 2},
        {Type::RABBITFOOT, 0, -1, 1},
        {Type::SEASTAR, 0, -1, 1},
        {Type::TIMECAPSULE, 0, -1, 1},
        {Type::CURSEDCHEST, 0, -1, 1},
        {Type::KAMA, 3, -1, 3},
        {Type::BANDAID, 0, -1, 0},
        // Restored: the saved value, but a saved 0 (used up) keeps the template's value.
        {Type::NAZAR, 0, 1, 1},
        {Type::NAZAR, 0, 0, 0},
        {Type::SEASTAR, 0, 0, 0},
        {Type::KAMA, 3, 7, 7},
        {Type::KAMA, 3, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Relic::StartingCounter(c.type, c.templateX, c.givenX), c.expected)
            << relicTypeNames.MemberName(c.type) << " given " << c.givenX;
}

// Records the counter it sees when the gain initialises it.
class CounterProbe final : public Relic {
    ENGINE_COMPONENT(CounterProbe)
public:
    void Initialize() override { seenAtInitialize = X; }
    // No expected counter equals -100, so an Initialize that never ran shows up as a mismatch.
    int seenAtInitialize = -100;
};

TEST_F(RelicTest, CreatedRelicIsACopyUnderTheBarWithItsCounterBeforeInitialize) {
    RelicKinds::Registry().SetProbe(Type::NAZAR, [] { return std::make_unique<CounterProbe>(); });
    // Kinds register before the templates are built: start again with none built.
    test::StartBareEngine();
    Relic::InitializeDictionary();
    // The NAZAR template already holds the probe, and copies are made from the template.
    // Withdrawing the substitute now means that a failed assertion further down, which leaves the
    // test early, cannot keep it registered for later tests.
    RelicKinds::Registry().SetProbe(Type::NAZAR, nullptr);

    engine::GameObject* bar = engine::GameObject::Create("RelicBar");
    const engine::Ref<Relic> fresh = Relic::CreateRelic(Type::NAZAR, bar, -1);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->gameObject().isTemplate());
    EXPECT_EQ(fresh->gameObject().parent(), bar);
    EXPECT_EQ(fresh->X, 2);
    auto* probe = dynamic_cast<CounterProbe*>(fresh.get());
    ASSERT_NE(probe, nullptr);
    // A fresh NAZAR starts at 2. If the counter were set after Initialize, the probe would have
    // seen the value copied from the template.
    EXPECT_EQ(probe->seenAtInitialize, 2);
    // The copy's own picture and label, not the template's.
    EXPECT_NE(fresh->sprite.get(), Relic::GetTemplate(Type::NAZAR).sprite.get());
    // A sprite reference still aimed at the template would make a blink recolour the template's
    // picture instead of this copy's.
    EXPECT_EQ(&fresh->sprite->gameObject(), &fresh->gameObject());

    // KAMA's template holds 3, so a saved 0 gives 3 and a saved 5 stays 5. The template still
    // reads 3 afterwards, because a copy's counter is its own.
    EXPECT_EQ(Relic::CreateRelic(Type::KAMA, bar, 0)->X, 3);
    EXPECT_EQ(Relic::CreateRelic(Type::KAMA, bar, 5)->X, 5);
    EXPECT_EQ(Relic::GetTemplate(Type::KAMA).X, 3);
}

TEST_F(RelicTest, CounterTextHidesZeroAndMinusOne) {
    const engine::Ref<Relic> relic = Relic::CreateRelic(Type::KAMA, nullptr, -1);
    // Only 0 and -1 are blank. The -2 row guards against hiding everything below one.
    const std::pair<int, std::string> cases[] = {{5, "5"}, {0, ""}, {-1, ""}, {-2, "-2"}, {12, "12"}};
    for (const auto& [x, shown] : cases) {
        relic->X = x;
        // X is a plain field, so writing it cannot change the label; the text follows when a frame
        // runs.
        engine::Runtime::Get().Frame(1.0f / 60);
        EXPECT_EQ(relic->xText->text, shown) << "X " << x;
    }
}

TEST_F(RelicTest, BlinkSwingsBetweenLightAndDarkGreyUntilEnded) {
    const engine::Ref<Relic> relic = Relic::CreateRelic(Type::CAPACITOR, nullptr, -1);
    engine::Runtime::Get().Frame(1.0f / 60);
    relic->StartBlink();
    // The swing is timed from the moment the blink starts, not from the start of the engine.
    EXPECT_FLOAT_EQ(relic->relativeTime, engine::Time::time);
    // Each extreme starts at the opposite end of the colour range, so the first frame already
    // replaces both.
    float lightest = 0, darkest = 1;
    // 180 frames of 1/60 s make three seconds, in which the colour has to reach both ends of its
    // swing. The tolerance of 0.02 below allows for frames that land just beside a peak.
    for (int frame = 0; frame < 180; ++frame) {
        engine::Runtime::Get().Frame(1.0f / 60);
        const engine::Color c = relic->sprite->color;
        // Red serves as the measure of brightness, with green checked to equal it.
        EXPECT_FLOAT_EQ(c.r, c.g);
        lightest = std::max(lightest, c.r);
        darkest = std::min(darkest, c.r);
    }
    EXPECT_NEAR(lightest, 0.9f, 0.02f);
    EXPECT_NEAR(darkest, 0.3f, 0.02f);
    relic->EndBlink();
    // The colour is read one frame after the blink ends and must be plain white, not the grey of
    // the last blinking frame.
    engine::Runtime::Get().Frame(1.0f / 60);
    EXPECT_FALSE(relic->isBlinking);
    EXPECT_EQ(relic->sprite->color, engine::Color::White());
}

TEST_F(RelicTest, ProcFlashesOnThePlayerAndPressOpensItsZoomPanel) {
    const engine::Ref<Relic> relic = Relic::CreateRelic(Type::MIRROR, nullptr, -1);
    auto sound = std::make_shared<test::RecordingSound>();
    // The recorder has to be installed before Proc runs, or the sound would go unrecorded.
    Sound::Install(sound);
    PlayerManager& player = test::MakeFlashingPlayer();

    // Proc and OnPointerDown are reached by name through a string, which the compiler cannot
    // check, so the returned bool is tested too.
    EXPECT_TRUE(relic->Call("Proc"));
    EXPECT_EQ(sound->played, std::vector<std::string>{"PlayProcSound"});
    const engine::GameObject* flash = test::FindFlash(relic->gameObject());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetComponent<engine::Image>()->sprite, relic->sprite->sprite);
    EXPECT_TRUE(relic->gameObject().SendMessage("OnPointerDown"));
    // The pointers are compared, not the types, because the template has the same type as this
    // relic.
    EXPECT_EQ(player.hoveredRelic.get(), relic.get());
}

TEST_F(RelicTest, TheInstalledCatalogueBuildsTheRegistryAndTheTemplatesAreLocalised) {
    // SetUp has already filled the registry, so it is emptied first; the 14 entries counted below
    // must then come from the installed catalogue.
    Relic::relicDictionary.clear();
    RelicCatalogue::Install(std::make_shared<LiveRelicCatalogue>());
    RelicCatalogue::Current().Initialize();
    EXPECT_EQ(Relic::relicDictionary.size(), 14u);

    const auto targets = RelicCatalogue::Current().LocalisableRelics();
    ASSERT_EQ(targets.size(), 14u);
    // BANDAID is also the first type in load order.
    EXPECT_EQ(targets[0].key, "BANDAID");
    // Each target pairs a key with a function that writes into the template. A relic created after
    // the writes carries the new text, as the KAMA copy below shows.
    for (const NamedTextTarget& target : targets)
        target.write(target.key + " name", target.key + " text");
    EXPECT_EQ(Relic::GetTemplate(Type::KAMA).name, "KAMA name");
    EXPECT_EQ(Relic::CreateRelic(Type::KAMA, nullptr, -1)->description, "KAMA text");
}

}  // namespace
}  // namespace mb
