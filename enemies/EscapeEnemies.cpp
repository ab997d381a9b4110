#include "enemies/EscapeEnemies.hpp"

#include "cards/BuffDebuffType.hpp"
#include "combat/BoardManager.hpp"
#include "combat/Encounter.hpp"
#include "engine/media/Skeleton.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace mb {
const std::vector<Enemy::Kind>& EscapeKinds() {
    static const std::vector<Enemy::Kind> kinds = {Enemy::Kind::Of<Mugger>("Mugger")};
    return kinds;
}

void Mugger::Start() {
    Enemy::Start();
    ApplyBuffDebuff(BuffDebuffType::PICKPOCKET, 10);
}

void Mugger::DecideNextIntention() {
    if (PreviousWas("kawarimi")) return Choose("smoke");
    if (turnCounter <= 1) {
        ++turnCounter;
        return Choose("stab");
    }
    if (turnCounter == 2) {
        turnCounter = 3;
        return Choose("longSlash");
    }
    Choose(turnCounter == 3 ? "kawarimi" : "smoke");
}

// The smoke turn: a last-listed mugger takes the fight with it; one listed before others only
// vanishes from sight and stays listed.
void Mugger::PlayAdditionalEffects() {
    if (!PreviousWas("kawarimi")) return;
    if (BoardManager* board = BoardManager::instance.get()) {
        if (!board->enemyList.empty() && board->enemyList.back().get() == this) {
            board->ResolveWait(0.5f);
            board->ResolveGameState(GameState::ENDOFCOMBAT);
        }
    }
    Invoke("Hide", 0.2f);
    Encounter::Current().MuggersEscaped();
}

// Gone from sight and from the pointer; the mugger itself stays listed and alive.
void Mugger::Hide() {
    if (engine::Skeleton* skeleton = skeletalAnimation.get()) skeleton->gameObject().SetActive(false);
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

const engine::MethodTable& Mugger::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Enemy::Methods()).Add("Hide", &Mugger::Hide);
    return table;
}

}  // namespace mb
