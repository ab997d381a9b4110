#pragma once
// Skeleton: a figure's named animations played on tracks, standing in for a skeletal runtime.
// Each track plays one animation and queues others behind it; named events at set times reach
// the listeners as the playhead passes them. The figure itself is drawn by game code through
// `onDraw`; the skeleton only carries its tint and alpha. Owned by its GameObject; the
// animation data is a shared asset (content/Animations/Skeletons/<name>.json).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Json.hpp"
#include "engine/Math.hpp"
#include "engine/Resources.hpp"

namespace engine {

class Renderer;

struct SkeletonEvent {
    float time = 0;
    std::string name;
};

struct SkeletonAnimation {
    float length = 1;
    std::vector<SkeletonEvent> events;  // sorted by time
};

// A figure's animations by name. Read-only while skeletons play it.
class SkeletonData {
public:
    static constexpr std::string_view kExtension = ".json";
    // Throws ContentError naming the file and the field.
    static std::shared_ptr<SkeletonData> LoadAsset(const AssetFile& file);
    static std::shared_ptr<SkeletonData> Parse(const Json& json, std::string_view source);
    // content/Animations/Skeletons/<name>.json; null when there is none.
    static std::shared_ptr<SkeletonData> Load(std::string_view name);

    std::string name;
    std::map<std::string, SkeletonAnimation, std::less<>> animations;

    SkeletonAnimation& Add(std::string animation, float length, std::vector<SkeletonEvent> events = {});
    const SkeletonAnimation* Find(std::string_view animation) const;
};

class Skeleton : public Component {
    ENGINE_COMPONENT(Skeleton)
public:
    using EventListener = std::function<void(const std::string& animation, const std::string& event)>;
    using CompleteListener = std::function<void(const std::string& animation)>;
    using Drawer = std::function<void(Renderer&, const Skeleton&)>;

    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    // A copy shares the data and looks, but plays nothing and has no listeners.
    Skeleton(const Skeleton& o)
        : Component(o), tint(o.tint), alpha(o.alpha), onDraw(o.onDraw), data_(o.data_) {}

    Color tint = Color::White();
    float alpha = 1;
    Drawer onDraw;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    // Clears the tracks: their animations belong to the old data.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Replaces what the track plays (and its queue). An unknown name logs an error and changes
    // nothing.
    void SetAnimation(int track, const std::string& animation, bool loop);
    // Queued behind the track's last entry: it starts `delay` seconds after that entry's first
    // full play (negative: that much before its end). On an empty track it starts at once.
    void AddAnimation(int track, const std::string& animation, bool loop, float delay = 0);
    void ClearTracks();
    void ClearTrack(int track);

    // Advances every track by the given time. The component step calls it with Time::deltaTime.
    void Update(float seconds);
    void Update() override;

    // Empty when the track plays nothing.
    std::string_view currentAnimationName(int track = 0) const;
    // Seconds into the track's current animation (within the cycle when it loops).
    float trackTime(int track = 0) const;

    int AddEventListener(EventListener listener);
    int AddCompleteListener(CompleteListener listener);
    void RemoveListener(int id);

    // Tint with alpha applied: what the drawer should paint with.
    Color DrawColor() const { return tint.WithAlpha(tint.a * alpha); }
    void Draw(Renderer& renderer) const;

private:
    struct Entry {
        std::string name;
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float delay = 0;
        double time = 0;    // within the current cycle
        double played = 0;  // since the entry began, for the start of what is queued behind it
        bool fresh = true;  // events at 0 are due
        bool completed = false;
    };
    struct Track {
        std::deque<Entry> entries;  // the front one plays
        unsigned serial = 0;        // bumped whenever the track is replaced or cleared
    };

    Track* TrackAt(int track, bool create);
    const SkeletonAnimation* Resolve(const std::string& animation) const;
    void AdvanceTrack(int track, double seconds);
    // Each returns false when a listener replaced or cleared the track (then `e` is gone).
    bool Play(int track, Entry& e, double seconds);
    bool Pass(int track, Entry& e, double to);
    bool Complete(int track, const std::string& animation);

    std::shared_ptr<const SkeletonData> data_;
    std::deque<Track> tracks_;  // never shrinks: listeners may hold on to a track mid-update
    struct Listener {
        int id;
        EventListener event;
        CompleteListener complete;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
