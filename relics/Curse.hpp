#pragma once
// Curse: the base of the eight curse kinds, a component on the curse's icon object. The player
// owns the copies it gains, under its curse bar, for the rest of the run; nothing removes them.
// WEARY, STONED and REALITY act on fight and turn events through the effect queue; the other
// five are markers that the rules they change find by type and flash with Proc.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/CardEffect.hpp"
#include "combat/CurseType.hpp"
#include "core/KindTable.hpp"
#include "core/TextTargets.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace mb {

class Curse : public engine::Component {
    ENGINE_COMPONENT(Curse)
public:
    using Type = CurseType;
    using Kinds = KindTable<CurseType, Curse>;
    // The method the effect queue calls back once a curse's record resolves.
    static constexpr const char* PROC = "Proc";
    static constexpr std::string_view folder = "Curses";

    int X = 0;
    Type type = Type::STINGY;
    engine::Ref<engine::Text> xText;
    std::string name;
    std::string description;

    // Every template, for the language to write its name and description into.
    static std::vector<NamedTextTarget> LocalisableTemplates();
    // The template at "Curses/" + the member name, built once; a missing or broken file is a
    // content error.
    static Curse& GetTemplate(Type type);
    // A held curse of this kind only grows on a repeated gain for these four.
    static bool StacksOnRegain(Type type);
    // The first gain of a kind: a copy of its template under `parent` at local (0, 0, 0), with
    // `givenX` when above 0, else the template's X. Listing it is the player's part.
    static engine::Ref<Curse> CreateCurse(Type type, engine::GameObject* parent, int givenX);
    // The curse family's kinds, each a class of its own.
    static Kinds& KindRegistry();
    // The sum of every live curse's stacks.
    static int CurseStacks(const std::vector<engine::Ref<Curse>>& curses);

    // A repeated gain of a held kind.
    void Regain(int givenX);
    // STONED counts turns in X, so it weighs 1; others weigh X, and 1 while X is 0.
    int Stacks() const;
    virtual void Proc();
    void OnZoomCursePressed();

    void Update() override;
    const engine::MethodTable& Methods() const override;

protected:
    // Queues `effects` at the end of the current group with this curse flashing first.
    void QueueOnSelf(const std::vector<std::shared_ptr<CardEffect>>& effects);
    void ListenTo(const std::string& key, const std::string& methodName);
};

class Stingy final : public Curse {
    ENGINE_COMPONENT(Stingy)
};

// Fight start: TOUGHNESS −X on the player.
class Weary final : public Curse {
    ENGINE_COMPONENT(Weary)
public:
    static constexpr const char* DECREASE_TOUGHNESS = "DecreaseToughness";
    void Start() override;
    void DecreaseToughness();
    const engine::MethodTable& Methods() const override;
};

class Necrotic final : public Curse {
    ENGINE_COMPONENT(Necrotic)
};

// Every fifth player turn of the run, counted in X across fights: 2 damage to the player.
class Stoned final : public Curse {
    ENGINE_COMPONENT(Stoned)
public:
    static constexpr int DAMAGE = 2;
    static constexpr const char* START_OF_TURN = "StartOfTurn";
    void Start() override;
    void StartOfTurn();
    const engine::MethodTable& Methods() const override;
};

// Fight start: FEEBLE X on the player.
class Reality final : public Curse {
    ENGINE_COMPONENT(Reality)
public:
    static constexpr const char* APPLY_FEEBLE = "ApplyFeeble";
    void Start() override;
    void ApplyFeeble();
    const engine::MethodTable& Methods() const override;
};

class Unfortunate final : public Curse {
    ENGINE_COMPONENT(Unfortunate)
};

class Phantom final : public Curse {
    ENGINE_COMPONENT(Phantom)
};

class Fool final : public Curse {
    ENGINE_COMPONENT(Fool)
};

}  // namespace mb
