/*
 * Keeps a list of scene builders by name and turns load and unload requests into operations
 * carried out at the end of the frame. The request methods check their arguments and append to
 * pending_; Tick, registered with the runtime for the end-of-frame phase, orders that queue, moves
 * load progress and passes ready loads to Activate and unloads to UnloadNow. A request that fails
 * its check is logged and never enters the queue. The current manager is a file-wide pointer, and
 * each manager remembers the one it replaced.
 */
#include "engine/scenes/SceneManager.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
SceneManager* g_current = nullptr;

std::string NotInBuildList(const std::string& name) {
    return "Scene '" + name + "' cannot be loaded: it is not in the build list";
}
}  // namespace

SceneManager::SceneManager(Runtime& runtime) : rt_(runtime), previous_(g_current) {
    g_current = this;
    phaseToken_ = rt_.AddPhaseHandler(FramePhase::EndOfFrame, [this] { Tick(); });
}

SceneManager::~SceneManager() {
    // The handler holds this pointer, so it has to be removed before the members it uses are gone.
    rt_.RemovePhaseHandler(phaseToken_);
    // Only the current manager hands the place back, so destroying managers in reverse order of
    // construction steps back through them one by one.
    if (g_current == this) g_current = previous_;
}

SceneManager& SceneManager::Current() {
    if (!g_current) {
        Debug::LogError("No scene manager exists");
        std::abort();
    }
    return *g_current;
}

bool SceneManager::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- build list

int SceneManager::AddScene(const std::string& name, SceneBuilder builder) {
    if (name.empty() || !builder) {
        Debug::LogError("A scene needs a name and a builder");
        return -1;
    }
    // Replacing in place keeps names unique in the list, which lets the overloads taking an index
    // look up the name and arrive at the same entry again.
    int index = BuildIndexOf(name);
    if (index >= 0) {
        Debug::LogWarning("Scene builder replaced: " + name);
        build_[index].builder = std::move(builder);
        return index;
    }
    build_.push_back({name, std::move(builder), 0});
    return static_cast<int>(build_.size()) - 1;
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::BuildSceneName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= BuildSceneCount()) return {};
    return build_[buildIndex].name;
}

void SceneManager::SetLoadFrames(int frames) { loadFrames_ = std::max(1, frames); }

void SceneManager::SetLoadFrames(const std::string& sceneName, int frames) {
    int index = BuildIndexOf(sceneName);
    if (index < 0) {
        Debug::LogError(NotInBuildList(sceneName));
        return;
    }
    // A negative count becomes 0, which LoadSceneAsync reads as "use loadFrames_".
    build_[index].frames = std::max(0, frames);
}

// ---------------------------------------------------------------- requests

std::shared_ptr<SceneOperation> SceneManager::NewOperation(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName_ = name;
    op->mode_ = mode;
    op->seq_ = nextSeq_++;
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::Failed(std::shared_ptr<SceneOperation> op, const std::string& error) {
    Debug::LogError(error);
    op->error_ = error;
    // Completion is raised here, before the caller has received the operation. Progress stays at 0
    // although it is done.
    op->Finish(0.0f);
    return op;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError(NotInBuildList(name));
        return false;
    }
    auto op = NewOperation(name, mode);
    op->immediate_ = true;
    // The index stays valid while the request waits, because entries are never removed or
    // reordered. The builder is not captured: one replaced before the end of the frame is the one
    // that runs.
    op->buildIndex_ = index;
    pending_.push_back(std::move(op));
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildSceneCount()) {
        Debug::LogError("Scene build index out of range: " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(build_[buildIndex].name, mode);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = NewOperation(name, mode);
    int index = BuildIndexOf(name);
    if (index < 0) return Failed(op, NotInBuildList(name));
    op->buildIndex_ = index;
    // The frame count is fixed at the request, so later SetLoadFrames calls do not change a load
    // already queued.
    op->frames_ = build_[index].frames > 0 ? build_[index].frames : loadFrames_;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildSceneCount())
        return Failed(NewOperation({}, mode), "Scene build index out of range: " + std::to_string(buildIndex));
    return LoadSceneAsync(build_[buildIndex].name, mode);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        auto op = NewOperation(name, LoadSceneMode::Single);
        op->unload_ = true;
        return Failed(op, "Scene '" + name + "' cannot be unloaded: it is not loaded");
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    // IsLoadedScene only compares addresses, so the name is read from the scene only once the
    // pointer is known to belong to a loaded one.
    auto op = NewOperation(scene && IsLoadedScene(scene) ? scene->Name() : std::string(), LoadSceneMode::Single);
    op->unload_ = true;
    if (!scene || !IsLoadedScene(scene)) return Failed(op, "Scene cannot be unloaded: it is not a loaded scene");
    // The handle is stored instead of the pointer, since the scene may be removed before the
    // request is carried out.
    op->sceneHandle_ = scene->Handle();
    pending_.push_back(op);
    return op;
}

// ---------------------------------------------------------------- queries

int SceneManager::SceneCount() const { return static_cast<int>(rt_.LoadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index) const {
    auto scenes = rt_.LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[index];
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (Scene* s : rt_.LoadedScenes())
        if (s->Name() == name) return s;
    return nullptr;
}

bool SceneManager::IsLoadedScene(const Scene* scene) const {
    for (Scene* s : rt_.LoadedScenes())
        if (s == scene) return true;
    return false;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !IsLoadedScene(scene)) {
        Debug::LogError("Only a loaded scene can be the active scene");
        return false;
    }
    rt_.SetActiveScene(scene);
    return true;
}

bool SceneManager::SetActiveScene(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Debug::LogError("Scene '" + name + "' cannot be the active scene: it is not loaded");
        return false;
    }
    return SetActiveScene(scene);
}

bool SceneManager::MoveObjectToScene(SceneObject* object, const std::string& sceneName) {
    if (!Exists(object)) {
        Debug::LogError("Cannot move a missing object to scene " + sceneName);
        return false;
    }
    Scene* scene = GetSceneByName(sceneName);
    if (!scene) {
        Debug::LogError("Cannot move " + object->Name() + " to scene '" + sceneName + "': it is not loaded");
        return false;
    }
    rt_.MoveObjectToScene(object, scene);
    // The result is read back from the object, so a move the runtime did not carry out is reported
    // as false.
    return object->GetScene() == scene;
}

// ---------------------------------------------------------------- the end-of-frame pass

void SceneManager::Tick() {
    if (pending_.empty()) return;
    // requests made while this pass runs wait for the next end of frame
    auto due = pending_;
    // With priorities 0, 5, 0 requested in that order, the second runs first, then the first, then
    // the third.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
        return a->seq_ < b->seq_;
    });
    for (auto& op : due) {
        if (op->done_) continue;
        ++op->ticks_;
        if (op->unload_) {
            for (Scene* s : rt_.LoadedScenes())
                if (s->Handle() == op->sceneHandle_) {
                    UnloadNow(s);
                    break;
                }
            op->Finish(1.0f);  // a scene already gone with a single load counts as unloaded
            continue;
        }
        if (!op->immediate_ && op->ticks_ < op->frames_) {
            // With 4 load frames the first three passes give 0.225, 0.45 and 0.675; the fourth
            // falls through to 0.9 and may activate at once. With 1 frame this branch is never
            // taken.
            op->progress_ = 0.9f * static_cast<float>(op->ticks_) / static_cast<float>(op->frames_);
            continue;
        }
        op->progress_ = 0.9f;
        // A held load stays in pending_ and is tried again each pass, so it activates in the first
        // pass after activation is allowed.
        if (!op->immediate_ && !op->allowActivation_) continue;
        Activate(*op);
    }
    // Finished operations are removed only after the loop. Requests added by builders or event
    // handlers meanwhile are not done yet and stay queued.
    std::erase_if(pending_, [](const auto& op) { return op->done_; });
}

void SceneManager::Activate(SceneOperation& op) {
    Entry& entry = build_[op.buildIndex_];
    SceneBuilder builder = entry.builder;  // the builder may add scenes to the list
    // After a single load this pointer may refer to a removed scene. It is used again only for
    // additive loads, and there only after IsLoadedScene has found it among the loaded scenes.
    Scene* previousActive = rt_.ActiveScene();
    Scene* scene = rt_.CreateScene(op.sceneName_);
    scene->SetBuildIndex(op.buildIndex_);
    // The new scene becomes active before the old ones are unloaded, so the active scene is never
    // one that is being removed here, and objects the builder creates land in the new scene.
    rt_.SetActiveScene(scene);
    if (op.mode_ == LoadSceneMode::Single) {
        for (Scene* s : rt_.LoadedScenes())
            if (s != scene) UnloadNow(s);
        // Set before the builder runs, so the builder already sees the new load time. Additive
        // loads leave it unchanged.
        rt_.Time().sceneLoadTime = rt_.Time().time;
    }
    {
        // Hooks of the new components wait until this scope closes. By then the builder has
        // finished and the active scene has been settled, and SceneLoaded is raised only
        // afterwards.
        Runtime::Batch batch(rt_);
        try {
            builder(*scene);
        } catch (const std::exception& e) {
            // A failed builder does not undo the load: the scene stays loaded with whatever was
            // created before the exception, and the operation still completes, carrying the error.
            op.error_ = "Scene builder of '" + op.sceneName_ + "' failed: " + e.what();
        } catch (...) {
            op.error_ = "Scene builder of '" + op.sceneName_ + "' failed";
        }
        // an additive load leaves the active scene as it was; objects the new hooks create go there
        if (op.mode_ == LoadSceneMode::Additive && IsLoadedScene(previousActive)) rt_.SetActiveScene(previousActive);
    }
    if (!op.error_.empty()) Debug::LogError(op.error_);
    // Marked done before the events, so SceneLoaded handlers that look at the operation see it
    // finished. Its own completion is raised last, in Finish.
    op.done_ = true;
    op.progress_ = 1.0f;
    try {
        SceneLoaded.Raise(*scene, op.mode_);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    if (!firstLoaded_) {
        // The flag is set before the call, so the runtime is notified once per manager even if the
        // notification leads back here.
        firstLoaded_ = true;
        rt_.NotifyFirstSceneLoaded();
    }
    try {
        op.Finish(1.0f);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void SceneManager::UnloadNow(Scene* scene) {
    // Handlers run after the scene has been unloaded, so they get this copy, taken beforehand and
    // marked as not loaded. It lives only for the duration of the event.
    Scene record = *scene;
    record.SetLoaded(false);
    rt_.UnloadScene(scene);
    try {
        SceneUnloaded.Raise(record);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

}  // namespace Engine
