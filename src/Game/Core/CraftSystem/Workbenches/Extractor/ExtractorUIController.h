#pragma once
// The extractor's panel in the inventory menu: the input slot, the output slot, take and fill, and the
// progress of the current unit. It stores nothing of its own: the slots are drawn from the selected
// extractor's storages (ExtractorController) while the panel is shown.
//
// - Shown: UpdateExtractor, then follows the controller's extractor and storage events and the two
//   buttons. Hidden: lets go of them, then CloseUI (the selected extractor is disabled).
// - UpdateExtractor(extractor): the panel name is the bench's balance id; both slots drawn.
// - InitializeSlot(slot, storage, default icon): the first stack (count, icon, white, click and drag
//   data), else the default item's icon at (0.5, 0.5, 0.5, 1), or no icon at (0, 0, 0, 0).
// - InitializeSourceSlot also ends the process once the input was emptied by hand.
// - UpdateState (every frame): hand-over check, buttons (take while the output holds a stack, fill
//   while the input is empty), and the progress of the current unit while the input holds a stack.
// - Take(): the output stack into the inventory's lowest free slot. Fill(): the first inventory stack
//   of the resource, else the tip "You dont have a " + its name (3 s, priority 1).
// - ReceiveItem(record): ignored unless the extractor accepts it; the storage holding it is looked up
//   ("record no storage " + the record when none), then the extractor's ItemMoved.
// - HandleDrop(drag, slot): a drag without a record logs "[Item Receiver UI Controller] -> UpdateButtons
//   All"; no selected extractor logs the error "[ItemReceiverUIController] -> No Active Receiver".
#include <cstdint>
#include <memory>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorController.h"
#include "Game/UI/CraftProgressUIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class ExtractorUIController : public Architecture::Core::View::UIControllerParent,
                              public Architecture::Core::View::IControllerHandler<ExtractorController> {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using DragUIModule = Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;
    using AdvancedWorkbenchModule = ExtractorController::AdvancedWorkbenchModule;
    using ItemRecordPtr = ExtractorController::ItemRecordPtr;
    static constexpr const char* MissingTip = "You dont have a ";

    Engine::Ref<Engine::Text> panelName;                   // scene data
    Engine::Ref<SimpleUISlot> receiverSlot;                // scene data
    Engine::Ref<SimpleUISlot> resultSlot;                  // scene data
    Engine::Ref<Engine::Button> takeButton;                // scene data
    Engine::Ref<Engine::Button> fillButton;                // scene data
    Engine::Ref<CraftProgressUIController> ProgressPanel;  // scene data

    void UpdateExtractor(AdvancedWorkbenchModule* extractor);
    void InitializeSourceSlot(const ItemRecordPtr& record = nullptr);
    void InitializeTargetSlot(const ItemRecordPtr& record = nullptr);
    void InitializeSlot(SimpleUISlot* slot, Game::Inventory::ItemStorage* storage, std::int32_t defaultIcon);
    void UpdateState(AdvancedWorkbenchModule* extractor);
    void UpdateButtonsState(AdvancedWorkbenchModule* extractor);
    void Take();
    void Fill();
    void ReceiveItem(const ItemRecordPtr& record);
    void HandleDrop(DragUIModule* drag, SimpleUISlot* slot);
    void CloseUI();

    void OnFrame() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    AdvancedWorkbenchModule* Selected() const;

    Engine::Ref<ExtractorController> subscribed_;
    Engine::EventToken changed_, sourceUpdated_, sourceDeleted_, targetUpdated_, targetDeleted_, take_, fill_;
};

ENGINE_TYPE(ExtractorUIController, "Game.UI.ExtractorUIController")
    .Base<Architecture::Core::View::UIControllerParent>();

}  // namespace Game::UI
