/*
 * Delivers named events to game objects. The Key functions build a string key, AddObserver files a
 * receiver and a method name under it, and PostMessage sends that method to each receiver filed
 * there when the post began. Receivers sit in slots that are emptied and reused, so delivery
 * follows slot order, which need not be the order of registration. The table functions share one
 * lock, and serial numbers from registrations tell old receivers from those added during a
 * delivery.
 */
#include "core/ObserverManager.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/ObserverRemover.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"

namespace mb {

namespace {

// Indexed by the numeric value of EventType, so the order here must follow the enum. The texts are
// also the start of every key.
constexpr std::array<std::string_view, ObserverManager::EVENT_TYPE_COUNT> EVENT_NAMES = {
    "STARTOFCOMBAT",
    "ENDOFCOMBAT",
    "STARTOFPLAYERTURN",
    "ENDOFPLAYERTURN",
    "STARTOFENEMYTURN",
    "ENDOFENEMYTURN",
    "ONPASSIVECARDUSE",
    "ONATTACKCARDUSE",
    "ONCARDUSE",
    "DIRECTDAMAGETAKEN",
    "DIRECTDAMAGEGIVEN",
    "HPDAMAGETAKEN",
    "HPDAMAGEGIVEN",
    "DIRECTHPDAMAGETAKEN",
    "DIRECTHPDAMAGEGIVEN",
    "ONENEMYDEATH",
    "ONPLAYERDEATH",
    "ONCARDDISCARD",
    "ONBUFFDEBUFFUPDATED",
    "ONARMORUPDATED",
    "ONCARDDEPLETED",
    "STARTOFPLAYERTURN2",
    "ONABILITYCARDPLAYED",
    "PLAYERTURN",
    "ENDOFCOMBAT2",
    "EARLYONCARDUSE",
    "ENDOFPLAYERTURN2",
    "PLAYERTURNPROCS2",
    "ONARMORGAINED",
    "PLAYERLOSEHP",
    "ENDOFPLAYERTURN0",
    "ONNONMINIONENEMYDEATH",
    "ONMININONENEMYDEATH",
    "ONARMORCARDPLAYED",
    "PLAYERTURNPROCS",
    "ONDISEASEAPPLIED",
    "ONNONDISEASEDEBUFFAPPLIED",
    "ONDEBUFFAPPLIED",
    "ONCRIPPLEDAPPLIED",
    "ONDEMONICPROC",
    "ONMULTICAST",
    "ONENEMYSPAWN",
    "ONOVERHEALGAINED",
    "ONAURAGAINED",
    "ONARCHANGELSBLESSINGGAINED",
    "ONSACRIFICEGAINED",
    "ONHEALGAINED",
    "ONBUFFGAINED",
    "ONPAINGAINED",
    "ONHOLYPOWERGAINED",
    "ONSACRIFICECONSUMED",
    "ONCARDDRAW",
};

// One call of a delivery. It copies what it needs from the table, because the handler may
// register further receivers and so move the table's storage.
struct Notification {
    std::string MethodName;
    const engine::Value& Data;
    engine::Ref<engine::GameObject> Receiver;
};

}  // namespace

// Copies the tables and the serial counter together, so new registrations in the copy still get
// higher serials than the copied slots. The lock is not copied.
ObserverManager::ObserverManager(const ObserverManager& o)
    : Component(o), observers(o.observers), registrations(o.registrations) {}

void ObserverManager::Awake() {
    instance = this;
}

ObserverManager& ObserverManager::GetInstance() {
    // Created on first use when no scene has supplied one, and kept across scene loads so
    // registrations outlive the scene that made them.
    if (!instance) {
        engine::GameObject* const center = engine::GameObject::Create("ObserverCenter");
        engine::SceneManager::DontDestroyOnLoad(center);
        // Set here as well: made inside a scene build, the creation step only runs later.
        instance = center->AddComponent<ObserverManager>();
    }
    return *instance;
}

std::string_view ObserverManager::EventName(EventType type) {
    const auto index = static_cast<size_t>(type);
    if (index >= EVENT_NAMES.size()) throw std::out_of_range("ObserverManager: unknown event type");
    return EVENT_NAMES[index];
}

std::string ObserverManager::Key(EventType type) {
    return std::string(EventName(type));
}

std::string ObserverManager::Key(EventType type, int id) {
    return Key(type) + std::to_string(id);
}

// The parts are joined without a separator: ONCARDUSE with id 12 gives "ONCARDUSE12", and the
// status type's text follows directly. Posting and registering must use the same form to meet.
std::string ObserverManager::Key(EventType type, int id, std::string_view statusType) {
    return Key(type, id) + std::string(statusType);
}

void ObserverManager::AddObserver(const std::string& key, const std::string& methodName,
                                  engine::GameObject* obj) {
    if (!obj) throw std::invalid_argument("ObserverManager::AddObserver: no receiver for " + key);
    // A misspelt handler name would otherwise only show as an event nobody hears.
    const auto& components = obj->components();
    if (std::none_of(components.begin(), components.end(),
                     [&methodName](const auto& c) { return c->HasMethod(methodName); }))
        engine::Log::Error("ObserverManager: " + obj->name + " listens to " + key + " with " + methodName +
                           ", a method none of its components has");
    // Handlers run while PostMessage holds this lock and may register receivers, so lockObj has to
    // allow the same thread to take it again.
    const std::lock_guard lock(lockObj);
    ReceiverTable& table = observers[key];
    const auto known = std::find_if(table.slots.begin(), table.slots.end(),
                                    [obj](const Slot& s) { return s.occupied && s.receiver.get() == obj; });
    if (known != table.slots.end()) {
        // An object has at most one slot per key: registering again replaces the method name and
        // keeps the slot and its serial.
        known->methodName = methodName;
    } else {
        Slot slot{engine::Ref<engine::GameObject>(obj), methodName, registrations++, true};
        if (table.freed.empty()) {
            table.slots.push_back(std::move(slot));
        } else {
            // Reuses the most recently emptied slot, so the table does not grow while receivers
            // come and go.
            table.slots[table.freed.back()] = std::move(slot);
            table.freed.pop_back();
        }
    }
    if (!obj->GetComponent<ObserverRemover>()) obj->AddComponent<ObserverRemover>();
}

void ObserverManager::PostMessage(const std::string& key, const engine::Value& data) {
    const std::lock_guard lock(lockObj);
    const auto it = observers.find(key);
    if (it == observers.end()) return;
    // Map nodes stay put while handlers add keys, so the table reference outlives the calls; its
    // slots may move, so they are read by index each time.
    const ReceiverTable& table = it->second;
    // Serials count up from here, so with 7 registrations so far a receiver added by a handler
    // gets serial 7 or more and is skipped, even in a reused slot that the loop has yet to reach.
    const unsigned long long postedAt = registrations;
    // The size is read anew on each pass because a handler may add slots, or empty the whole table
    // through RemoveAll.
    for (size_t i = 0; i < table.slots.size(); ++i) {
        const Slot& slot = table.slots[i];
        // Receivers registered by a handler of this very delivery wait for the next post.
        if (!slot.occupied || slot.serial >= postedAt) continue;
        // The object is gone but its slot was never emptied; it is logged and passed over, and the
        // slot stays occupied.
        if (!slot.receiver) {
            engine::Log::Debug(key + " has a null object");
            continue;
        }
        const Notification note{slot.methodName, data, slot.receiver};
        // A handler that throws is only logged, so the receivers after it still get the event.
        try {
            note.Receiver->SendMessage(note.MethodName, note.Data);
        } catch (const std::exception& e) {
            engine::Log::Debug(key + " is inactive. Message: " + e.what());
        } catch (...) {
            engine::Log::Debug(key + " is inactive. Message: unknown error");
        }
    }
}

void ObserverManager::RemoveObserver(const engine::GameObject* obj) {
    if (!obj) return;
    const std::lock_guard lock(lockObj);
    for (auto& [key, table] : observers) {
        for (size_t i = 0; i < table.slots.size(); ++i) {
            Slot& slot = table.slots[i];
            if (!slot.occupied || slot.receiver.get() != obj) continue;
            // The slot is emptied in place rather than erased, so the indexes held in freed and by
            // a running delivery stay valid.
            slot = Slot{};
            table.freed.push_back(i);
            // AddObserver allows one slot per object and key, so the search can stop at the first
            // match.
            break;
        }
    }
}

void ObserverManager::RemoveAll() {
    const std::lock_guard lock(lockObj);
    // Clears the tables but keeps the keys, because a delivery under way still holds a reference
    // to its table.
    for (auto& [key, table] : observers)
        table = ReceiverTable{};
}

std::vector<engine::Ref<engine::GameObject>> ObserverManager::Receivers(const std::string& key) const {
    const std::lock_guard lock(lockObj);
    std::vector<engine::Ref<engine::GameObject>> out;
    const auto it = observers.find(key);
    if (it == observers.end()) return out;
    // An occupied slot whose object is gone yields an empty reference, so callers must check each
    // one.
    for (const Slot& slot : it->second.slots)
        if (slot.occupied) out.push_back(slot.receiver);
    return out;
}

}  // namespace mb
