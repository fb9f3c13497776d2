// The listener's received set, filled from the game's signals while enabled; the UI reporter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/BuildSystem/UI/BuildMenuUIController.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/GlobalMap/GlobalMapUIController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/UI/CraftCheckUIController.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "HelperFixture.h"
#include "Systems/HelperSystem/HelperEventListener.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIReporter.h"
#include "src/Storage/StorageFixture.h"

using Architecture::Core::View::UIController;
using Game::Character::PlayerAttack::AttackType;
using HelperSystem::HelperEventListener;
using HelperSystem::Data::HelperEventType;

// The set keeps the order of the first reports: HUD, HUD, Crouch leaves HUD, Crouch. Removing Run,
// which was never added, changes nothing.
TEST(HelperEventListenerTest, TheReceivedSet) {
    HelperEventListener listener;
    listener.AddEvent(HelperEventType::InterfaceHudOpen);
    listener.AddEvent(HelperEventType::InterfaceHudOpen);
    listener.AddEvent(HelperEventType::Crouch);
    EXPECT_EQ(listener.RecievedEvents(), (std::vector{HelperEventType::InterfaceHudOpen, HelperEventType::Crouch}));
    listener.RemoveEvent(HelperEventType::InterfaceHudOpen);
    listener.RemoveEvent(HelperEventType::Run);
    EXPECT_FALSE(listener.IsReceived(HelperEventType::InterfaceHudOpen));
    EXPECT_TRUE(listener.IsReceived(HelperEventType::Crouch));
    listener.Clean();
    EXPECT_TRUE(listener.RecievedEvents().empty());
}

namespace {

// A screen of a class derived from the inventory screen counts as the inventory.
class DerivedInventory : public Game::UI::InventoryMenuUIController {};
// Stands for a screen the listener has no event for.
class OtherScreen : public UIController {};

// The game's signals over a slot database with the storage registry and the equipment.
class ListenerSignals : public StorageTests::StorageFixture {
public:
    // The equipment has to exist before the listener is created. A listener that finds none goes
    // without the equip signal, and every equip case below would then see an empty set.
    ListenerSignals() : StorageFixture(true) {
        equip = AddEquipment();
        listener = Engine::SceneObject::Create("Hints")->AddComponent<HelperEventListener>();
    }
    // Every call creates a new object, so the "closed" cases open one screen and close another of
    // the same class. The event is therefore withdrawn by the class of the screen, not by the
    // instance that opened.
    template <class T>
    T* Screen() {
        return Engine::SceneObject::Create("Screen")->AddComponent<T>();
    }
    static std::shared_ptr<Game::DataBase::Classes::Weapon> WeaponOf(AttackType type) {
        auto weapon = std::make_shared<Game::DataBase::Classes::Weapon>();
        weapon->SetAttackType(type);
        return weapon;
    }
    // The item is an axe whatever the type, so the event added can only follow from the attack
    // type of the weapon passed along with it.
    void Equip(AttackType type, bool state) {
        equip->OnRecordEquipped.Raise(StorageTests::Item(StorageTests::kAxe, 1), state, WeaponOf(type));
    }
    std::vector<HelperEventType> Received() const { return listener->RecievedEvents(); }

    Game::Character::EquipSystem::EquipController* equip = nullptr;
    HelperEventListener* listener = nullptr;
};

// The expected list is compared as a vector, so it also fixes the order in which one signal adds
// several events.
struct SignalCase {
    const char* what;
    std::function<void(ListenerSignals&)> before;  // brings the set to its starting state
    std::function<void(ListenerSignals&)> signal;
    std::vector<HelperEventType> expected;  // the whole set afterwards
};

}  // namespace

// Each signal of the table against the set it leaves: added, withdrawn, or nothing.
class ListenerSignalsTable : public ListenerSignals {
public:
    // A googletest fixture is abstract until TestBody is defined. The empty body makes this one an
    // ordinary object that the loop below can create itself.
    void TestBody() override {}
};

// A plain TEST, because the fixture is built anew for every row of the table instead of once for
// the whole test.
TEST(HelperEventListenerSignals, EachSignalAddsOrWithdrawsItsEvent) {
    using T = HelperEventType;
    // The lambdas in the table capture this helper by reference, so the table must not be used
    // outside this function.
    auto raiseUI = [](UIController* c, bool s) { UIController::OnActivateHandler.Raise(c, s); };
    // The weapon and level rows show where the lines are drawn. A torch adds nothing, while a
    // spear adds EquipMeleeWeapon. Level 6 adds PlayerLevelUp alone, while level 3 adds LevelUp3
    // and then PlayerLevelUp.
    const std::vector<SignalCase> cases = {
        {"inventory opened",
         {},
         [&](ListenerSignals& f) { raiseUI(f.Screen<Game::UI::InventoryMenuUIController>(), true); },
         {T::InterfaceInventoryOpen}},
        {"inventory closed",
         [&](ListenerSignals& f) { raiseUI(f.Screen<Game::UI::InventoryMenuUIController>(), true); },
         [&](ListenerSignals& f) { raiseUI(f.Screen<Game::UI::InventoryMenuUIController>(), false); },
         {}},
        {"a derived inventory counts",
         {},
         [&](ListenerSignals& f) { raiseUI(f.Screen<DerivedInventory>(), true); },
         {T::InterfaceInventoryOpen}},
        {"HUD closed",
         [&](ListenerSignals& f) { raiseUI(f.Screen<Game::UI::HudMenuUIController>(), true); },
         [&](ListenerSignals& f) { raiseUI(f.Screen<Game::UI::HudMenuUIController>(), false); },
         {}},
        {"build menu",
         {},
         [&](ListenerSignals& f) {
             raiseUI(f.Screen<Scripts::Game::Core::BuildSystem::UI::BuildMenuUIController>(), true);
         },
         {T::InterfaceBuildOpened}},
        {"crafting menu",
         {},
         [&](ListenerSignals& f) { raiseUI(f.Screen<Game::Craft::UI::CraftingMenuUIController>(), true); },
         {T::InterfaceCraftOpen}},
        {"map",
         {},
         [&](ListenerSignals& f) { raiseUI(f.Screen<Game::GlobalMap::GlobalMapUIController>(), true); },
         {T::OpenMap}},
        {"shop",
         {},
         [&](ListenerSignals& f) { raiseUI(f.Screen<ShopMenuUIController>(), true); },
         {T::InterfaceStoreOpen}},
        {"another screen or none",
         {},
         [&](ListenerSignals& f) {
             raiseUI(f.Screen<OtherScreen>(), true);
             // The signal may come with no screen at all; the listener has to accept that and
             // leave the set as it is.
             raiseUI(nullptr, true);
         },
         {}},
        {"a target to interact with",
         {},
         [](ListenerSignals&) {
             // A real component is needed here because the signal carries a pointer: a target adds
             // the event, and null, in the next case, withdraws it.
             auto* option = Engine::SceneObject::Create("Bush")->AddComponent<Game::Drop::DropInteraction>();
             Game::Interaction::InteractionController::OnTargetChanged().Raise(option);
         },
         {T::AbleToInteract}},
        {"the target gone",
         [](ListenerSignals& f) { f.listener->AddEvent(T::AbleToInteract); },
         [](ListenerSignals&) { Game::Interaction::InteractionController::OnTargetChanged().Raise(nullptr); },
         {}},
        {"a recipe that can be crafted, then one that cannot",
         {},
         [](ListenerSignals& f) {
             Game::UI::CraftCheckUIController::OnCraftInfoSet().Raise(true);
             // Checked between the two signals, since the empty set at the end would look the same
             // if the event had never been added.
             EXPECT_TRUE(f.listener->IsReceived(T::CraftItemSelected));
             Game::UI::CraftCheckUIController::OnCraftInfoSet().Raise(false);
         },
         {}},
        {"a craft finished",
         {},
         [](ListenerSignals&) { Game::Craft::CraftModel::OnCraftComplete().Raise(); },
         {T::CraftFinished}},
        {"a torch equipped", {}, [](ListenerSignals& f) { f.Equip(AttackType::Torch, true); }, {}},
        {"a spear equipped", {}, [](ListenerSignals& f) { f.Equip(AttackType::Spear, true); }, {T::EquipMeleeWeapon}},
        {"the spear taken off",
         [](ListenerSignals& f) { f.Equip(AttackType::Spear, true); },
         [](ListenerSignals& f) { f.Equip(AttackType::Spear, false); },
         {}},
        {"bow, rod, bucket",
         {},
         [](ListenerSignals& f) {
             // Nothing is taken off in between, so the three events stand side by side: equipping
             // one kind does not withdraw another.
             f.Equip(AttackType::Bow, true);
             f.Equip(AttackType::Fishing, true);
             f.Equip(AttackType::Bucket, true);
         },
         {T::WeaponBowEquiped, T::WeaponFishingRodEquiped, T::WeaponBucketEquiped}},
        {"level 6",
         {},
         [](ListenerSignals&) { Game::Player::PlayerLevelManager::OnLevelUp().Raise(6.0f); },
         {T::PlayerLevelUp}},
        {"level 3",
         {},
         [](ListenerSignals&) { Game::Player::PlayerLevelManager::OnLevelUp().Raise(3.0f); },
         {T::LevelUp3, T::PlayerLevelUp}},
        {"a placement without a workbench",
         {},
         [](ListenerSignals&) { Game::BuildSystem::ConstructController::OnStructurePlaced().Raise(nullptr); },
         {}},
        {"a weapon into the inventory, then the last one out",
         {},
         [](ListenerSignals& f) {
             auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
             // ASSERT_TRUE leaves only this lambda. The loop over the cases goes on with the
             // failure recorded.
             ASSERT_TRUE(inventory);
             // Wood cannot be equipped, so the event must wait for the axe and not follow from
             // just any item coming in.
             inventory->Add({StorageTests::Item(StorageTests::kWood, 2)});
             EXPECT_FALSE(f.listener->IsReceived(T::InventoryHasEquipableItem));
             inventory->Add({StorageTests::Item(StorageTests::kAxe, 1)});
             EXPECT_TRUE(f.listener->IsReceived(T::InventoryHasEquipableItem));
             int axes = 0;
             for (const auto& record : inventory->AllRecords())
                 if (record->Id() == StorageTests::kAxe) {
                     EXPECT_TRUE(inventory->Delete(record));
                     ++axes;
                 }
             // Exactly one axe was found and deleted, so the withdrawal expected afterwards
             // belongs to the last weapon leaving, with the wood still in the inventory.
             EXPECT_EQ(axes, 1);
         },
         {}},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own database, equipment and listener, all destroyed at the end of the
        // pass, so no event or subscription reaches the next case.
        ListenerSignalsTable f;
        // Most cases start from the empty set and leave this function empty; calling an empty
        // std::function would throw.
        if (c.before) c.before(f);
        c.signal(f);
        EXPECT_EQ(f.Received(), c.expected);
        // Disabled: no signal reaches it any more.
        f.listener->Owner()->SetActive(false);
        // A listener still subscribed would add LevelUp2, PlayerLevelUp and CraftFinished. Two
        // signals are raised because "a craft finished" already holds CraftFinished, so there only
        // the level could reveal the fault.
        Game::Player::PlayerLevelManager::OnLevelUp().Raise(2.0f);
        Game::Craft::CraftModel::OnCraftComplete().Raise();
        EXPECT_EQ(f.Received(), c.expected);
    }
}

// Without an equipment controller the other signals are still heard.
class ListenerWithoutEquipment : public Testing::EngineFixture {};

// No equipment is created here, yet the listener must start and subscribe to the rest. Level 2
// then gives LevelUp2 followed by PlayerLevelUp.
TEST_F(ListenerWithoutEquipment, OnlyTheEquipSignalIsSkipped) {
    auto* listener = Engine::SceneObject::Create("Hints")->AddComponent<HelperEventListener>();
    Game::Player::PlayerLevelManager::OnLevelUp().Raise(2.0f);
    EXPECT_EQ(listener->RecievedEvents(), (std::vector{HelperEventType::LevelUp2, HelperEventType::PlayerLevelUp}));
}

namespace HelperTests {

// The fixture does not start a controller by itself, which lets the test use the reporter both
// before and after Start.
class HelperReporterTest : public HelperFixture {};

TEST_F(HelperReporterTest, CallsBeforeAnyControllerAreLostThenReachTheListener) {
    auto* reporter = Engine::SceneObject::Create("Button")->AddComponent<UI::Helper::HelperUIReporter>();
    reporter->_unregisterEvents = {HelperEventType::Run, HelperEventType::Crouch};
    reporter->_registerEvents = {HelperEventType::Run};
    // With no controller there is nobody to receive these three calls. They are dropped, not
    // queued: FishingTap, reported here by name, is missing from the set checked after Start.
    reporter->Call();
    reporter->ReportEvent(HelperEventType::Crouch);
    reporter->ReportEvent(std::string("FishingTap"));
    EXPECT_FALSE(HelperController::HasInstance()) << "a reporter never creates the controller";

    Start();
    // Added by hand so that Call has something to withdraw; Crouch is named only in the array of
    // events to remove.
    listener->AddEvent(HelperEventType::Crouch);
    reporter->Call();
    // Both arrays name Run: removed, then added again. Crouch was withdrawn.
    EXPECT_EQ(listener->RecievedEvents(), std::vector{HelperEventType::Run});
    // The overload for a number takes the value of the enumerator, and 2 arrives as FishingTap.
    // The overload for a string looks the event up by its name.
    reporter->ReportEvent(2);
    reporter->ReportEvent(std::string("WorkbenchBuilt"));
    // A name that matches no event leaves the set unchanged and is logged as an error containing
    // that name.
    reporter->ReportEvent(std::string("NoSuchEvent"));
    EXPECT_EQ(listener->RecievedEvents(),
              (std::vector{HelperEventType::Run, HelperEventType::FishingTap, HelperEventType::WorkbenchBuilt}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "NoSuchEvent"));
}

}  // namespace HelperTests
