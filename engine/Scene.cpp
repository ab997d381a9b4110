/*
 * Keeps a table of scene builders by name and the list of scenes built from them, both held in the
 * runtime's Impl. Loads and unloads are queued with a shared AsyncOperation and carried out later
 * by RunOperations, while the base scene is built at once. Either way BuildScene puts the new
 * scene in the list and runs its builder, then WakeBuilt awakens the result, and loaded_ is set
 * last. Scene lookups by name pass over scenes already marked as unloading.
 */
#include "engine/Scene.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/RuntimeImpl.hpp"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    Runtime::Get().impl_->builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    auto& b = Runtime::Get().impl_->builders;
    return b.find(name) != b.end();
}

void SceneManager::ClearRegistry() {
    Runtime::Get().impl_->builders.clear();
}

namespace {
// Runs a scene's builder; a builder that throws leaves what it built and reports why.
Scene& BuildScene(Runtime::Impl& im, std::string_view name, const SceneManager::Builder& builder,
                  std::string& error) {
    auto scene = std::make_unique<Scene>(std::string(name));
    Scene& ref = *scene;
    // The scene joins the list before its builder runs, so lookups made by the builder already
    // find it. The list holds pointers, so ref stays valid even if the list grows.
    im.scenes.push_back(std::move(scene));
    // The previous value is put back afterwards, so a build begun inside another returns to the
    // outer one. Catching everything below makes sure that both this and batchDepth are restored.
    Scene* previous = im.buildingScene;
    im.buildingScene = &ref;
    im.batchDepth++;
    try {
        builder(ref);
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown exception";
    }
    im.batchDepth--;
    im.buildingScene = previous;
    return ref;
}
}  // namespace

Scene& SceneManager::LoadBaseScene(std::string_view name) {
    Runtime& rt = Runtime::Get();
    auto& im = *rt.impl_;
    auto it = im.builders.find(name);
    if (it == im.builders.end()) throw std::runtime_error("no scene is registered as " + std::string(name));
    std::string error;
    Scene& scene = BuildScene(im, name, it->second, error);
    if (!error.empty()) throw std::runtime_error(error);
    im.activeScene = &scene;
    WakeBuilt(scene);
    scene.loaded_ = true;
    return scene;
}

void SceneManager::WakeBuilt(Scene& scene) {
    Runtime& rt = Runtime::Get();
    // An index and a fresh size each turn keep the loop valid if waking appends roots; iterators
    // would not survive the vector growing.
    for (size_t i = 0; i < scene.roots_.size(); ++i)
        rt.AwakenHierarchy(*scene.roots_[i]);
    // Then what the build added to or showed in other scenes, in the order it did so.
    const auto outside = std::move(rt.impl_->wakeAfterBuild);
    // Entries recorded while these objects wake go to the emptied list, not the one being walked.
    rt.impl_->wakeAfterBuild.clear();
    for (const auto& ref : outside)
        if (GameObject* o = ref.get(); o && o->activeInHierarchy()) o->PropagateActive(true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    Runtime::Get().impl_->sceneOps.push_back({true, std::string(name), op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    Runtime::Get().impl_->sceneOps.push_back({false, std::string(name), op});
    return op;
}

void SceneManager::RunOperations() {
    Runtime& rt = Runtime::Get();
    auto& im = *rt.impl_;
    // Taking the whole queue first means a request made while a scene builds or wakes waits for
    // the next scene step instead of changing the list being walked.
    auto ops = std::move(im.sceneOps);
    im.sceneOps.clear();
    for (auto& op : ops) {
        if (op.load) {
            auto it = im.builders.find(op.name);
            if (it == im.builders.end()) {
                Log::Error("Scene '" + op.name + "' couldn't be loaded: it is not registered");
                op.op->failed = true;
                op.op->isDone = true;
                continue;
            }
            std::string error;
            Scene& scene = BuildScene(im, op.name, it->second, error);
            if (!error.empty()) Log::Exception(error, "building scene " + op.name);
            WakeBuilt(scene);
            scene.loaded_ = true;
            // A builder that threw still leaves an awake scene in the list, so an operation can be
            // both done and failed with its scene present.
            op.op->failed = !error.empty();
            op.op->isDone = true;
        } else {
            Scene* target = nullptr;
            // Starting at 1 leaves out the base scene. With a name loaded twice, two unload
            // requests take the two scenes in load order, since the first is passed over once
            // marked.
            for (size_t i = 1; i < im.scenes.size(); ++i)
                if (im.scenes[i]->name_ == op.name && !im.scenes[i]->unloading_) {
                    target = im.scenes[i].get();
                    break;
                }
            if (!target) {
                Log::Error("Scene '" + op.name + "' couldn't be unloaded: it is not loaded");
                op.op->failed = true;
                op.op->isDone = true;
                continue;
            }
            target->unloading_ = true;
            target->loaded_ = false;
            for (auto& root : target->roots_)
                Destroy(root.get());
            op.op->isDone = true;
        }
    }
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : Runtime::Get().impl_->scenes)
        if (s->name_ == name && !s->unloading_) return s.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() {
    return Runtime::Get().impl_->activeScene;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* s = GetSceneByName(name);
    if (!s) return false;
    Runtime::Get().impl_->activeScene = s;
    return true;
}

Scene* SceneManager::BaseScene() {
    auto& scenes = Runtime::Get().impl_->scenes;
    return scenes.empty() ? nullptr : scenes.front().get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : Runtime::Get().impl_->scenes)
        if (!s->unloading_) out.push_back(s.get());
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    Scene* base = BaseScene();
    // Does nothing for null, a child, an object with no scene or one already in the base scene.
    if (!object || !base || object->parent_ || object->scene_ == base || !object->scene_) return;
    auto& roots = object->scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [object](auto& p) { return p.get() == object; });
    if (it == roots.end()) return;
    // Ownership is taken out before the erase; erasing the slot while it still held the object
    // would delete it.
    auto owned = std::move(*it);
    roots.erase(it);
    object->scene_ = base;
    base->roots_.push_back(std::move(owned));
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name == name) return r.get();
    return nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    // An explicit stack, filled in reverse, gives hierarchy order: with roots A and B and A's
    // child C, the visit goes A, C, B, and the first match wins.
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->name == name) return o;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
            stack.push_back(it->get());
    }
    return nullptr;
}

}  // namespace engine
