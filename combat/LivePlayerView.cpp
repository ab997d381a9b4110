/*
 * Passes each question and command on to the current PlayerManager, looked up anew on every call
 * so that no pointer is kept between fights. With no player, commands do nothing and counters read
 * 0, while Stats, Relics and Curses give nullopt, which a caller can tell from a player who simply
 * owns nothing. The lists are returned as copies of type and counter, so changing them does not
 * touch the player.
 */
#include "combat/LivePlayerView.hpp"

#include <algorithm>

#include "combat/PlayerManager.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"

namespace mb {
namespace {

// The one place that reads the instance; the result may be null, so callers test it before use.
PlayerManager* Player() {
    return PlayerManager::instance.get();
}

// Keeps the null test in one place for all the number queries. A 0 can mean either no player or a
// true zero; Exists tells the two apart.
template <class Read>
int Counter(Read read) {
    const PlayerManager* player = Player();
    return player ? read(*player) : 0;
}

}  // namespace

bool LivePlayerView::Exists() const {
    return Player() != nullptr;
}

bool LivePlayerView::IsDead() const {
    // A missing player counts as not dead, so false alone does not prove that someone is alive.
    const PlayerManager* player = Player();
    return player != nullptr && player->isDead;
}

void LivePlayerView::Initialize() {
    if (PlayerManager* player = Player()) player->Initialize();
}

void LivePlayerView::ApplyInterfaceRule(int state) {
    if (PlayerManager* player = Player()) player->ApplyInterfaceRule(state);
}

// Empties the shared reference without destroying the player object. From then on this view
// answers as if there were no player.
void LivePlayerView::ClearInstance() {
    PlayerManager::instance = {};
}

std::optional<LivePlayerStats> LivePlayerView::Stats() const {
    const PlayerManager* p = Player();
    if (p == nullptr) return std::nullopt;
    // The values are matched by position, so their order must follow the struct's. Maximum health
    // is the base figure here, while MaxHealth asks the player for the computed one.
    return LivePlayerStats{p->baseMaxEnergy, p->baseMaxHealth, p->currentHealth, p->goldAmount,
                           p->baseDrawCount};
}

std::optional<std::vector<RelicData>> LivePlayerView::Relics() const {
    const PlayerManager* player = Player();
    if (player == nullptr) return std::nullopt;
    // An existing player without relics gives an empty list, not nullopt. References whose relic
    // is gone are left out.
    std::vector<RelicData> out;
    for (const engine::Ref<Relic>& relic : player->relics)
        if (const Relic* r = relic.get()) out.emplace_back(static_cast<int>(r->type), r->X);
    return out;
}

std::optional<std::vector<CurseData>> LivePlayerView::Curses() const {
    const PlayerManager* player = Player();
    if (player == nullptr) return std::nullopt;
    std::vector<CurseData> out;
    for (const engine::Ref<Curse>& curse : player->curses)
        if (const Curse* c = curse.get()) out.emplace_back(static_cast<int>(c->type), c->X);
    return out;
}

// The index counts places in the player's own list, empty ones included. With three places, 0 to 2
// are valid and 3 is ignored; a place whose relic is gone is left alone.
void LivePlayerView::SetRelicCounter(size_t index, int X) {
    if (PlayerManager* player = Player(); player != nullptr && index < player->relics.size())
        if (Relic* relic = player->relics[index].get()) relic->X = X;
}

void LivePlayerView::RefillHealth() {
    if (PlayerManager* player = Player()) player->RefillHealth();
}

// Only lowers the flag; the outcome of a revival advertisement arrives through the separate calls
// below.
void LivePlayerView::AdEnded() {
    if (PlayerManager* player = Player()) player->adShowing = false;
}

void LivePlayerView::RevivalAdClosed() {
    if (PlayerManager* player = Player()) player->ResPopupClosed();
}

void LivePlayerView::RevivalAdRewarded() {
    if (PlayerManager* player = Player()) player->RewardedAdResurrectionReward();
}

void LivePlayerView::DeclineRevival() {
    if (PlayerManager* player = Player()) player->OnDeathPressed();
}

int LivePlayerView::Power() const {
    // The power status may be absent on a living player, which reads as 0.
    return Counter([](const PlayerManager& p) { return p.power ? p.power->X : 0; });
}

int LivePlayerView::Armor() const {
    return Counter([](const PlayerManager& p) { return p.currentArmor; });
}

int LivePlayerView::DebuffCount() const {
    // Counts statuses, not their stacks: one debuff with X at 5 and another at 2 give 2.
    return Counter([](const PlayerManager& p) {
        return static_cast<int>(std::count_if(p.buffDebuffs.begin(), p.buffDebuffs.end(),
                                              [](const auto& s) { return s && s->isDebuff; }));
    });
}

int LivePlayerView::Health() const {
    return Counter([](const PlayerManager& p) { return p.currentHealth; });
}

int LivePlayerView::MaxHealth() const {
    return Counter([](const PlayerManager& p) { return p.GetMaxHealth(); });
}

int LivePlayerView::FullyBlockedAttackCount() const {
    return Counter([](const PlayerManager& p) { return p.fullyBlockedAttackCount; });
}

// A status the player does not have reads as 0 stacks, the same as one whose X is 0.
int LivePlayerView::StatusStacks(BuffDebuffType type) const {
    return Counter([type](const PlayerManager& p) {
        const CharacterBuffDebuff* status = p.GetBuffDebuffFromType(type);
        return status ? status->X : 0;
    });
}

int LivePlayerView::AuraStacks() const {
    return Counter([](const PlayerManager& p) { return p.GetAuraStacks(); });
}

int LivePlayerView::UniqueAuraCount() const {
    return Counter([](const PlayerManager& p) { return p.GetUniqueAuraCount(); });
}

}  // namespace mb
