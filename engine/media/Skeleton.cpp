/*
 * Reads named animations with timed events from JSON, then moves a playhead over them on numbered
 * tracks. Update gives the elapsed time to AdvanceTrack, which splits it between the front entry
 * and those queued behind it; Play covers each share with Pass, which fires events, and Complete,
 * which reports ends. Listeners run in the middle of that chain and may change the tracks, so a
 * serial on each track tells the callers whether their entry still exists. Entries hold raw
 * pointers into the data, so the tracks must be cleared before the data is swapped.
 */
#include "engine/media/Skeleton.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace engine {

namespace {
// In seconds. Absorbs rounding in summed frame times, so an end or event a hair beyond the
// playhead counts as reached.
constexpr double kTolerance = 1e-5;
// Skeletons have a track or two; a huge index is a mistake, not a request for memory.
constexpr int kMaxTracks = 16;

[[noreturn]] void Fail(std::string_view source, const std::string& field, const std::string& what) {
    throw ContentError(std::string(source) + ": " + field + ": " + what);
}
}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::LoadAsset(const AssetFile& file) {
    std::string error;
    const auto json = ParseJson(file.ReadText(), &error);
    if (!json) throw ContentError(file.filePath + ": " + error);
    auto data = Parse(*json, file.filePath);
    data->name = file.name;
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const Json& json, std::string_view source) {
    const Json* animations = json.is_object() ? FindMember(json, "animations") : nullptr;
    if (!animations || !animations->is_object()) Fail(source, "animations", "expected an object");
    auto data = std::make_shared<SkeletonData>();
    for (const auto& [name, a] : animations->items()) {
        const std::string at = "animations." + name;
        if (!a.is_object()) Fail(source, at, "expected an object");
        float length = 0;
        if (!ReadMember(a, "length", length)) Fail(source, at + ".length", "expected a number");
        if (!(length >= 0)) Fail(source, at + ".length", "must not be negative");
        std::vector<SkeletonEvent> events;
        if (const Json* list = FindMember(a, "events")) {
            if (!list->is_array()) Fail(source, at + ".events", "expected a list");
            for (size_t i = 0; i < list->size(); ++i) {
                const std::string ev = at + ".events[" + std::to_string(i) + "]";
                const Json& e = (*list)[i];
                SkeletonEvent event;
                if (!e.is_object() || !ReadMember(e, "time", event.time))
                    Fail(source, ev + ".time", "expected a number");
                // Both bounds are allowed: an event at 0 is due when a play or cycle starts, one
                // at `length` when it ends.
                if (event.time < 0 || event.time > length)
                    Fail(source, ev + ".time", "outside the animation");
                if (!ReadMember(e, "name", event.name) || event.name.empty())
                    Fail(source, ev + ".name", "expected a name");
                events.push_back(std::move(event));
            }
        }
        data->Add(name, length, std::move(events));
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Load(std::string_view name) {
    return Resources::Load<SkeletonData>("Animations/Skeletons/" + std::string(name));
}

SkeletonAnimation& SkeletonData::Add(std::string animation, float length, std::vector<SkeletonEvent> events) {
    // Pass stops at the first event beyond the playhead, so the list must be in time order; events
    // with equal times keep the order given.
    std::stable_sort(events.begin(), events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    SkeletonAnimation& a = animations[std::move(animation)];
    a = SkeletonAnimation{length, std::move(events)};
    return a;
}

const SkeletonAnimation* SkeletonData::Find(std::string_view animation) const {
    const auto it = animations.find(animation);
    return it == animations.end() ? nullptr : &it->second;
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    data_ = std::move(data);
}

const SkeletonAnimation* Skeleton::Resolve(const std::string& animation) const {
    const SkeletonAnimation* a = data_ ? data_->Find(animation) : nullptr;
    if (!a)
        Log::Error("Skeleton" + (data_ && !data_->name.empty() ? " '" + data_->name + "'" : std::string()) +
                   " has no animation '" + animation + "'");
    return a;
}

Skeleton::Track* Skeleton::TrackAt(int track, bool create) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error("Skeleton track " + std::to_string(track) + " is out of range");
        return nullptr;
    }
    if (track >= static_cast<int>(tracks_.size())) {
        if (!create) return nullptr;
        // Asking for track 3 on an empty skeleton creates tracks 0 to 3. Growing a deque at its
        // end leaves existing elements in place, so an entry being played stays valid when a
        // listener does this.
        tracks_.resize(track + 1);
    }
    return &tracks_[track];
}

void Skeleton::SetAnimation(int track, const std::string& animation, bool loop) {
    const SkeletonAnimation* a = Resolve(animation);
    Track* t = a ? TrackAt(track, true) : nullptr;
    if (!t) return;
    t->entries.clear();
    t->entries.push_back(Entry{animation, a, loop});
    ++t->serial;
}

void Skeleton::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    const SkeletonAnimation* a = Resolve(animation);
    Track* t = a ? TrackAt(track, true) : nullptr;
    if (!t) return;
    // The serial stays as it is: the front entry is unchanged, and push_back on a deque keeps a
    // running Play's reference to it valid.
    t->entries.push_back(Entry{animation, a, loop, delay});
}

void Skeleton::ClearTracks() {
    for (Track& t : tracks_) {
        t.entries.clear();
        ++t.serial;
    }
}

void Skeleton::ClearTrack(int track) {
    if (Track* t = TrackAt(track, false)) {
        t->entries.clear();
        ++t->serial;
    }
}

void Skeleton::Update() {
    Update(Time::deltaTime);
}

void Skeleton::Update(float seconds) {
    // Negated so that NaN is dropped along with zero and negative times.
    if (!(seconds > 0)) return;
    for (size_t i = 0; i < tracks_.size(); ++i)
        AdvanceTrack(static_cast<int>(i), seconds);
}

// Splits the step where the next entry is due, so no time is lost at the change. With length 2 and
// a queued delay of -0.5 the change is due at 1.5; from `played` 1.4, a step of 0.3 gives the
// front entry 0.1 and the next one 0.2.
void Skeleton::AdvanceTrack(int track, double seconds) {
    double remaining = seconds;
    while (!tracks_[track].entries.empty()) {
        Track& t = tracks_[track];
        Entry& e = t.entries.front();
        double step = remaining;
        bool handOver = false;
        if (t.entries.size() > 1) {
            const double startsAt =
                std::max(0.0, static_cast<double>(e.animation->length) + t.entries[1].delay);
            if (e.played + step >= startsAt - kTolerance) {
                // An entry queued late may be overdue already; the front one then gets a zero step
                // and the next takes all the remaining time.
                step = std::max(0.0, startsAt - e.played);
                handOver = true;
            }
        }
        // After false, `e` refers to a destroyed entry and must not be touched; a replacement
        // begins with the next Update.
        if (!Play(track, e, step) || !handOver) return;
        remaining -= step;
        tracks_[track].entries.pop_front();
    }
}

bool Skeleton::Play(int track, Entry& e, double seconds) {
    const double length = e.animation->length;
    double target = e.time + seconds;
    // Unlike `time`, this keeps growing over loops and past the end, because AdvanceTrack measures
    // queued starts by it.
    e.played += seconds;
    // A zero-length loop would never leave the while below, so it plays as a one-shot.
    if (e.loop && length > 0) {
        // One round for each cycle end crossed. With length 1, time 0.9 and a step of 0.3, the
        // target is 1.2: events up to 1 fire, completion is reported, and a new cycle runs from 0
        // to 0.2 with events at 0 due again.
        while (target >= length - kTolerance) {
            target -= length;
            if (!Pass(track, e, length) || !Complete(track, e.name)) return false;
            e.time = 0;
            e.fresh = true;
        }
        return Pass(track, e, std::max(0.0, target));
    }
    const bool ends = target >= length - kTolerance;
    if (!Pass(track, e, ends ? length : target)) return false;
    // A finished one-shot stays in front at its last time and returns here on later updates; the
    // flag limits completion to one report.
    if (!ends || e.completed) return true;
    e.completed = true;
    return Complete(track, e.name);
}

bool Skeleton::Pass(int track, Entry& e, double to) {
    const unsigned serial = tracks_[track].serial;
    const double from = e.time;
    const bool includeStart = e.fresh;
    e.fresh = false;
    // The entry is brought up to date before any listener runs, so trackTime reads the new
    // position and nothing is written to an entry that may be gone.
    e.time = to;
    for (const SkeletonEvent& ev : e.animation->events) {
        // An event may fire up to the tolerance early, so the next pass must skip it: one at
        // 0.500005 fires in a pass ending at 0.5 and is passed over by the one starting there.
        if (includeStart ? ev.time < from - kTolerance : ev.time <= from + kTolerance) continue;
        if (ev.time > to + kTolerance) break;
        // Copies: a listener may add listeners, or replace this track or the data, while it runs.
        const std::string animation = e.name;
        const std::string event = ev.name;
        for (size_t i = 0; i < listeners_.size(); ++i) {
            if (!listeners_[i].event) continue;
            const EventListener listener = listeners_[i].event;
            Guarded("skeleton event " + event, [&] { listener(animation, event); });
        }
        // Must come before the event list is read again, since a listener may have released the
        // data that holds it.
        if (tracks_[track].serial != serial) return false;
    }
    return true;
}

bool Skeleton::Complete(int track, const std::string& animation) {
    const unsigned serial = tracks_[track].serial;
    // `animation` refers to the entry's own name, which dies if a listener clears the track.
    const std::string name = animation;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (!listeners_[i].complete) continue;
        const CompleteListener listener = listeners_[i].complete;
        Guarded("skeleton completion " + name, [&] { listener(name); });
    }
    return tracks_[track].serial == serial;
}

std::string_view Skeleton::currentAnimationName(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || tracks_[track].entries.empty()) return {};
    return tracks_[track].entries.front().name;
}

float Skeleton::trackTime(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || tracks_[track].entries.empty()) return 0;
    return static_cast<float>(tracks_[track].entries.front().time);
}

int Skeleton::AddEventListener(EventListener listener) {
    listeners_.push_back({nextListenerId_, std::move(listener), nullptr});
    return nextListenerId_++;
}

int Skeleton::AddCompleteListener(CompleteListener listener) {
    listeners_.push_back({nextListenerId_, nullptr, std::move(listener)});
    return nextListenerId_++;
}

void Skeleton::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Skeleton::Draw(Renderer& renderer) const {
    if (onDraw) Guarded("skeleton drawer", [&] { onDraw(renderer, *this); });
}

}  // namespace engine
