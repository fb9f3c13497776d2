// The build controls across a placement and the build-mode selections, the upgrade list and its tab.
#include <gtest/gtest.h>

#include "BuildMenuScene.h"
#include "Game/Core/ECS/Components/UpgradeBalanceComponent.h"

using namespace BuildTests;
using Game::Core::Development::Components::UpgradeBalanceComponent;

namespace {

// The tests open the build menu and check which of its buttons are shown or usable while a
// placement starts and ends and while the upgrade, move and destroy selections change. The last
// test sets upgradeable constructions at chosen positions and follows them from the pick of the
// nearest of each kind, through the list, to the selection made by pressing a slot. The two wall
// kinds differ in recipe id so that the order of the list can be told from the order by distance.
constexpr int kCaneWall = 15000005;    // upgrade recipe 607
constexpr int kWoodenWall = 15010006;  // upgrade recipe 615
// Stands for a kind that the upgrade list leaves out but that still makes the upgrade tab appear.
constexpr int kExcluded = 15010100;

class BuildControls : public BuildMenuScene {
protected:
    // Reads the button's own active flag, not whether the menu around it is visible.
    static bool Shown(const Engine::Ref<Engine::Button>& b) { return b->Owner()->ActiveSelf(); }
    // Can also be asked while the menu is hidden; it then gives the state the button was left in.
    static bool Usable(const Engine::Ref<Engine::Button>& b) { return b->Interactable(); }
    Game::BuildSystem::Upgrade::UpgradeController* Upgrades() const { return hub->UpgradeController(); }

    // An upgradeable construction of the kind at the position.
    UpgradeBalanceComponent* Upgradeable(int kind, int recipe, Engine::Vector3 at, bool active = true) {
        auto* object = Engine::SceneObject::Create("Upgradeable");
        object->GetTransform().SetPosition(at);
        auto* entity = object->AddComponent<Patterns::ECS::GameEntity>();
        auto* component = entity->GetOrCreate<UpgradeBalanceComponent>();
        component->Config = std::make_shared<Game::DataBase::Classes::UpgradeBalance>();
        component->Config->RecepieId = recipe;
        component->Config->SourceObjectId = kind;
        // A filler value: no check in these tests reads the target.
        component->Config->TargetObjectId = kind + 1;
        // Switched off after its components are attached, so an inactive construction is otherwise
        // set up like the others.
        object->SetActive(active);
        return component;
    }
    // The slot texts in the order the list spawned them.
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (const auto& s : upgrades->spawner->Spawned())
            if (auto* slot = dynamic_cast<UISlot*>(s.Get())) out.push_back(TextOf(slot));
        return out;
    }
};

// Goes through one placement that is cancelled and one that is accepted. Accept and destroy share
// a place by being shown in turn, while cancel and rotate stay and change their usability.
TEST_F(BuildControls, AcceptAndDestroySwapAndCancelAndRotateWorkOnlyWhilePlacing) {
    hudMenu->OpenBuildMenu();
    ASSERT_TRUE(input->IsActive());
    EXPECT_FALSE(Shown(input->acceptButton));
    EXPECT_TRUE(Shown(input->destroyButton));
    EXPECT_FALSE(Usable(input->cancelButton));
    EXPECT_FALSE(Usable(input->rotateButton));
    EXPECT_FALSE(input->IsConstructing());

    // Exactly the price of one table: the first placement takes it, cancel gives it back, and the
    // second placement spends it for good.
    Store(StorageTests::kWood, 4);
    recipes->BuildItem(kTableItem);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(input->IsConstructing());
    EXPECT_TRUE(Shown(input->acceptButton));
    EXPECT_FALSE(Shown(input->destroyButton));
    EXPECT_TRUE(Usable(input->cancelButton));
    EXPECT_TRUE(Usable(input->rotateButton));

    // The buttons drive the placement: cancel ends it with its refund.
    input->cancelButton->Click();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Held(StorageTests::kWood), 4);
    EXPECT_FALSE(Shown(input->acceptButton));
    EXPECT_TRUE(Shown(input->destroyButton));
    EXPECT_FALSE(Usable(input->cancelButton));

    // Accept places the part.
    recipes->BuildItem(kTableItem);
    input->acceptButton->Click();
    // With 0 Wood left no further table can be started, so accepting ends the placement instead of
    // offering the next part.
    EXPECT_EQ(Current(), nullptr) << "the recipe cannot continue without more wood";
    EXPECT_EQ(Held(StorageTests::kWood), 0);
}

TEST_F(BuildControls, MoveUpgradeAndDestroyFollowTheirSelectionsOnlyWhileShown) {
    auto* wall = Upgradeable(kCaneWall, 607, {1, 0, 0});
    hudMenu->OpenBuildMenu();
    EXPECT_FALSE(Usable(input->moveButton));
    EXPECT_FALSE(Usable(input->upgradeButton));

    Upgrades()->Model()->SetSelectedObject(wall);
    EXPECT_TRUE(Usable(input->upgradeButton));
    Upgrades()->Model()->SetSelectedObject(nullptr);
    EXPECT_FALSE(Usable(input->upgradeButton));

    // One table serves both selections: its replace module enables the move button and its build
    // component the destroy button.
    auto* table = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get("WorkTable"));
    hub->ReplaceManager()->SetSelectedObject(table->GetComponent<Game::Modules::Pickupable::ReplaceModule>());
    EXPECT_TRUE(Usable(input->moveButton));
    hub->DestroyBuildController()->SetSelectedObject(table->GetComponent<BuildObjectComponent>());
    EXPECT_TRUE(Usable(input->destroyButton));

    // Hidden, the controls stop listening; shown again, they take the selections' state as it is.
    buildMenu->SetActive(false);
    ASSERT_FALSE(input->IsActive());
    // While the menu is hidden, the upgrade selection is set and the move selection cleared. Both
    // buttons keep their old state until the menu is opened again, and then both flip, which shows
    // that opening reads the selections afresh in either direction.
    Upgrades()->Model()->SetSelectedObject(wall);
    hub->ReplaceManager()->SetSelectedObject(nullptr);
    EXPECT_FALSE(Usable(input->upgradeButton));
    EXPECT_TRUE(Usable(input->moveButton));
    hudMenu->OpenBuildMenu();
    EXPECT_TRUE(Usable(input->upgradeButton));
    EXPECT_FALSE(Usable(input->moveButton));
}

// Checks the pick by distance first and the displayed list afterwards, because the two use
// different orders.
TEST_F(BuildControls, TheUpgradeListShowsTheNearestOfEachKindByRecipe) {
    hudMenu->OpenBuildMenu();
    tabs->UpdateState();
    EXPECT_FALSE(tabs->upgradeButton->Owner()->ActiveSelf()) << "nothing upgradeable yet";

    // The nearest construction of all at 0.5, so it would lead the pick below if its kind were not
    // left out.
    Upgradeable(kExcluded, 601, {0.5f, 0, 0});
    tabs->UpdateState();
    EXPECT_TRUE(tabs->upgradeButton->Owner()->ActiveSelf()) << "the excluded kind still counts for the tab";

    auto* farWooden = Upgradeable(kWoodenWall, 615, {6, 0, 0});
    auto* nearWooden = Upgradeable(kWoodenWall, 615, {3, 0, 0});
    // At 1 it is nearer than the wooden wall at 3, so it would be picked if inactive constructions
    // counted.
    Upgradeable(kWoodenWall, 615, {1, 0, 0}, false);
    auto* cane = Upgradeable(kCaneWall, 607, {9, 0, 0});
    const auto picked =
        BuildUpgradeUIController::DistinctSourceByDistance(Upgrades()->Components()->Collection().ToVector());
    // One entry per kind, nearest first: the wooden wall at 3 beats the one at 6, and the cane
    // wall at 9 follows as the nearest of its own kind.
    EXPECT_EQ(picked, (std::vector<UpgradeBalanceComponent*>{nearWooden, cane}));

    // The object being placed never counts: a ghost nearer than both wooden walls.
    Place("CaneWall");
    auto* ghost = Ghost()->Entity()->GetOrCreate<UpgradeBalanceComponent>();
    // Sharing the config makes the ghost the same kind as the wooden walls; at 0.1 it would take
    // the place of the wall at 3 if it counted.
    ghost->Config = nearWooden->Config;
    Ghost()->Owner()->GetTransform().SetPosition({0.1f, 0, 0});
    EXPECT_EQ(BuildUpgradeUIController::DistinctSourceByDistance(Upgrades()->Components()->Collection().ToVector()),
              (std::vector<UpgradeBalanceComponent*>{nearWooden, cane}));
    // Ends the placement before the list is opened, so the ghost plays no part in the checks that
    // follow.
    placement->Cancel();

    // The list: by recipe id, the source's name; pressing opens the upgrade of that construction.
    tabs->upgradeButton->Click();
    ASSERT_EQ(Listed().size(), 2u);
    // The list goes by recipe id, so the cane wall (607) stands before the wooden wall (615)
    // although it is further away.
    EXPECT_NE(Listed()[0].find("CaneWall"), std::string::npos) << Listed()[0];
    EXPECT_NE(Listed()[1].find("WoodenWall"), std::string::npos) << Listed()[1];
    Press(dynamic_cast<UISlot*>(upgrades->spawner->Spawned()[1].Get()));
    // Pressing the slot selects the very construction that was picked, not just one of its kind.
    EXPECT_EQ(Upgrades()->Model()->SelectedObject(), nearWooden);

    // Gone further away than the other: the next build of the list shows the other one.
    nearWooden->Owner()->GetTransform().SetPosition({20, 0, 0});
    // Moving a construction does not refresh the list in this test, so the rebuild is asked for.
    // The wall at 6 is now nearer than the one at 20 and becomes the wooden entry.
    upgrades->UpdateConstructions();
    EXPECT_EQ(BuildUpgradeUIController::DistinctSourceByDistance(Upgrades()->Components()->Collection().ToVector())[0],
              farWooden);
    // Still one slot per kind: the other wall replaces the moved one and is not added beside it.
    EXPECT_EQ(Listed().size(), 2u);
}

}  // namespace
