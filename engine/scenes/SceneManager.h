#pragma once
// Loads and unloads the scenes of the build list. A scene is a C++ builder registered by name; loading
// it creates a scene, runs the builder with that scene as the one new objects go into, then runs the
// creation and enable hooks of every new component as one batch in execution order.
//
// Timing: every request is carried out in the end-of-frame phase.
//   - LoadScene: at the first end of frame after the call;
//   - LoadSceneAsync: progress moves once per end of frame and the scene activates at the end of frame
//     in which the load frames are used up (and activation is allowed);
//   - UnloadSceneAsync: at the first end of frame after the call.
// Requests due at the same end of frame run by priority (higher first), then in request order.
//
// One manager per runtime: construct it after the runtime and destroy it before.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/events/Event.h"
#include "engine/scenes/SceneOperation.h"

namespace Engine {

// Creates the objects of a scene. New objects go into `scene` (it is the active scene while the
// builder runs, so SceneObject::Create(name) lands there).
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime = Runtime::Current());
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The most recently constructed manager that still exists.
    static SceneManager& Current();
    static bool HasCurrent();

    // ---- build list
    // Adds a scene and returns its build index. Adding a name again replaces its builder (with a
    // warning) and keeps its index.
    int AddScene(const std::string& name, SceneBuilder builder);
    bool CanLoad(const std::string& name) const { return BuildIndexOf(name) >= 0; }
    int BuildIndexOf(const std::string& name) const;
    int BuildSceneCount() const { return static_cast<int>(build_.size()); }
    // Empty text for an index outside the list.
    std::string BuildSceneName(int buildIndex) const;

    // Frames an asynchronous load takes to reach 0.9 (at least 1; default 2).
    void SetLoadFrames(int frames);
    int LoadFrames() const { return loadFrames_; }
    // Per-scene override of the load frames (0 = use the default).
    void SetLoadFrames(const std::string& sceneName, int frames);

    // ---- loading and unloading
    // Loads at the end of the frame. False (and a logged error) for a name not in the build list.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Never null. An unknown name gives an operation that is already done, with an error.
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the first loaded scene of that name. Never null; a scene that is not loaded gives an
    // operation that is already done, with an error.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene* scene);

    // ---- queries (loaded scenes, in load order; the kept and template scenes are not among them)
    bool IsLoaded(const std::string& name) const { return GetSceneByName(name) != nullptr; }
    int SceneCount() const;
    // Null for an index out of range.
    Scene* GetSceneAt(int index) const;
    std::vector<Scene*> LoadedScenes() const { return rt_.LoadedScenes(); }
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetActiveScene() const { return rt_.ActiveScene(); }
    // Only a loaded scene can become active; false and a logged error otherwise.
    bool SetActiveScene(Scene* scene);
    bool SetActiveScene(const std::string& name);
    // Moves a root object into the loaded scene of that name. False and a logged error otherwise.
    bool MoveObjectToScene(SceneObject* object, const std::string& sceneName);

    // Raised after a loaded scene's objects ran their creation and enable hooks.
    Event<Scene&, LoadSceneMode> SceneLoaded;
    // Raised after a scene's objects were destroyed; the scene passed is a record of the removed scene.
    Event<const Scene&> SceneUnloaded;

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
        int frames = 0;
    };
    std::shared_ptr<SceneOperation> NewOperation(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<SceneOperation> Failed(std::shared_ptr<SceneOperation> op, const std::string& error);
    void Tick();
    void Activate(SceneOperation& op);
    void UnloadNow(Scene* scene);
    bool IsLoadedScene(const Scene* scene) const;

    Runtime& rt_;
    std::vector<Entry> build_;
    std::vector<std::shared_ptr<SceneOperation>> pending_;
    int loadFrames_ = 2;
    long long nextSeq_ = 1;
    std::uint64_t phaseToken_ = 0;
    bool firstLoaded_ = false;
    SceneManager* previous_ = nullptr;
};

}  // namespace Engine
