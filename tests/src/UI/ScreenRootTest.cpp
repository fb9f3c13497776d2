// The game's root screens: who opens which root (exactly one shown after each switch), the HUD's own
// openings, the player canvas's tab row and chat tab, the settings screen's handlers, the gender
// chooser and the pause screen's analytics.
#include <gtest/gtest.h>

#include <functional>
#include <typeindex>

#include "../Settings/SettingsTestSupport.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonSpriteSwap.h"
#include "Dialogue/ErrorSceneBuilder.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/GenderChooseUIContoller.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PauseUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/PlayerTabsUIController.h"
#include "Game/UI/SettingsUIController.h"
#include "Game/UI/ShopCanvasUIController.h"
#include "Services/ConcreteServices/Analytics/DummyAnalyticsBehaviour.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "Wrappers/Chat/ChatUIController.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "platform/Analytics/AnalyticsRecorder.h"
#include "support/LogCapture.h"

using namespace Game::UI;
using Architecture::Core::View::UIController;
using Architecture::Core::View::UIControllerParent;
using Patterns::Portable::UI::Buttons::GameButtonSpriteSwap;

namespace {

// Each call makes a new sprite, and the tests compare sprites by pointer, so a tab's active and
// inactive sprites can never be mistaken for each other.
std::shared_ptr<Engine::Sprite> SpriteNamed(const std::string& name) {
    return std::make_shared<Engine::Sprite>(name, std::make_shared<Engine::Texture>(2, 2, name),
                                            Engine::TextureRect{0, 0, 2, 2});
}

// Builds the whole screen tree by hand: the manager on top, five root screens below it, and three
// panels with their tab row inside the player canvas. The settings fixture underneath supplies the
// stored record and the trace that the settings test reads. The constructor ends with a frame,
// after which the HUD is the shown root.
class ScreenRootTest : public SettingsTest::SettingsFixture {
protected:
    ScreenRootTest() {
        // Comes first because the root screens are created as children of its object.
        ui = View<GameUIManager>(nullptr, "GameScreens");
        hud = View<GameCanvasUIController>(ui->Owner(), "HudCanvas");
        hudMenu = View<HudMenuUIController>(hud->Owner(), "HudMenu");
        hud->hudMenuUIController = hudMenu;
        player = View<PlayerCanvasUIController>(ui->Owner(), "PlayerCanvas");
        tabs = View<PlayerTabsUIController>(player->Owner(), "Tabs");
        inventory = View<InventoryMenuUIController>(player->Owner(), "InventoryMenu");
        crafting = View<Game::Craft::UI::CraftingMenuUIController>(player->Owner(), "CraftingMenu");
        chat = View<Wrappers::Chat::ChatUIController>(player->Owner(), "Chat");
        shop = View<ShopCanvasUIController>(ui->Owner(), "ShopCanvas");
        // The shop menu lies one level deeper than the other menus, below a nested panel parent,
        // so opening the shop has to activate each level down to it.
        auto* shopPanels = View<UIControllerParent>(shop->Owner(), "ShopPanels");
        shopMenu = View<ShopMenuUIController>(shopPanels->Owner(), "ShopMenu");
        pause = View<PauseUIController>(ui->Owner(), "PauseScreen");
        settings = View<SettingsUIController>(ui->Owner(), "SettingsScreen");
        // These are the roots the manager switches between, and ShownRoots walks the same list. A
        // root left out here would also escape the check that exactly one is shown.
        ui->panels = {Engine::Ref<UIController>(hud), Engine::Ref<UIController>(player),
                      Engine::Ref<UIController>(shop), Engine::Ref<UIController>(pause),
                      Engine::Ref<UIController>(settings)};
        player->panels = {Engine::Ref<UIController>(inventory), Engine::Ref<UIController>(crafting),
                          Engine::Ref<UIController>(chat)};
        shop->panels = {Engine::Ref<UIController>(shopPanels)};
        shopPanels->panels = {Engine::Ref<UIController>(shopMenu)};
        player->_tabsPanel = tabs;
        // The casts give the list one element type. The order of inventory, crafting and chat
        // fixes the indices used later in swaps, in ActiveSprites and in the tab row's own lists.
        for (UIController* panel : {static_cast<UIController*>(inventory), static_cast<UIController*>(crafting),
                                    static_cast<UIController*>(chat)}) {
            auto* tab = Engine::CreateChild(*tabs->Owner(), (panel->Owner()->Name() + "Tab").c_str());
            auto* image = tab->AddComponent<Engine::Image>();
            auto* button = tab->AddComponent<Engine::Button>();
            // Done before the swap is initialised. The fixture never sets the swap's TargetGraphic
            // itself, yet ActiveSprites depends on it.
            button->SetTargetGraphic(image);
            auto* swap = tab->AddComponent<GameButtonSpriteSwap>();
            swap->Initialize();
            swap->ActiveSprite = SpriteNamed(panel->Owner()->Name() + "On");
            swap->InactiveSprite = SpriteNamed(panel->Owner()->Name() + "Off");
            auto* view = tab->AddComponent<Patterns::Portable::UI::UISlot::ViewHandler>();
            view->Reset();
            // Filled in step with _panels: the tab at an index belongs to the panel at the same
            // index, so both lists must grow together.
            tabs->_gameTabs.emplace_back(view);
            tabs->_panels.emplace_back(panel->Owner());
            // The click handler outlives this iteration, so it takes both references by value and
            // checks that their objects still exist before it uses them.
            Engine::Ref<PlayerCanvasUIController> canvas(player);
            Engine::Ref<Engine::SceneObject> target(panel->Owner());
            button->OnClick().AddWired([canvas, target] {
                if (canvas && target) canvas->SetActivePanel(target.Get());
            });
            swaps.push_back(swap);
        }
        // Index 1 is the crafting tab, following the order of the loop above.
        tabs->craftTab = swaps[1];
        // Runs after all panels, lists and tabs are in place, so that the children gathered are
        // complete before the first frame.
        ui->CollectChildren();
        player->CollectChildren();
        Frame();
    }
    ~ScreenRootTest() override {
        // These events are static and outlive the fixture, while the tests subscribe lambdas that
        // refer to their own locals. Clearing them keeps a later test from calling into dead
        // objects.
        GameUIManager::OnChangeActive().Clear();
        GenderChooseUIContoller::OnSetGender().Clear();
        Platform::AnalyticsRecorder::SetCurrent(nullptr);
    }
    // Creates the object below the parent, or at the top level when the parent is null, and calls
    // Reset by hand once the component is attached.
    template <class T>
    T* View(Engine::SceneObject* parent, const char* name) {
        auto* object = parent ? Engine::CreateChild(*parent, name) : Engine::SceneObject::Create(name);
        auto* view = object->AddComponent<T>();
        view->Reset();
        return view;
    }
    // The names of the shown root screens.
    std::vector<std::string> ShownRoots() const {
        // The names come in the order of the manager's panel list. An empty result means that no
        // root is shown at all.
        std::vector<std::string> shown;
        for (auto& p : ui->panels)
            if (p && p->IsActive()) shown.push_back(p->Owner()->Name());
        return shown;
    }
    std::vector<bool> ActiveSprites() const {
        std::vector<bool> states;
        for (auto* swap : swaps) {
            auto* image = swap->TargetGraphic.Get();
            // True only for an enabled graphic that holds exactly the active sprite. A tab whose
            // graphic is hidden therefore counts as inactive, just like one showing its other
            // sprite.
            states.push_back(image && image->Enabled() && image->GetSprite() == swap->ActiveSprite);
        }
        return states;
    }

    GameUIManager* ui = nullptr;
    GameCanvasUIController* hud = nullptr;
    HudMenuUIController* hudMenu = nullptr;
    PlayerCanvasUIController* player = nullptr;
    PlayerTabsUIController* tabs = nullptr;
    InventoryMenuUIController* inventory = nullptr;
    Game::Craft::UI::CraftingMenuUIController* crafting = nullptr;
    Wrappers::Chat::ChatUIController* chat = nullptr;
    ShopCanvasUIController* shop = nullptr;
    ShopMenuUIController* shopMenu = nullptr;
    PauseUIController* pause = nullptr;
    SettingsUIController* settings = nullptr;
    std::vector<GameButtonSpriteSwap*> swaps;
};

TEST_F(ScreenRootTest, EverySwitchLeavesExactlyOneRootShownAndAnnouncesItFirst) {
    EXPECT_EQ(ShownRoots(), std::vector<std::string>{"HudCanvas"});
    std::vector<std::string> raised;
    // Notes which root is shown at the moment of the raise, not afterwards. That is how the test
    // tells an announcement made before the switch from one made after it.
    GameUIManager::OnChangeActive().Add(
        [&](std::type_index) { raised.push_back(ShownRoots().empty() ? std::string("none") : ShownRoots().front()); });
    // The rows form a chain: each starts on the root the previous one left, so moving or removing
    // a row changes what the next one expects. The last row opens the shop while the shop is
    // already shown, and that still has to raise once.
    const struct {
        const char* what;
        std::function<void()> run;
        const char* root;
    } cases[] = {
        {"HUD OpenPause", [&] { hud->OpenPause(); }, "PauseScreen"},
        {"pause Play", [&] { pause->Play(); }, "HudCanvas"},
        {"HUD OpenPlayerMenu", [&] { hud->OpenPlayerMenu(); }, "PlayerCanvas"},
        {"player canvas OpenHud", [&] { player->OpenHud(); }, "HudCanvas"},
        {"HUD OpenPause", [&] { hud->OpenPause(); }, "PauseScreen"},
        {"pause OpenSettings", [&] { pause->OpenSettings(); }, "SettingsScreen"},
        {"settings Play", [&] { settings->Play(); }, "HudCanvas"},
        {"menu OpenInventoryMenu", [&] { hudMenu->OpenInventoryMenu(); }, "PlayerCanvas"},
        {"tabs OpenShop", [&] { tabs->OpenShop(); }, "ShopCanvas"},
        {"menu OpenCraftMenu", [&] { hudMenu->OpenCraftMenu(); }, "PlayerCanvas"},
        {"tabs OpenInventory", [&] { tabs->OpenInventory(); }, "ShopCanvas"},
        {"menu OpenShopMenu", [&] { hudMenu->OpenShopMenu(); }, "ShopCanvas"},
    };
    // Matches the root shown after the fixture's first frame.
    std::string before = "HudCanvas";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, so the comparison below also catches a second raise during the
        // same switch.
        raised.clear();
        c.run();
        EXPECT_EQ(ShownRoots(), std::vector<std::string>{c.root});
        // One raise, while the screen before was still the shown one.
        EXPECT_EQ(raised, std::vector<std::string>{before});
        before = c.root;
    }
    // The root check covers the canvas only; this confirms that the menu nested two levels below
    // it was activated too.
    EXPECT_TRUE(shopMenu->IsActive());
}

TEST_F(ScreenRootTest, TheMenusOpenTheirPanelsAndClearTheirBadges) {
    using Badge = HudMenuUIController::Badge;
    // Builds a badge with its Count text already in place when Reset runs, and enables it.
    // Starting from a shown badge makes the later check for a hidden one meaningful.
    auto badge = [&](const char* name) {
        auto* object = Engine::CreateChild(*hudMenu->Owner(), name);
        Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
        auto* b = object->AddComponent<Badge>();
        b->Reset();
        b->Enable();
        return b;
    };
    hudMenu->Inventory = badge("InventoryBadge");
    hudMenu->Craft = badge("CraftBadge");
    hudMenu->Shop = badge("ShopBadge");
    hudMenu->OpenInventoryMenu();
    // Opening a menu clears its own badge and no other: the crafting badge stays up until its menu
    // is opened.
    EXPECT_FALSE(hudMenu->Inventory->Owner()->ActiveSelf());
    EXPECT_TRUE(hudMenu->Craft->Owner()->ActiveSelf());
    EXPECT_TRUE(inventory->IsActive());
    EXPECT_EQ(ActiveSprites(), (std::vector<bool>{true, false, false}));
    // Called straight from the player canvas, without a return to the HUD. The HUD menu's handlers
    // do not need the HUD to be shown.
    hudMenu->OpenCraftMenu();
    EXPECT_FALSE(hudMenu->Craft->Owner()->ActiveSelf());
    EXPECT_EQ(ActiveSprites(), (std::vector<bool>{false, true, false}));
    hudMenu->OpenShopMenu();
    EXPECT_FALSE(hudMenu->Shop->Owner()->ActiveSelf());

    // The map: the HUD canvas is hidden before the switch is announced.
    ui->SetActiveController<GameCanvasUIController>();
    // The other HUD openings raise while the HUD is still visible. For the map the expected value
    // is a single false, so a listener already finds the canvas hidden.
    std::vector<bool> hudShown;
    GameUIManager::OnChangeActive().Add([&](std::type_index) { hudShown.push_back(hud->IsActive()); });
    hud->OpenMap();
    EXPECT_EQ(hudShown, std::vector<bool>{false});
}

TEST_F(ScreenRootTest, TheTabRowShowsTheActiveSpriteOfTheActivePanelOnly) {
    // The tab row belongs to the player canvas, so that root has to be shown before its panels are
    // switched.
    ui->SetActiveController<PlayerCanvasUIController>();
    const struct {
        UIController* panel;
        std::vector<bool> sprites;
    } cases[] = {
        {inventory, {true, false, false}},
        {crafting, {false, true, false}},
        {chat, {false, false, true}},
    };
    for (const auto& c : cases) {
        // Switching by the panel's object updates both the sprites and the recorded active
        // controller.
        player->SetActivePanel(c.panel->Owner());
        EXPECT_EQ(ActiveSprites(), c.sprites) << c.panel->Owner()->Name();
        EXPECT_EQ(player->ActiveController(), c.panel);
    }
    // A tab without an inactive sprite hides its graphic while another panel shows.
    swaps[0]->InactiveSprite = nullptr;
    // The inventory tab now has nothing to draw for its inactive state, so its image is switched
    // off instead of keeping the active sprite. The crafting tab shows that the others are not
    // affected.
    player->SetActivePanel(crafting->Owner());
    EXPECT_FALSE(swaps[0]->TargetGraphic->Enabled());
    EXPECT_TRUE(swaps[1]->TargetGraphic->Enabled());
    // Pressing the crafting tab is what OpenCraft does.
    player->SetActivePanel(inventory->Owner());
    // Starts from the inventory, so the crafting panel can only have become active through this
    // call.
    tabs->OpenCraft();
    EXPECT_TRUE(crafting->IsActive());
    EXPECT_EQ(player->ActiveController(), crafting);
}

TEST_F(ScreenRootTest, TheChatTabWithoutARadioShowsTheDialogOverTheChatPanel) {
    // The dialog lives in a scene of its own. The manager and the registered builder have to be
    // there before the chat tab asks for it.
    Engine::SceneManager scenes(*runtime);
    Dialogue::ErrorSceneBuilder::Register(scenes);
    ui->SetActiveController<PlayerCanvasUIController>();
    player->SetActivePanel(inventory->Owner());
    // Rules out a dialog left from elsewhere, so the instance found after the frames must have
    // been loaded by OpenChat.
    ASSERT_FALSE(Dialogue::GameDialogInstance::HasInstance());

    tabs->OpenChat();
    EXPECT_TRUE(chat->IsActive());
    EXPECT_FALSE(inventory->IsActive());
    // The recorded controller and the visible panel differ here: chat is on screen while the
    // canvas still names the inventory.
    EXPECT_EQ(player->ActiveController(), inventory);  // the panel form records nothing
    Frames(6);                                         // the dialog scene loads
    ASSERT_TRUE(Dialogue::GameDialogInstance::HasInstance());
    auto* dialog = Dialogue::GameDialogInstance::Instance()->GetDialog(Dialogue::GameDialog::Size::Small);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsActive());
    // The message can only be acknowledged: the action button is hidden and the close button
    // carries the "Ok".
    EXPECT_FALSE(dialog->ActionButton->Owner()->ActiveSelf());
    // The texts are searched for a fragment instead of being compared whole, so wording around it
    // may change without breaking the test.
    EXPECT_NE(dialog->_titleText->GetText().find("Chat"), std::string::npos);
    EXPECT_NE(dialog->_messageText->GetText().find("Place RADIO"), std::string::npos);
    EXPECT_NE(dialog->CloseText->GetText().find("Ok"), std::string::npos);

    // Closing the dialog does more than hide it: it leads away from the chat to the crafting
    // panel, and this switch is recorded as the active controller.
    dialog->CloseButton->Click();  // "Ok"
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_TRUE(crafting->IsActive());
    EXPECT_FALSE(chat->IsActive());
    EXPECT_EQ(player->ActiveController(), crafting);

    // With the dialog scene already there it shows at once.
    tabs->OpenChat();
    // No frames run between the call and this check, unlike the first time, when the scene had to
    // load.
    EXPECT_TRUE(dialog->IsActive());
}

TEST_F(ScreenRootTest, EachSettingsHandlerAppliesAtOnceAndOnlyPlayAndDefaultsStore) {
    // The screen's first showing created the settings controller; its first frame has run.
    auto* controller = SettingsTest::SettingsController::Instance();
    Frame();
    ASSERT_TRUE(controller->SettingsCurrent());
    // Free-standing controls that are passed to the handlers as arguments. The screen's own fields
    // stay unassigned until the last part of the test.
    auto toggle = [&](const char* name) {
        return Engine::CreateChild(*settings->Owner(), name)->AddComponent<Engine::Toggle>();
    };
    auto slider = [&](const char* name, float min, float max) {
        // The range is set before any value, and it has to admit what the cases use: 2.5 lies
        // within 0.1 to 3 and 1.7 within 0 to 3.
        auto* s = Engine::CreateChild(*settings->Owner(), name)->AddComponent<Engine::Slider>();
        s->SetMinValue(min);
        s->SetMaxValue(max);
        return s;
    };
    auto* sound = toggle("Sound");
    auto* hdr = toggle("HDR");
    auto* post = toggle("Post processing");
    auto* third = toggle("Third person");
    auto* automatic = toggle("Auto resolution");
    auto* sensitivity = slider("Sensitivity", 0.1f, 3.0f);
    auto* graphics = slider("Graphics", 0.0f, 3.0f);
    // A reference and not a copy, so each row reads the live record after its handler has run.
    // This relies on the handlers changing that same object in place.
    const SettingsTest::SettingsData& data = *controller->SettingsCurrent();
    // The last column tells whether the handler also raises the applied notice. Sensitivity, post
    // processing and third person do; sound, graphics, auto resolution and HDR change the record
    // without it.
    const struct {
        const char* what;
        std::function<void()> apply;
        std::function<bool()> reached;
        bool raisesApplied;
    } cases[] = {
        {"sound off",
         [&] {
             // Changed without notifying, here and in the rows below, so the explicit handler call
             // is the only thing that can apply the value.
             sound->SetIsOnWithoutNotify(false);
             settings->SetSound(sound);
         },
         [&] { return !data.Sound && Engine::AudioListener::Paused(); }, false},
        {"sensitivity",
         [&] {
             sensitivity->SetValueWithoutNotify(2.5f);
             settings->SetSensitivity(sensitivity);
         },
         [&] { return data.SensitivityFactor == 2.5f; }, true},
        {"graphics",
         [&] {
             // Between two levels to show the conversion: 1.7 is cut down to quality 1, not
             // rounded up to 2.
             graphics->SetValueWithoutNotify(1.7f);
             settings->SetGraphicLevel(graphics);
         },
         [&] { return data.GraphicsQuality == 1; }, false},
        {"auto resolution",
         [&] {
             automatic->SetIsOnWithoutNotify(true);
             settings->SetAutOResolution(automatic);
         },
         [&] { return data.RendererScale; }, false},
        {"hdr",
         [&] {
             hdr->SetIsOnWithoutNotify(true);
             settings->SetHDR(hdr);
         },
         [&] { return data.HDR; }, false},
        {"post processing",
         [&] {
             post->SetIsOnWithoutNotify(true);
             settings->SetPostProcessing(post);
         },
         [&] { return data.PostProcessing; }, true},
        {"third person",
         [&] {
             third->SetIsOnWithoutNotify(true);
             settings->SetThirdperson(third);
         },
         [&] { return data.IsThirdPerson; }, true},
    };
    // Taken before any handler runs; each row compares against this same text, so a write by any
    // of them would show up.
    const std::string storedBefore = Stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the entries of the previous row, whose notice would otherwise be counted for this
        // one.
        trace.clear();
        c.apply();
        EXPECT_TRUE(c.reached());
        // Looks for a trace entry that begins with "applied"; rfind with position 0 can match only
        // at the start of the text.
        EXPECT_EQ(
            std::any_of(trace.begin(), trace.end(), [](const std::string& t) { return t.rfind("applied", 0) == 0; }),
            c.raisesApplied);
        EXPECT_EQ(Stored(), storedBefore);  // applied, not stored
    }
    // Leaving through Play writes all the changes gathered above in one go and returns to the HUD.
    settings->Play();
    EXPECT_NE(Stored(), storedBefore);
    EXPECT_NE(Stored().find("\"IsThirdPerson\":true"), std::string::npos) << Stored();
    EXPECT_EQ(ShownRoots(), std::vector<std::string>{"HudCanvas"});
    // Stores at once, with no Play needed afterwards: the third-person flag is no longer true in
    // the stored text.
    settings->SetDefaults();
    EXPECT_EQ(Stored().find("\"IsThirdPerson\":true"), std::string::npos) << Stored();

    // Shown, the screen draws the record and follows each application.
    settings->soundToggle = sound;
    // Only now does the screen get controls of its own. They still hold the values from the rows
    // above, such as third person on, so drawing the record has to overwrite them.
    settings->sensitivitySlider = sensitivity;
    settings->thirdPersonToggle = third;
    // Play had left the settings screen; showing it again is what makes it draw the record.
    ui->SetActiveController<SettingsUIController>();
    EXPECT_EQ(sound->IsOn(), controller->SettingsCurrent()->Sound);
    EXPECT_FALSE(third->IsOn());
    // Changed on the controller and not through the screen, so the slider can only have followed
    // the notice. 1.25 has an exact float value, which permits the plain comparison.
    controller->SetSensitivity(1.25f);
    EXPECT_EQ(sensitivity->Value(), 1.25f);
}

TEST_F(ScreenRootTest, TheGenderChooserShowsUntilAChoiceIsStored) {
    // Makes a new chooser on each call. Its Panel is assigned before the next frame, in which the
    // chooser decides whether to show itself.
    auto chooser = [&] {
        auto* view = View<GenderChooseUIContoller>(hud->Owner(), "GenderChooser");
        view->Panel = Engine::CreateChild(*view->Owner(), "Panel");
        return view;
    };
    auto* first = chooser();
    Frame();
    EXPECT_TRUE(first->Panel->ActiveSelf());
    std::vector<std::string> seen;
    GenderChooseUIContoller::OnSetGender().Add([&](GenderChooseUIContoller::Gender g) {
        // Records whether the key exists at the moment of the raise. The expected "1 stored no"
        // means that listeners run before the choice is saved and have to use the argument, not
        // the stored value.
        seen.push_back(std::to_string(static_cast<int>(g)) + " stored " +
                       (Engine::Prefs::HasKey(GenderChooseUIContoller::GENDER_KEY) ? "yes" : "no"));
    });
    first->SetGender(GenderChooseUIContoller::Gender::Female);
    EXPECT_EQ(seen, std::vector<std::string>{"1 stored no"});
    EXPECT_FALSE(first->Panel->ActiveSelf());
    EXPECT_EQ(Engine::Prefs::GetInt(GenderChooseUIContoller::GENDER_KEY), 1);
    EXPECT_EQ(GenderChooseUIContoller::CurrentGender(), GenderChooseUIContoller::Gender::Female);
    EXPECT_TRUE(first->IsActive() || !first->Panel->ActiveSelf());

    // Stands for a later showing of the HUD: with a choice stored, the panel goes away without
    // being asked.
    auto* second = chooser();
    Frame();
    EXPECT_FALSE(second->Panel->ActiveSelf());
    // The plain integer form: 0 is Male, as 1 was Female above. A stored choice can be replaced,
    // even while the panel is hidden.
    second->SetGender(0);
    EXPECT_EQ(GenderChooseUIContoller::CurrentGender(), GenderChooseUIContoller::Gender::Male);
}

TEST_F(ScreenRootTest, ThePauseButtonsReportTheirLabels) {
    // No analytics service here: the events reach the dummy back-end, which logs each one.
    using Services::ConcreteServices::Analytics::DummyAnalyticsBehaviour;
    // Compares addresses to make sure the dummy really is the back-end in use. With another one
    // the label counts at the end would mean nothing.
    ASSERT_EQ(&Wrappers::Analytics::AnalyticsController::Behaviour(), DummyAnalyticsBehaviour::Instance().get());
    // Created after the fixture's setup, so the counts cover only the presses below.
    Testing::LogCapture log;
    hud->OpenPause();
    pause->Play();
    // Play has led back to the HUD, so the pause screen is opened again before its next button is
    // used.
    hud->OpenPause();
    pause->OpenSettings();
    // Without a save controller or a scene loader the way out is logged, not taken.
    pause->Exit();
    // The line tells that Exit got as far as looking for a scene loader; its label is still
    // reported, as the loop below checks.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[PauseUIController] No scene loader"));
    // Each label must appear exactly once, so a button that reported twice would fail as well as
    // one that stayed silent.
    const std::string prefix = DummyAnalyticsBehaviour::Prefix;
    for (const char* label : {"Play", "Settings", "Exit"})
        EXPECT_EQ(log.Count(prefix + " Screen Pause:" + label), 1) << label;
}

}  // namespace
