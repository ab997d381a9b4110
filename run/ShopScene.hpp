#pragma once
// The "ShopScene" screen drawn by code, right of the player's figure and under the player's bar:
// a shelf of four cards with their price tags, three relic slots with icon, name and price, the
// hold-to-read views of a card and of a relic, and the way back to the map.
namespace mb {

inline constexpr const char* kShopSceneName = "ShopScene";

void RegisterShopScene();

}  // namespace mb
