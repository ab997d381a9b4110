#pragma once
// A bare engine with one empty base scene, for tests of single components and engine rules.
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

namespace mb::test {

inline void StartBareEngine() {
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Base", [](engine::Scene&) {});
    engine::SceneManager::LoadBaseScene("Base");
}

inline void StopBareEngine() {
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistry();
}

}  // namespace mb::test
