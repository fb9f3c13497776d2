#pragma once
// The shared list of the things shown on the global map (a settings asset): a `TrackingObject` joins
// it while enabled. `AddModule` and `RemoveModule` raise `OnAdd` / `OnRemove` after the change (the
// remove only when the object was listed).
#include <algorithm>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableList.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::GlobalMap {

class TrackingObject;

class TrackingList : public Patterns::Modularity::ScriptableModularSystem::ScriptableList<Engine::Ref<TrackingObject>> {
public:
    ENGINE_SETTINGS_ASSET(TrackingList)
    using ScriptableList::ScriptableList;

    void AddModule(Engine::Ref<TrackingObject> item) override {
        ScriptableList::AddModule(item);
        OnAdd.Raise(item.Get());
    }
    void RemoveModule(const Engine::Ref<TrackingObject>& item) override {
        const bool listed = std::find(_modules.begin(), _modules.end(), item) != _modules.end();
        ScriptableList::RemoveModule(item);
        if (listed) OnRemove.Raise(item.Get());
    }

    Engine::Event<TrackingObject*> OnAdd;
    Engine::Event<TrackingObject*> OnRemove;
};

}  // namespace Game::GlobalMap
