/*
 * Checks that status templates are read from content files, built once and cached, and that a bad
 * or absent file is reported usefully. The first suite leans on its fixture's content and player
 * or enemy set-up, asking for templates by type and comparing their fields with known values. One
 * of its tests points the content path elsewhere and then clears the cache, since a cached
 * template would otherwise be handed out again. The second suite starts a bare engine itself,
 * loads the game's real content and stops the engine at the end.
 */
#include "StatusFixture.hpp"

#include "Fixtures.hpp"
#include "core/LanguageManager.hpp"
#include "engine/Resources.hpp"
#include "statuses/LiveStatusCatalogue.hpp"
#include "statuses/Power.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;

class StatusTemplatesTest : public StatusFixture {};

TEST_F(StatusTemplatesTest, ATemplateCarriesTheFlagsAndIconOfItsFile) {
    const engine::GameObject* tmpl = StatusTemplates::Get(T::FEEBLE);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->isTemplate());
    const CharacterBuffDebuff* status = tmpl->GetComponent<CharacterBuffDebuff>();
    EXPECT_EQ(status->type, T::FEEBLE);
    EXPECT_TRUE(status->isDebuff);
    EXPECT_TRUE(status->canBeRandomed);
    EXPECT_FALSE(status->ignoreProcEffect);
    EXPECT_TRUE(status->showEffectOnProc);
    ASSERT_NE(status->image, nullptr);
    EXPECT_EQ(status->image->color, engine::Color::Hex(0xE0524A));
    EXPECT_EQ(tmpl->Find("Icon/Glyph")->GetComponent<engine::Text>()->text, "Fe");
    // Comparing pointers, not contents, shows that a second request returns the cached object.
    EXPECT_EQ(StatusTemplates::Get(T::FEEBLE), tmpl);  // built once
}

TEST_F(StatusTemplatesTest, PowerReadsItsCounterColours) {
    const auto* power =
        dynamic_cast<const Power*>(StatusTemplates::Get(T::POWER)->GetComponent<CharacterBuffDebuff>());
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->positiveColor, engine::Color::Hex(0x40C060));
    EXPECT_EQ(power->negativeColor, engine::Color::Hex(0xE04040));
}

TEST_F(StatusTemplatesTest, BrokenFilesNameTheFileAndField) {
    struct Case {
        T type;
        const char* field;
    };
    // Each message must hold two things: the file name, made from the type's name plus ".json",
    // and the field at fault. For JINX that is the key as spelled in the file, and for OVERLOAD a
    // dotted path into a nested object.
    for (const Case c :
         {Case{T::FRAGILE, "type"}, Case{T::JINX, "icnColor"}, Case{T::OVERLOAD, "icon.color"}}) {
        SCOPED_TRACE(c.field);
        try {
            StatusTemplates::Get(c.type);
            // ADD_FAILURE does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(std::string(buffDebuffTypeNames.MemberName(c.type)) + ".json"),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
    // CAUTION shows how the two lookups differ: Get answers null, while Require turns the same
    // absence into a ContentError.
    EXPECT_EQ(StatusTemplates::Get(T::CAUTION), nullptr);
    EXPECT_THROW(StatusTemplates::Require(T::CAUTION), engine::ContentError);
}

TEST_F(StatusTemplatesTest, LocalisedTextsWrittenIntoATemplateReachItsCopies) {
    engine::Paths::SetContentDir(mb::test::FixturePath("combat/fixtures"));
    StatusTemplates::Clear();
    const std::vector<StatusTextTarget> targets = LiveStatusCatalogue().LocalisableStatuses();
    auto feeble = std::find_if(targets.begin(), targets.end(), [](auto& t) { return t.key == "FEEBLE"; });
    ASSERT_NE(feeble, targets.end());
    EXPECT_TRUE(feeble->isDebuff);
    // The text goes into the shared template, so it must be written before the status is applied:
    // the enemy's status takes its name and description from there. The {0} is expected back
    // unfilled.
    feeble->write("Feeble", "Deals a quarter less damage for {0} turns.");
    enemy->ApplyBuffDebuff(T::FEEBLE, 1);
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::FEEBLE)->name, "Feeble");
    EXPECT_EQ(enemy->GetBuffDebuffFromType(T::FEEBLE)->description,
              "Deals a quarter less damage for {0} turns.");
}

}  // namespace
}  // namespace mb::test

namespace mb::test {
namespace {

TEST(StatusContent, EveryTypeHasATemplateThatLoads) {
    StartBareEngine();
    engine::Resources::UnloadAll();
    engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
    StatusTemplates::Clear();
    const std::vector<const engine::GameObject*> templates = StatusTemplates::LoadAll();
    // The count is held against the list of type names, and the loop then checks that each
    // template is named after the type it carries.
    EXPECT_EQ(templates.size(), buffDebuffTypeNames.size());
    for (const engine::GameObject* tmpl : templates) {
        const CharacterBuffDebuff* status = tmpl->GetComponent<CharacterBuffDebuff>();
        EXPECT_EQ(tmpl->name, buffDebuffTypeNames.MemberName(status->type));
    }
    EXPECT_NE(dynamic_cast<const Power*>(
                  StatusTemplates::Get(BuffDebuffType::POWER)->GetComponent<CharacterBuffDebuff>()),
              nullptr);
    StatusTemplates::Clear();
    StopBareEngine();
}

}  // namespace
}  // namespace mb::test
