#pragma once
// Scenes: registered by name with a builder, loaded additively on top of the base scene and
// unloaded by name. A load or unload asked in one frame is carried out in that frame's scene step
// and reports done from then on, so a routine waiting on it continues in the next frame. Once a
// build is complete, its scene wakes, then whatever the build added to or showed in other scenes.
// Whatever is still a root of an unloading scene at the end of that frame goes with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    bool isLoaded() const { return loaded_; }
    // A root object of this scene by name.
    GameObject* FindRoot(std::string_view name) const;
    // Any object of this scene by name, depth first.
    GameObject* Find(std::string_view name) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;
    friend GameObject* Instantiate(const GameObject&, GameObject*);
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = false;
    bool unloading_ = false;
};

class AsyncOperation {
public:
    bool isDone = false;
    bool failed = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static void ClearRegistry();

    // Builds the base scene at once; it is never unloaded and is active until changed.
    static Scene& LoadBaseScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(std::string_view name);
    static Scene* BaseScene();
    static std::vector<Scene*> LoadedScenes();
    // Keeps a root object across loads: it moves to the base scene.
    static void DontDestroyOnLoad(GameObject* object);

private:
    friend class Runtime;
    // The scene step of a frame: carries out the loads and unloads asked since the last one.
    static void RunOperations();
    // Wakes a scene just built, and what its build touched outside it.
    static void WakeBuilt(Scene& scene);
};

}  // namespace engine
