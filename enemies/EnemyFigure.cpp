#include "enemies/EnemyFigure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "enemies/Enemy.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace mb {

void EnemyFigure::Paint(engine::Renderer&, const engine::UiFrame&, float) {
    const engine::Skeleton* bones = skeleton.get();
    engine::GameObject* moved = body.get();
    if (bones == nullptr || moved == nullptr) return;
    const float now = engine::Time::time;
    if (const Enemy* owner = enemy.get()) {
        if ((lastHealth_ >= 0 && owner->currentHealth < lastHealth_) ||
            (lastArmor_ >= 0 && owner->currentArmor < lastArmor_))
            flashUntil_ = now + FLASH;
        lastHealth_ = owner->currentHealth;
        lastArmor_ = owner->currentArmor;
    }

    const std::string_view animation = bones->currentAnimationName();
    const engine::SkeletonAnimation* clip = bones->data() ? bones->data()->Find(animation) : nullptr;
    const float length = clip && clip->length > 0 ? clip->length : 1;
    const float progress = std::clamp(bones->trackTime() / length, 0.0f, 1.0f);
    // Out and back: 0 at both ends, 1 at the middle, where the blow lands.
    const float reach = 1 - std::fabs(2 * progress - 1);
    // The idle bob follows the track's own time, so enemies started apart stay apart.
    engine::Vec2 offset{0, BOB * std::sin(2 * std::numbers::pi_v<float> * BOB_HZ * bones->trackTime())};
    float fade = 1;
    if (animation == "Death") sunk_ = std::max(sunk_, progress);
    // A body reborn from its egg rises again.
    if (animation == "Reborn") sunk_ = 0;
    if (sunk_ > 0) {
        // Once sinking, the figure stays down and gone whatever the track plays after.
        offset = {0, -SINK * sunk_};
        fade = 1 - sunk_;
        if (animation != "Death") sunk_ = 1;
    } else if (animation == "Reborn") {
        fade = progress;
    } else if (animation == "Attack") {
        offset = {-LUNGE * reach, 0};
    } else if (animation == "Cast") {
        offset = {0, HOP * reach};
    }
    if (now < flashUntil_) {
        // Three swings that die down as the flash ends.
        const float left = (flashUntil_ - now) / FLASH;
        offset.x += SHAKE * left * std::sin(3 * std::numbers::pi_v<float> * (1 - left));
    }
    moved->transform.localPosition = {offset.x, offset.y, 0};

    // A dying or striking figure keeps its eyes open.
    const bool idle = sunk_ == 0 && (animation.empty() || animation == "Idle");
    const bool shut = idle && std::fmod(now + blinkPhase, BLINK_EVERY) < BLINK;
    for (const engine::Ref<engine::GameObject>& eye : eyes)
        if (engine::GameObject* object = eye.get()) object->transform.localScale = {1, shut ? 0.15f : 1, 1};

    const engine::Color tint = bones->DrawColor();
    const float white = now < flashUntil_ ? 0.85f : 0;
    for (const Part& part : parts) {
        engine::Image* image = part.image.get();
        if (image == nullptr) continue;
        const engine::Color lit = engine::Color::Lerp(part.color, engine::Color::White(), white);
        image->color = {lit.r * tint.r, lit.g * tint.g, lit.b * tint.b, part.color.a * tint.a * fade};
    }
}

}  // namespace mb
