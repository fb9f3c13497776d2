/*
 * Drives the world: owns scenes and objects, runs component hooks and phase handlers frame by
 * frame, and copies and destroys object trees. Step advances time, then runs physics steps,
 * first-frame hooks, per-frame hooks and phases, and last the queued destroys. Creating and
 * enabling go through CreateAndEnable, at once or when the outermost batch closes. Destroyed
 * things are marked and unhooked, then parked in deadObjects_ and deadComponents_; FlushGraveyard
 * frees them when neither a step nor a batch is open, since lists in use may still hold raw
 * pointers to them.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
// The runtime made last. Each one remembers its predecessor in previous_ and puts it back when
// destroyed, so nested runtimes must go in reverse order of creation.
Runtime* g_current = nullptr;
// A function-local static, built on first use, so that static initialisers in other source files
// can add hooks whatever order they run in.
std::vector<std::function<void()>>& ProgramLoadHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Logs the exception being handled as "<where> threw: <what>" at exception level. Only called from
// a catch block, so the happy path of a guarded call builds no text.
void LogEscaped(const Object* context, const std::string& where) {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::Write(LogLevel::Exception, where + " threw: " + e.what(), context, typeid(e).name());
    } catch (...) {
        Debug::Write(LogLevel::Exception, where + " threw an unknown exception", context, "unknown");
    }
}

// Runs one call that game code may make throw (a hook, a phase handler, a listener): an exception is
// logged with `where()` and goes no further, so the rest of the frame runs.
template <class Call, class Where>
void Guarded(const Object* context, Call&& call, Where&& where) {
    try {
        call();
    } catch (...) {
        LogEscaped(context, where());
    }
}

// One lifecycle hook of a component: the log line names its class, the hook and its object.
template <class Call>
void CallHook(Component* c, const char* hook, Call&& call) {
    Guarded(c, call, [c, hook] {
        return c->Type().name + "." + hook + " on \"" + (c->Owner() ? c->Owner()->Name() : std::string()) + "\"";
    });
}
}  // namespace

Runtime::Runtime() : previous_(g_current) {
    g_current = this;
    auto add = [&](const std::string& name) {
        scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
        return scenes_.back().get();
    };
    kept_ = add("KeptAcrossLoads");
    kept_->kept_ = true;
    templates_ = add("Templates");
    templates_->templates_ = true;
    active_ = add("Untitled");
}

Runtime::~Runtime() {
    // Tear down: every object is destroyed with its hooks, newest scenes first.
    std::vector<SceneObject*> roots;
    // Roots are enough, as DestroyObjectNow takes the children along. They go in reverse order of
    // objects_, and the check in the loop below skips one that an earlier hook already destroyed.
    for (auto& o : objects_)
        if (o && !o->destroyed_ && !o->transform_->Parent()) roots.push_back(o.get());
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (!(*it)->destroyed_) DestroyObjectNow(*it);
    objects_.clear();
    StructureChanged();
    batchDepth_ = 0;
    batch_.clear();
    FlushGraveyard();
    for (auto it = teardown_.rbegin(); it != teardown_.rend(); ++it)
        Guarded(nullptr, *it, [] { return std::string("A teardown listener"); });
    teardown_.clear();
    // Restored last, so destroy hooks and teardown listeners still reach this runtime through
    // Current.
    g_current = previous_;
}

void Runtime::AddTeardownListener(std::function<void()> listener) { teardown_.push_back(std::move(listener)); }

Runtime& Runtime::Current() {
    if (!g_current) {
        Debug::LogError("No engine runtime exists");
        std::abort();
    }
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- frame loop

void Runtime::Step(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    ++stepDepth_;
    time_.inFrame = true;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;

    // physics steps on scaled time
    time_.fixedAccumulator += std::min(time_.deltaTime, time_.maximumDeltaTime * std::max(time_.timeScale, 0.0f));
    // The amount added above is capped, so that one slow frame cannot ask for an unbounded number
    // of steps: with maximumDeltaTime 0.25 and timeScale 1, a 2-second frame adds 0.25. At a
    // fixedDeltaTime of 0.02, an accumulator of 0.05 runs two steps and keeps 0.01 for the next
    // frame. The 1e-9 lets a step run when rounding leaves the sum a hair short. A fixedDeltaTime
    // of zero or less runs no step instead of looping forever.
    while (time_.fixedDeltaTime > 0.0f && time_.fixedAccumulator + 1e-9 >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        RunPhysicsStep();
    }

    // Comes before the OnFrame walk, and its components join the hook lists when the pass ends, so
    // a new component gets OnStart and its first OnFrame in the same step.
    RunStartPhase();
    WalkHooks(frameList_, "OnFrame", [](Component* c) { c->OnFrame(); });
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Animation);
    WalkHooks(afterFrameList_, "OnAfterFrame", [](Component* c) { c->OnAfterFrame(); });
    RunPhase(FramePhase::EndOfFrame);
    // Destroys queued during the frame take effect here, after the last phase, so the queued
    // objects stay whole for the rest of the frame's hooks.
    ProcessDestroys();
    ReportChildrenChanged();
    ++time_.frameCount;
    time_.inFrame = false;
    --stepDepth_;
    FlushGraveyard();
}

void Runtime::FlushGraveyard() {
    // an open batch still lists what it will create and enable: freed once it closes
    if (stepDepth_ > 0 || batchDepth_ > 0) return;
    // freeing may run destructors that destroy more: loop until nothing is left
    while (!deadComponents_.empty() || !deadObjects_.empty()) {
        // Moved into locals first, so that destructors which retire more fill the emptied members
        // and not the vectors being destroyed. The next round takes those.
        auto comps = std::move(deadComponents_);
        deadComponents_.clear();
        auto objs = std::move(deadObjects_);
        deadObjects_.clear();
    }
}

void Runtime::RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) Step(dt);
}

void Runtime::RunFor(double seconds, float dt) {
    // The 1e-9 keeps rounding from costing one more frame: 1 second at dt 0.25 takes 4 steps.
    // Unscaled time is measured, so timeScale does not change the count.
    double end = time_.unscaledTime + seconds - 1e-9;
    while (time_.unscaledTime < end && !quitRequested_) Step(dt);
}

void Runtime::RunPhysicsStep() {
    time_.inPhysicsStep = true;
    WalkHooks(physicsList_, "OnPhysicsStep", [](Component* c) { c->OnPhysicsStep(); });
    RunPhase(FramePhase::PhysicsSimulate);
    time_.inPhysicsStep = false;
    RunPhase(FramePhase::AfterPhysicsStep);
}

template <class Call>
void Runtime::WalkHooks(HookList& list, const char* hook, Call&& call) {
    // Slots emptied meanwhile read as null; the list is swept only once no walk runs.
    constexpr std::size_t kAhead = 32;
    // While this is above zero Compact leaves the hook lists unswept, so index i keeps naming the
    // same slot even when a hook destroys components.
    ++walkingHooks_;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        list.Prefetch(i + kAhead);
        Component* c = list.At(i);
        // live_ is read right before the call, so a component disabled by an earlier hook of this
        // walk is passed over.
        if (c && c->live_) CallHook(c, hook, [&call, c] { call(c); });
    }
    --walkingHooks_;
}

void Runtime::RunPhase(FramePhase phase) {
    phases_[static_cast<int>(phase)].Walk([phase](const std::function<void()>& fn) {
        Guarded(nullptr, fn, [phase] { return std::string("A handler of the ") + FramePhaseName(phase) + " phase"; });
    });
}

std::uint64_t Runtime::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    // Phase handlers and host-stopped listeners draw from one counter, so a token belongs to a
    // single list and RemovePhaseHandler can stop at the first hit.
    auto token = nextToken_++;
    phases_[static_cast<int>(phase)].Add(token, std::move(handler));
    return token;
}

void Runtime::RemovePhaseHandler(std::uint64_t token) {
    for (auto& list : phases_)
        if (list.Remove(token)) return;
}

std::uint64_t Runtime::AddHostStoppedListener(std::function<void(Component*)> listener) {
    auto token = nextToken_++;
    hostStopped_.Add(token, std::move(listener));
    return token;
}

void Runtime::RemoveHostStoppedListener(std::uint64_t token) { hostStopped_.Remove(token); }

void Runtime::NotifyHostStopped(Component* c) {
    hostStopped_.Walk([c](const std::function<void(Component*)>& fn) {
        Guarded(
            c, [&] { fn(c); }, [] { return std::string("A host-stopped listener"); });
    });
}

// ---------------------------------------------------------------- hooks

void Runtime::OnComponentAdded(Component* c) {
    if (batchDepth_ > 0) {
        batch_.push_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy_) CreateAndEnable(c);
}

// Brings a component as far as its state allows: OnCreate once in its life, then OnEnable if
// enabled_ is set. A disabled component on an active object still gets OnCreate. created_ and
// enableHookRan_ are set before the hooks they stand for, so a hook that leads back here does not
// run twice.
void Runtime::CreateAndEnable(Component* c) {
    if (c->destroyed_ || c->destroyPending_) return;
    SceneObject* o = c->owner_;
    if (!o->activeInHierarchy_) return;
    if (!c->created_) {
        c->created_ = true;
        CallHook(c, "OnCreate", [c] { c->OnCreate(); });
        // OnCreate may have switched its object off; OnEnable then waits until the object is
        // active again.
        if (c->destroyed_ || !o->activeInHierarchy_) return;
    }
    if (c->enabled_ && !c->enableHookRan_) {
        c->enableHookRan_ = true;
        c->live_ = true;
        CallHook(c, "OnEnable", [c] { c->OnEnable(); });
        QueueStart(c);
    }
}

void Runtime::RunCreateEnable(std::vector<Component*>& list) {
    SortByExecutionOrder(list);
    for (Component* c : list) CreateAndEnable(c);
}

void Runtime::Disable(Component* c) {
    // Pairs each OnDisable with an OnEnable that ran; the flag is cleared before the hook, so a
    // nested call returns here. enabled_ is untouched, so a component stopped by its object's
    // deactivation can come back with it.
    if (!c->enableHookRan_) return;
    c->enableHookRan_ = false;
    c->live_ = false;
    CallHook(c, "OnDisable", [c] { c->OnDisable(); });
}

void Runtime::SetComponentEnabled(Component* c, bool value) {
    if (c->destroyed_ || c == c->owner_->transform_) return;
    if (value) {
        // Enabling waits for the batch, while disabling acts at once. A component enabled and then
        // disabled within the batch stays listed, but CreateAndEnable goes by enabled_ as it
        // stands when the batch closes.
        if (batchDepth_ > 0) {
            batch_.push_back(c);
            return;
        }
        CreateAndEnable(c);
    } else {
        Disable(c);
    }
}

void Runtime::OnActiveChanged(SceneObject* root) {
    std::vector<Component*> activated, deactivated;
    SceneObject* parentObj = root->transform_->Parent() ? root->transform_->Parent()->Owner() : nullptr;
    root->RefreshActive(parentObj ? parentObj->activeInHierarchy_ : true, activated, deactivated);
    // Components that stopped are told at once, even in an open batch; those that became active
    // wait for its end.
    for (Component* c : deactivated) {
        Disable(c);
        NotifyHostStopped(c);
    }
    if (activated.empty()) return;
    if (batchDepth_ > 0) {
        batch_.insert(batch_.end(), activated.begin(), activated.end());
        return;
    }
    RunCreateEnable(activated);
}

void Runtime::QueueStart(Component* c) {
    if (c->started_ || c->inStartQueue_) return;
    // A component with neither a first-frame nor a per-frame hook has nothing to wait for, so it
    // skips the queue and counts as started.
    if ((c->type_->hooks & (kHookFirstFrame | kHookFrame | kHookAfterFrame | kHookPhysicsStep)) == 0) {
        c->started_ = true;
        return;
    }
    c->inStartQueue_ = true;
    c->startSlot_ = static_cast<std::uint32_t>(startQueue_.size());
    startQueue_.push_back(c);
}

void Runtime::RunStartPhase() {
    if (startQueue_.empty()) return;
    std::vector<Component*> due;
    // Swapped out first: what an OnStart hook enables goes to a fresh startQueue_ and starts in
    // the next step.
    due.swap(startQueue_);
    std::erase(due, nullptr);  // left the queue again
    SortByExecutionOrder(due);
    for (Component* c : due) {
        // Cleared for the whole pass before the first hook runs. startSlot_ indexes the queue just
        // swapped out, and RemoveHooked would otherwise use it to null an entry of the new one.
        c->inStartQueue_ = false;
        c->startSlot_ = Component::kNoSlot;
    }
    for (Component* c : due) {
        if (c->destroyed_ || c->started_) continue;
        if (!c->live_) continue;  // queued again when it is enabled again
        c->started_ = true;
        // joins its hook lists when the pass ends, before this frame's first per-frame hook
        const auto h = c->type_->hooks;
        // Staged before OnStart, so that a component destroyed immediately by its own OnStart is
        // found by RemoveHooked and taken out of staged_ before Commit.
        if (h & kHookFrame) frameList_.Stage(c);
        if (h & kHookAfterFrame) afterFrameList_.Stage(c);
        if (h & kHookPhysicsStep) physicsList_.Stage(c);
        if (h & kHookFirstFrame) CallHook(c, "OnStart", [c] { c->OnStart(); });
    }
    for (HookList* list : {&frameList_, &afterFrameList_, &physicsList_}) list->Commit();
}

void Runtime::RemoveHooked(Component* c) {
    if (c->inStartQueue_) {
        // Nulled and not erased, since erasing would shift the entries behind it away from their
        // startSlot_.
        startQueue_[c->startSlot_] = nullptr;
        c->inStartQueue_ = false;
        c->startSlot_ = Component::kNoSlot;
    }
    for (HookList* list : {&frameList_, &afterFrameList_, &physicsList_}) list->Remove(c);
}

void Runtime::BeginBatch() { ++batchDepth_; }

void Runtime::EndBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ > 0) return;
    std::vector<Component*> list;
    list.swap(batch_);
    // a component may appear twice (added, then its object activated): the hooks run once
    std::sort(list.begin(), list.end());
    // The address order serves std::unique alone; RunCreateEnable sorts again by execution order.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    RunCreateEnable(list);
    FlushGraveyard();
}

// ---------------------------------------------------------------- objects and scenes

void Runtime::RegisterObject(std::unique_ptr<SceneObject> o) {
    o->slot_ = objects_.size();
    objects_.push_back(std::move(o));
}

// Moves ownership to deadObjects_ and leaves a null behind, so the other objects' slot_ indices
// hold until Compact. Loops over objects_ must therefore expect nulls.
void Runtime::Retire(SceneObject* o) {
    auto& slot = objects_[o->slot_];
    if (slot.get() != o) return;
    deadObjects_.push_back(std::move(slot));
    ++objectHoles_;
}

void Runtime::SetSubtreeScene(SceneObject* o, Scene* s) {
    o->scene_ = s;
    StructureChanged(*o);
    for (Transform* c : o->transform_->Children()) SetSubtreeScene(c->Owner(), s);
}

void Runtime::SetActiveScene(Scene* scene) {
    if (!scene || scene->kept_ || scene->templates_) {
        Debug::LogError("SetActiveScene: not a loaded scene");
        return;
    }
    active_ = scene;
}

Scene* Runtime::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    return scenes_.back().get();
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (!s->kept_ && !s->templates_ && s->loaded_) out.push_back(s.get());
    return out;
}

Scene* Runtime::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name && !s->templates_) return s.get();
    return nullptr;
}

// Ends a scene in passes over its whole contents and not object by object: disable, OnDestroyed,
// unhook, then kill. Refs to the contents therefore still resolve while OnDisable and OnDestroyed
// run. Those hooks go in reverse execution order: with orders 0, 5 and 10, the component of order
// 10 is told first. The scene itself is deleted at the end, so the caller's pointer is no longer
// valid.
void Runtime::UnloadScene(Scene* scene) {
    if (!scene || scene->kept_ || scene->templates_) return;
    std::vector<SceneObject*> all;
    for (auto& o : objects_)
        if (o && !o->destroyed_ && o->scene_ == scene && !o->transform_->Parent()) CollectSubtree(o.get(), all);
    std::vector<Component*> comps;
    for (SceneObject* o : all)
        for (auto& c : o->components_)
            if (c.get() != o->transform_) comps.push_back(c.get());
    SortByExecutionOrder(comps);
    std::reverse(comps.begin(), comps.end());
    for (Component* c : comps) {
        Disable(c);
        NotifyHostStopped(c);
    }
    for (Component* c : comps) {
        // A component whose OnCreate did not run gets no OnDestroyed; the pass below still marks
        // and unhooks it.
        if (c->created_ && !c->destroyed_) {
            c->destroyed_ = true;
            StructureChanged(*c);
            CallHook(c, "OnDestroyed", [c] { c->OnDestroyed(); });
        }
    }
    for (SceneObject* o : all) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            RemoveHooked(c.get());
        }
    }
    for (SceneObject* o : all) StructureChanged(*o);
    for (SceneObject* o : all) {
        for (auto& c : o->components_) c->Kill();
        o->destroyed_ = true;
        o->Kill();
        Retire(o);
    }
    needCompact_ = true;
    scene->loaded_ = false;
    if (active_ == scene) {
        active_ = nullptr;
        // The loop runs on to the end, so of the loaded scenes the one added last becomes active.
        // With none left an empty one is made, so that active_ does not stay null.
        for (auto& s : scenes_)
            if (!s->kept_ && !s->templates_ && s->loaded_) active_ = s.get();
        if (!active_) active_ = CreateScene("Untitled");
    }
    Compact();
    FlushGraveyard();
    std::erase_if(scenes_, [&](auto& s) { return s.get() == scene; });
}

void Runtime::MoveObjectToScene(SceneObject* o, Scene* scene) {
    if (!o || !scene) return;
    if (o->transform_->Parent()) {
        Debug::LogError("Only root objects can move between scenes: " + o->Name());
        return;
    }
    SetSubtreeScene(o, scene);
    o->keepAcrossLoads_ = scene->kept_;
}

void Runtime::KeepAcrossLoads(SceneObject* o) {
    if (!o) return;
    if (o->transform_->Parent()) {
        Debug::LogWarning("Keep across loads only works for root objects: " + o->Name());
        return;
    }
    MoveObjectToScene(o, kept_);
    o->keepAcrossLoads_ = true;
}

SceneObject* Runtime::FindObject(const std::string& name) const {
    for (auto& o : objects_)
        if (Searchable(o.get(), false) && o->Name() == name) return o.get();
    return nullptr;
}

SceneObject* Runtime::FindByPath(const std::string& path) const {
    auto slash = path.find('/');
    std::string root = path.substr(0, slash);
    for (auto& o : objects_) {
        // For "A/B/C" the root must be named A, and Find gets "B/C". When that root has no such
        // child the search goes on, as another root may share the name.
        if (!Searchable(o.get(), true) || o->transform_->Parent() || o->Name() != root) continue;
        if (slash == std::string::npos) return o.get();
        if (Transform* t = o->transform_->Find(path.substr(slash + 1))) return t->Owner();
    }
    return nullptr;
}

// ---------------------------------------------------------------- copying

SceneObject* Runtime::CloneTree(const SceneObject& src, Scene* scene, CloneScope& scope) {
    SceneObject* o = SceneObject::Create(src.Name(), scene);
    o->activeSelf_ = src.activeSelf_;
    o->activeInHierarchy_ = false;  // computed once the whole tree stands
    StructureChanged(*o);
    o->layer_ = src.layer_;
    o->tag_ = src.tag_;
    Transform& t = *o->transform_;
    const Transform& st = *src.transform_;
    t.localPosition_ = st.localPosition_;
    t.localRotation_ = st.localRotation_;
    t.localScale_ = st.localScale_;
    t.Changed();
    t.anchoredPosition_ = st.anchoredPosition_;
    t.sizeDelta_ = st.sizeDelta_;
    t.anchorMin_ = st.anchorMin_;
    t.anchorMax_ = st.anchorMax_;
    t.pivot_ = st.pivot_;
    // Source objects, transforms and components are paired with their copies, for Repoint to turn
    // references within the tree to the copies. Instantiate calls it after the whole tree is
    // mapped, since a component may refer to an object copied later.
    scope.Map(&src, o);
    scope.Map(&st, &t);
    for (auto& sc : src.components_) {
        if (sc.get() == src.transform_ || sc->destroyed_) continue;
        if (!sc->type_->clone) {
            Debug::LogError("Component cannot be copied: " + sc->type_->name + " on " + src.Name());
            continue;
        }
        Component* c = sc->type_->clone(*sc);
        c->owner_ = o;
        c->type_ = sc->type_;
        c->seq_ = NextSeq();
        o->components_.emplace_back(c);
        StructureChanged(*c);
        scope.Map(sc.get(), c);
        // Written straight to batch_, so the caller must hold a batch open, as Instantiate does.
        // The hooks then run once the tree is attached and its references are repointed.
        batch_.push_back(c);
    }
    for (Transform* child : st.children_) {
        if (child->Owner()->destroyed_) continue;
        SceneObject* co = CloneTree(*child->Owner(), scene, scope);
        co->transform_->AttachTo(&t);
    }
    return o;
}

SceneObject* Runtime::Instantiate(const SceneObject& source, Transform* parent, bool worldPositionStays) {
    Scene* scene = parent && parent->Owner() ? parent->Owner()->GetScene() : active_;
    SceneObject* root;
    BeginBatch();
    {
        CloneScope scope;
        root = CloneTree(source, scene, scope);
        scope.Repoint();
    }
    root->SetName(source.Name() + "(Clone)");
    if (parent) {
        if (worldPositionStays) {
            // keep the source's world placement
            Vector3 p = source.transform_->Position();
            Quaternion r = source.transform_->Rotation();
            // The source's world values are set after attaching, so that they hold under the new
            // parent. Scale is not corrected: the copy keeps the source's local scale.
            root->transform_->AttachTo(parent);
            root->transform_->SetPosition(p);
            root->transform_->SetRotation(r);
        } else {
            root->transform_->AttachTo(parent);
        }
    } else if (source.transform_->Parent()) {
        // The copy is a root, so the nested source's world placement becomes its local one: a
        // source at local x 1 under an unrotated, unscaled parent at x 10 gives a copy at x 11.
        root->transform_->localPosition_ = source.transform_->Position();
        root->transform_->localRotation_ = source.transform_->Rotation();
        root->transform_->Changed();
    }
    std::vector<Component*> activated, deactivated;
    SceneObject* parentObj = parent ? parent->Owner() : nullptr;
    // Must come before the batch closes, because CreateAndEnable passes over components of
    // inactive objects. The two lists go unused: CloneTree has already put the copied components
    // in batch_.
    root->RefreshActive(parentObj ? parentObj->activeInHierarchy_ : true, activated, deactivated);
    EndBatch();
    return root;
}

SceneObject* Runtime::Instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                                  Transform* parent) {
    SceneObject* o = Instantiate(source, parent, false);
    o->transform_->SetPosition(position);
    o->transform_->SetRotation(rotation);
    return o;
}

// ---------------------------------------------------------------- destroying

void Runtime::Destroy(SceneObject* o, float delay) {
    if (!o || o->destroyed_) return;
    if (delay > 0.0f) {
        // Due on scaled time, and held as a Ref because the target may be gone by then. At time
        // 10, a delay of 2 comes due in the first frame whose time reaches 12.
        delayed_.push_back({time_.time + delay, Ref<Object>(o), true});
        return;
    }
    if (o->destroyPending_) return;
    o->destroyPending_ = true;
    destroyObjects_.push_back(o);
}

void Runtime::Destroy(Component* c, float delay) {
    if (!c || c->destroyed_) return;
    if (c == c->owner_->transform_) {
        Debug::LogError("A transform cannot be destroyed on its own: " + c->owner_->Name());
        return;
    }
    if (delay > 0.0f) {
        delayed_.push_back({time_.time + delay, Ref<Object>(c), false});
        return;
    }
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
    destroyComponents_.push_back(c);
}

void Runtime::DestroyImmediate(SceneObject* o) {
    if (!o || o->destroyed_) return;
    DestroyObjectNow(o);
    // Drops queued destroys of what was just retired. It must come before the flush, as it reads
    // destroyed_ through those raw pointers.
    Compact();
    FlushGraveyard();
}

void Runtime::DestroyImmediate(Component* c) {
    if (!c || c->destroyed_) return;
    if (c == c->owner_->transform_) {
        Debug::LogError("A transform cannot be destroyed on its own: " + c->owner_->Name());
        return;
    }
    DestroyComponentNow(c);
    Compact();
    FlushGraveyard();
}

void Runtime::CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (Transform* c : o->transform_->Children()) CollectSubtree(c->Owner(), out);
}

void Runtime::DestroyObjectNow(SceneObject* root) {
    std::vector<SceneObject*> all;
    CollectSubtree(root, all);
    // The whole subtree is marked before a hook runs, so a Destroy or DestroyImmediate of one of
    // these objects from a hook does nothing. The separate passes below let OnDisable run across
    // the subtree before the first OnDestroyed.
    for (SceneObject* o : all) o->destroyed_ = true;
    for (SceneObject* o : all) StructureChanged(*o);
    for (SceneObject* o : all)
        for (auto& c : o->components_) {
            Disable(c.get());
            NotifyHostStopped(c.get());
        }
    for (SceneObject* o : all)
        for (auto& owned : o->components_)
            if (Component* c = owned.get(); c->created_ && !c->destroyed_ && c != o->transform_) {
                c->destroyed_ = true;
                CallHook(c, "OnDestroyed", [c] { c->OnDestroyed(); });
            }
    root->transform_->DetachFromParent();
    for (SceneObject* o : all) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            RemoveHooked(c.get());
            // Killed after the hooks, so Refs to the subtree still resolve inside them.
            c->Kill();
        }
        o->Kill();
        Retire(o);
    }
    needCompact_ = true;
}

void Runtime::DestroyComponentNow(Component* c) {
    Disable(c);
    NotifyHostStopped(c);
    if (c->created_ && !c->destroyed_) {
        c->destroyed_ = true;
        StructureChanged(*c);
        CallHook(c, "OnDestroyed", [c] { c->OnDestroyed(); });
    }
    c->destroyed_ = true;
    StructureChanged(*c);
    RemoveHooked(c);
    c->Kill();
    std::erase(destroyComponents_, c);  // a pending destroy of the same component must not outlive it
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Ownership moves to deadComponents_ instead of ending here, since lists of the running
        // step or batch may still point at the component.
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Runtime::ProcessDestroys() {
    if (!delayed_.empty()) {
        std::vector<Delayed> due;
        std::erase_if(delayed_, [&](Delayed& d) {
            if (d.due <= time_.time + 1e-9) {
                due.push_back(d);
                return true;
            }
            return false;
        });
        for (auto& d : due) {
            if (!d.target) continue;
            if (d.isObject) {
                Destroy(static_cast<SceneObject*>(d.target.Get()));
            } else {
                Destroy(static_cast<Component*>(d.target.Get()));
            }
        }
    }
    // destroy hooks may destroy more: loop until nothing is pending
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Swapped out before the loop, since hooks push new destroys onto the member; the next
        // round picks those up. Components go before objects in each round.
        std::vector<Component*> comps;
        comps.swap(destroyComponents_);
        for (Component* c : comps)
            if (!c->destroyed_) DestroyComponentNow(c);
        std::vector<SceneObject*> objs;
        objs.swap(destroyObjects_);
        for (SceneObject* o : objs) {
            // a child already gone with its destroyed parent is skipped
            if (!o->destroyed_) DestroyObjectNow(o);
        }
    }
    Compact();
}

bool Runtime::QueueChildrenChanged(Transform& t) {
    SceneObject* o = t.Owner();
    if (!o || o->destroyed_) return false;
    const bool listened = std::any_of(o->components_.begin(), o->components_.end(), [](const auto& c) {
        return (c->type_->hooks & kHookChildrenChanged) != 0 && !c->destroyed_;
    });
    // Keeps the anchor and not the transform, so one destroyed before the report reads as null and
    // is skipped.
    if (listened) childrenChanged_.push_back(t.AnchorPtr());
    return listened;
}

void Runtime::ReportChildrenChanged() {
    if (childrenChanged_.empty()) return;
    // what a report changes goes to a fresh queue: reported next frame
    std::vector<std::shared_ptr<detail::Anchor>> due;
    due.swap(childrenChanged_);
    std::vector<Component*> listeners;
    for (const auto& anchor : due) {
        auto* t = static_cast<Transform*>(anchor->target);
        if (!t) continue;
        // Cleared before the listeners run, so a change one of them makes can queue the transform
        // again.
        t->childrenChangeQueued_ = false;
        listeners.clear();
        for (auto& c : t->Owner()->components_)
            if (c->type_->hooks & kHookChildrenChanged) listeners.push_back(c.get());
        // a listener destroyed or disabled by an earlier one is skipped (freed only after the step)
        for (Component* c : listeners)
            if (c->live_ && !c->destroyed_) CallHook(c, "OnChildrenChanged", [c] { c->OnChildrenChanged(); });
    }
}

void Runtime::Compact() {
    if (walkingHooks_ == 0)
        for (HookList* list : {&frameList_, &afterFrameList_, &physicsList_}) list->Sweep();
    if (needCompact_) {
        // pending destroys of objects (and their components) about to be freed are dropped first
        std::erase_if(destroyObjects_, [](SceneObject* o) { return o->destroyed_; });
        std::erase_if(destroyComponents_, [](Component* c) { return c->destroyed_; });
        needCompact_ = false;
    }
    // the slots of retired objects go once they are half the list: each destroy pays a constant share
    if (objectHoles_ >= 16 && 2 * objectHoles_ > objects_.size()) {
        // Closing the gaps changes the survivors' indices, so each slot_ is rewritten. Of 40
        // slots, 20 holes are kept and 21 trigger this.
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
        objectHoles_ = 0;
    }
}

// ---------------------------------------------------------------- application events

template <class Call>
void Runtime::ForEachLive(const char* hook, Call&& call) {
    // the components live when the event began; what a hook frees stays allocated until the end
    ++stepDepth_;
    // A snapshot, because hooks may add or retire objects and so change objects_ under the loop;
    // live_ is tested again before each call.
    std::vector<Component*> live;
    for (auto& o : objects_)
        if (o)
            for (auto& c : o->components_)
                if (c->live_) live.push_back(c.get());
    for (Component* c : live)
        if (c->live_) CallHook(c, hook, [&call, c] { call(c); });
    --stepDepth_;
    FlushGraveyard();
}

void Runtime::SetFocus(bool focused) {
    focused_ = focused;
    ForEachLive("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Runtime::SetPause(bool paused) {
    paused_ = paused;
    ForEachLive("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Runtime::Quit() {
    if (quitRequested_) return;
    // Set before the hooks, so that a nested Quit returns. RunFor stops after the current step,
    // while RunFrames still runs its full count.
    quitRequested_ = true;
    ForEachLive("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

void Runtime::AddProgramLoadHook(std::function<void()> hook) { ProgramLoadHooks().push_back(std::move(hook)); }

void Runtime::NotifyFirstSceneLoaded() {
    if (programLoaded_) return;
    // Set first, so the hooks run once per runtime even when one of them leads back here.
    programLoaded_ = true;
    auto& hooks = ProgramLoadHooks();
    for (std::size_t i = 0; i < hooks.size(); ++i)
        Guarded(nullptr, hooks[i], [] { return std::string("A program-load hook"); });
}

}  // namespace Engine
