#pragma once
// The reward popups of a site's scene, drawn by code: the loot popup with its six slots, the card
// choice with its card widgets, reroll and skip, and, in the fight scenes, the boss relic choice
// that covers the loot popup. Every scene that gives rewards builds them with this call.
namespace engine {
class Image;
}

namespace mb {

class Relic;

// Builds the popups on a canvas of their own above the site's screen, in the scene being built.
void BuildRewardPopups(bool withBossRelicChoice);
// Draws a relic's icon into a popup's picture in the look of the relic template's own icon.
void ShowRelicIcon(const Relic& relic, engine::Image& into);

}  // namespace mb
