#pragma once
// ObserverManager: the game's publish-subscribe bus. Statuses, relics, curses, cards, enemies,
// the player and achievements register a handler method name under a text key; the fight code
// posts events under those keys and every handler runs at once, inside PostMessage. The bus
// lives on its own object "ObserverCenter", made on first use and kept for the whole
// application; everything reaches it through GetInstance().
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Value.hpp"

namespace mb {

class ObserverManager : public engine::Component {
    ENGINE_COMPONENT(ObserverManager)
public:
    // The values are part of the game's vocabulary: keep members in this order.
    enum class EventType {
        STARTOFCOMBAT = 0,
        ENDOFCOMBAT = 1,
        STARTOFPLAYERTURN = 2,
        ENDOFPLAYERTURN = 3,
        STARTOFENEMYTURN = 4,
        ENDOFENEMYTURN = 5,
        ONPASSIVECARDUSE = 6,
        ONATTACKCARDUSE = 7,
        ONCARDUSE = 8,
        DIRECTDAMAGETAKEN = 9,
        DIRECTDAMAGEGIVEN = 10,
        HPDAMAGETAKEN = 11,
        HPDAMAGEGIVEN = 12,
        DIRECTHPDAMAGETAKEN = 13,
        DIRECTHPDAMAGEGIVEN = 14,
        ONENEMYDEATH = 15,
        ONPLAYERDEATH = 16,
        ONCARDDISCARD = 17,
        ONBUFFDEBUFFUPDATED = 18,
        ONARMORUPDATED = 19,
        ONCARDDEPLETED = 20,
        STARTOFPLAYERTURN2 = 21,
        ONABILITYCARDPLAYED = 22,
        PLAYERTURN = 23,
        ENDOFCOMBAT2 = 24,
        EARLYONCARDUSE = 25,
        ENDOFPLAYERTURN2 = 26,
        PLAYERTURNPROCS2 = 27,
        ONARMORGAINED = 28,
        PLAYERLOSEHP = 29,
        ENDOFPLAYERTURN0 = 30,
        ONNONMINIONENEMYDEATH = 31,
        ONMININONENEMYDEATH = 32,
        ONARMORCARDPLAYED = 33,
        PLAYERTURNPROCS = 34,
        ONDISEASEAPPLIED = 35,
        ONNONDISEASEDEBUFFAPPLIED = 36,
        ONDEBUFFAPPLIED = 37,
        ONCRIPPLEDAPPLIED = 38,
        ONDEMONICPROC = 39,
        ONMULTICAST = 40,
        ONENEMYSPAWN = 41,
        ONOVERHEALGAINED = 42,
        ONAURAGAINED = 43,
        ONARCHANGELSBLESSINGGAINED = 44,
        ONSACRIFICEGAINED = 45,
        ONHEALGAINED = 46,
        ONBUFFGAINED = 47,
        ONPAINGAINED = 48,
        ONHOLYPOWERGAINED = 49,
        ONSACRIFICECONSUMED = 50,
        ONCARDDRAW = 51,
    };
    static constexpr int EVENT_TYPE_COUNT = 52;

    // Set when the component is created.
    static inline engine::Ref<ObserverManager> instance;

    ObserverManager() = default;
    // A copy carries the registrations; the lock is its own.
    ObserverManager(const ObserverManager& o);

    void Awake() override;

    // The bus, made together with its host object on first use (and again if an engine reset
    // took the old one away).
    static ObserverManager& GetInstance();

    // The member name as it appears in keys ("ONCARDUSE").
    static std::string_view EventName(EventType type);
    // Key forms: the member name, + a combatant id, + id + a status type name.
    static std::string Key(EventType type);
    static std::string Key(EventType type, int id);
    static std::string Key(EventType type, int id, std::string_view statusType);

    // One handler per key and object: registering again replaces the method name and keeps the
    // object's place in the key's order. A name no component of the object has is logged as an
    // error (and still registered).
    void AddObserver(const std::string& key, const std::string& methodName, engine::GameObject* obj);
    // Calls the handler of every receiver of the key, in table order, with data as its argument.
    void PostMessage(const std::string& key, const engine::Value& data = {});
    void RemoveObserver(const engine::GameObject* obj);
    // Empties every key's table; the keys stay.
    void RemoveAll();

    // The registered receivers of a key in delivery order; one destroyed without unregistering
    // reads as null.
    std::vector<engine::Ref<engine::GameObject>> Receivers(const std::string& key) const;

private:
    struct Slot {
        engine::Ref<engine::GameObject> receiver;
        std::string methodName;
        // Order of registration across the bus: a delivery skips registrations newer than itself.
        unsigned long long serial = 0;
        bool occupied = false;
    };
    // Places are kept in first-registration order; a removed receiver frees its place, and a new
    // one takes the most recently freed place before any new place is added at the end.
    struct ReceiverTable {
        std::vector<Slot> slots;
        std::vector<size_t> freed;
    };

    std::map<std::string, ReceiverTable, std::less<>> observers;
    unsigned long long registrations = 0;
    mutable std::recursive_mutex lockObj;
};

}  // namespace mb
