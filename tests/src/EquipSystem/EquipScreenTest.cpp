// The equipment screen over the real equipment: counts, durability bars, drops into the item's own
// place, the error lines, and the preview camera that follows the screen.
#include <gtest/gtest.h>

#include <string>

#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "Game/Character/EquipSystem/InventoryCamera.h"
#include "Game/Character/EquipSystem/Views/EquipSystemUIController.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "EquipScreenSceneContent.h"
#include "src/Storage/StorageFixture.h"

using namespace StorageTests;
using Engine::LogLevel;
using Game::Character::EquipSystem::EquipController;
using Game::Character::EquipSystem::EquipReference;
using Game::Character::EquipSystem::EquipSystemUIController;
using Patterns::Portable::UI::UISlot::ImageFillUIModule;
using Patterns::Portable::UI::UISlot::SimpleUISlot;

namespace {

constexpr int kClub = 13000001;
constexpr int kHat = 12000001;

// Each test starts with an inventory of 6 slots, an equipment controller and a screen that has
// never been shown. Tests equip through the controller or call the screen directly, then read the
// result from the slot widgets.
class EquipScreenTest : public StorageFixture {
protected:
    EquipScreenTest() : StorageFixture(true) {
        inventory = model->GetOrCreateStorage(0, 6);
        equip = AddEquipment();
        auto* holder = Engine::SceneObject::Create("Screens");
        holder->SetActive(false);  // as the player canvas starts: hidden
        screen = Content::Scenes::EquipScreenSceneContent::BuildScreen(*holder);
        // The controller is set while the holder is still inactive, so the screen already has it
        // at the first Show(true).
        screen->SetController(equip);
        screenHolder = holder;
    }
    void Show(bool shown) { screenHolder->SetActive(shown); }
    // Returns the record read back from the inventory, not the one built here. With several stacks
    // of the same id, back() picks the last one. The inventory needs room for the item, since
    // back() relies on at least one match.
    ItemRecordPtr Give(int id, int count = 1, int durability = 0) {
        auto record = ItemRecord::Builder::CreateRecord(id, count);
        record->SetDurability(durability);
        EXPECT_EQ(inventory->Add(record), nullptr);
        return inventory->FilteredRecords([id](const ItemRecord& r) { return r.Id() == id; }).back();
    }
    SimpleUISlot& Slot(EquipReference place) { return *screen->PairOf(place)->Slot; }
    std::string Count(EquipReference place) { return Slot(place).TextModule()->TextComponent()->GetText(); }
    Engine::Image& Fill(EquipReference place) { return *Slot(place).Get<ImageFillUIModule>()->FillImage; }

    std::shared_ptr<ItemStorage> inventory;
    // The fixture never deletes the objects behind these plain pointers.
    EquipController* equip = nullptr;
    EquipSystemUIController* screen = nullptr;
    Engine::SceneObject* screenHolder = nullptr;
};

TEST_F(EquipScreenTest, CountsShowFromTwoAndTheBarTakesTheGradientsColour) {
    Show(true);
    auto club = Give(kClub, 1, 30);  // half its design durability of 60
    // Nothing is drawn by hand here: equipping alone must update the visible screen. The club
    // keeps its durability of 30, because only 0 is replaced by the design value, so the bar shows
    // 30 / 60 = 0.5.
    equip->TryEquip(club);
    EXPECT_EQ(Count(EquipReference::Weapon), "") << "a stack of 1 shows no number";
    EXPECT_FLOAT_EQ(Fill(EquipReference::Weapon).FillAmount(), 0.5f);
    const Engine::Color colour = Fill(EquipReference::Weapon).GetColor();
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.5f);

    auto arrows = Give(kArrow, 3);
    // The arrows stay in the inventory. The slot is chosen by the place in the balance, not by
    // where the record lies.
    screen->IndicateInterface(arrows, equip->Model()->GetEquipBalance(arrows));
    EXPECT_EQ(Count(EquipReference::Supply), "3");

    // With no record, the balance alone still tells which slot to empty.
    screen->IndicateInterface(nullptr, equip->Model()->GetEquipBalance(arrows));
    EXPECT_EQ(Count(EquipReference::Supply), "") << "no record empties the slot";
    EXPECT_EQ(Slot(EquipReference::Supply).ImageModule()->Image()->GetColor(), screen->DisabledColor);

    // Reopening clears every slot and draws what is equipped again.
    Show(false);
    Show(true);
    // The club is still equipped at 30 of 60, so the redrawn bar must return to the same half.
    EXPECT_FLOAT_EQ(Fill(EquipReference::Weapon).FillAmount(), 0.5f);
}

TEST_F(EquipScreenTest, AHelmetDroppedOnTheWeaponSlotGoesToTheHead) {
    Show(true);
    auto hat = Give(kHat);
    auto* source = Content::Scenes::EquipScreenSceneContent::EquipSlot(*screenHolder, "Dragged");
    auto* drag = source->FirstOrCreate<Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule>();
    drag->InitializeDrag(hat);
    auto* drop = Slot(EquipReference::Weapon).Get<Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule>();
    ASSERT_TRUE(drop) << "an empty slot accepts drops";
    // Raising the handler directly stands in for a mouse drop. The target is the Weapon slot, yet
    // the hat must land on the Head, so the item's own place decides.
    drop->Handler.Raise(drag, &Slot(EquipReference::Weapon));
    EXPECT_TRUE(equip->Model()->IsEquipped(EquipReference::Head));
    EXPECT_FALSE(equip->Model()->IsEquipped(EquipReference::Weapon));

    auto wood = Give(kWood, 2);
    // The same drag source now carries wood, which has no place in the equipment.
    drag->InitializeDrag(wood);
    drop->Handler.Raise(drag, &Slot(EquipReference::Weapon));
    EXPECT_EQ(inventory->FilteredRecords([](const ItemRecord& r) { return r.Id() == kWood; }).size(), 1u)
        << "what is not equipment stays where it was";
}

TEST_F(EquipScreenTest, RecordsItCannotShowAreLoggedAsErrors) {
    screen->IndicateInterface(Give(kWood), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Try equip no balance item. "));
    screen->_wearSlots.pop_back();  // no Backpack slot
    auto hat = Give(kHat);
    auto balance = equip->Model()->GetEquipBalance(hat);
    // The hat is pointed at the place whose slot was just removed, so the lookup finds nothing.
    balance->SetEquipReference(EquipReference::Backpack);
    screen->IndicateInterface(hat, balance);
    // The place is restored right after the call, so the change does not linger in a balance that
    // others may hold.
    balance->SetEquipReference(EquipReference::Head);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Cant Show On Interface. Reference Slot Not Found. Backpack"));
}

TEST_F(EquipScreenTest, ThePreviewCameraIsOnExactlyWhileTheScreenIsShown) {
    auto* cameraObject = Engine::SceneObject::Create("Preview");
    cameraObject->SetActive(false);  // as a scene holds it: the camera is set before the enable
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->AddComponent<Game::Character::EquipSystem::InventoryCamera>()->_camera = camera;
    cameraObject->SetActive(true);
    EXPECT_FALSE(camera->Enabled()) << "enabled while the screen is hidden: off";
    Show(true);
    EXPECT_TRUE(camera->Enabled());
    Show(false);
    EXPECT_FALSE(camera->Enabled());
    cameraObject->SetActive(false);
    // The camera was already off after Show(false), so it could only be on now if the disabled
    // preview had still heard this show.
    Show(true);
    EXPECT_FALSE(camera->Enabled()) << "a disabled preview stops listening";
}

}  // namespace
