/*
 * Keeps a list of pairs, tracked object and pooled pointer object, and brings it in line with the
 * tracking list when the map is shown. Sync adds missing pairs through Spawn and drops stale ones
 * through Release, which Despawn and Clear use too. Both sides of a pair are handles, so OnFrame
 * skips a pair when either side reads as none.
 */
#include "Game/GlobalMap/GlobalMapPointers.h"

#include <algorithm>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/GlobalMap/TrackingObject.h"
#include "Game/UI/PointerUIController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

void GlobalMapPointers::SetActive(bool state) {
    if (state)
        Sync();
    else
        Clear();
}

bool GlobalMapPointers::HasPointer(const TrackingObject* tracked) const {
    return tracked && std::any_of(_pointers.begin(), _pointers.end(),
                                  [tracked](const Entry& e) { return e.tracked.Get() == tracked; });
}

Engine::SceneObject* GlobalMapPointers::PointerObject(const TrackingObject* tracked) const {
    for (const Entry& e : _pointers)
        if (tracked && e.tracked.Get() == tracked) return e.pointer.Get();
    return nullptr;
}

// None means either that no pointer object exists or that it carries no controller; PointerObject
// tells the two apart.
Game::UI::PointerUIController* GlobalMapPointers::GetPointer(const TrackingObject* tracked) const {
    Engine::SceneObject* pointer = PointerObject(tracked);
    return pointer ? pointer->GetComponent<Game::UI::PointerUIController>() : nullptr;
}

bool GlobalMapPointers::SharesListedTarget(const TrackingObject* tracked) const {
    // False makes Sync release the pointer, so a tracked object that is gone, or a missing
    // tracking list, leads to its removal.
    if (!tracked || !_trackingList) return false;
    const Engine::Transform* target = tracked->Target();
    return std::any_of(
        _trackingList->Modules().begin(), _trackingList->Modules().end(),
        [target](const Engine::Ref<TrackingObject>& listed) { return listed && listed->Target() == target; });
}

void GlobalMapPointers::Sync() {
    if (_trackingList) {
        // A copy: spawning may run code that changes the list.
        const auto listed = _trackingList->Modules();
        for (const auto& tracked : listed)
            if (tracked) Spawn(tracked.Get());
    }
    // Runs from the back because Release erases the entry at i; the indices still to be visited
    // stay valid. The test in the loop head lowers i before use, so an empty list is never
    // indexed.
    for (std::size_t i = _pointers.size(); i-- > 0;)
        if (!SharesListedTarget(_pointers[i].tracked.Get())) Release(i);
}

void GlobalMapPointers::Spawn(TrackingObject* tracked) {
    // This check lets Sync run repeatedly without giving an object a second pointer.
    if (!tracked || HasPointer(tracked)) return;
    Engine::SceneObject* copy = nullptr;
    if (Engine::SceneObject* prefab = Prefab.Get())
        copy = Patterns::Pool::SmartPool::Instance()->Spawn(
            prefab, tracked->Target()->Position() + Engine::Vector3::Up() * PointerRise,
            Engine::Quaternion::Identity());
    if (copy) {
        if (auto* pointer = copy->GetComponent<Game::UI::PointerUIController>()) {
            // Handles only: a pooled pointer outlives the map scene that spawned it.
            Engine::Ref<GlobalMapPointers> self(this);
            Engine::Ref<TrackingObject> trackedRef(tracked);
            Engine::Ref<Engine::SceneObject> copyRef(copy);
            pointer->Initialize(Camera.Get(), tracked, [self, trackedRef, copyRef] {
                GlobalMapPointers* owner = self.Get();
                TrackingObject* target = trackedRef.Get();
                Engine::SceneObject* object = copyRef.Get();
                // A click does nothing once the owner, the tracked object or the pointer object is
                // gone.
                if (owner && target && object) owner->OnClick.Raise(target, object->GetTransform().Position());
            });
            Engine::Transform& transform = copy->GetTransform();
            // With a target at (0, 0, 0) and extents (4, 2, 4), the copy spawns at (0, 25, 0) and
            // moves here to (2, 26, 2). OnFrame later places it at (2, 1, 2), since its formula
            // has no rise.
            transform.SetPosition(transform.Position() + tracked->Bounds().extents * 0.5f);
            transform.SetParent(&GetTransform());
        }
    }
    // The pair is recorded even when there is no copy, so HasPointer answers true and later Syncs
    // do not try to spawn again.
    _pointers.push_back(Entry{Engine::Ref<TrackingObject>(tracked), Engine::Ref<Engine::SceneObject>(copy)});
}

void GlobalMapPointers::Release(std::size_t index) {
    // The handle is copied out first because the erase destroys the entry. The entry is gone
    // before the pool is called, so code run by the despawn no longer finds it in the list.
    Engine::Ref<Engine::SceneObject> pointer = _pointers[index].pointer;
    _pointers.erase(_pointers.begin() + static_cast<std::ptrdiff_t>(index));
    if (Engine::SceneObject* object = pointer.Get()) Patterns::Pool::SmartPool::Instance()->Despawn(object);
}

void GlobalMapPointers::Despawn(TrackingObject* tracked) {
    for (std::size_t i = 0; i < _pointers.size(); ++i)
        if (tracked && _pointers[i].tracked.Get() == tracked) {
            Release(i);
            return;
        }
}

void GlobalMapPointers::Clear() {
    while (!_pointers.empty()) Release(_pointers.size() - 1);
}

void GlobalMapPointers::OnFrame() {
    for (const Entry& e : _pointers) {
        TrackingObject* tracked = e.tracked.Get();
        Engine::SceneObject* pointer = e.pointer.Get();
        if (tracked && pointer)
            pointer->GetTransform().SetPosition(tracked->Target()->Position() + tracked->Bounds().extents * 0.5f);
    }
}

ENGINE_TYPE(GlobalMapPointers, "Game.GlobalMap.GlobalMapPointers").Base<Engine::Component>();

}  // namespace Game::GlobalMap
