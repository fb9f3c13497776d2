// The HUD's weapon suggestion in the crafting scene: a hit without damage on the sample crab
// suggests the stone pickaxe (the only hand recipe whose attack gives the crab a factor of exactly
// 1.0); pressing it equips an owned one, else crafts it (taking off the held weapon), else opens the
// crafting screen on it.
#include <gtest/gtest.h>

#include "Architecture/EventManager/EventManager.h"
#include "CraftActionsScene.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/CombatSystem/NoDamageEvent.h"
#include "Game/UI/CraftMiniViewUIController.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"

using namespace CraftTests;

namespace {

constexpr int kStonePickaxe = 13000009;
constexpr int kWoodenClub = 13000001;
constexpr int kStick = 11000004, kStone = 11000002, kRope = 11010001;

class WeaponSuggestion : public CraftActionsScene {
protected:
    WeaponSuggestion() {
        equip = AddEquipment();
        {
            Engine::Runtime::Batch batch(*runtime);  // as a scene load: its hooks run once it is wired
            auto* object = Engine::CreateChild(*hud->Owner(), "WeaponSuggestion");
            view = object->AddComponent<Game::UI::CraftMiniViewUIController>();
            view->Reset();
            Engine::SceneObject* slot = Engine::CreateChild(*object, "Suggested");
            slot->AddComponent<Engine::Image>();
            view->_button = slot->AddComponent<Engine::Button>();
            slot->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
            slot->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Reset();
            auto* simple = slot->AddComponent<Patterns::Portable::UI::UISlot::SimpleUISlot>();
            simple->Reset();
            view->_slot = simple;
            slot->SetActive(false);
        }
        ui->SetActiveController<Game::UI::GameCanvasUIController>();
        Frame();
    }
    void Hit(const char* target) {
        Game::CombatSystem::NoDamageEvent e(target);
        root->EventManager()->PushEvent(e);
    }
    bool Shown() const { return view->_slot->Owner()->ActiveSelf(); }
    bool Equipped(int id) {
        auto held = equip->Model()->GetEquipped(Game::Character::EquipSystem::EquipReference::Weapon);
        return held && held->Id() == id;
    }

    Game::Character::EquipSystem::EquipController* equip = nullptr;
    Game::UI::CraftMiniViewUIController* view = nullptr;
};

TEST_F(WeaponSuggestion, OnlyAFactorOfExactlyOneIsSuggested) {
    Hit("NoSuchCreature");  // no armour row
    EXPECT_FALSE(Shown());
    EXPECT_EQ(view->Suggested(), nullptr);
    Hit("Crab");
    ASSERT_TRUE(Shown());
    ASSERT_NE(view->Suggested(), nullptr);
    EXPECT_EQ(view->Suggested()->ResultId, kStonePickaxe);
    // A later hit without a row leaves the suggestion.
    Hit("NoSuchCreature");
    EXPECT_EQ(view->Suggested()->ResultId, kStonePickaxe);
}

TEST_F(WeaponSuggestion, PressingEquipsCraftsOrOpensTheCraftingScreen) {
    enum class Have { Pickaxe, Resources, Nothing };
    for (Have have : {Have::Pickaxe, Have::Resources, Have::Nothing}) {
        SCOPED_TRACE(static_cast<int>(have));
        inventory->DeleteStorage();
        equip->Model()->EquipStorage()->DeleteStorage();
        ui->SetActiveController<Game::UI::GameCanvasUIController>();
        Store(kWoodenClub, 1);
        equip->TryEquip(inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kWoodenClub; }));
        ASSERT_TRUE(Equipped(kWoodenClub));
        if (have == Have::Pickaxe) Store(kStonePickaxe, 1);
        if (have == Have::Resources) {
            Store(kStick, 2);
            Store(kStone, 4);
            Store(kRope, 1);
        }
        Hit("Crab");
        ASSERT_TRUE(Shown());
        view->_button->Click();
        EXPECT_FALSE(Shown());
        switch (have) {
            case Have::Pickaxe: EXPECT_TRUE(Equipped(kStonePickaxe)); break;
            case Have::Resources:
                EXPECT_EQ(Held(kStone), 0);  // the craft took its ingredients
                EXPECT_FALSE(Equipped(kWoodenClub));
                EXPECT_EQ(Held(kWoodenClub), 1);
                break;
            case Have::Nothing:
                EXPECT_TRUE(player->IsActive());
                EXPECT_TRUE(menu->IsActive());
                EXPECT_TRUE(Equipped(kWoodenClub));
                break;
        }
        const auto selected = craft->CraftRuntimeData().SelectedRecipeId;
        ASSERT_TRUE(selected && !selected->empty());
        EXPECT_EQ(selected->front()->ResultId, kStonePickaxe);
        crafter->CancelCraft();
    }
}

}  // namespace
