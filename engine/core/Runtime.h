#pragma once
// The runtime owns every scene object and scene, runs the lifecycle hooks in execution order and
// drives the frame loop. One runtime is current at a time (the app's, or a test's).
//
// One frame (Step):
//   1. physics steps: physics-step hooks, then the PhysicsSimulate phase (simulation and contact
//      callbacks), then AfterPhysicsStep, as many fixed steps as the scaled time calls for;
//   2. first-frame hooks that are due (components enabled before this frame began);
//   3. per-frame hooks;
//   4. the Routines phase (routines and task continuations resumed, the main-thread queue drained);
//   5. the Animation phase;
//   6. after-frame hooks;
//   7. the EndOfFrame phase;
//   8. deferred destroys (disable hook, destroy hook, then the object is absent);
//   9. children-changed reports: OnChildrenChanged on the active and enabled components of each object
//      whose children came, went or changed order since the last report (once per object and frame;
//      a change made by a report is reported in the next frame);
//  10. frame count + 1.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/HookList.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class FramePhase { PhysicsSimulate, AfterPhysicsStep, Routines, Animation, EndOfFrame, Count };

// The phase's member name, for log lines (engine/core sits below the type registry, which also lists
// the enum, in engine/types/EngineTypes.cpp).
constexpr const char* FramePhaseName(FramePhase phase) {
    constexpr const char* names[] = {"PhysicsSimulate", "AfterPhysicsStep", "Routines", "Animation", "EndOfFrame"};
    const auto i = static_cast<int>(phase);
    return i >= 0 && i < static_cast<int>(FramePhase::Count) ? names[i] : "unknown";
}

struct TimeState {
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // real seconds since start
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    double sceneLoadTime = 0.0;  // scaled time when a scene last loaded singly
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;
    bool inFrame = false;  // true inside Step, until the frame count moves on
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime (the most recently constructed one that still exists).
    static Runtime& Current();
    static bool HasCurrent();

    // ---- frame loop
    void Step(float deltaSeconds);
    void RunFrames(int count, float deltaSeconds);
    // Steps frames until `seconds` of unscaled time have passed.
    void RunFor(double seconds, float deltaSeconds);
    TimeState& Time() { return time_; }
    const TimeState& Time() const { return time_; }

    // Phase handlers: called at their place in every frame, in the order added. One added during
    // its phase is first called the next time; one removed is not called from then on.
    std::uint64_t AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(std::uint64_t token);

    // Called for a component when its routines must stop: its object left the active hierarchy
    // or the component is being destroyed.
    std::uint64_t AddHostStoppedListener(std::function<void(Component*)> listener);
    void RemoveHostStoppedListener(std::uint64_t token);

    // Called once when the runtime is torn down, after every object was destroyed (last added first).
    // Engine systems drop their per-runtime state here (physics world, navigation meshes).
    void AddTeardownListener(std::function<void()> listener);

    // ---- scenes
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    Scene* KeptScene() const { return kept_; }
    Scene* TemplateScene() const { return templates_; }
    Scene* CreateScene(const std::string& name);
    // Every scene that is loaded, in load order (the kept and template scenes are not listed).
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindScene(const std::string& name) const;
    // Destroys the scene's objects at once (disable then destroy hooks in reverse execution order)
    // and removes the scene.
    void UnloadScene(Scene* scene);
    void MoveObjectToScene(SceneObject* object, Scene* scene);
    // Moves a root object into the kept scene so that it survives scene loads.
    void KeepAcrossLoads(SceneObject* object);

    // ---- batches: components added while a batch is open get their creation and enable hooks when
    // the outermost batch closes, class by class in execution order.
    void BeginBatch();
    void EndBatch();
    struct Batch {
        Runtime& rt;
        explicit Batch(Runtime& r) : rt(r) { rt.BeginBatch(); }
        ~Batch() { rt.EndBatch(); }
    };

    // ---- copying
    SceneObject* Instantiate(const SceneObject& source, Transform* parent = nullptr, bool worldPositionStays = false);
    SceneObject* Instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);

    // ---- destroying
    void Destroy(SceneObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component, float delaySeconds = 0.0f);
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);

    // ---- finding (loaded scenes and the kept scene, creation order)
    // Every object not yet destroyed, in creation order (templates included).
    class ObjectList;
    ObjectList Objects() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!Searchable(o.get(), includeInactive)) continue;
            if (auto* t = o->GetComponent<T>(); t && (includeInactive || t->Enabled())) return t;
        }
        return nullptr;
    }
    // Every searchable component of type T in object order. The list of a type is kept until one of
    // its components is added, destroyed, enabled or disabled, or its object activated, deactivated or
    // moved to another scene: a frame that changes none of them asks each type once.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        FoundList& found = found_[std::type_index(typeid(T))][includeInactive ? 1 : 0];
        if (!found.is) found.is = [](const Component& c) { return SceneObject::IsA<T>(c); };
        if (!found.valid) {
            found.items.clear();
            for (auto& o : objects_) {
                if (!Searchable(o.get(), includeInactive)) continue;
                for (auto& c : o->components_)
                    if (!c->destroyed_ && (includeInactive || c->Enabled()) && found.is(*c))
                        found.items.push_back(dynamic_cast<T*>(c.get()));
            }
            found.valid = true;
        }
        std::vector<T*> out;
        out.reserve(found.items.size());
        for (void* t : found.items) out.push_back(static_cast<T*>(t));
        return out;
    }
    SceneObject* FindObject(const std::string& name) const;
    // "Root/Child/Grandchild" from a root object of any loaded scene.
    SceneObject* FindByPath(const std::string& path) const;

    // ---- application events
    void SetFocus(bool focused);
    void SetPause(bool paused);
    // Runs the quit hooks once and marks the run as ending.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    bool Focused() const { return focused_; }
    bool Paused() const { return paused_; }
    // Static hooks run once, after the first scene has loaded and its creation hooks ran.
    static void AddProgramLoadHook(std::function<void()> hook);
    void NotifyFirstSceneLoaded();

    // ---- internals used by SceneObject, Component and Transform
    void OnComponentAdded(Component* c);
    void SetComponentEnabled(Component* c, bool value);
    void OnActiveChanged(SceneObject* root);
    std::int64_t NextSeq() { return ++seq_; }
    // Queues the transform's object for the children-changed report; false (nothing queued) when no
    // component of it has the hook.
    bool QueueChildrenChanged(Transform& t);
    void RegisterObject(std::unique_ptr<SceneObject> o);
    void SetSubtreeScene(SceneObject* o, Scene* s);
    // What the find functions see of this component changed (added, destroyed, enabled or disabled,
    // its object activated, deactivated or moved to another scene): the kept lists of its types go.
    void StructureChanged(const Component& c) {
        for (auto& [type, lists] : found_)
            for (FoundList& list : lists)
                if (list.valid && list.is(c)) list.valid = false;
    }
    void StructureChanged(const SceneObject& o) {
        for (auto& c : o.components_) StructureChanged(*c);
    }
    // Anything may have changed: every kept list goes.
    void StructureChanged() {
        for (auto& [type, lists] : found_)
            for (FoundList& list : lists) list.valid = false;
    }

private:
    // False for an emptied slot of objects_.
    bool Searchable(const SceneObject* o, bool includeInactive) const {
        if (!o || o->destroyed_ || !o->scene_ || o->scene_->templates_) return false;
        return includeInactive || o->activeInHierarchy_;
    }
    void CreateAndEnable(Component* c);
    void RunCreateEnable(std::vector<Component*>& list);
    void Disable(Component* c);
    void QueueStart(Component* c);
    void RunStartPhase();
    void RunPhysicsStep();
    void RunPhase(FramePhase phase);
    void RemoveHooked(Component* c);
    // Moves a destroyed object out of objects_ (its slot stays empty until the next sweep).
    void Retire(SceneObject* o);
    void ProcessDestroys();
    void ReportChildrenChanged();
    // Calls a per-frame hook on every live component of the list, in its order.
    template <class Call>
    void WalkHooks(HookList& list, const char* hook, Call&& call);
    void DestroyObjectNow(SceneObject* o);
    void DestroyComponentNow(Component* c);
    void CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out);
    void Compact();
    SceneObject* CloneTree(const SceneObject& src, Scene* scene, CloneScope& scope);
    void NotifyHostStopped(Component* c);
    // Calls an application event's hook on every component live when it began.
    template <class Call>
    void ForEachLive(const char* hook, Call&& call);
    // Frees what was destroyed, once no hook of it can still be running.
    void FlushGraveyard();

    TimeState time_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* kept_ = nullptr;
    Scene* templates_ = nullptr;
    int nextSceneHandle_ = 1;
    std::int64_t seq_ = 0;

    int batchDepth_ = 0;
    std::vector<Component*> batch_;

    // Components waiting for their first frame; a component that leaves empties its slot.
    std::vector<Component*> startQueue_;
    HookList frameList_{0}, afterFrameList_{1}, physicsList_{2};
    int walkingHooks_ = 0;  // hook lists being walked: they are swept only when none is
    // Emptied slots of objects_ (destroyed objects moved to the graveyard), swept once they are half.
    std::size_t objectHoles_ = 0;

    struct Delayed {
        double due;
        Ref<Object> target;
        bool isObject;
    };
    std::vector<Delayed> delayed_;
    std::vector<SceneObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    // Transforms waiting for the children-changed report (the anchor reads empty once one is gone).
    std::vector<std::shared_ptr<detail::Anchor>> childrenChanged_;
    bool needCompact_ = false;
    // The lists FindObjectsOfType found, per type and with inactive objects or without.
    struct FoundList {
        bool valid = false;
        bool (*is)(const Component&) = nullptr;  // SceneObject::IsA<T>
        std::vector<void*> items;
    };
    mutable std::unordered_map<std::type_index, std::array<FoundList, 2>> found_;
    // Destroyed objects and components wait here until no hook can be on the stack.
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    int stepDepth_ = 0;

    HandlerList<> phases_[static_cast<int>(FramePhase::Count)];
    HandlerList<Component*> hostStopped_;
    std::vector<std::function<void()>> teardown_;
    std::uint64_t nextToken_ = 1;

    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool programLoaded_ = false;
    Runtime* previous_ = nullptr;
};

// The objects of Runtime::Objects(): skips the slots of objects destroyed since the last sweep.
class Runtime::ObjectList {
public:
    using Slots = std::vector<std::unique_ptr<SceneObject>>;
    class Iterator {
    public:
        Iterator(Slots::const_iterator at, Slots::const_iterator end) : at_(at), end_(end) { Skip(); }
        const std::unique_ptr<SceneObject>& operator*() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& o) const { return at_ == o.at_; }

    private:
        void Skip() {
            while (at_ != end_ && !*at_) ++at_;
        }
        Slots::const_iterator at_, end_;
    };
    explicit ObjectList(const Slots& slots) : slots_(slots) {}
    Iterator begin() const { return {slots_.begin(), slots_.end()}; }
    Iterator end() const { return {slots_.end(), slots_.end()}; }

private:
    const Slots& slots_;
};

inline Runtime::ObjectList Runtime::Objects() const { return ObjectList(objects_); }

}  // namespace Engine
