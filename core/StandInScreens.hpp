#pragma once
// Every screen the scene flow loads by name. A screen whose own subsystem is not built yet is a
// stand-in: an empty screen that shows its name.
// A subsystem registers its real scene under the same name, which replaces the stand-in.
#include <string>
#include <vector>

namespace mb {

const std::vector<std::string>& ScreenSceneNames();
void RegisterStandInScreens();

}  // namespace mb
