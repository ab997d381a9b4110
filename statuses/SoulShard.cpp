/*
 * Keeps the counter text equal to X, zero included, and spends shards without removing the status.
 */
#include "statuses/SoulShard.hpp"

namespace mb {

void SoulShard::Update() {
    CharacterBuffDebuff::Update();
    if (xText) {
        const std::string shown = std::to_string(X);
        if (xText->text != shown) xText->text = shown;
    }
}

void SoulShard::DecreaseAndRemoveIfZero() {
    if (X > 0) X -= 1;
}

}  // namespace mb
