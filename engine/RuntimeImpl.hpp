#pragma once
// The runtime's state, shared by the runtime and the scene manager.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.hpp"

namespace engine {

struct DelayedCall {
    Ref<Component> owner;
    const Component* ownerIdentity;
    std::string method;
    double due;
    unsigned long long sequence;
    bool cancelled = false;  // or already made
};

struct SceneOperation {
    bool load;
    std::string name;
    std::shared_ptr<AsyncOperation> op;
};

struct Runtime::Impl {
    // Components in registration order; destroyed ones leave a null until the end of the frame.
    std::vector<Component*> live;
    std::vector<Component*> pendingStart;
    std::vector<std::shared_ptr<detail::RoutineState>> routines;
    std::vector<DelayedCall> delayed;
    std::vector<DelayedCall> dueNow;  // the calls being made in this frame, in order
    unsigned long long nextSequence = 1;

    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // the base scene first, then in load order
    Scene* activeScene = nullptr;
    Scene* buildingScene = nullptr;
    std::vector<SceneOperation> sceneOps;
    std::vector<Ref<GameObject>> wakeAfterBuild;
    std::vector<std::unique_ptr<GameObject>> templates;

    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    int batchDepth = 0;
};

}  // namespace engine
