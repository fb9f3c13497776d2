// The HUD's views and widgets over scripted clocks: the weapon view's wear, the level list, the
// low-metric pulse, the attack panel's buttons and the prompt while blocking, the level-up notice's
// timeout, the crosshair's clamp, the compass strip, the damage flash and the stamina bar's timeout.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Storage/StorageFixture.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "CommonCode/Portable/UI/Views/Modules/FillDelayUIModule.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "Game/Character/Input/InputContextData.h"
#include "Game/Core/DataBase/Classes/Armour.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/UI/CompassUIController.h"
#include "Game/UI/CrossHairUIController.h"
#include "Game/UI/InteractionView.h"
#include "Game/UI/LevelUpButtonUIController.h"
#include "Game/UI/LevelUpProgressUIController.h"
#include "Game/UI/MetricUIIndicator.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/PlayerAttackUIController.h"
#include "Game/UI/StaminaUIController.h"
#include "Game/UI/WeaponView.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scenes/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"

using namespace Game::UI;
using Game::Character::EquipSystem::EquipReference;
using Game::Character::Input::InputContextData;
using Patterns::Portable::UI::UISlot::ImageFillUIModule;
using Patterns::Portable::UI::UISlot::ImageUIModule;
using Patterns::Portable::UI::UISlot::SimpleUISlot;

namespace {

// Tests here drive two sources of time: the scripted clock for real time and the frame's length
// for game time. Run moves both by the same amount; the pulse test sets a time scale to pull them
// apart.
class HudViewsTest : public StorageTests::StorageFixture {
protected:
    HudViewsTest() : StorageFixture(true) {}
    ~HudViewsTest() override {
        // These flags and the crosshair's ray are static and outlive the fixture, so a value left
        // by one test would leak into the next.
        InputContextData::IsBlock = false;
        InputContextData::CanBlock = false;
        CrossHairUIController::ResetCachedRay();
    }
    // Game and real time move together by `seconds`, in frames of 0.1 s.
    void Run(float seconds) {
        // Adding 0.1f repeatedly drifts a little from the exact sum. The margin of 1e-4 keeps a
        // sum that ends just short of the target from costing one more frame, so Run(0.4f) makes
        // four.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) {
            clock->Advance(0.1);
            Frame(0.1f);
        }
    }
};

// The balance entry supplies the full durability against which a record's own durability is
// measured. The Weapon reference matters, since the view ignores equipment of other kinds.
std::shared_ptr<Game::DataBase::Classes::Weapon> WeaponBalance(int durability) {
    auto weapon = std::make_shared<Game::DataBase::Classes::Weapon>();
    weapon->SetEquipReference(EquipReference::Weapon);
    weapon->SetDurability(durability);
    return weapon;
}

TEST_F(HudViewsTest, TheWeaponViewShowsOnlyTheWeaponAndItsWear) {
    auto* object = Engine::SceneObject::Create("WeaponView");
    auto* iconObject = Engine::CreateChild(*object, "Icon");
    iconObject->AddComponent<Engine::Image>();
    auto* icon = iconObject->AddComponent<ImageUIModule>();
    // Neither module is handed its image by assignment, so the image components are added before
    // Reset is called.
    icon->Reset();
    auto* wearObject = Engine::CreateChild(*object, "ImageFill");
    auto* wearImage = wearObject->AddComponent<Engine::Image>();
    auto* wear = object->AddComponent<ImageFillUIModule>();
    wear->Reset();
    auto* view = object->AddComponent<WeaponView>();
    view->WeaponIcon = icon;
    view->Durability = wear;

    auto record = Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(StorageTests::kAxe, 1);
    record->SetDurability(30);
    auto armour = std::make_shared<Game::DataBase::Classes::Armour>();
    armour->SetEquipReference(EquipReference::Head);

    // The record has 30 left of the balance's 60, which gives a fill of 0.5.
    view->OnRecordEquipped(record, true, WeaponBalance(60));
    EXPECT_FLOAT_EQ(wearImage->FillAmount(), 0.5f);
    EXPECT_TRUE(wearObject->ActiveSelf());
    // Remembered to show that the armour call below leaves the icon alone as well as the fill.
    const auto sprite = icon->Sprite();
    view->OnRecordEquipped(nullptr, false, armour);  // armour leaves the weapon as it is
    EXPECT_FLOAT_EQ(wearImage->FillAmount(), 0.5f);
    EXPECT_EQ(icon->Sprite(), sprite);
    view->OnRecordEquipped(record, false, WeaponBalance(60));  // the weapon goes: the slot clears
    EXPECT_EQ(icon->Sprite(), nullptr);
    EXPECT_FLOAT_EQ(wearImage->FillAmount(), 0.0f);

    // A weapon without durability, or worn out, shows no wear fill (never a division by zero).
    for (int balance : {0, -5}) {
        view->OnRecordEquipped(record, true, WeaponBalance(balance));
        EXPECT_FLOAT_EQ(wearImage->FillAmount(), 0.0f) << balance;
    }
    // The opposite case: the balance is valid at 60 and the record has nothing left, so the fill
    // is 0 / 60.
    record->SetDurability(0);
    view->OnRecordEquipped(record, true, WeaponBalance(60));
    EXPECT_FLOAT_EQ(wearImage->FillAmount(), 0.0f);
    // A missing record is reported as a warning in the log, and the call still returns normally.
    view->Redraw(nullptr, WeaponBalance(60));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[Record Not Found]"));
}

TEST_F(HudViewsTest, TheLevelListShowsOneEntryPerLevelReached) {
    auto* object = Engine::SceneObject::Create("Levels");
    auto* list = object->AddComponent<LevelUpProgressUIController>();
    list->Reset();
    auto* entryObject = Engine::CreateChild(*object, "Entry");
    entryObject->AddComponent<Engine::Text>();
    entryObject->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
    auto* entry = entryObject->AddComponent<SimpleUISlot>();
    entry->Reset();
    // The entry serves as a template for the spawner and is switched off, so that it does not show
    // up as a row of its own.
    entryObject->SetActive(false);
    list->entryTemplate = entry;
    auto* spawner = object->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    spawner->Initialize(&Engine::CreateChild(*object, "Root")->GetTransform(), entry);
    list->spawner = spawner;
    // Level n lists the numbers 0 to n - 1, and zero or a negative level lists nothing. The order
    // matters too: going from 3 to 0 and back up to 1 would expose entries left over from an
    // earlier call.
    const struct {
        int level;
        std::vector<std::string> entries;
    } cases[] = {{3, {"0", "1", "2"}}, {0, {}}, {1, {"0"}}, {-2, {}}};
    for (const auto& c : cases) {
        list->UpdateController(c.level);
        std::vector<std::string> shown;
        for (const auto& e : spawner->Spawned())
            shown.push_back(dynamic_cast<SimpleUISlot*>(e.Get())->TextModule()->TextComponent()->GetText());
        EXPECT_EQ(shown, c.entries) << c.level;
    }
}

TEST_F(HudViewsTest, AMetricRoundsHalvesToEvenAndALowOnePulsesAtMostOncePerTwoDelays) {
    auto* object = Engine::SceneObject::Create("Bar");
    // The object stays inactive while its parts are wired, so the indicator is first enabled with
    // its fill, text and metric in place.
    object->SetActive(false);
    auto* fillObject = Engine::CreateChild(*object, "Fill");
    auto* main = fillObject->AddComponent<Engine::Image>();
    auto* fill = fillObject->AddComponent<Portable::UI::Views::Modules::FillDelayUIModule>();
    fill->_mainImage = main;
    fill->_dynamicImage = Engine::CreateChild(*object, "Trail")->AddComponent<Engine::Image>();
    auto* indicator = object->AddComponent<MetricUIIndicator>();
    indicator->_dynamicFill = fill;
    indicator->_displayText = Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>();
    indicator->DisplayFormat = "{0}%";
    auto metric = std::make_shared<SerializedAdvancedMetric>(
        std::make_shared<Patterns::RangedFloat::RangedFloatValue>(0.0f, 100.0f, 100.0f));
    // The low limit is a share of the range: 0.2 of 0 to 100 puts it at 20. So 37.5 counts as
    // normal, while the values from 10 downwards count as low.
    metric->LowPercents = 0.2f;
    indicator->_linkedMetric = metric;
    object->SetActive(true);
    Frame();

    // The tie between 37 and 38 goes up here because 38 is even. The 12.5 at the end of the test
    // goes down to 12, and the two together rule out rounding halves in one fixed direction.
    metric->SetValue(37.5f);
    EXPECT_EQ(indicator->_displayText->GetText(), "38%");
    EXPECT_FLOAT_EQ(main->RendererColor().r, 1.0f);  // not low: no pulse

    // Low, changing ten times a second for 10 s of game time, while real time runs at twice the pace:
    // pulses at game times 0, 4 and 8 only.
    Engine::Time::SetScale(0.5f);
    std::vector<float> pulses;
    float lastTimer = indicator->_timer;
    // Each step is 0.1 s of real time and 0.05 s of game time, so 200 steps cover 20 s and 10 s.
    // Measured in real time, the four-second spacing would give pulses at game times 0, 2, 4, 6
    // and 8, five instead of three.
    for (int i = 0; i < 200; ++i) {
        // The value falls from 10 to 8.01 by a new amount each time, so each call is a real change
        // and the metric stays low throughout.
        metric->SetValue(10.0f - 0.01f * static_cast<float>(i));
        // A changed _timer marks the start of a pulse, because the indicator sets it anew when it
        // fires.
        if (indicator->_timer != lastTimer) {
            pulses.push_back(Engine::Time::GameTime());
            lastTimer = indicator->_timer;
            EXPECT_FLOAT_EQ(main->RendererColor().r, indicator->_fadeColor.r);
            EXPECT_FLOAT_EQ(main->RendererAlpha(), 1.0f);  // alpha untouched
        }
        clock->Advance(0.1);
        Frame(0.1f);
    }
    // The time scale is global, and ASSERT_EQ leaves the test on failure, so the scale is restored
    // before it.
    Engine::Time::SetScale(1.0f);
    ASSERT_EQ(pulses.size(), 3u);
    // The tolerance allows for about two game steps of 0.05 s, since a pulse can start only when
    // the value changes.
    EXPECT_NEAR(pulses[1] - pulses[0], 4.0f, 0.11f);
    EXPECT_NEAR(pulses[2] - pulses[1], 4.0f, 0.11f);
    metric->SetValue(12.5f);  // an exact half goes to the even neighbour
    EXPECT_EQ(indicator->_displayText->GetText(), "12%");
}

TEST_F(HudViewsTest, WhileBlockingTheJumpButtonAndThePromptHide) {
    auto* panel = Engine::SceneObject::Create("Attack")->AddComponent<PlayerAttackUIController>();
    panel->Reset();
    panel->BlockButton = Engine::CreateChild(*panel->Owner(), "Block");
    panel->JumpButton = Engine::CreateChild(*panel->Owner(), "Jump");
    auto* view = Engine::CreateChild(*panel->Owner(), "InteractionView")->AddComponent<InteractionView>();
    view->Reset();
    view->panel = Engine::CreateChild(*view->Owner(), "Prompt");
    // The block button follows CanBlock alone. The jump button and the prompt ignore CanBlock and
    // disappear while IsBlock is set, as the second and third rows show.
    const struct {
        bool canBlock, blocking, block, jump, prompt;
    } cases[] = {{false, false, false, true, true}, {true, false, true, true, true}, {true, true, true, false, false}};
    Game::Interaction::InteractableModule* target =
        reinterpret_cast<Game::Interaction::InteractableModule*>(view);  // any non-null target; never read
    for (const auto& c : cases) {
        InputContextData::CanBlock = c.canBlock;
        InputContextData::IsBlock = c.blocking;
        // The flags are set before the frame, so the panel's update sees them. The prompt is then
        // checked after a target change made under the same flags.
        Frame();
        view->OnTargetChanged(target);
        EXPECT_EQ(panel->BlockButton->ActiveSelf(), c.block);
        EXPECT_EQ(panel->JumpButton->ActiveSelf(), c.jump);
        EXPECT_EQ(view->panel->ActiveSelf(), c.prompt);
    }
    view->OnTargetChanged(nullptr);
    EXPECT_FALSE(view->panel->ActiveSelf());
}

TEST_F(HudViewsTest, TheLevelUpButtonHidesFiveSecondsAfterALevelChange) {
    auto* button = Engine::SceneObject::Create("LevelUp")->AddComponent<LevelUpButtonUIController>();
    button->Reset();
    button->panel = Engine::CreateChild(*button->Owner(), "Button");
    button->Disable();
    button->OnLevelChanged(2);
    EXPECT_TRUE(button->panel->ActiveSelf());
    // The two runs bracket the timeout: the notice is still up at 4.8 s and gone at 5.2 s, which
    // leaves room for the 0.1 s frames.
    Run(4.8f);
    EXPECT_TRUE(button->panel->ActiveSelf());
    Run(0.4f);
    EXPECT_FALSE(button->panel->ActiveSelf());
}

TEST_F(HudViewsTest, TheCrosshairClampsToTheMiddleOfTheScreenAndNeedsACamera) {
    Engine::Screen::SetResolution(1000, 500);
    auto* canvasObject = Engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    // The canvas has the same size as the screen, so the crosshair's canvas units and the expected
    // screen pixels agree.
    canvasObject->GetTransform().SetSizeDelta({1000, 500});
    auto* crosshair = canvasObject->AddComponent<CrossHairUIController>();
    auto* rootObject = Engine::CreateChild(*canvasObject, "Root");
    rootObject->GetTransform().SetAnchorMin({0.5f, 0.5f});
    rootObject->GetTransform().SetAnchorMax({0.5f, 0.5f});
    rootObject->GetTransform().SetSizeDelta({48, 48});
    crosshair->root = &rootObject->GetTransform();

    // No camera exists yet. The missing camera has to end up in the log as an exception entry and
    // must not stop the test.
    crosshair->UpdateTarget({0, 0, 10});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Error: Camera.main == null"));

    auto* eye = Engine::SceneObject::Create("Eye");
    // The camera is found through this tag; the crosshair gets no reference to it.
    eye->SetTag(Engine::Camera::MainCameraTag);
    eye->AddComponent<Engine::Camera>()->SetFieldOfView(90.0f);
    // At depth 10 a field of view of 90 degrees on a 2:1 screen shows at most 20 units to either
    // side, so an offset of 100 lies far outside. The limits are 20 % and 80 % of each axis: 200
    // and 800 across, and 400 at the top of a height of 500.
    const struct {
        Engine::Vector3 world;
        float x, y;
    } cases[] = {
        {{0, 0, 10}, 500, 250},      // the centre
        {{-100, 0, 10}, 200, 250},   // far left: 20 % of the width
        {{100, 100, 10}, 800, 400},  // far right and up: 80 %
    };
    for (const auto& c : cases) {
        crosshair->UpdateTarget(c.world);
        const Engine::Vector2 at = Engine::RectUtility::ScreenCenter(rootObject->GetTransform());
        EXPECT_NEAR(at.x, c.x, 0.5f) << c.world.x;
        EXPECT_NEAR(at.y, c.y, 0.5f) << c.world.y;
    }
    // The last case left the crosshair at 800, so a return to 500 shows that Clear really moves
    // it.
    crosshair->Clear();
    EXPECT_NEAR(Engine::RectUtility::ScreenCenter(rootObject->GetTransform()).x, 500.0f, 0.5f);
}

TEST_F(HudViewsTest, TheCompassStripMovesByTheWrappedYaw) {
    auto* compass = Engine::SceneObject::Create("Compass")->AddComponent<CompassUIController>();
    // The strip moves -1.6 units per degree once the yaw is wrapped. 190 becomes -170 and gives
    // 272, while 180 stays positive and gives -288; wrapped to -180 it would give +288.
    const struct { float yaw, x; } cases[] = {{190.0f, 272.0f}, {90.0f, -144.0f}, {0.0f, 0.0f}, {180.0f, -288.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(compass->StripX(c.yaw), c.x) << c.yaw;
}

TEST_F(HudViewsTest, TwoHitsOneSecondApartGiveOneFlashOfAboutTwoSeconds) {
    auto* overlay = Engine::SceneObject::Create("Overlay")->AddComponent<OverlayManager>();
    auto* image = Engine::CreateChild(*overlay->Owner(), "Damage")->AddComponent<Engine::Image>();
    image->SetEnabled(false);
    overlay->DamageImage = image;
    overlay->OnDamageReceived();
    EXPECT_TRUE(image->Enabled());
    // The flash starts at the alpha of _color1 and fades towards that of _color2.
    EXPECT_FLOAT_EQ(image->GetColor().a, overlay->_color1.a);
    Run(1.0f);
    overlay->OnDamageReceived();  // ignored: the flash goes on from where it is
    // Halfway through the two seconds the alpha is the mean of both ends. A restart by the second
    // hit would have put it back to the alpha of _color1.
    EXPECT_NEAR(image->GetColor().a, (overlay->_color1.a + overlay->_color2.a) / 2.0f, 0.03f);
    // The flash is still on at 1.8 s and off at 2.2 s after the first hit. Counted from the second
    // hit, it would last until 3 s.
    Run(0.8f);
    EXPECT_TRUE(image->Enabled());
    Run(0.4f);
    EXPECT_FALSE(image->Enabled());
    EXPECT_FALSE(overlay->Flashing());
}

TEST_F(HudViewsTest, TheStaminaBarHidesThreeSecondsAfterItsLastChange) {
    auto* stamina = Engine::SceneObject::Create("Stamina")->AddComponent<StaminaUIController>();
    stamina->_panel = Engine::CreateChild(*stamina->Owner(), "Panel");
    // The panel is checked after an explicit OnPlayerUpdate each time, since this call applies the
    // timeout.
    stamina->OnPlayerUpdate();
    EXPECT_FALSE(stamina->_panel->ActiveSelf());  // never changed
    stamina->UpdatePercents(0.5f);
    Run(2.0f);
    // A change restarts the wait. The next check comes 4.9 s after the first change but 2.9 s
    // after this one, so the panel has to be visible still.
    stamina->UpdatePercents(0.4f);
    Run(2.9f);
    stamina->OnPlayerUpdate();
    EXPECT_TRUE(stamina->_panel->ActiveSelf());
    // This makes 3.1 s since the last change, just past the limit.
    Run(0.2f);
    stamina->OnPlayerUpdate();
    EXPECT_FALSE(stamina->_panel->ActiveSelf());
}

}  // namespace
