/*
 * Builds the game's screens as objects in code: BuildGameScene calls one builder after another,
 * and each creates named children, adds controllers and wires button clicks. Controllers get plain
 * pointers to one another, while click and event callbacks hold Engine::Ref handles and test them
 * at call time, since a screen can be gone by then. Offsets and sizes pass through Layout, which
 * turns 1080-high reference pixels into real ones. The panel lists are filled after the screens
 * exist, and WatchSwitches reads them last. A static tally, fed by that watcher and by two
 * settings buttons, supplies Summary.
 */
#include "GameScreensSceneContent.h"
#include "InventoryScreenContent.h"

#include "CraftHudScreenContent.h"
#include "LootboxLogContent.h"

#include <map>
#include <typeindex>

#include "Architecture/Common/TypeNames.h"
#include "engine/types/TypeRegistry.h"

#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/Storage/Inbox/InboxUIController.h"
#include "Game/UI/ChestUIController.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonSpriteSwap.h"
#include "Game/UI/GenderChooseUIContoller.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/PauseUIController.h"
#include "Game/UI/PlayerTabsUIController.h"
#include "Game/UI/SettingsUIController.h"
#include "Wrappers/Chat/ChatUIController.h"
#include "engine/camera/Screen.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/ShopCanvasUIController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "ShopSceneContent.h"
#include "engine/ui/Button.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

// What the summary reports, kept over the run.
struct ScreenTally {
    // Set by WatchSwitches and not cleared here, so Summary keeps reporting after the scene is
    // gone.
    bool built = false;
    // Carried over when the game scene is built again: the watcher is replaced but the count goes
    // on.
    int switches = 0;
    int settingsSaves = 0;
    // Reported until the first switch is announced, so it has to match the name BuildGameScene
    // gives the HUD screen.
    std::string root = "HudCanvas";
    std::string panel = "none";
    // Two root screens of the same class would share one key, and the later one's name would win.
    std::map<std::type_index, std::string> names;  // root screen class -> object name
    // The subscription of the latest build, kept so that the next build can remove it before
    // adding its own.
    Engine::EventToken token;
};
// The function-local static is constructed on the first call and then shared by the builders, the
// callbacks and Summary, so the counts outlive any one scene.
ScreenTally& Tally() {
    static ScreenTally tally;
    return tally;
}

using Architecture::Core::View::UIController;
using Architecture::Core::View::UIControllerParent;

// Creates the child, adds T to it and resets it at once. Reset runs before the caller assigns any
// field, so values set afterwards are not overwritten by it. T needs a Reset method, and the
// returned pointer does not own the component.
template <class T>
T* Screen(Engine::SceneObject& parent, const char* name) {
    auto* view = Engine::CreateChild(parent, name)->AddComponent<T>();
    view->Reset();
    return view;
}

// The "Inbox" object carries two components: a plain UIController, which makes it a panel the
// shop's panel parent can list, and the InboxUIController that holds the list, the slot templates
// and the badge.
void BuildInbox(Engine::SceneObject& panels) {
    auto* inboxPanel = Screen<UIController>(panels, "Inbox");
    Engine::SceneObject& object = *inboxPanel->Owner();
    auto* inbox = object.AddComponent<Game::InboxUIController>();
    auto* list = Engine::CreateChild(object, "List");
    Engine::CreateChild(*list, "Content_Root");
    inbox->spawner = list->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    inbox->spawner->Reset();
    inbox->itemSlot = Game::InboxUIController::CreateSlotTemplate(object, "InboxItem");
    inbox->infoSlot = Game::InboxUIController::CreateSlotTemplate(object, "InboxInfo");
    auto* badge = Engine::CreateChild(object, "Badge");
    Engine::CreateChild(*badge, "Count")->AddComponent<Engine::Text>();
    inbox->indicator = badge->AddComponent<Patterns::Portable::UI::Buttons::GameNotificationView>();
    inbox->indicator->Reset();
}

// The full-screen fade, inactive while idle.
void BuildOverlay(Engine::SceneObject& canvas) {
    // BuildGameScene calls this after the canvas's view parent has collected its children, so the
    // overlay is not there yet when that collection runs.
    Engine::SceneObject* overlay = Engine::CreateChild(canvas, "Overlay");
    auto* manager = overlay->AddComponent<Game::UI::OverlayManager>();
    Engine::SceneObject* fade = Engine::CreateChild(*overlay, "Fade");
    manager->FadeImage = fade->AddComponent<Engine::Image>();
    // Black with zero alpha: even once the object is activated, nothing darkens until the alpha is
    // raised.
    manager->FadeImage->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    fade->SetActive(false);
    CraftHudScreenContent::BuildDamageImage(*overlay, *manager);
}

// The screens are laid out at 1920x1080 and drawn at the screen's height over 1080.
struct Layout {
    // Stays 1 when the screen reports no height. At a height of 720 it is 0.667, so a 96 pixel
    // button is 64 pixels wide.
    float scale = 1.0f;

    // A rectangle of `size` (reference pixels) whose pivot sits at `anchor` of the parent, moved by
    // `offset`; a zero size with anchors 0..1 fills the parent.
    Engine::SceneObject* Rect(Engine::SceneObject& parent, const char* name, Engine::Vector2 anchor,
                              Engine::Vector2 pivot, Engine::Vector2 offset, Engine::Vector2 size) const {
        Engine::SceneObject* object = Engine::CreateChild(parent, name);
        Place(*object, anchor, pivot, offset, size);
        return object;
    }
    // Both anchors go to the same point, so the rectangle keeps its own size instead of stretching
    // with the parent. Anchor and pivot are fractions and stay unscaled; offset and size are
    // reference pixels and are multiplied by the scale.
    void Place(Engine::SceneObject& object, Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 offset,
               Engine::Vector2 size) const {
        auto& t = object.GetTransform();
        t.SetAnchorMin(anchor);
        t.SetAnchorMax(anchor);
        t.SetPivot(pivot);
        t.SetAnchoredPosition({offset.x * scale, offset.y * scale});
        t.SetSizeDelta({size.x * scale, size.y * scale});
    }
    // Anchors at opposite corners with a zero size delta follow the parent at any size, so no
    // scale is needed and the method can be static.
    static void Fill(Engine::SceneObject& object) {
        auto& t = object.GetTransform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({1, 1});
        t.SetSizeDelta({0, 0});
        t.SetAnchoredPosition({0, 0});
    }
    // A centred label over the whole parent.
    Engine::Text* Label(Engine::SceneObject& parent, const std::string& text, int size = 28) const {
        Engine::SceneObject* object = Engine::CreateChild(parent, "Text");
        Fill(*object);
        auto* label = object->AddComponent<Engine::Text>();
        label->SetText(text);
        // The cast drops the fraction and 8 is the floor: size 28 at scale 0.667 gives 18, and
        // size 18 at scale 0.4 gives 7, which is raised to 8.
        label->SetFontSize(std::max(8, static_cast<int>(size * scale)));
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        label->SetColor(Engine::Color(1, 1, 1, 1));
        return label;
    }
    // A button named by its label: a dark square with the label.
    Engine::Button* Button(Engine::SceneObject& parent, const char* label, Engine::Vector2 anchor,
                           Engine::Vector2 offset, Engine::Vector2 size) const {
        // A child that already has this name is reused, so a second call for the same label moves
        // and recolours the button. The steps below add just the parts that are not there yet.
        Engine::SceneObject* object = parent.GetTransform().Find(label) ? parent.GetTransform().Find(label)->Owner()
                                                                        : Engine::CreateChild(parent, label);
        Place(*object, anchor, {0.5f, 0.5f}, offset, size);
        auto* image = object->GetComponent<Engine::Image>();
        if (!image) image = object->AddComponent<Engine::Image>();
        image->SetColor(kButtonColour);
        if (!object->GetTransform().Find("Text")) Label(*object, label);
        auto* button = object->GetComponent<Engine::Button>();
        if (!button) button = object->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        return button;
    }
    static constexpr Engine::Color kButtonColour{0.1f, 0.1f, 0.1f, 0.8f};
};

Layout ScreenLayout() {
    Layout layout;
    // Guards against a screen without a height, where a scale of 0 would collapse each rectangle
    // to nothing. The result is applied while building, so objects already placed keep their pixel
    // sizes.
    if (Engine::Screen::Height() > 0) layout.scale = static_cast<float>(Engine::Screen::Height()) / 1080.0f;
    return layout;
}

// The action is moved into the button's event and may run long after the builder has returned. It
// must therefore capture by value, with Refs for objects, and not refer to the builder's locals.
template <class F>
void Wire(Engine::Button* button, F action) {
    button->OnClick().AddWired(std::move(action));
}

// The HUD menu: a row of six 96x96 buttons at the bottom right, each with a red badge at its top right.
void BuildHudMenu(const Layout& l, Game::UI::GameCanvasUIController& hud) {
    using Badge = Game::UI::HudMenuUIController::Badge;
    auto* menu = Screen<Game::UI::HudMenuUIController>(*hud.Owner(), "HudMenu");
    hud.hudMenuUIController = menu;
    // Each button takes 104 pixels of the row, 96 for itself and 8 for the gap, so six need 624.
    // With the pivot in the corner, the row keeps 24 pixels from the right and bottom edges.
    l.Place(*menu->Owner(), {1, 0}, {1, 0}, {-24, 24}, {6 * 104, 96});
    const char* names[] = {"Inventory", "Craft", "Build", "Shop", "Map", "Pause"};
    for (int i = 0; i < 6; ++i) {
        // The offset is to the button's centre, measured from the row's left edge: 48 for the
        // first, 152 for the second and 568 for the sixth, which ends at 616 of 624.
        Engine::Button* button = l.Button(*menu->Owner(), names[i], {0, 0.5f}, {48.0f + 104.0f * i, 0}, {96, 96});
        menu->buttons.emplace_back(button->Owner());
        Engine::SceneObject* circle = l.Rect(*button->Owner(), "Badge", {1, 1}, {0.5f, 0.5f}, {-8, -8}, {28, 28});
        circle->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.85f, 0.1f, 0.1f, 1.0f));
        l.Label(*circle, "", 18);
        auto* badge = circle->AddComponent<Badge>();
        badge->Reset();
        badge->Clear();
        Engine::Ref<Badge> ref(badge);
        // Compared as std::string because == on two char pointers would compare addresses, not
        // text. "Build" and "Pause" also get a badge object, but no field of the menu is set to it
        // here.
        if (std::string(names[i]) == "Inventory") menu->Inventory = ref;
        if (std::string(names[i]) == "Craft") menu->Craft = ref;
        if (std::string(names[i]) == "Shop") menu->Shop = ref;
        if (std::string(names[i]) == "Map") menu->Map = ref;
    }
    // "Build" is wired by the build menu; the quests report the menu's openings on top of these.
    Engine::Ref<Game::UI::HudMenuUIController> self(menu);
    Engine::Ref<Game::UI::GameCanvasUIController> canvas(&hud);
    // Looks a button up by its object name and uses the result unchecked, so the name must be one
    // from the list above. It captures locals by reference and must stay inside this function; the
    // click actions below capture Refs instead.
    auto find = [&](const char* name) {
        return menu->GetTransform().Find(name)->Owner()->GetComponent<Engine::Button>();
    };
    Wire(find("Inventory"), [self] {
        if (auto* m = self.Get()) m->OpenInventoryMenu();
    });
    Wire(find("Craft"), [self] {
        if (auto* m = self.Get()) m->OpenCraftMenu();
    });
    Wire(find("Shop"), [self] {
        if (auto* m = self.Get()) m->OpenShopMenu();
    });
    // Map and Pause go straight to the HUD canvas controller, while the three actions above go
    // through the menu controller.
    Wire(find("Map"), [canvas] {
        if (auto* c = canvas.Get()) c->OpenMap();
    });
    Wire(find("Pause"), [canvas] {
        if (auto* c = canvas.Get()) c->OpenPause();
    });
}

std::shared_ptr<Engine::Sprite> TabSprite(const std::string& name) {
    // No texture: drawn as the placeholder of its name.
    return std::make_shared<Engine::Sprite>(name, nullptr, Engine::TextureRect{0, 0, 192, 72});
}

// The player canvas's tab row (tab i for panel i) and its close button.
void BuildTabs(const Layout& l, Game::UI::PlayerCanvasUIController& player,
               const std::vector<std::pair<const char*, UIController*>>& tabsAndPanels) {
    Engine::SceneObject& canvas = *player.Owner();
    auto* tabs = Screen<Game::UI::PlayerTabsUIController>(canvas, "Tabs");
    // The width is fixed for three tabs of 192 pixels plus 16 of spacing each. A fourth entry in
    // the list would be placed past the right end of the row.
    l.Place(*tabs->Owner(), {0.5f, 1}, {0.5f, 1}, {0, -16}, {3 * 208, 72});
    // The row and the player canvas point at each other, so both links have to be set before a tab
    // is used.
    player._tabsPanel = tabs;
    tabs->_playerCanvasUIController = &player;
    Engine::Ref<Game::UI::PlayerCanvasUIController> self(&player);
    for (std::size_t i = 0; i < tabsAndPanels.size(); ++i) {
        const auto& [name, panel] = tabsAndPanels[i];
        // The centres lie at 96, 304 and 512 from the row's left edge, so the third tab ends at
        // 608 of 624.
        Engine::Button* button =
            l.Button(*tabs->Owner(), name, {0, 0.5f}, {96.0f + 208.0f * static_cast<float>(i), 0}, {192, 72});
        auto* swap = button->Owner()->AddComponent<Patterns::Portable::UI::Buttons::GameButtonSpriteSwap>();
        swap->Initialize();
        swap->ActiveSprite = TabSprite(std::string(name) + "TabActive");
        swap->InactiveSprite = TabSprite(std::string(name) + "TabInactive");
        // TargetGraphic is used here without a check, so it has to be set by the time Initialize
        // returns.
        swap->TargetGraphic->SetColor(Engine::Color(1, 1, 1, 1));
        swap->SetState(false);
        auto* view = button->Owner()->AddComponent<Patterns::Portable::UI::UISlot::ViewHandler>();
        view->Reset();
        // The tab and its panel are appended in the same pass, which keeps both lists aligned:
        // index i in one belongs to index i in the other.
        tabs->_gameTabs.emplace_back(view);
        tabs->_panels.emplace_back(panel->Owner());
        // Relies on the crafting panel being second in the list that BuildGameScene passes.
        // Reordering that list means changing this index too.
        if (i == 1) tabs->craftTab = swap;
        Engine::Ref<Engine::SceneObject> target(panel->Owner());
        // Decided once while building, from the panel's real class and not its label, so renaming
        // the tab does not change how it opens.
        const bool chat = dynamic_cast<Wrappers::Chat::ChatUIController*>(panel) != nullptr;
        Engine::Ref<Game::UI::PlayerTabsUIController> row(tabs);
        // The chat tab is opened by the tab row's own OpenChat; the other tabs ask the player
        // canvas to make their panel the active one.
        Wire(button, [self, target, row, chat] {
            if (chat) {
                if (auto* r = row.Get()) r->OpenChat();
            } else if (auto* p = self.Get()) {
                p->SetActivePanel(target.Get());
            }
        });
    }
    // The centre is 52 below the top and the button is 72 high, so it spans 16 to 88 and lines up
    // with the tab row.
    Engine::Button* close = l.Button(canvas, "X", {1, 1}, {-56, -52}, {72, 72});
    player._closeButton = close;
    Wire(close, [self] {
        if (auto* p = self.Get()) p->OpenHud();
    });
}

// Rows start 100 pixels below the panel's top and repeat every 64, with 56 for the row and 8 for
// the gap: row 0 starts at 100, row 5 at 420. Sliders use the same formula, so both kinds share
// one row counter.
Engine::Toggle* SettingsToggle(const Layout& l, Engine::SceneObject& panel, const char* name, int row) {
    Engine::SceneObject* object = l.Rect(panel, name, {0.5f, 1}, {0.5f, 1}, {0, -100.0f - 64.0f * row}, {440, 56});
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(Layout::kButtonColour);
    l.Label(*object, name, 26);
    auto* toggle = object->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(image);
    return toggle;
}

// Takes its row number from the counter the toggles used. The range is set here, before the caller
// attaches a change handler, so setting the limits cannot reach that handler.
Engine::Slider* SettingsSlider(const Layout& l, Engine::SceneObject& panel, const char* name, int row, float min,
                               float max) {
    Engine::SceneObject* object = l.Rect(panel, name, {0.5f, 1}, {0.5f, 1}, {0, -100.0f - 64.0f * row}, {440, 56});
    object->AddComponent<Engine::Image>()->SetColor(Layout::kButtonColour);
    l.Label(*object, name, 26);
    auto* slider = object->AddComponent<Engine::Slider>();
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    return slider;
}

// The pause screen (a centred 480x520 panel), the settings screen and the gender chooser.
void BuildPauseAndSettings(const Layout& l, Engine::SceneObject& screens, Game::UI::PauseUIController*& pauseOut,
                           Game::UI::SettingsUIController*& settingsOut) {
    auto* pause = Screen<Game::UI::PauseUIController>(screens, "PauseScreen");
    Layout::Fill(*pause->Owner());
    Engine::SceneObject* panel = l.Rect(*pause->Owner(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {480, 520});
    panel->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.12f, 0.16f, 0.22f, 1.0f));
    Engine::SceneObject* title = l.Rect(*panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -24}, {400, 72});
    l.Label(*title, "Pause", 44);
    Engine::Ref<Game::UI::PauseUIController> p(pause);
    // The button centres are 110 apart and each is 88 high, leaving gaps of 22. The last one ends
    // 434 below the top of the 520 high panel.
    Wire(l.Button(*panel, "Play", {0.5f, 1}, {0, -170}, {360, 88}), [p] {
        if (auto* s = p.Get()) s->Play();
    });
    Wire(l.Button(*panel, "Settings", {0.5f, 1}, {0, -280}, {360, 88}), [p] {
        if (auto* s = p.Get()) s->OpenSettings();
    });
    Wire(l.Button(*panel, "Exit", {0.5f, 1}, {0, -390}, {360, 88}), [p] {
        if (auto* s = p.Get()) s->Exit();
    });
    // The buttons sit on the panel (the screen's own object only frames it).
    pause->panel = pause->Owner();
    // Handed back by reference because BuildGameScene needs the controller for the manager's panel
    // list.
    pauseOut = pause;

    auto* settings = Screen<Game::UI::SettingsUIController>(screens, "SettingsScreen");
    Layout::Fill(*settings->Owner());
    Engine::SceneObject* sp = l.Rect(*settings->Owner(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 760});
    sp->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.12f, 0.16f, 0.22f, 1.0f));
    l.Label(*l.Rect(*sp, "Title", {0.5f, 1}, {0.5f, 1}, {0, -16}, {400, 64}), "Settings", 40);
    Engine::Ref<Game::UI::SettingsUIController> s(settings);
    using SetToggle = void (Game::UI::SettingsUIController::*)(Engine::Toggle*);
    // The order here sets both the row on screen and the index in `made`, which the assignments
    // after the loop use. A new entry in the middle shifts those indexes.
    const std::pair<const char*, SetToggle> toggles[] = {
        {"Sound", &Game::UI::SettingsUIController::SetSound},
        {"Auto resolution", &Game::UI::SettingsUIController::SetAutOResolution},
        {"Hints", nullptr},
        {"HDR", &Game::UI::SettingsUIController::SetHDR},
        {"Post processing", &Game::UI::SettingsUIController::SetPostProcessing},
        {"Third person", &Game::UI::SettingsUIController::SetThirdperson},
    };
    std::vector<Engine::Toggle*> made;
    int row = 0;
    for (const auto& entry : toggles) {
        // Copied out of the table so that the callback owns the member pointer; the table is a
        // local and is gone when the toggle changes.
        const auto handler = entry.second;
        Engine::Toggle* toggle = SettingsToggle(l, *sp, entry.first, row++);
        made.push_back(toggle);
        // An entry without a handler still gets its row and its place in `made`; it is just not
        // wired here.
        if (!handler) continue;
        Engine::Ref<Engine::Toggle> t(toggle);
        // The new value is ignored: the handler is given the toggle itself. Both Refs are tested,
        // as either object may be gone when the event fires.
        toggle->OnValueChanged().AddWired([s, t, handler](bool) {
            if (auto* screen = s.Get(); screen && t) (screen->*handler)(t.Get());
        });
    }
    // These indexes follow the order of the table above: 0 is "Sound" and 5 is "Third person".
    settings->soundToggle = made[0];
    settings->optimizationToggle = made[1];
    settings->hintsToggle = made[2];
    settings->HDRToggle = made[3];
    settings->postProcessingToggle = made[4];
    settings->thirdPersonToggle = made[5];
    // The sliders continue with rows 6 and 7. Row 7 ends 604 below the panel's top and the buttons
    // start at 656, so one more row, ending at 668, would run into them.
    Engine::Slider* sensitivity = SettingsSlider(l, *sp, "Sensitivity", row++, 0.1f, 3.0f);
    Engine::Slider* graphics = SettingsSlider(l, *sp, "Graphics", row++, 0.0f, 3.0f);
    settings->sensitivitySlider = sensitivity;
    settings->graphicsQualitySlider = graphics;
    Engine::Ref<Engine::Slider> sens(sensitivity), gfx(graphics);
    sensitivity->OnValueChanged().AddWired([s, sens](float) {
        if (auto* screen = s.Get(); screen && sens) screen->SetSensitivity(sens.Get());
    });
    graphics->OnValueChanged().AddWired([s, gfx](float) {
        if (auto* screen = s.Get(); screen && gfx) screen->SetGraphicLevel(gfx.Get());
    });
    // The count goes up after the controller call, and also when the controller no longer exists,
    // so it measures clicks on this button and on "Defaults".
    Wire(l.Button(*sp, "Play", {0.5f, 0}, {-120, 64}, {220, 80}), [s] {
        if (auto* x = s.Get()) x->Play();
        ++Tally().settingsSaves;
    });
    Wire(l.Button(*sp, "Defaults", {0.5f, 0}, {120, 64}, {220, 80}), [s] {
        if (auto* x = s.Get()) x->SetDefaults();
        ++Tally().settingsSaves;
    });
    settingsOut = settings;
}

void BuildGenderChooser(const Layout& l, Engine::SceneObject& hud) {
    auto* chooser = Screen<Game::UI::GenderChooseUIContoller>(hud, "GenderChooser");
    Layout::Fill(*chooser->Owner());
    // This field and `Panel` below both refer to the full-screen chooser object, not to the inner
    // box that is named "Panel". Hiding either one hides the title and both buttons with it.
    chooser->panel = chooser->Owner();
    Engine::SceneObject* panel = l.Rect(*chooser->Owner(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 300});
    panel->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.12f, 0.16f, 0.22f, 1.0f));
    chooser->Panel = chooser->Owner();
    l.Label(*l.Rect(*panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -16}, {440, 64}), "Choose your character", 34);
    Engine::Ref<Game::UI::GenderChooseUIContoller> c(chooser);
    using Gender = Game::UI::GenderChooseUIContoller::Gender;
    Wire(l.Button(*panel, "Male", {0.5f, 0}, {-120, 90}, {200, 96}), [c] {
        if (auto* g = c.Get()) g->SetGender(Gender::Male);
    });
    Wire(l.Button(*panel, "Female", {0.5f, 0}, {120, 90}, {200, 96}), [c] {
        if (auto* g = c.Get()) g->SetGender(Gender::Female);
    });
}

// Counts the root switches of the run; each keeps the root and the player canvas's active panel.
void WatchSwitches(Game::UI::GameUIManager& manager, Game::UI::PlayerCanvasUIController& player) {
    // Call it once manager.panels is filled, because the class-to-name map is read from that list.
    // Empty entries are skipped.
    ScreenTally& tally = Tally();
    tally.built = true;
    for (auto& p : manager.panels)
        if (UIController* panel = p.Get()) tally.names[std::type_index(typeid(*panel))] = panel->Owner()->Name();
    // The event is reached through a static accessor and is not tied to one scene. Without this
    // removal a second build would leave two watchers, and each switch would count twice.
    Game::UI::GameUIManager::OnChangeActive().Remove(tally.token);
    Engine::Ref<Game::UI::PlayerCanvasUIController> canvas(&player);
    tally.token = Game::UI::GameUIManager::OnChangeActive().Add([canvas](std::type_index type) {
        ScreenTally& t = Tally();
        ++t.switches;
        const auto found = t.names.find(type);
        // A class that is not among the collected root screens is reported by its type name.
        t.root = found != t.names.end() ? found->second : Architecture::SimpleTypeName(type);
        // If the player canvas is gone, the panel name from the previous switch is kept. Changing
        // tabs does not update it until the next announced root switch.
        if (auto* c = canvas.Get()) {
            UIController* active = c->ActiveController();
            t.panel = active ? active->Owner()->Name() : std::string("none");
        }
    });
}

}  // namespace

std::string GameScreensSceneContent::Summary() {
    const ScreenTally& t = Tally();
    if (!t.built) return {};
    // Read when the summary is made, whereas the root and the panel are those noted at the last
    // switch.
    const auto gender = Game::UI::GenderChooseUIContoller::CurrentGender();
    return "  screens: root " + t.root + ", " + std::to_string(t.switches) + " switches, player canvas panel " +
           t.panel + ", gender " + Engine::TypeRegistry::EnumName(gender) + ", settings saved " +
           std::to_string(t.settingsSaves) + "\n";
}

// The order matters: the HUD comes before the inventory builder that adds to it, the three player
// panels before their tabs, and all root screens before the lists. The collecting calls and the
// watcher follow, and the overlay is built last.
void GameScreensSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject* canvasObject = scene.canvas;
    // Without a canvas nothing is built and the tally is left alone.
    if (!canvasObject) return;
    const Layout l = ScreenLayout();
    Engine::SceneObject* screens = Engine::CreateChild(*canvasObject, "GameScreens");
    Layout::Fill(*screens);
    auto* manager = screens->AddComponent<Game::UI::GameUIManager>();

    // The HUD canvas: transparent over the world.
    auto* hud = Screen<Game::UI::GameCanvasUIController>(*screens, "HudCanvas");
    Layout::Fill(*hud->Owner());
    hud->Hud = hud->Owner();
    LootboxLogContent::BuildItemLog(*hud->Owner());
    BuildHudMenu(l, *hud);
    BuildGenderChooser(l, *hud->Owner());

    // The player canvas: a full-screen panel behind its tab row.
    auto* player = Screen<Game::UI::PlayerCanvasUIController>(*screens, "PlayerCanvas");
    Layout::Fill(*player->Owner());
    player->Owner()->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.05f, 0.08f, 0.1f, 0.92f));
    auto* inventory = Screen<Game::UI::InventoryMenuUIController>(*player->Owner(), "InventoryMenu");
    // Both start null and are passed to the inventory builder, then used for the inventory menu's
    // panel list further down.
    Game::UI::ChestUIController* chest = nullptr;
    Game::UI::ItemTransferUIController* transfer = nullptr;
    InventoryScreenContent::Build(*hud->Owner(), *inventory->Owner(), l.scale, chest, transfer);
    auto* crafting = Screen<Game::Craft::UI::CraftingMenuUIController>(*player->Owner(), "CraftingMenu");
    CraftHudScreenContent::BuildCraftPanel(*crafting->Owner());
    auto* chat = Screen<Wrappers::Chat::ChatUIController>(*player->Owner(), "Chat");
    // The list order gives the tab order, and BuildTabs takes the entry at index 1 as the craft
    // tab.
    BuildTabs(l, *player, {{"Inventory", inventory}, {"Craft", crafting}, {"Chat", chat}});

    auto* shop = Screen<Game::UI::ShopCanvasUIController>(*screens, "ShopCanvas");
    // The shop canvas has this parent as its one listed panel; the inbox and the shop menu are
    // children one level further down.
    auto* shopPanels = Screen<UIControllerParent>(*shop->Owner(), "ShopPanels");
    BuildInbox(*shopPanels->Owner());
    Screen<ShopMenuUIController>(*shopPanels->Owner(), "ShopMenu");
    ShopSceneContent::AddWallet(*hud->Owner());
    ShopSceneContent::AddWallet(*shop->Owner());
    ShopSceneContent::AddSaleBanner(*shop->Owner());

    Game::UI::PauseUIController* pause = nullptr;
    Game::UI::SettingsUIController* settings = nullptr;
    BuildPauseAndSettings(l, *screens, pause, settings);

    // The switchable panels of each parent, as the editor sets them (one line per root screen).
    manager->panels = {Engine::Ref<UIController>(hud), Engine::Ref<UIController>(player),
                       Engine::Ref<UIController>(shop), Engine::Ref<UIController>(pause),
                       Engine::Ref<UIController>(settings)};
    player->panels = {Engine::Ref<UIController>(inventory), Engine::Ref<UIController>(crafting),
                      Engine::Ref<UIController>(chat)};
    inventory->panels = {Engine::Ref<UIController>(chest), Engine::Ref<UIController>(transfer)};
    shop->panels = {Engine::Ref<UIController>(shopPanels)};
    manager->CollectChildren();
    // This parent takes its list from its children instead of an explicit one, so the inbox and
    // the shop menu must have been created by now.
    shopPanels->CopyChildrenToPanels();
    WatchSwitches(*manager, *player);
    // Done after the whole screen tree exists, and skipped when the canvas has no view parent.
    if (auto* root = canvasObject->GetComponent<UIControllerParent>()) root->CollectChildren();
    BuildOverlay(*canvasObject);
}

}  // namespace Content::Scenes
