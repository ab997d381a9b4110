#pragma once
// The "EventScene" screen drawn by code: the event's title, its story on a panel, three choice
// buttons under it and the reward popups above everything, over the background scene the scene
// flow loads with it.
namespace mb {

void RegisterEventScene();

}  // namespace mb
