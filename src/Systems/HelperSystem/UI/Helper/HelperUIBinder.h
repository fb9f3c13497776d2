#pragma once
// Ties a hint message to game controls while it shows: the hint window's highlight frame and gesture
// root follow the first bound control every frame, a tap on a control can close the hint, and the
// controls get their placement back when the hint is hidden. Bindings come from the scene
// (`_bindedData`) or are found at run time for CraftSelectItem (the blueprint slot of the "StoneAxe"
// recipe) and TutorailEquipItem / BuildMenuOpen (the inventory slot of the first armour or weapon).
//
// - OnConditionCompleteHelper(message): the first binding of the message: a scene binding becomes
//   the active one (cache, triggers, highlight); a dynamic one is dropped and looked up again; with
//   controls found, a new dynamic binding (closing on a tap) is appended and made active. Nothing
//   found: no binding, the hint shows where its row placed it.
// - OnHelperViewStateChangedHandler(false, view) with a binding active: every control gets back its
//   parent, sibling index and scale (and, for scene bindings, anchored position), every added
//   trigger is destroyed once, and no binding is active. A report of a shown view is ignored.
// - Enabled, it listens to the hint controller's OnCompleteCondition (creating the controller on
//   first use) and to HelperUIController::OnViewStateChanged; disabled, to neither.
// A bound control destroyed meanwhile (a list rebuilt while the hint shows) is skipped: its cache
// entry and its trigger go without touching it.
#include <memory>
#include <vector>

#include "Systems/HelperSystem/Data/MessageType.h"
#include "Systems/HelperSystem/UI/Helper/BinderData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"

namespace HelperSystem {
class HelperController;
}

namespace UI::Helper {

class HelperUIController;

class HelperUIBinder : public Engine::Component {
public:
    static constexpr const char* StoneAxeName = "StoneAxe";

    // Scene data: the scene bindings; dynamic ones are appended at run time.
    std::vector<std::shared_ptr<BinderData>> _bindedData;

    // The binding of the visible hint, or none.
    const std::shared_ptr<BinderData>& ActiveData() const { return _activeData; }

    void OnConditionCompleteHelper(HelperSystem::Data::MessageType messageType);
    void OnHelperViewStateChangedHandler(bool isActive, Engine::SceneObject* view);
    // The controls of a run-time binding, or none.
    std::vector<Engine::Ref<Engine::SceneObject>> GetObjects(HelperSystem::Data::MessageType messageType) const;
    // Every binding's name becomes its message's member name.
    void InitializeNames();
    // Lifts the controls under the window's external-UI parent (no step of the binder calls it).
    void MoveObjectsToHelperCanvas(BinderData& data);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Bind(const std::shared_ptr<BinderData>& data);
    void CacheDataValues(BinderData& data);
    void CreateTriggers(BinderData& data);
    void CorrectHole(const BinderData& data);
    void MoveObjectsBackToParent(BinderData& data);
    static HelperUIController* Window();

    std::shared_ptr<BinderData> _activeData;
    Engine::Ref<HelperSystem::HelperController> controller_;
    Engine::EventToken condition_, viewState_;
};

}  // namespace UI::Helper
