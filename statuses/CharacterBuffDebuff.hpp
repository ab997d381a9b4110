#pragma once
// CharacterBuffDebuff: one buff or debuff on a combatant. Made only by the owner's status
// application from the kind's template, it sits under the owner's status container and leaves
// through the owner's RemoveBuffDebuff. Kinds subclass it; a kind without behaviour of its own is
// this class acting as a marker that other rules test by type. Handlers are registered when the
// object first runs (Start), never during the application that created it.
#include <memory>
#include <string>
#include <vector>

#include "cards/BuffDebuffType.hpp"
#include "cards/CardEffect.hpp"
#include "core/KindTable.hpp"
#include "core/ObserverManager.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/MethodTable.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace mb {

class Character;

class CharacterBuffDebuff : public engine::Component {
    ENGINE_COMPONENT(CharacterBuffDebuff)
public:
    using Type = BuffDebuffType;
    using Kinds = KindTable<BuffDebuffType, CharacterBuffDebuff>;
    // The method the effect queue calls back once a status's record resolves.
    static constexpr const char* PROC = "Proc";

    int X = 0;
    Type type = Type::BARRIER;
    bool isDebuff = false;
    bool canBeRandomed = false;
    engine::Ref<Character> character;
    bool isFirstTurn = true;
    engine::Ref<engine::Text> xText;
    std::string name;
    std::string description;
    engine::Ref<engine::Image> image;
    bool ignoreProcEffect = false;
    bool showEffectOnProc = false;
    engine::Ref<engine::GameObject> effectObject;
    engine::Ref<engine::Image> sprite;
    float relativeTime = 0;
    bool isBlinking = false;

    // Asks the owner to take this status off.
    virtual void RemoveBuffDebuff();
    // Counter text and blink.
    void Update() override;
    // X + amount, clamped to -999..999.
    virtual void AddAmount(int amount);
    // Countdown: a player-owned status spends its first call clearing isFirstTurn, so one laid
    // during the enemy turn lasts through the whole next player turn.
    virtual void DecreaseAndRemoveIfZero();
    virtual void Proc();
    // Whether the status takes effect now; only EXPOSED waits to become active.
    virtual bool IsActive() const { return true; }
    // The stacks the inspect panel writes into a one-argument description: X, unless a kind keeps
    // its real amount elsewhere (Pileup's hidden stacks).
    virtual int PanelAmount() const { return X; }
    // A cleanse is about to take this status off: a kind that took Power or Toughness from its
    // owner gives it back now, so that removing the debuff does not make its toll permanent.
    virtual void ReturnWhatWasTaken() {}

    void Awake() override;
    const engine::MethodTable& Methods() const override;

    bool IsDebuff() const { return isDebuff != (X < 0); }
    void ShowEffect();
    void SetTextSize();
    void StartBlink();
    void EndBlink();
    void OnBuffDebuffPressed();

    // The status family's kinds with behaviour of their own.
    static Kinds& KindRegistry();
    // The component of a kind: its registered class, else this base as a marker.
    static std::unique_ptr<CharacterBuffDebuff> CreateKind(Type type);

protected:
    using Target = CardEffect::TargetType;
    using Effect = CardEffect::EffectType;

    // One effect of a status record, its value fixed as text now; `repeatAmount` fires it that
    // many times.
    static std::shared_ptr<CardEffect> RecordEffect(Target target, Effect effectType, int value,
                                                    int repeatAmount = 1);
    static std::shared_ptr<CardEffect> RecordStatus(Target target, Type buffDebuffType, int value);
    // A status record at the head of the queue that calls this status back with "Proc".
    void QueueRecord(std::vector<std::shared_ptr<CardEffect>> effects, Character* target,
                     bool removeBuffDebuff = false);
    bool PlayerOwned() const;
    // The owner's own turn: the player's event for the player, the enemies' for an enemy.
    std::string OwnTurnEvent(ObserverManager::EventType playerEvent,
                             ObserverManager::EventType enemyEvent) const;

    // Registers a handler of this status's object on the bus.
    void ListenTo(const std::string& key, const std::string& methodName);
    // The event's plain key, posted whoever it is about.
    void ListenTo(ObserverManager::EventType event, const std::string& methodName) {
        ListenTo(ObserverManager::Key(event), methodName);
    }
    // Keys with the owner's, the player's or the owner's summoner's id.
    std::string OwnerKey(ObserverManager::EventType event) const;
    std::string PlayerKey(ObserverManager::EventType event) const;
    std::string SummonerKey(ObserverManager::EventType event) const;
};

}  // namespace mb
