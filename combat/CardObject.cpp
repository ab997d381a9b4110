/*
 * Drives a card on the fight board from its creation to its destruction. ChangeState does the
 * one-time work of entering a state, while Update advances the matching motion each frame through
 * StepMotion. A press raises a card from the hand, StepSelected follows the mouse until release,
 * and PlayCard then hands the card to the board's effect resolution. Costs, refusals, effect
 * values and name-specific reactions are delegated to CardRules, which works on the card's two
 * records: `card`, the one given to the piles, and `copyOfCard`, the one shown and altered. The
 * ways out share the flag isBeingDestroyed, so that a card leaves once.
 */
#include "combat/CardObject.hpp"

#include <algorithm>

#include "cards/CardEmblem.hpp"
#include "cards/Deck.hpp"
#include "cards/SpriteManager.hpp"
#include "combat/BoardManager.hpp"
#include "combat/CardNames.hpp"
#include "combat/CardRules.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/CrashLogManager.hpp"
#include "core/GlobalLock.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/ObserverManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Random.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/media/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "relics/Curse.hpp"
#include "relics/TurnRelics.hpp"
#include "statuses/CharacterBuffDebuff.hpp"

namespace mb {
namespace {
using Event = ObserverManager::EventType;

PlayerManager* Player() {
    return PlayerManager::instance.get();
}

BoardManager* Board() {
    return BoardManager::instance.get();
}

// Without a GameManager it is nobody's turn, so the answer is false.
bool IsPlayerTurn() {
    const GameManager* game = GameManager::instance.get();
    return game != nullptr && game->currentState == GameState::PLAYERTURN;
}

void Post(Event event, const engine::Value& data = {}) {
    ObserverManager::GetInstance().PostMessage(ObserverManager::Key(event), data);
}

// "Approach at rate k": the fraction min(1, dt * k) of the remaining way.
float Step(float dt, float rate) {
    // The cap stops a long frame from overshooting: at rate 5 a frame of 0.016 s covers 0.08 of
    // the remaining way, while one of 0.3 s would give 1.5 and is cut to 1, landing exactly on the
    // goal.
    return std::min(1.0f, dt * rate);
}

engine::Vec3 LocalPoint(const engine::Value& target) {
    // Routines started by name carry their target as "x,y,z" text.
    engine::Vec3 p;
    // Parts that cannot be read keep the values Vec3 starts with: "1,2" fills x and y and leaves z
    // alone. A value that is not a string leaves the whole point at its default.
    if (target.IsString()) std::sscanf(target.AsString().c_str(), "%f,%f,%f", &p.x, &p.y, &p.z);
    return p;
}
}  // namespace

const engine::MethodTable& CardObject::Methods() const {
    // Built on the first call and then shared by the cards. It starts from the base class's table
    // so that inherited names still resolve, and a method that is started or messaged by name has
    // to be listed here under exactly that text.
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("ShuffleToDiscard", &CardObject::ShuffleToDiscard)
            .Add("ShuffleToLibrary", &CardObject::ShuffleToLibrary)
            .Add("Discard", &CardObject::Discard)
            .Add("Deplete", &CardObject::Deplete)
            .Add("DiscardPassive", &CardObject::DiscardPassive)
            .Add("OnPointerDown", &CardObject::PressedOn)
            .Add("PressedOn", &CardObject::PressedOn)
            .Add("DelayedUpdateCardEffectParameter", &CardObject::DelayedUpdateCardEffectParameter)
            .Add("DelayedUpdateCardEffectParameterCoroutine",
                 &CardObject::DelayedUpdateCardEffectParameterCoroutine)
            .Add("OnHPDamageTaken", &CardObject::OnHPDamageTaken)
            .Add("OnMulticast", &CardObject::OnMulticast)
            .Add("OnAttackCardUsed", &CardObject::OnAttackCardUsed)
            .Add("OnDebuffInflicted", &CardObject::OnDebuffInflicted)
            .Add("OnDemonicUpdated", &CardObject::OnDemonicUpdated)
            .Add("OnArmorGained", &CardObject::OnArmorGained)
            .Add("OnAuraGained", &CardObject::OnAuraGained)
            .Add("OnOverhealed", &CardObject::OnOverhealed)
            .Add("OnHpDamageGiven", &CardObject::OnHpDamageGiven)
            .Add("OnEnemyDeath", &CardObject::OnEnemyDeath);
    return table;
}

// Sets up a card from a catalogue or deck record. It takes its own copy of the record, shows the
// parts that depend on type and artwork, and leaves the costs, keywords and values to the overload
// below.
void CardObject::Initialize(const std::shared_ptr<Card>& source, int customEnergyCost, bool customDeplete,
                            bool customFading, int multicastAmount, bool isMulticast) {
    isPlayed = false;
    isBeingDepleted = false;
    isBeingDestroyed = false;
    card = source->ShallowClone();
    // Effect records of its own: the name rules write values into them, which must never reach
    // the catalogue card or the other copies of it.
    for (std::shared_ptr<CardEffect>& effect : card->effects)
        effect = effect->Clone();
    ShowType();
    // Comes after ShowType, which chose the emblem from whatever sprite the image held before.
    // This call loads the real artwork and settles the emblem again.
    ShowArtwork();
    // An armed spring makes every card created until the next card play cost 1.
    if (const auto* spring = dynamic_cast<const Spring*>(PlayerManager::HeldRelic(RelicType::SPRING));
        spring && spring->isProcced)
        customEnergyCost = 1;
    // The spring's 1 travels as an ordinary custom cost, so it replaces whatever the caller
    // passed, including the -1 that stands for no custom cost.
    Initialize(customEnergyCost, customDeplete, customFading, multicastAmount, isMulticast);
}

// Needs `card` to be set already and rebuilds `copyOfCard` from it. The order matters: keywords
// come before the description that lists them, the custom cost comes after the setup cost it
// overrides, and the effects are ready before the values and the text are worked out.
void CardObject::Initialize(int customEnergyCost, bool customDeplete, bool customFading, int multicastAmount,
                            bool isMulticast) {
    // The tilt is a look only, so it comes from the platform generator, not a fight stream.
    initialRotation = {0, 0, static_cast<float>(engine::Random::Range(-90, 90))};
    copyOfCard = card->ShallowClone();
    const PlayerManager* player = Player();
    // CHAOS makes a card deplete unless it is a passive, whereas customDeplete applies to passives
    // too. The keyword is set on the working copy alone, so the record that goes back to a pile
    // keeps its own.
    if (customDeplete ||
        (player && player->GetBuffDebuffFromType(BuffDebuffType::CHAOS) && card->type != Card::Type::PASSIVE))
        copyOfCard->deplete = true;
    if (customFading) copyOfCard->fading = true;
    card->isMulticast = copyOfCard->isMulticast = isMulticast;
    // For an ordinary card multicastAmount is ignored and the card's own count stands.
    if (isMulticast) card->multicast = copyOfCard->multicast = multicastAmount;
    BuildDescription(false);
    CardRules::ApplySetupCost(*this);
    // -1 means that no cost was asked for, while 0 is a real cost. ApplyLateCost runs further down
    // and can still act on the result.
    if (customEnergyCost != -1) SetEnergyCost(customEnergyCost);
    isAOE = false;
    // The shallow clone still points at the effect records of `card`. They are replaced by
    // separate ones, so that writing a shown value into the copy cannot overwrite the expression
    // in `card`.
    copyOfCard->effects.clear();
    for (const std::shared_ptr<CardEffect>& effect : card->effects) {
        auto own = effect->Clone();
        own->value = std::to_string(effect->GetValue());
        // One AOE effect among several is enough to mark the whole card, which makes the enemies
        // glow while it is raised.
        isAOE = isAOE || own->targetType == CardEffect::TargetType::AOE;
        copyOfCard->effects.push_back(std::move(own));
    }
    CardRules::ApplyLateCost(*this);
    CardRules::Register(*this);
    UpdateCardVisual();
    UpdateCardEffectParameter();
    // Needed even after the line above, which rewrites the text only when a value differs from the
    // one just stored.
    UpdateCardDescription();
}

void CardObject::InitializeDuplicate(const CardObject& played) {
    // Makes UpdateCardEffectParameter return at once, so moving the mouse over another character
    // does not change the values of a duplicate.
    isDuplicate = true;
    card = played.card->ShallowClone();
    card->effects.clear();
    copyOfCard = played.copyOfCard->ShallowClone();
    copyOfCard->effects.clear();
    for (size_t i = 0; i < played.copyOfCard->effects.size(); ++i) {
        auto own = played.copyOfCard->effects[i]->Clone();
        // The deck card's expression, not the shown value: the play adds power, feeble and the
        // target's share again, which the shown value already holds.
        const CardEffect& expression =
            i < played.card->effects.size() ? *played.card->effects[i] : *played.copyOfCard->effects[i];
        own->value = std::to_string(expression.GetValue());
        // The two records get separate effect objects, as in Initialize, so that changing one
        // leaves the other alone.
        card->effects.push_back(own);
        copyOfCard->effects.push_back(own->Clone());
    }
    copyOfCard->energyCost = 0;
    copyOfCard->multicast = 0;
    copyOfCard->isMulticast = false;
    isAOE = played.isAOE;
    initialRotation = played.initialRotation;
    ShowType();
    UpdateCardDescription();
}

void CardObject::ShowType() {
    // The position in this array is compared with the numeric value of Card::Type, so the order
    // must follow the enum: attack, ability, passive, handicap.
    const engine::Ref<engine::Image>* backgrounds[] = {&attackBg, &abilityBg, &passiveBg, &handicapBg};
    for (size_t i = 0; i < 4; ++i)
        if (engine::Image* bg = backgrounds[i]->get())
            bg->gameObject().SetActive(static_cast<int>(i) == static_cast<int>(card->type));
    const bool handicap = card->type == Card::Type::HANDICAP;
    if (rarityImage) rarityImage->gameObject().SetActive(!handicap);
    const MasterManager* master = MasterManager::instance.get();
    const auto rarity = static_cast<size_t>(card->rarity);
    // A rarity beyond the end of the colour list leaves the colours as they are instead of reading
    // past it.
    if (!handicap && master && rarity < master->rarityColors.size()) {
        if (rarityImage) rarityImage->color = master->rarityColors[rarity];
        if (rarityParticles) rarityParticles->color = master->rarityColors[rarity];
    }
    ShowShine(false);
    if (emblemImage) CardEmblem::Show(*emblemImage, *card, !cardImage || !cardImage->sprite);
}

void CardObject::ShowArtwork() {
    if (!cardImage) return;
    const engine::SpritePtr art = SpriteManager::Get().GetCardArtwork(card->name);
    cardImage->sprite = art;
    cardImage->gameObject().SetActive(art != nullptr);
    if (emblemImage) CardEmblem::Show(*emblemImage, *card, art == nullptr);
}

// Called on every frame of a raised, playable card, so it touches the object only when the
// visibility really changes.
void CardObject::ShowShine(bool shown) {
    if (rarityParticles && rarityParticles->gameObject().activeSelf() != shown)
        rarityParticles->gameObject().SetActive(shown);
}

// Starts from the text of `card` each time, so calling it again after a keyword change does not
// repeat lines. For a card that fades and depletes, false gives [Fading] then [Deplete], and true
// gives the reverse. Havoc gets no deplete line even when it depletes.
void CardObject::BuildDescription(bool depleteFirst) {
    std::string text = card->description;
    const bool depleteLine = copyOfCard->deplete && copyOfCard->name != "Havoc";
    if (depleteFirst && depleteLine) text += "\n[Deplete].";
    if (copyOfCard->fading) text += "\n[Fading].";
    if (!depleteFirst && depleteLine) text += "\n[Deplete].";
    if (copyOfCard->multicast > 0) text += "\n[Multicast] " + std::to_string(copyOfCard->multicast);
    copyOfCard->description = text;
}

// Enters a state and does its one-time work. `currentState` keeps the old state until the last
// line, because both the clean-up of a raised card and the choice of speed for INHAND depend on
// where the card comes from.
void CardObject::ChangeState(State newState) {
    BoardManager* board = Board();
    if (currentState == State::SELECTED) {
        ShowShine(false);
        // Released only if the board still points at this card, so a selection that has passed to
        // another card is not cleared.
        if (board && board->selectedCard.get() == this) board->selectedCard = nullptr;
    }
    if (canvasGroup) {
        // Outside the hand the card neither reacts to the pointer nor blocks it, so a raised card
        // does not cover the enemies under the mouse.
        canvasGroup->interactable = newState == State::INHAND;
        canvasGroup->blocksRaycasts = newState == State::INHAND;
    }
    switch (newState) {
        case State::INDECK:
            transform().SetRotation(engine::Quaternion::Euler(initialRotation));
            if (board && board->libraryTransform)
                transform().SetPosition(board->libraryTransform->transform.position());
            break;
        case State::INHAND:
            // A card that comes back to the hand no longer counts as played, so a later discard
            // sets off no multicast.
            isPlayed = false;
            SetAlpha(1);
            if (board) board->PlaySound(8);
            if (board) board->HideCardDescription();
            if (currentState == State::SELECTED) animationSpeed = 10;
            if (currentState == State::INDECK) animationSpeed = 5;
            break;
        case State::SELECTED:
            if (isAOE && board)
                for (const engine::Ref<Enemy>& enemy : board->enemyList)
                    if (enemy) enemy->isGlowing = true;
            if (board) board->PlaySound(8);
            ShowShine(card->type != Card::Type::HANDICAP && !card->isMulticast);
            transform().localScale = {2, 2, 1};
            transform().localRotation = engine::Quaternion::Identity();
            // The card jumps to a local height of 305, and StepSelected then eases it on towards
            // 685.
            transform().localPosition = {transform().localPosition.x, 305, 0};
            targetSelectedPos.y = 685;
            targetSelectedPos.z = 0;
            if (board) board->UpdateSelectedCard(this);
            // Draws the card over its siblings. The INHAND branch of StepMotion puts its place in
            // the order back once it returns.
            gameObject().SetAsLastSibling();
            break;
        case State::INDISCARDPILE:
            if (board) board->PlaySound(8);
            if (board) board->HideCardDescription();
            Post(Event::ONCARDDISCARD);
            // The pile receives `card`, not the working copy, so costs and values changed on the
            // copy stay behind with this object.
            Deck::DiscardCard(card);
            animationSpeed = 5;
            break;
        default:
            break;
    }
    currentState = newState;
}

void CardObject::SendToHand() {
    BoardManager* board = Board();
    // A hand size equal to HAND_LIMIT still lets the card in; one more discards it. The early
    // return also skips the debuffs and the phantom roll below.
    if (board && board->GetCurrentHandSize() > BoardManager::HAND_LIMIT) {
        Discard();
        return;
    }
    PlayerManager* player = Player();
    if (player && card->name == cardnames::kDeadWeight)
        player->ApplyBuffDebuff(BuffDebuffType::DEADWEIGHT, 1);
    if (player && card->name == cardnames::kPebbles) player->ApplyBuffDebuff(BuffDebuffType::PEBBLES, 1);
    if (Curse* phantom = player ? player->GetCurseFromType(CurseType::PHANTOM) : nullptr) {
        // Rolled whenever the curse is held, even for a card that already fades, so the card's
        // keywords do not shift the Combat random stream. With X at 3, rolls of 0, 1 and 2 hit.
        const int r = BoardManager::Range(0, 10, RandomManager::RandomType::Combat);
        if (r < phantom->X) {
            phantom->Proc();
            if (!copyOfCard->fading) {
                // Written to both records, so unlike a fading given at creation this one goes with
                // the card to the pile.
                card->fading = copyOfCard->fading = true;
                BuildDescription(true);
                UpdateCardDescription();
            }
        }
    }
    ChangeState(State::INHAND);
}

void CardObject::PressedOn() {
    const GameManager* game = GameManager::instance.get();
    BoardManager* board = Board();
    if (game == nullptr || game->currentState != GameState::PLAYERTURN || game->turnEnded) return;
    // One card can be raised at a time; further presses are ignored until the selection is
    // released.
    if (board == nullptr || board->selectedCard) return;
    // The tutorial's steps that teach inspecting take no card, and the one that teaches the
    // handicap card takes only that.
    const int tutorial = SaveLoadManager::instance ? SaveLoadManager::instance->tutorialState : 0;
    if (tutorial == 4 || tutorial == 5 || (tutorial == 6 && card->name != "Slug")) return;
    if (currentState != State::INHAND) return;
    ChangeState(State::SELECTED);
}

// Hands the card to the board for resolving against the target. A null target is accepted here and
// merely leaves the name out of the log line.
void CardObject::PlayCard(Character* targetCharacter) {
    std::string line = card->name + ": ";
    if (targetCharacter) line += targetCharacter->creatureName + "_" + std::to_string(targetCharacter->id);
    CrashLogManager::Log(line);
    isPlayed = true;
    // Comes before ResolveEffects so that a state set during that call, for instance by a discard,
    // is not overwritten afterwards.
    ChangeState(State::INQUEUEPLAYED);
    if (BoardManager* board = Board())
        board->ResolveEffects({}, targetCharacter, this, false, nullptr, "", false, true);
}

// Takes the card out of the hand and sends it to the discard pile, or fades it out if it is a
// multicast copy. Played and unplayed cards both come this way; MultiCastLogic tells them apart by
// isPlayed.
void CardObject::Discard() {
    BoardManager* board = Board();
    if (isBeingDestroyed || board == nullptr) return;
    board->HideCardDescription();
    board->RemoveCardFromHand(this);
    // A multicast copy is temporary: it never reaches the deck's pile and posts no discard event.
    // An ordinary card goes to INDISCARDPILE, where StepMotion shrinks it and finally destroys it.
    if (card->isMulticast) {
        ChangeState(State::WAITING);
        StartRoutine(PassiveFadeOut(), "PassiveFadeOut");
    } else {
        ChangeState(State::INDISCARDPILE);
    }
    isBeingDestroyed = true;
    MultiCastLogic();
}

void CardObject::Deplete() {
    if (isBeingDestroyed) return;
    ChangeState(State::WAITING);
    BoardManager* board = Board();
    if (board) {
        // Names without an entry in the card dictionary are left off the list, but the count on
        // the next line includes them, so the two can differ.
        if (Deck::cardsDictionary.contains(card->name)) board->depletedCards.push_back(card->name);
        board->depleteCount += 1;
    }
    // Posted before the card is taken from the hand, so listeners that react at once run ahead of
    // the removal.
    Post(Event::ONCARDDEPLETED);
    if (board) board->RemoveCardFromHand(this);
    isBeingDestroyed = true;
    StartRoutine(DepleteFadeOut(), "DepleteFadeOut");
    MultiCastLogic();
}

// Removes the card with a fade but without a pile, an event or a multicast, and leaves
// `currentState` as it was.
void CardObject::DiscardPassive() {
    if (isBeingDestroyed) return;
    if (BoardManager* board = Board()) board->RemoveCardFromHand(this);
    StartRoutine(PassiveFadeOut(), "PassiveFadeOut");
    isBeingDestroyed = true;
}

void CardObject::Drop() {
    if (isBeingDestroyed) return;
    isBeingDestroyed = true;
    if (BoardManager* board = Board()) board->RemoveCardFromHand(this);
    ChangeState(State::WAITING);
    StartRoutine(DepleteFadeOut(), "DepleteFadeOut");
}

void CardObject::MultiCastLogic() {
    // Cards that were not played, such as those discarded from the hand, stop here, and so do
    // handicaps and passives.
    if (!isPlayed || card->type == Card::Type::HANDICAP || card->type == Card::Type::PASSIVE) return;
    PlayerManager* player = Player();
    if (player && card->name != "Accelerate")
        if (CharacterBuffDebuff* accelerate = player->GetBuffDebuffFromType(BuffDebuffType::ACCELERATE)) {
            player->RemoveBuffDebuff(accelerate);
            card->multicast += 2;
        }
    // Each copy carries one less than the card it came from: a count of 3 asks for a copy with 2,
    // and a count of 1 asks for a last copy with 0, which draws no more by itself.
    if (card->multicast > 0 && IsPlayerTurn())
        if (BoardManager* board = Board()) board->DrawMulticast(card->name, card->multicast - 1);
    if (card->isMulticast) Post(Event::ONMULTICAST);
}

// Asks CardRules for a reason to refuse, where an empty text means playable. A raised card calls
// this every frame, so the message follows the situation as it changes.
bool CardObject::CanBePlayed() {
    std::string argument;
    const std::string reason = CardRules::Refusal(*this, true, argument);
    if (reason.empty()) return true;
    std::string text = reason;
    if (const LanguageManager* language = LanguageManager::instance.get()) try {
            text = language->StaticString(reason);
        } catch (const std::out_of_range&) {
            // A language without the reason still says something.
        }
    // Filled in after the translation, so each language can place the argument where its grammar
    // wants it. One placeholder is replaced: with the argument "3", the first {0} becomes 3.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    ShowCardDescription(text, engine::Color(1, 0, 0, 1));
    return false;
}

int CardObject::GetEffectValue(int index, Character* target) const {
    return CardRules::EffectValue(*this, index, target);
}

bool CardObject::CheckCastCost() const {
    return CardRules::CheckCastCost(*this);
}

void CardObject::UpdateCardEffectParameter() {
    if (isDuplicate) return;
    bool changed = false;
    for (size_t i = 0; i < copyOfCard->effects.size(); ++i) {
        CardEffect& effect = *copyOfCard->effects[i];
        // The hovered character matters only to effects aimed at a picked target; the others are
        // worked out without one.
        Character* target =
            effect.targetType == CardEffect::TargetType::PICKEDTARGET ? hoveredCharacter.get() : nullptr;
        const std::string value = std::to_string(GetEffectValue(static_cast<int>(i), target));
        if (effect.value != value) {
            effect.value = value;
            changed = true;
        }
    }
    if (card->name == cardnames::kFinalSpark && !copyOfCard->effects.empty()) {
        const PlayerManager* player = Player();
        const CharacterBuffDebuff* sacrifice =
            player ? player->GetBuffDebuffFromType(BuffDebuffType::SACRIFICE) : nullptr;
        // Whole fives count: a sacrifice of 14 gives 2 repeats, while 4 or no sacrifice gives 0.
        copyOfCard->effects[0]->repeatAmount = sacrifice ? sacrifice->X / 5 : 0;
        changed = true;
    }
    if (changed) UpdateCardDescription();
}

void CardObject::DelayedUpdateCardEffectParameter() {
    // Started by name, so it depends on the matching entry in Methods.
    StartRoutine("DelayedUpdateCardEffectParameterCoroutine");
}

engine::Routine CardObject::DelayedUpdateCardEffectParameterCoroutine() {
    // A frame later the change that called it has settled.
    co_await engine::NextFrame();
    UpdateCardEffectParameter();
}

void CardObject::UpdateCardDescription() {
    if (!descriptionText) return;
    const std::string text = CardRules::Describe(*this);
    if (descriptionText->text != text) descriptionText->text = text;
}

void CardObject::UpdateCardVisual() {
    const bool multicastCopy = card->isMulticast;
    // The multicast look wins over fading, and fading shows only in the hand: a raised fading card
    // is fully opaque again.
    const float a = multicastCopy ? 0.85f : copyOfCard->fading && currentState == State::INHAND ? 0.5f : 1.0f;
    // Each frame keeps its own type colour; only the fading shows through its alpha.
    for (engine::Image* bg : {attackBg.get(), abilityBg.get(), passiveBg.get()})
        if (bg) bg->color.a = a;
    if (!multicastCopy) {
        if (cardImage) cardImage->color.a = a;
        if (emblemImage) CardEmblem::SetAlpha(*emblemImage, a);
    }
    if (energyText) {
        std::string shown;
        engine::Color color = energyText->color;
        // A multicast copy shows a fixed 1 in its own colour because it is paid with a soul shard,
        // whatever energy cost it holds.
        if (multicastCopy) {
            shown = "1";
            color = CardRules::COST_MULTICAST;
        } else if (card->unPlayable) {
            shown = "-";
        } else {
            shown = std::to_string(copyOfCard->energyCost);
            color = CardRules::CostColor(copyOfCard->energyCost, card->energyCost);
        }
        // Runs every frame, so the text object is written only when the number or the colour has
        // changed.
        if (energyText->text != shown || energyText->color != color) {
            energyText->text = shown;
            energyText->color = color;
        }
    }
    if (nameText) {
        const std::string title = copyOfCard->title + (copyOfCard->isUpgraded ? "+" : "");
        if (nameText->text != title) nameText->text = title;
    }
}

// Translates and colours the text through the language manager, and falls back to the text as
// given if that throws. Without a colour the panel's normal one is used.
void CardObject::ShowCardDescription(const std::string& str, std::optional<engine::Color> color) {
    BoardManager* board = Board();
    if (board == nullptr) return;
    std::string text = str;
    if (const LanguageManager* language = LanguageManager::instance.get()) try {
            text = language->GetTextFromString(str);
        } catch (const std::exception&) {
            // Shown as written.
        }
    board->ShowCardDescription(text, color.value_or(CardRules::PANEL_TEXT));
}

void CardObject::SetEnergyCost(int cost) {
    // Changes the working copy alone. The cost in `card` stays as the reference against which
    // UpdateCardVisual picks the colour.
    copyOfCard->energyCost = cost;
    PlayEnergyAnimation();
}

void CardObject::RevertEnergyCostToOriginal() {
    SetEnergyCost(CardRules::OwnCost(*this));
}

void CardObject::PlayEnergyAnimation() {
    if (animator) animator->SetTrigger("EnergyUpdated");
}

void CardObject::StartShineEffect() {
    if (!card->isMulticast) ShowShine(true);
}

void CardObject::OnHPDamageTaken() {
    // Counts one per event, whatever the size of the damage.
    CardRules::OnCostEvent(*this, 1);
}

void CardObject::OnMulticast() {
    CardRules::OnMulticast(*this);
}

void CardObject::OnAttackCardUsed() {
    CardRules::OnCostEvent(*this, 1);
}

void CardObject::OnDebuffInflicted() {
    CardRules::OnCostEvent(*this, 1);
}

void CardObject::OnDemonicUpdated() {
    CardRules::OnDemonicUpdated(*this);
}

void CardObject::OnArmorGained(int amount) {
    // The amount itself counts here: gaining 7 armor passes 7, where gaining aura passes 1.
    CardRules::OnCostEvent(*this, amount);
}

void CardObject::OnAuraGained() {
    CardRules::OnCostEvent(*this, 1);
}

void CardObject::OnOverhealed() {
    CardRules::OnOverhealed(*this);
}

void CardObject::OnHpDamageGiven(int damage) {
    CardRules::OnHpDamageGiven(*this, damage);
}

void CardObject::OnEnemyDeath(Enemy* enemy) {
    CardRules::OnEnemyDeath(*this, enemy);
}

void CardObject::Update() {
    if (MasterManager::instance && MasterManager::instance->isUnloading) return;
    BoardManager* board = Board();
    // Values are worked out again when the hovered character changes, not on every frame, and
    // before the motion step, so a release in the same frame acts on the current target.
    if (board && board->hoveredCharacter.get() != hoveredCharacter.get()) {
        hoveredCharacter = board->hoveredCharacter;
        UpdateCardEffectParameter();
    }
    StepMotion(engine::Time::deltaTime);
    UpdateCardVisual();
}

void CardObject::StepMotion(float dt) {
    engine::Transform& t = transform();
    switch (currentState) {
        case State::INHAND: {
            BoardManager* board = Board();
            if (board == nullptr) return;
            // A negative index means that the board does not list the card in the hand, so its
            // drawing order is left alone.
            if (const int index = board->GetCardIndex(this);
                index >= 0 && gameObject().GetSiblingIndex() != index)
                gameObject().SetSiblingIndex(index);
            if (engine::GameObject* slot = board->GetCardPlaceholderTransform(this)) {
                const float k = Step(dt, static_cast<float>(animationSpeed));
                t.SetPosition(engine::mathf::Lerp(t.position(), slot->transform.position(), k));
                t.SetRotation(engine::Quaternion::Lerp(t.rotation(), slot->transform.rotation(), k));
            }
            t.localScale = engine::mathf::Lerp(t.localScale, engine::Vec3::One(),
                                               Step(dt, static_cast<float>(animationSpeed)));
            break;
        }
        case State::SELECTED:
            StepSelected(dt);
            break;
        case State::INDISCARDPILE:
            ApproachPileAndShrink(dt, true);
            break;
        case State::INQUEUEPLAYED:
            // A depleting card fades where it is, at 2 per second and so in half a second. Others
            // shrink towards the pile but are not destroyed on arrival, because the board still
            // holds them for resolving; Discard or Deplete ends them.
            if (copyOfCard->deplete)
                SetAlpha(Alpha() - 2 * dt);
            else
                ApproachPileAndShrink(dt, false);
            break;
        default:
            break;
    }
}

// Follows the mouse for a raised card. A refused card and one at or below the hand line go back to
// the hand on release; above the line a release tries to play it. Letting go of either mouse
// button counts.
void CardObject::StepSelected(float dt) {
    engine::Transform& t = transform();
    BoardManager* board = Board();
    const bool released = engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1);
    if (!CanBePlayed()) {
        t.localPosition = engine::mathf::Lerp(t.localPosition, targetSelectedPos, Step(dt, 10));
        if (released) ChangeState(State::INHAND);
        return;
    }
    const float handLine = BoardManager::HAND_LINE * static_cast<float>(engine::Screen::height());
    if (engine::Input::mousePosition().y <= handLine) {
        ShowShine(card->type != Card::Type::HANDICAP && !card->isMulticast);
        if (board) board->HideCardDescription();
        t.localPosition = engine::mathf::Lerp(t.localPosition, targetSelectedPos, Step(dt, 6));
        t.localScale = engine::mathf::Lerp(t.localScale, engine::Vec3{2, 2, 1}, Step(dt, 4));
        if (released) ChangeState(State::INHAND);
        return;
    }
    ShowCardDescription(descriptionText ? descriptionText->text : copyOfCard->description);
    ShowShine(false);
    // Above the line the card shrinks into the play point beside the player's figure.
    const PlayerManager* player = Player();
    const float canvasScale = player && player->canvas ? player->canvas->transform.localScale.x : 1.0f;
    // The x offset is scaled with the canvas because the position is in world units: a scale of
    // 1.5 turns 170 into 255.
    const engine::Vec3 playPoint{170 * canvasScale, static_cast<float>(engine::Screen::height() / 2), 0};
    t.SetPosition(engine::mathf::Lerp(t.position(), playPoint, Step(dt, 6)));
    t.localScale = engine::mathf::Lerp(t.localScale, engine::Vec3::One(), Step(dt, 6));
    if (!released) return;
    // A card aimed at an enemy needs a hovered character, while other usages take the player. With
    // no target, or a cost that cannot be paid, the card returns to the hand.
    Character* target = copyOfCard->usage == Card::Usage::TARGETENEMY
                            ? (board ? board->hoveredCharacter.get() : nullptr)
                            : static_cast<Character*>(PlayerManager::instance.get());
    if (target && CheckCastCost())
        PlayCard(target);
    else
        ChangeState(State::INHAND);
}

void CardObject::ApproachPileAndShrink(float dt, bool destroyOnArrival) {
    engine::Transform& t = transform();
    const float k = Step(dt, static_cast<float>(animationSpeed));
    if (BoardManager* board = Board(); board && board->discardTransform)
        t.SetPosition(engine::mathf::Lerp(t.position(), board->discardTransform->transform.position(), k));
    t.localRotation =
        engine::Quaternion::Lerp(t.localRotation, engine::Quaternion::Euler(initialRotation), k);
    t.localScale = engine::mathf::Lerp(t.localScale, engine::Vec3{}, k);
    // Each step covers a fraction of what is left, so the scale does not reach zero by itself and
    // a threshold has to end it. From scale 1 at speed 5 and frames of 0.016 s, this takes about
    // 36 frames.
    if (destroyOnArrival && t.localScale.x < 0.05f) engine::Destroy(&gameObject());
}

float CardObject::Alpha() const {
    return canvasGroup ? canvasGroup->alpha : 1.0f;
}

void CardObject::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = std::max(0.0f, alpha);
}

bool CardObject::FadeStep() {
    // Without a group Alpha reports 1 and SetAlpha does nothing, so the second test is what keeps
    // the fade loops from running forever.
    if (Alpha() <= 0 || !canvasGroup) return false;
    SetAlpha(Alpha() - 2 * engine::Time::deltaTime);
    return Alpha() > 0;
}

bool CardObject::ShowStep(const engine::Vec3& goal) {
    engine::Transform& t = transform();
    // Height alone decides the arrival: within 10 units of the goal's y the flight ends, whatever
    // the distance in x.
    if (std::abs(t.localPosition.y - goal.y) <= 10) return false;
    const float dt = engine::Time::deltaTime;
    t.localScale = engine::mathf::Lerp(t.localScale, {1.35f, 1.35f, 1.35f}, Step(dt, 6));
    t.localPosition = engine::mathf::Lerp(t.localPosition, goal, Step(dt, 3));
    return true;
}

engine::Routine CardObject::DepleteFadeOut() {
    // Puts the destruction at least a frame after the call, even for a card with no group to fade,
    // so the method that started the routine can finish its work on the object.
    co_await engine::NextFrame();
    while (FadeStep())
        co_await engine::NextFrame();
    if (BoardManager* board = Board()) board->HideCardDescription();
    engine::Destroy(&gameObject());
}

engine::Routine CardObject::PassiveFadeOut() {
    // Lives in the coroutine's frame, so it is held across the waits until the routine ends.
    // DepleteFadeOut runs the same fade without it.
    GlobalLock lock;
    co_await engine::NextFrame();
    while (FadeStep())
        co_await engine::NextFrame();
    if (BoardManager* board = Board()) board->HideCardDescription();
    engine::Destroy(&gameObject());
}

engine::Routine CardObject::ShuffleToDiscard(engine::Value target) {
    GlobalLock lock;
    const engine::Vec3 goal = LocalPoint(target);
    while (ShowStep(goal))
        co_await engine::NextFrame();
    co_await engine::Seconds(0.5f);
    // The lock is still held here, so the discard itself happens under it.
    Discard();
}

engine::Routine CardObject::ShuffleToLibrary(engine::Value target) {
    {
        GlobalLock lock;
        const engine::Vec3 goal = LocalPoint(target);
        while (ShowStep(goal))
            co_await engine::NextFrame();
        co_await engine::Seconds(0.5f);
        Deck::library.push_back(card);
    }
    for (;;) {
        // Fetched again on each pass, since the board may have gone during the wait. In that case
        // the loop ends and the object is destroyed where it is.
        BoardManager* board = Board();
        if (board == nullptr || !board->libraryTransform) break;
        engine::Transform& t = transform();
        const engine::Vec3 goal = board->libraryTransform->transform.position();
        if ((t.position() - goal).Length() <= 10) break;
        const float k = Step(engine::Time::deltaTime, 5);
        t.SetPosition(engine::mathf::Lerp(t.position(), goal, k));
        t.localRotation =
            engine::Quaternion::Lerp(t.localRotation, engine::Quaternion::Euler(initialRotation), k);
        t.localScale = engine::mathf::Lerp(t.localScale, engine::Vec3{}, k);
        co_await engine::NextFrame();
    }
    engine::Destroy(&gameObject());
}

}  // namespace mb
