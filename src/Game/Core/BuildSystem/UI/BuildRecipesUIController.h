#pragma once
// The build menu's list: construction recipes, or furniture.
//
// - CreateRecipes(): selects the constructions tab, clears the list, then one slot per recipe of
//   workbench type 6 in table order: the result's icon and localized name, and under it one sub-slot
//   per ingredient with "have/need" (have = every inventory stack of the item), tinted LackColor
//   (image and text) while have < need. Pressing the slot is CallBuild.
// - CallBuild(slot, recipe): with nothing lacking for one build the hub starts the recipe's placement
//   (BuildController::Construct); otherwise the tip "Not enough resources!" (3 s, priority 0).
// - CreateFurniture(): selects the furniture tab, clears the list, then every inventory stack of a
//   construction item with a count above 0, in storage order (icon, name + " x" + count, pressing places
//   it), then every hand recipe whose result is a construction item (pressing is OpenCraft: the player
//   canvas's crafting menu with that one recipe selected).
// - Close(): clears every spawned slot and hands all back to the spawner.
// While enabled every inventory change rebuilds the construction list (CreateRecipes).
//
// For code (the session's build action): BuildItem(itemId or name) starts what the menu would for that
// item: the first inventory stack of it (the furniture list's press), else the type-6 recipe that makes
// it (CallBuild, with its tip when resources lack); true when a placement runs afterwards, false (with
// a warning when there is nothing to build) otherwise.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"

namespace Scripts::Game::Core::BuildSystem::UI {

class BuildRecipesUIController : public Architecture::Core::View::UIController,
                                 public Architecture::Core::View::IControllerHandler<::Game::Craft::CraftController> {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using SlotAction = Patterns::Portable::UI::UISlot::ButtonUIModule::ClickCallback;
    using PivotPtr = ::Game::Craft::CraftController::PivotPtr;

    static constexpr const char* NotEnoughResources = "Not enough resources!";
    static constexpr std::int32_t ConstructionRecipes = 6;
    static constexpr std::int32_t HandRecipes = 0;
    static inline const Engine::Color LackColor{1.5f, 0.5f, 0.5f, 2.0f};
    static inline const Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

    // Scene data.
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;
    Engine::Ref<Patterns::Portable::UI::Buttons::GameButton> constructions;
    Engine::Ref<Patterns::Portable::UI::Buttons::GameButton> furniture;
    Engine::Ref<Patterns::Portable::UI::Buttons::GameButtonGroup> buttonGroup;

    // The injected crafting controller, else the game scene's.
    ::Game::Craft::CraftController* Controller() const override;

    void CreateRecipes();
    void CreateFurniture();
    void Close();
    void CallBuild(SimpleUISlot* slot, const std::any& data);
    void OpenCraft(SimpleUISlot* slot, const std::any& data);
    SimpleUISlot* Spawn(const PivotPtr& recipe, SlotAction action, bool isFurniture);
    SimpleUISlot* Spawn(const ::Game::Inventory::ItemRecordPtr& record);
    void SpawnRequiredItems(const PivotPtr& recipe, SimpleUISlot* slot);
    void UpdateInterface(const ::Game::Inventory::ItemRecordPtr& record);
    void Init() { CreateRecipes(); }

    bool BuildItem(std::int32_t itemId);
    bool BuildItem(const std::string& itemName);

    // Authoring: a list slot (button, icon, name, and a nested list of ingredient slots) under `parent`,
    // inactive, for the spawner to copy.
    static SimpleUISlot* CreateSlotTemplate(Engine::SceneObject& parent, const std::string& name);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SelectTab(Patterns::Portable::UI::Buttons::GameButton* tab);
    SimpleUISlot* TakeSlot();

    std::shared_ptr<::Game::Inventory::ItemStorage> followed_;
    Engine::EventToken changed_;
    Engine::EventToken updated_;
    Engine::EventToken deleted_;
};

}  // namespace Scripts::Game::Core::BuildSystem::UI
