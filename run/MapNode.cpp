/*
 * Places a node on the map, shows its state and opens its site when it is pressed. The row calls
 * Initialize while the map is built; the map screen later fills in the drawn parts and applies the
 * state's looks, and the node's view then calls UpdateIdle each frame. A press passes its checks
 * in OnPressed, which reseeds the random manager, extends the stored path and only then hands over
 * to OpenSite. Placement draws from the shared engine generator, while the event roll draws from
 * the random manager's Map stream.
 */
#include "run/MapNode.hpp"

#include <cmath>

#include "combat/PlayerManager.hpp"
#include "core/CrashLogManager.hpp"
#include "core/MasterManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SaveRecords.hpp"
#include "core/Sound.hpp"
#include "engine/Math.hpp"
#include "engine/Random.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "relics/Relic.hpp"
#include "run/MapGenerator.hpp"
#include "run/MapRow.hpp"

namespace mb {
namespace {
constexpr float kLockedIconAlpha = 0.45f;
constexpr float kLockedPathAlpha = 0.25f;
// An event site turns out to be a treasure room this often, more often with the rabbit's foot.
constexpr float kTreasureChance = 0.1f;
constexpr float kLuckyTreasureChance = 0.25f;
constexpr int kTimeCapsuleHeal = 4;

}  // namespace

void MapNode::Initialize(const MapRow& owner, int nodeId, bool isBoss, float width, float height) {
    row = &owner;
    id = nodeId;
    name = std::to_string(owner.rowId) + ": " + std::to_string(nodeId);
    const int n = owner.nodeCount;
    x = 0;
    if (n != 1) {
        const float stretch = engine::Random::Range(0.9f, 1.4f);
        // Spreads the nodes evenly about 0 and then stretches each by its own draw. With three
        // nodes and a width of 800 the even places are -400, 0 and 400, and a stretch of 1.4 moves
        // the outer ones to 560. A lone node stays at 0, which also avoids dividing by n - 1 = 0.
        x = stretch * (static_cast<float>(nodeId) - static_cast<float>(n - 1) * 0.5f) * width /
            static_cast<float>(n - 1);
    }
    // The first row sits a little higher so that it never dips below the screen's edge.
    const int jitter = owner.rowId == 0 ? engine::Random::Range(0, 20) : engine::Random::Range(-10, 10);
    // The integer range leaves out its upper end, so with a height of 200 a node of row 3 stands
    // between 590 and 609.
    y = height * static_cast<float>(owner.rowId) + static_cast<float>(jitter);
    if (isBoss) {
        x -= 100;
        y += 25;
    }
    // With a jitter of 0 to 19 the rightmost starting node ends up between -20 and -1, a little
    // below its neighbours.
    if (owner.rowId == 0 && nodeId == n - 1 && n > 1) y -= 20;
}

// Each drawn part is tested on its own, so off screen the call only records the state. A path is
// shared by the nodes at both its ends, so one locked end is enough to dim it, and nothing here
// brightens it again.
void MapNode::SetNodeState(MapNodeState state) {
    nodeState = state;
    if (colliderObj) colliderObj->SetActive(state == MapNodeState::AVAILABLE);
    if (iconGroup) iconGroup->alpha = state == MapNodeState::LOCKED ? kLockedIconAlpha : 1;
    if (state == MapNodeState::LOCKED)
        for (const auto& path : paths)
            if (path) path->alpha = kLockedPathAlpha;
    if (!nodeObject) return;
    // Pressable nodes are drawn over the others, locked ones beneath.
    if (state == MapNodeState::AVAILABLE) nodeObject->SetAsLastSibling();
    if (state == MapNodeState::LOCKED) nodeObject->SetAsFirstSibling();
}

// Sets the resting scale of 1.25, which UpdateIdle overrides for AVAILABLE nodes. The rings of
// LOCKED and VISITED nodes keep the outline width they were drawn with.
void MapNode::SetNodeColor() {
    if (nodeState == MapNodeState::LOCKED)
        for (const auto& path : paths)
            if (path) path->alpha = kLockedPathAlpha;
    if (typeIcon) typeIcon->transform.localScale = {1.25f, 1.25f, 1};
    if (!ring) return;
    // The ring tells the states apart: gold where the player stands, light where they may go.
    switch (nodeState) {
        case MapNodeState::LOCKED:
            ring->outlineColor = engine::Color::Hex(0x4b4559);
            break;
        case MapNodeState::VISITED:
            ring->color = engine::Color::Hex(0x3a3547);
            ring->outlineColor = engine::Color::Hex(0xa59e92);
            break;
        case MapNodeState::CURRENT:
            ring->outlineColor = engine::Color::Hex(0xf2d16b);
            ring->outlineWidth = 8;
            break;
        case MapNodeState::AVAILABLE:
            ring->outlineColor = engine::Color::Hex(0xece6d9);
            ring->outlineWidth = 6;
            break;
    }
}

void MapNode::OnPressed() {
    // Logged before the checks, so a press that is then ignored leaves an entry too.
    SendJsonLog(row->rowId);
    if (nodeState != MapNodeState::AVAILABLE) return;
    // A second tap during the transition, or a tap while a scene is still loading, would add a
    // second node to the stored path: one press per map screen.
    const MasterManager* master = MasterManager::instance.get();
    RandomManager* random = RandomManager::instance.get();
    MapGenerator& generator = row->Generator();
    // All refusals come before the first change, so a press turned away here leaves the run
    // untouched and the map still open to a later one.
    if (!master || !random || master->isLoading || generator.pressAccepted) return;
    generator.pressAccepted = true;

    GameData& run = SaveLoadManager::Get().gameData;
    MapStateData& state = run.mapStateData ? *run.mapStateData : run.mapStateData.emplace();
    const int act = run.currentAct;
    // The seed depends on the act and the row but not on the node chosen: act 1, row 3 gives seed
    // + 12 + 3 + 13 = seed + 28. It has to be set before OpenSite, whose event roll draws from
    // these streams.
    random->InitializeFromSeed(state.seed + act * 12 + row->rowId + 13);
    if (!state.nodeIds) state.nodeIds.emplace();
    // The id is the node's place in its row. It is stored before the site opens, so the record
    // already includes this step when the next scene starts.
    state.nodeIds->push_back(id);
    OpenSite(act);
}

// The fight kinds take their line-up from the row, and only the boss passes true to
// StartEncounter.
void MapNode::OpenSite(int act) {
    MasterManager& master = *MasterManager::instance;
    switch (nodeType) {
        case MapNodeType::NORMAL:
            master.StartEncounter(LineupSceneName(act, row->normalTypeIndex), false);
            break;
        case MapNodeType::ELITE:
            master.StartEncounter(LineupSceneName(act, row->eliteTypeIndex), false);
            break;
        case MapNodeType::BOSS:
            master.StartEncounter(LineupSceneName(act, row->bossTypeIndex), true);
            break;
        case MapNodeType::CHEST:
            master.StartTreasure();
            break;
        case MapNodeType::EVENT:
            OpenEventSite(act);
            break;
        case MapNodeType::SHOP:
            master.StartShop();
            break;
        case MapNodeType::REST:
            master.StartRest();
            break;
    }
}

void MapNode::OpenEventSite(int act) {
    // The capsule heals before the roll, so it works whether the site becomes a treasure room or
    // an event.
    if (Relic* capsule = PlayerManager::HeldRelic(RelicType::TIMECAPSULE)) {
        capsule->Proc();
        PlayerManager::instance->Heal(kTimeCapsuleHeal);
    }
    const bool lucky = PlayerManager::HeldRelic(RelicType::RABBITFOOT) != nullptr;
    const float roll = RandomManager::instance->Range(0.0f, 1.0f, RandomManager::RandomType::Map);
    GameData& run = SaveLoadManager::Get().gameData;
    auto& counts = run.eventEncountersCount ? *run.eventEncountersCount : run.eventEncountersCount.emplace();
    // Grows the list with zeros up to this act: for act 2 an empty list becomes three zeros, and
    // the last is then raised to 1. The visit counts even when the roll leads to treasure.
    if (counts.size() <= static_cast<std::size_t>(act)) counts.resize(static_cast<std::size_t>(act) + 1, 0);
    counts[static_cast<std::size_t>(act)] += 1;
    MasterManager& master = *MasterManager::instance;
    // A roll of 0.2 gives treasure with the rabbit's foot and an event without it.
    if (roll < (lucky ? kLuckyTreasureChance : kTreasureChance))
        master.StartTreasure();
    else
        master.StartEvent();
}

void MapNode::SendJsonLog(int nodeId) const {
    CrashLogManager::Log("Map node " + std::to_string(nodeId) + ":" +
                         CustomData::FromStore().ToIndentedJson());
}

void MapNode::PlaySound(int option) const {
    Sound::Current().PlayOption(option);
}

MapNode::IdlePose MapNode::IdleAt(float t) const {
    // Shifts each node's phase by its place so that neighbours do not move in step: id 2 in row 3
    // gives 32 / 28, about 1.14.
    const float a = static_cast<float>(id + row->rowId * 10) / 28;
    // PingPong runs from 0 up to its length and back. The boss therefore swells from 1 to 1.1 and
    // back once a second without swinging; other nodes go between 1.2 and 1.4 every 1.2 seconds
    // and swing 10 degrees to each side every 0.8.
    if (nodeType == MapNodeType::BOSS)
        return {1 + engine::mathf::PingPong(startingTime + t / 5 + a, 0.1f), 0};
    return {1.2f + engine::mathf::PingPong(startingTime + t / 3 + a, 0.2f),
            engine::mathf::PingPong(a + t * 50, 20) - 10};
}

void MapNode::UpdateIdle(float t) {
    if (nodeState != MapNodeState::AVAILABLE || !typeIcon) return;
    const IdlePose pose = IdleAt(t);
    typeIcon->transform.localScale = {pose.scale, pose.scale, 1};
    typeIcon->transform.SetLocalEulerAngles({0, 0, pose.angle});
}

// Only the act is shifted by one: act 0 with index 3 gives "Act1_3".
std::string MapNode::LineupSceneName(int act, int index) {
    return "Act" + std::to_string(act + 1) + "_" + std::to_string(index);
}

}  // namespace mb
