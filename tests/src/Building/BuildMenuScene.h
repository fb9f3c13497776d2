/*
 * Sets up the build menu in code and wires its screens to each other, then gives tests helpers to
 * read and press the listed slots. The constructor makes the controls, the menu and the recipe
 * list under the HUD object, links them and leaves the menu closed. A test opens it through
 * hudMenu, finds a slot by item or position, reads its text or ingredients and clicks it. The list
 * can be rebuilt when the inventory changes, so slots have to be fetched again after that.
 */
#pragma once
// The build scene with the build menu's screens: the HUD controls (attack and build panels), the build
// menu holding the recipe list (a spawner of list slots with their nested ingredient lists, and the two
// tab buttons in a radio group). A recipe built in place: 4 Wood -> WorkTable.
#include <string>
#include <vector>

#include "BuildScene.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/UI/BuildMenuUIController.h"
#include "Game/Core/BuildSystem/UI/BuildRecipesUIController.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/PlayerControlsUIController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace BuildTests {

using Scripts::Game::Core::BuildSystem::UI::BuildMenuUIController;
using Scripts::Game::Core::BuildSystem::UI::BuildRecipesUIController;
using UISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

constexpr int kTableRecipe = 9301;  // 4 Wood -> WorkTable, built in place

class BuildMenuScene : public BuildScene {
protected:
    BuildMenuScene() {
        Recipe(kTableRecipe, 6, 0.0f, kTableItem);
        Ingredient(kTableRecipe, StorageTests::kWood, 4);
        using Architecture::Core::View::UIController;
        using namespace Patterns::Portable::UI;
        auto* hudObject = hud->Owner();
        controls = View<Game::UI::PlayerControlsUIController>(*hudObject, "UserControlls");
        // The two panels are children of the controls, which show one or the other as the build
        // state changes.
        controls->attackControls = View<UIController>(*controls->Owner(), "AttackControls");
        controls->buildControls = View<UIController>(*controls->Owner(), "BuildControls");
        hudMenu = View<Game::UI::HudMenuUIController>(*hudObject, "HudMenu");

        buildMenu = View<BuildMenuUIController>(*hudObject, "BuildMenu");
        recipes = View<BuildRecipesUIController>(*buildMenu->Owner(), "Recipes");
        auto* list = Engine::CreateChild(*recipes->Owner(), "List");
        auto* slotTemplate = BuildRecipesUIController::CreateSlotTemplate(*list, "RecipeSlot");
        recipes->spawner = list->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
        // Spawned slots go under a root of their own, apart from the template, which stays a
        // direct child of the list.
        recipes->spawner->Initialize(&Engine::CreateChild(*list, "SlotsRoot")->GetTransform(), slotTemplate);
        auto* tabs = Engine::CreateChild(*recipes->Owner(), "Tabs");
        recipes->constructions = Tab(*tabs, "Constructions");
        recipes->furniture = Tab(*tabs, "Furniture");
        recipes->buttonGroup = tabs->AddComponent<Buttons::GameButtonGroup>();
        // Both tabs have to be assigned before this, since the vector reads their pointers here.
        recipes->buttonGroup->Init(
            std::vector<Buttons::GameButton*>{recipes->constructions.Get(), recipes->furniture.Get()});
        buildMenu->buildRecipesUIController = recipes;
        buildMenu->playerControlsUIController = controls;
        buildMenu->panels = {Engine::Ref<UIController>(recipes)};
        hudMenu->buildMenu = buildMenu;
        // Both screens are switched off before the first frame, so a test starts with the menu
        // closed and has to open it itself.
        recipes->Owner()->SetActive(false);
        buildMenu->Owner()->SetActive(false);
        Frame();
        // Messages from the set-up are dropped, so a test's log checks see only what it caused.
        log.Clear();
    }

    // Creates a child object with a view of type T and calls Reset on it by hand, before the
    // caller links any fields; links made earlier could be lost to it.
    template <class T>
    static T* View(Engine::SceneObject& parent, const char* name) {
        auto* view = Engine::CreateChild(parent, name)->AddComponent<T>();
        view->Reset();
        return view;
    }
    static Patterns::Portable::UI::Buttons::GameButton* Tab(Engine::SceneObject& parent, const char* name) {
        auto* object = Engine::CreateChild(parent, name);
        // The engine button goes on first, so it is already there when GameButton is added.
        object->AddComponent<Engine::Button>();
        return object->AddComponent<Patterns::Portable::UI::Buttons::GameButton>();
    }

    // The listed slots, in order.
    std::vector<UISlot*> Slots() const {
        // The pointers belong to the spawner's slots and the list is a copy, so it does not follow
        // a later rebuild. Spawned entries of another type are skipped.
        std::vector<UISlot*> out;
        for (const auto& s : recipes->spawner->Spawned())
            if (auto* slot = dynamic_cast<UISlot*>(s.Get())) out.push_back(slot);
        return out;
    }
    // Needs a slot with a text module and a text component; neither is checked.
    static std::string TextOf(UISlot* slot) { return slot->TextModule()->TextComponent()->GetText(); }
    // The slot whose text is the localized name of the item (the label in the test data is the name).
    UISlot* SlotFor(int itemId) const {
        // The name is searched for inside the text because an owned stack adds its count, as in
        // "WorkTable x2". The first matching slot wins, and null means the item is not listed.
        const std::string name = Game::Constants::BalanceConverter::ToName(itemId).value_or("?");
        for (auto* slot : Slots())
            if (TextOf(slot).find(name) != std::string::npos) return slot;
        return nullptr;
    }
    // The ingredient sub-slots of a recipe slot.
    static std::vector<UISlot*> Required(UISlot* slot) {
        // Stays empty for a slot without a nested spawner, so the caller can test for "no
        // ingredients" without a null check.
        std::vector<UISlot*> out;
        auto* nested = slot->Get<Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule>();
        if (!nested || !nested->SlotSpawner()) return out;
        for (const auto& s : nested->SlotSpawner()->Spawned())
            if (auto* item = dynamic_cast<UISlot*>(s.Get())) out.push_back(item);
        return out;
    }
    // Goes through the button's own click, so the handlers the list attached run as they would for
    // a player.
    static void Press(UISlot* slot) { slot->ButtonModule()->Click(); }

    // Plain pointers to components that live on scene objects; the constructor fills them and the
    // fixture never deletes them.
    Game::UI::PlayerControlsUIController* controls = nullptr;
    Game::UI::HudMenuUIController* hudMenu = nullptr;
    BuildMenuUIController* buildMenu = nullptr;
    BuildRecipesUIController* recipes = nullptr;
};

}  // namespace BuildTests
