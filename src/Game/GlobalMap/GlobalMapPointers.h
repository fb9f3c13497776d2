#pragma once
// One pointer object per tracked object while the map is shown.
//
// - `SetActive(true)`: `Sync()`; `SetActive(false)`: `Clear()`.
// - `Sync()`: every listed object without a pointer gets one; then every pointer whose tracked object
//   shares its `Target` with no listed object is despawned (a pointer stays while another listed object
//   has the same target; one whose tracked object is gone is despawned).
// - `Spawn(tracked)`: nothing when it has one; a pooled copy of `Prefab` at the target + 25 up; with a
//   `PointerUIController` it is initialized (the map camera, the tracked object, a click raising
//   `OnClick(tracked, the pointer's position)`), moved by half the bounds' extents and parented here.
//   The record is kept in every case (a copy without a controller stays inert).
// - `Despawn(tracked)`: the record dropped and the copy returned to the pool. `Clear()`: all of them.
// - Every frame each pointer stands at its target + half its bounds' extents.
#include <memory>
#include <utility>
#include <vector>

#include "Game/GlobalMap/TrackingList.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"

namespace Game::UI {
class PointerUIController;
}

namespace Game::GlobalMap {

class TrackingObject;

class GlobalMapPointers : public Engine::Component {
public:
    static constexpr float PointerRise = 25.0f;

    Engine::Ref<Engine::SceneObject> Prefab;
    Engine::Ref<Engine::Camera> Camera;
    std::shared_ptr<TrackingList> _trackingList;
    Engine::Event<TrackingObject*, Engine::Vector3> OnClick;

    void SetActive(bool state);
    void Sync();
    void Spawn(TrackingObject* tracked);
    void Despawn(TrackingObject* tracked);
    void Clear();
    Game::UI::PointerUIController* GetPointer(const TrackingObject* tracked) const;
    bool HasPointer(const TrackingObject* tracked) const;
    // The pointer object of a tracked object, or none.
    Engine::SceneObject* PointerObject(const TrackingObject* tracked) const;
    std::size_t Count() const { return _pointers.size(); }

    void OnFrame() override;

private:
    struct Entry {
        Engine::Ref<TrackingObject> tracked;
        Engine::Ref<Engine::SceneObject> pointer;
    };
    bool SharesListedTarget(const TrackingObject* tracked) const;
    void Release(std::size_t index);

    std::vector<Entry> _pointers;
};

}  // namespace Game::GlobalMap
