/*
 * Fills a grid of card widgets one card per frame and handles the zoom, upgrade and removal steps
 * that start from a press on a place. A fill first picks the class table that maps card names to
 * places, stops any older fill, resets the grid through Open and then starts its routine. A press
 * leads to the removal question or to the zoom view, depending on cardRemoval. A confirmed removal
 * changes the shared run deck and runs the fill again, while an upgrade redraws one place and
 * animates the zoomed pair.
 */
#include "meta/DeckMenuManager.hpp"

#include <algorithm>
#include <stdexcept>

#include "cards/CardPicker.hpp"
#include "cards/Deck.hpp"
#include "combat/PlayerManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Format.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace mb {
namespace {
// These names link the StartRoutine and StopRoutine calls to the entries in Methods(), so both
// sides use the same constant.
constexpr const char* kFadeIn = "FadeInRoutine";
constexpr const char* kFadeOut = "FadeOutRoutine";
constexpr const char* kFillLibrary = "InitializeLibraryRoutine";

// The position in each of these three lists is the grid place: Brainstorm is place 0, Guard place
// 5 and Troll Blood place 64. Moving a name moves its card to another widget, and each list must
// keep within the number of widgets in cardPickerArray, or PlaceAt throws.
const std::vector<std::string> kWarriorPlaces = {"Brainstorm",     "Bulk Up",
                                                 "Convert",        "Diamond Body",
                                                 "Focus",          "Guard",
                                                 "Preparation",    "Tactics",
                                                 "Bound",          "Cleave",
                                                 "Double Strike",  "Effortless Blow",
                                                 "Lifebreak",      "Pillage",
                                                 "Revenge",        "Riposte",
                                                 "Shiv",           "Slash",
                                                 "Slug",           "Cautious",
                                                 "Overthinker",    "Pay With Blood",
                                                 "Recuperate",     "Recycle",
                                                 "Scrapper",       "Turtle Stance",
                                                 "Blood Pact",     "Desperate Defense",
                                                 "Ethereal Armor", "Exploit Weakness",
                                                 "Hell Blade",     "Hellscream",
                                                 "Living Armor",   "Rack",
                                                 "Remember",       "Retreat",
                                                 "Suit Up",        "Tower Shield",
                                                 "Batter",         "Boomerang",
                                                 "Channel Pain",   "Decimate",
                                                 "Enfeeble",       "Finisher",
                                                 "Salvage",        "Shield Bash",
                                                 "Thunderclap",    "Berserker Rage",
                                                 "Demonic Growth", "Last Dab",
                                                 "Pacifism",       "Pile-up",
                                                 "Quantum",        "Recklessness",
                                                 "Blood Ritual",   "Double Up",
                                                 "Safeguard",      "Unleash",
                                                 "Devour",         "Drain",
                                                 "Havoc",          "Heavy Strike",
                                                 "Filter",         "Hoarder",
                                                 "Troll Blood"};
const std::vector<std::string> kWarlockPlaces = {
    "Blight",        "Cripple",        "Delirium",        "Diabolic Vision", "Hinder",
    "Infest",        "Premeditate",    "Soul Conversion", "Unholy Vision",   "Hellfire",
    "Magic Missile", "Malice",         "Mind Rake",       "Nausea",          "Soul Spike",
    "Soul Steal",    "Wicked Strike",  "Chaos Orb",       "Contaminate",     "Dark Pact",
    "Essence Drain", "Mind Salvage",   "Rapid Decay",     "Shadow Shield",   "Spellbind",
    "Amplify",       "Calamity",       "Catalyst",        "Contagion",       "Dark Bargain",
    "Dark Inquiry",  "Dread",          "Last Resort",     "Mass Hysteria",   "Outbreak",
    "Shadow Blast",  "Siphon Life",    "Soulquake",       "Soulwell",        "Weaken",
    "Agonize",       "Cull the Weak",  "Dark Touch",      "Echoing Blast",   "Finger of Death",
    "Harvest",       "Mind Blast",     "Shadowfury",      "Soulblast",       "Tainted Touch",
    "Void Strike",   "Deadly Coating", "Demonic Vigor",   "Noxious Salvage", "Recharge",
    "Shadow Form",   "Wailing Death",  "Accelerate",      "Soul Feast",      "Wither",
    "Plague",        "Reave Soul",     "Vile Funnel",     "Aftershock",      "Restless"};
const std::vector<std::string> kPaladinPlaces = {"Balance",
                                                 "Invoke",
                                                 "Word of Glory",
                                                 "Beacon",
                                                 "Holy Prism",
                                                 "Inspiration",
                                                 "Concentrate",
                                                 "Heal",
                                                 "Renew",
                                                 "Commiserate",
                                                 "Delay",
                                                 "Embrace Pain",
                                                 "Self Flagellation",
                                                 "Holy Shock",
                                                 "Judge",
                                                 "Smite",
                                                 "Blade of Justice",
                                                 "Bright Flame",
                                                 "Light's Hammer",
                                                 "Zeal",
                                                 "Adjudicate",
                                                 "Sinful Gaze",
                                                 "Offering",
                                                 "Zealotry",
                                                 "Bestow Faith",
                                                 "Luminescence",
                                                 "Inner Sanctum",
                                                 "True Path",
                                                 "No Pain, No Gain",
                                                 "Remorse",
                                                 "Evangelize",
                                                 "Pledge",
                                                 "Ascension",
                                                 "Divine Purpose",
                                                 "Grace",
                                                 "Cleanse",
                                                 "Dawn of Hope",
                                                 "Martyr's Light",
                                                 "Endure",
                                                 "Fanaticism",
                                                 "Bouncing Light",
                                                 "Divine Storm",
                                                 "Final Spark",
                                                 "Angelic Edict",
                                                 "Verdict",
                                                 "Consecration",
                                                 "Divine Flurry",
                                                 "Reckoning",
                                                 "Avenging Blow",
                                                 "Confess",
                                                 "Devotion",
                                                 "Art of War",
                                                 "Retaliate",
                                                 "Inner Mirror",
                                                 "God's Will",
                                                 "Daybreak",
                                                 "Hand of God",
                                                 "Righteous Strike",
                                                 "Purge",
                                                 "Burn Sins",
                                                 "Bless",
                                                 "Glorify",
                                                 "Divine Intervention",
                                                 "Preservation",
                                                 "Revitalize"};

// Turns a list into a lookup from name to list position. emplace keeps the first entry of a
// repeated name, so names have to be unique for each place to be reachable.
DeckMenuManager::PlaceTable TableOf(const std::vector<std::string>& names) {
    DeckMenuManager::PlaceTable table;
    for (size_t i = 0; i < names.size(); ++i)
        table.emplace(names[i], static_cast<int>(i));
    return table;
}

// Without a player the gold counts as 0, which still covers a removal at price 0 when the yes
// button is set up. CardRemoveButtonPressed asks for a player again before it removes anything.
int Gold() {
    const PlayerManager* player = PlayerManager::instance.get();
    return player ? player->GetGoldAmount() : 0;
}

// An empty reference is skipped, so a screen that lacks one of the panels can run the same code.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Sets only the horizontal position and keeps the widget's own height on the screen. A null picker
// is ignored, which the upgrade tween depends on when a widget goes away while it runs.
void Place(CardPicker* picker, float x, float scale, float alpha) {
    if (!picker) return;
    engine::GameObject& object = picker->gameObject();
    if (auto* rt = object.GetComponent<engine::RectTransform>())
        rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    object.transform.localScale = {scale, scale, 1};
    if (engine::CanvasGroup* group = picker->canvasGroup.get()) group->alpha = alpha;
}
}  // namespace

const std::vector<std::string>& DeckMenuManager::PlaceNames(Card::Class characterClass) {
    switch (characterClass) {
        case Card::Class::WARLOCK:
            return kWarlockPlaces;
        case Card::Class::PALADIN:
            return kPaladinPlaces;
        // The warrior leaves the switch and shares the final return, so a value outside the three
        // classes gets the warrior list as well.
        case Card::Class::WARRIOR:
            break;
    }
    return kWarriorPlaces;
}

// Prices run 0, 200, 500, 1000 and then stay at 1000. Any cost other than 0 or 200 also leads to
// 1000.
int DeckMenuManager::NextRemovalCost(int cost) {
    if (cost == 0) return 200;
    if (cost == 200) return 500;
    return 1000;
}

// Each manager builds its own three tables, and cardIndexDictionary points at one of them inside
// this same object. A copied manager would therefore still point into the one it was copied from.
DeckMenuManager::DeckMenuManager()
    : warriorCardIndexDictionary(TableOf(kWarriorPlaces)),
      warlockCardIndexDictionary(TableOf(kWarlockPlaces)),
      paladinCardIndexDictionary(TableOf(kPaladinPlaces)) {}

void DeckMenuManager::Awake() {
    instance = engine::Ref<DeckMenuManager>(this);
}

// Each visit of a screen that holds the grid starts with a free removal.
void DeckMenuManager::Start() {
    cardRemoveCost = 0;
}

void DeckMenuManager::OnDestroy() {
    // A newer screen may already have put itself in instance by the time an older one is
    // destroyed, so the reference is cleared only if it still names this object.
    if (instance.get() == this) instance = {};
}

// The table is built once, on the first call, and starts from the entries of Component.
// CollectionRoutine is not in it because it takes an argument and is started through a direct
// call, which is why it needs the separate handle fill_.
const engine::MethodTable& DeckMenuManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("InitializeLibrary", &DeckMenuManager::InitializeLibrary)
            .Add("Open", &DeckMenuManager::Open)
            .Add("Close", &DeckMenuManager::Close)
            .Add("OnZoomCardPressed", &DeckMenuManager::OnZoomCardPressed)
            .Add("OnZoomCardClosePressed", &DeckMenuManager::OnZoomCardClosePressed)
            .Add("HideKeywordZoomPanel", &DeckMenuManager::HideKeywordZoomPanel)
            .Add("CardRemoveButtonPressed", &DeckMenuManager::CardRemoveButtonPressed)
            .Add("CardUpgraded", &DeckMenuManager::CardUpgraded)
            .Add("UpdateUgradePointsText", &DeckMenuManager::UpdateUgradePointsText)
            .Add("PlaySound", &DeckMenuManager::PlaySound)
            .Add(kFadeIn, &DeckMenuManager::FadeInRoutine)
            .Add(kFadeOut, &DeckMenuManager::FadeOutRoutine)
            .Add(kFillLibrary, &DeckMenuManager::InitializeLibraryRoutine);
    return table;
}

// An index outside the grid throws instead of being ignored. An index within it can still give
// null if that place's reference is empty.
CardPicker* DeckMenuManager::PlaceAt(int index) const {
    if (index < 0 || index >= static_cast<int>(cardPickerArray.size()))
        throw std::out_of_range("DeckMenuManager: no grid place " + std::to_string(index));
    return cardPickerArray[static_cast<size_t>(index)].get();
}

void DeckMenuManager::SetCounter(const std::string& text) {
    if (engine::Text* counter = cardCountText.get()) counter->text = text;
}

void DeckMenuManager::Open() {
    // The counts are sized from the table in use, so UseTableOf has to run before Open. Resetting
    // them to 0 here also keeps a second fill from adding to the copies counted by the first.
    cardCount.assign(cardIndexDictionary->size(), 0);
    filled_ = false;
    // Places are hidden first because a fill only turns on those it has a card for; a card from
    // the previous deck or class would otherwise stay visible.
    for (const engine::Ref<CardPicker>& place : cardPickerArray)
        if (place) place->gameObject().SetActive(false);
    gameObject().SetActive(true);
    StartRoutine(kFadeIn);
}

// Only starts the fade. The canvas group's object is switched off by the routine itself once the
// alpha has reached 0.
void DeckMenuManager::Close() {
    StartRoutine(kFadeOut);
}

engine::Routine DeckMenuManager::FadeInRoutine() {
    // Both fades write the same alpha, so each one stops the other before it begins. The new fade
    // goes on from the current alpha, so reopening halfway through a close does not jump.
    StopRoutine(kFadeOut);
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) co_return;
    group->gameObject().SetActive(true);
    while (group->alpha < 1) {
        // Alpha rises by 3 per second, a third of a second from 0 to 1. At 60 frames per second
        // that is 0.05 a frame, or about 20 frames; min stops it from passing 1.
        group->alpha = std::min(1.0f, group->alpha + 3 * engine::Time::deltaTime);
        co_await engine::NextFrame();
        // The screen can be destroyed while the routine waits, so the reference is tested again
        // before the loop touches the raw pointer.
        if (!canvasGroup) co_return;
    }
}

engine::Routine DeckMenuManager::FadeOutRoutine() {
    StopRoutine(kFadeIn);
    // The group is fetched anew on each pass, so the fade ends quietly if the group is destroyed
    // between frames.
    while (engine::CanvasGroup* group = canvasGroup.get()) {
        // The object is switched off one pass after alpha reaches 0, so the fully transparent
        // state lasts a frame first. At 5 per second a full fade out takes a fifth of a second.
        if (group->alpha <= 0) {
            group->gameObject().SetActive(false);
            co_return;
        }
        group->alpha = std::max(0.0f, group->alpha - 5 * engine::Time::deltaTime);
        co_await engine::NextFrame();
    }
}

// Another value than the three classes keeps the table in use.
void DeckMenuManager::UseTableOf(Card::Class characterClass) {
    switch (characterClass) {
        case Card::Class::WARRIOR:
            cardIndexDictionary = &warriorCardIndexDictionary;
            break;
        case Card::Class::WARLOCK:
            cardIndexDictionary = &warlockCardIndexDictionary;
            break;
        case Card::Class::PALADIN:
            cardIndexDictionary = &paladinCardIndexDictionary;
            break;
        default:
            // Returning here leaves both the table and placeNames_ untouched, so the two still
            // belong to the same class.
            return;
    }
    // Has to change together with cardIndexDictionary, since CollectionRoutine looks up each of
    // these names in that table with at, which throws for a name it lacks.
    placeNames_ = &PlaceNames(characterClass);
}

void DeckMenuManager::InitializeAll(Card::Class characterClass) {
    UseTableOf(characterClass);
    // The two kinds of fill write to the same widgets and counter, so both are stopped before a
    // new one starts: the run deck fill by its name, the collection fill by its handle.
    StopRoutine(kFillLibrary);
    fill_.Stop();
    Open();
    // The routine takes the list by value, so it walks its own copy even if placeNames_ is
    // switched to another class between frames.
    fill_ = StartRoutine(CollectionRoutine(*placeNames_));
}

// One place per frame, so that opening the collection never stalls a frame.
engine::Routine DeckMenuManager::CollectionRoutine(std::vector<std::string> names) {
    int unlocked = 0;
    int total = 0;
    SetCounter("0/0");
    for (const std::string& name : names) {
        ++total;
        const auto card = Deck::cardsDictionary.find(name);
        // A listed name with no catalogue card is an error in the data and throws instead of
        // leaving a gap in the grid. As a result the two counter numbers rise together: after the
        // third card the text reads 3/3.
        if (card == Deck::cardsDictionary.end())
            throw std::logic_error("DeckMenuManager: " + name + " is not in the card catalogue");
        CardPicker* place = PlaceAt(cardIndexDictionary->at(name));
        place->Initialize(card->second, 0, false, 0);
        place->gameObject().SetActive(true);
        ++unlocked;
        SetCounter(std::to_string(unlocked) + "/" + std::to_string(total));
        co_await engine::NextFrame();
    }
    // Reached only after the last card's frame has passed. A fill stopped earlier leaves the flag
    // at the false that Open set.
    filled_ = true;
}

void DeckMenuManager::InitializeLibrary() {
    const SaveLoadManager* saves = SaveLoadManager::instance.get();
    // Without a save manager the class falls back to value 0. A saved value that matches none of
    // the three classes keeps the table already in use.
    UseTableOf(static_cast<Card::Class>(saves ? saves->gameData.playerClass : 0));
    // The order matters here as in InitializeAll: choose the table, stop old fills, let Open reset
    // the counts, then start. CardRemoveButtonPressed also comes through here, so a removal in the
    // middle of a fill begins the count again.
    StopRoutine(kFillLibrary);
    fill_.Stop();
    Open();
    StartRoutine(kFillLibrary);
}

engine::Routine DeckMenuManager::InitializeLibraryRoutine() {
    co_await engine::NextFrame();
    int count = 0;
    // In removal mode the counter text is left alone throughout this routine.
    if (!cardRemoval) SetCounter("0");
    // The run deck can change under the fill (a removal rebuilds it), so each step reads it anew.
    for (size_t i = 0; i < Deck::baseLibrary.size(); ++i) {
        // Holds its own share of the card, so this step keeps a valid card whatever happens to the
        // deck's entry.
        const std::shared_ptr<Card> card = Deck::baseLibrary[i];
        ++count;
        const auto place = cardIndexDictionary->find(card->name);
        // Each card in the run deck must be listed for the class whose table is in use; a card
        // from another class's list stops the fill with an error.
        if (place == cardIndexDictionary->end())
            throw std::logic_error("DeckMenuManager: " + card->name + " has no place in the class's grid");
        // Copies of a card share one place, and each copy found initialises the widget again with
        // the higher number. Three Guards write 1, 2 and then 3 to place 5, while the total
        // counter goes up by three.
        int& copies = cardCount.at(static_cast<size_t>(place->second));
        ++copies;
        CardPicker* picker = PlaceAt(place->second);
        picker->Initialize(card, 0, false, copies);
        picker->gameObject().SetActive(true);
        if (!cardRemoval) SetCounter(std::to_string(count));
        co_await engine::NextFrame();
    }
    // An empty deck gets here after the single wait at the top, so it too counts as filled, with
    // no places shown.
    filled_ = true;
}

void DeckMenuManager::OnZoomCardPressed(int index) {
    const CardPicker* place = PlaceAt(index);
    // A widget that has not been given a card yet has nothing to zoom or remove, so the press is
    // ignored.
    if (!place || !place->card) return;
    if (cardRemoval) {
        // Remembers the choice until CardRemoveButtonPressed handles the answer. Nothing is paid
        // or removed at this point.
        cardToBeRemoved = place->card;
        if (engine::Text* text = cardRemoveText.get()) {
            const std::string& format = LanguageManager::instance->StaticString("cardRemovalText");
            // The first value is the card's title and the second the current price, each wrapped
            // in colour and bold tags, so the text in the language file must use them in that
            // order.
            text->text = engine::FormatComposite(
                format, {"<color=#FF6161><b>" + cardToBeRemoved->title + "</b></color>",
                         "<color=#FFC70E><b>" + std::to_string(cardRemoveCost) + "</b></color>"});
        }
        SetShown(cardRemovePanel, true);
        // Exactly enough gold is accepted: 200 gold covers a price of 200, 199 does not.
        if (engine::Button* yes = cardRemoveYesButton.get()) yes->interactable = Gold() >= cardRemoveCost;
        return;
    }

    // The zoom shows the catalogue's card of that name, not the object held by the place. The
    // upgrade state, the keywords and the button below are all read from that catalogue entry.
    const auto catalogue = Deck::cardsDictionary.find(place->card->name);
    if (catalogue == Deck::cardsDictionary.end())
        throw std::logic_error("DeckMenuManager: " + place->card->name + " is not in the card catalogue");
    const std::shared_ptr<Card>& card = catalogue->second;
    CardPicker* zoomed = zoomedCardPicker.get();
    if (zoomed) zoomed->Initialize(card, index, true, 0);
    if (upgradeButton) {
        // An earlier upgrade leaves the zoomed card at x -500, scale 1 and alpha 0, and the
        // preview in the middle. The tween is stopped first, as it would otherwise overwrite the
        // starting positions set here.
        upgradeTween.Kill();
        Place(zoomed, 0, 2, 1);
        CardPicker* preview = upgradePreviewCard.get();
        Place(preview, 500, 1.7f, 1);
        // The button's parent is hidden along with the preview for a card that is already
        // upgraded, since there is no further step to offer.
        engine::GameObject* holder = upgradeButton->gameObject().parent();
        if (holder) holder->SetActive(!card->isUpgraded);
        if (preview) {
            preview->gameObject().SetActive(!card->isUpgraded);
            if (!card->isUpgraded) preview->Initialize(card, index, false, 0);
        }
    }
    SetShown(zoomedCardPanel, true);

    std::string keywords = card->description;
    // The keyword panel finds its entries by searching text, so properties held as fields are
    // appended in bracket form. A card with a multicast of 2 gains the line [Multicast] 2, and one
    // with 0 gains none.
    if (card->deplete) keywords += "\n[Deplete]";
    if (card->fading) keywords += "\n[Fading]";
    if (card->multicast > 0) keywords += "\n[Multicast] " + std::to_string(card->multicast);
    ShowKeywordZoomPanel(keywords);

    if (engine::Button* button = upgradeButton.get())
        button->interactable =
            !card->isUpgraded && SaveLoadManager::Get().playerData.availableUpgradePoints > 0;
}

void DeckMenuManager::OnZoomCardClosePressed() {
    SetShown(zoomedCardPanel, false);
    HideKeywordZoomPanel();
}

void DeckMenuManager::ShowKeywordZoomPanel(const std::string& description) {
    // Rows from the previous card are removed first, even if the panel turns out to be missing, so
    // they never pile up from one zoom to the next.
    ResetBuffDebuffZoomPanel();
    engine::GameObject* panel = buffDebuffZoomPanel.get();
    if (!panel) return;
    // Beside the zoomed card, on its left.
    if (const CardPicker* zoomed = zoomedCardPicker.get()) {
        const auto* card = zoomed->gameObject().GetComponent<engine::RectTransform>();
        // Follows the zoomed card at 500 units to its left, so a card at x 0 puts the panel at
        // -500. The panel keeps its own vertical position.
        if (auto* rt = panel->GetComponent<engine::RectTransform>(); rt && card)
            rt->SetAnchoredPosition({card->anchoredPosition().x - 500, rt->anchoredPosition().y});
    }
    const LanguageManager* language = LanguageManager::instance.get();
    engine::Text* title = buffDebuffZoomTitle.get();
    engine::Text* body = buffDebuffZoomDescription.get();
    if (!language || !title || !body) return;
    // The row that holds the title serves as the template for the copies. If the title has no
    // parent, the title object itself is copied.
    engine::GameObject& row =
        title->gameObject().parent() ? *title->gameObject().parent() : title->gameObject();
    for (const std::string& keyword : LanguageManager::GetKeywords(description)) {
        if (engine::Image* image = buffDebuffZoomImage.get()) image->SetEnabled(false);
        // The template is filled in first and copied afterwards, so each copy keeps its own
        // keyword while the template is overwritten on the next pass. Each keyword found needs a
        // colour, a title and a description in LanguageManager.
        title->color = language->keywordColors.at(keyword);
        title->text = engine::FormatComposite(language->keywordTitles.at(keyword), {"X"});
        // The descriptions explain a keyword in general: the letters X and 2X are filled in where
        // a card would have numbers.
        body->text = language->GetTextFromString(
            engine::FormatComposite(language->keywordDescriptions.at(keyword), {"X", "2X"}));
        engine::GameObject* copy = engine::Instantiate(row, row.parent());
        // Switched on explicitly, so the copy shows even if the template row is hidden.
        copy->SetActive(true);
        // Only the copies are recorded, which lets ResetBuffDebuffZoomPanel destroy them and leave
        // the template for the next card.
        buffDebuffZoomItems.emplace_back(copy);
    }
    // The layout is applied once, after all rows exist. A description without keywords still shows
    // the panel, just with no rows added.
    if (engine::GameObject* group = buffDebuffZoomGroup.get())
        if (auto* layout = group->GetComponent<engine::GridLayout>()) layout->ApplyLayout();
    panel->SetActive(true);
}

// Hides the panel but keeps its rows; they are destroyed when ShowKeywordZoomPanel next runs.
void DeckMenuManager::HideKeywordZoomPanel() {
    SetShown(buffDebuffZoomPanel, false);
}

void DeckMenuManager::ResetBuffDebuffZoomPanel() {
    // A row may already have been destroyed elsewhere, so each reference is checked before
    // Destroy, and the list is emptied so that no stale entries remain.
    for (const engine::Ref<engine::GameObject>& item : buffDebuffZoomItems)
        if (engine::GameObject* object = item.get()) engine::Destroy(object);
    buffDebuffZoomItems.clear();
}

void DeckMenuManager::CardRemoveButtonPressed(bool isYes) {
    PlayerManager* player = PlayerManager::instance.get();
    // The gold is checked again at the moment of payment, since the button's state was set when
    // the question opened and the amount may have changed since.
    if (isYes && player && cardToBeRemoved && player->GetGoldAmount() >= cardRemoveCost) {
        // The current price is paid before it is raised. With 700 gold the first removal is free,
        // the second takes 200 and the third 500, leaving 0 against a next price of 1000.
        player->LoseGold(cardRemoveCost);
        cardRemoveCost = NextRemovalCost(cardRemoveCost);
        const auto removed =
            std::find_if(Deck::baseLibrary.begin(), Deck::baseLibrary.end(),
                         [&](const auto& card) { return card->name == cardToBeRemoved->name; });
        if (removed != Deck::baseLibrary.end()) Deck::baseLibrary.erase(removed);
        // Runs after the erase, so the new fill counts the smaller deck and hides the place if the
        // last copy is gone.
        InitializeLibrary();
    }
    // The question closes on either answer, also when the removal was not carried out.
    SetShown(cardRemovePanel, false);
}

void DeckMenuManager::CardUpgraded(int index) {
    CardPicker* place = PlaceAt(index);
    // The card is fetched from the catalogue again by name, so the grid place is redrawn with the
    // entry the catalogue holds now. The place keeps its own shopIndex.
    const auto catalogue = Deck::cardsDictionary.find(place->card->name);
    if (catalogue != Deck::cardsDictionary.end())
        place->Initialize(catalogue->second, place->shopIndex, false, 0);
    // A second upgrade during the half-second animation would leave two tweens moving the same
    // pair of cards, so the running one is stopped.
    upgradeTween.Kill();
    CardPicker* zoomed = zoomedCardPicker.get();
    if (zoomed && zoomed->rarityParticles) zoomed->rarityParticles->gameObject().SetActive(false);
    // The tween outlives this call, so it captures references instead of raw pointers; get gives
    // null for a destroyed widget and Place then does nothing.
    const engine::Ref<CardPicker> zoomedRef(zoomed);
    const engine::Ref<CardPicker> previewRef = upgradePreviewCard;
    // The zoomed card fades out to the left while the upgraded preview grows into its place.
    upgradeTween = engine::Tween::Value(*this, 0, 1, 0.5f, [zoomedRef, previewRef](float v) {
        // Halfway, at v 0.5, the zoomed card is at x -250 with scale 1.5 and alpha 0.5, and the
        // preview at x 250 with scale 1.85. At v 1 the preview has x 0 and scale 2, exactly what
        // the zoomed card started with.
        Place(zoomedRef.get(), -500 * v, 2 - v, 1 - v);
        Place(previewRef.get(), 500 - 500 * v, 1.7f + 0.3f * v, 1);
    });
}

// Nothing here watches the number of points, so this has to be called again after it changes for
// the text to stay right.
void DeckMenuManager::UpdateUgradePointsText() {
    engine::Text* text = upgradePointsText.get();
    const LanguageManager* language = LanguageManager::instance.get();
    if (!text || !language) return;
    // The language files keep no trailing spaces, so the gap before the number is added here.
    text->text = language->StaticString("upgradePoints") + " " +
                 std::to_string(SaveLoadManager::Get().playerData.availableUpgradePoints);
}

void DeckMenuManager::PlaySound(int option) {
    Sound::Current().PlayOption(option);
}

}  // namespace mb
