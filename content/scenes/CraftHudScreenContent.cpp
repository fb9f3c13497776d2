/*
 * Builds the crafting panel and the HUD as trees of scene objects made in code, then hands each
 * controller the widgets it drives. Sizes go through `Place`, which turns reference pixels into
 * screen pixels, and small builders each make one panel and return its controller. The HUD's bars
 * are made without a player and are bound later by a listener on the player's start. `BuildHud`
 * looks up the craft controller under the canvas, so the craft panel must already be there for
 * `Summary` to report it. `Summary` reads the widgets back through handles kept in one static
 * struct.
 */
#include "CraftHudScreenContent.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "CommonCode/Portable/UI/Views/Modules/FillDelayUIModule.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/UI/AimButtonUIController.h"
#include "Game/UI/BoatDurabilityUIController.h"
#include "Game/UI/BuildingAdminUIController.h"
#include "Game/UI/CompassUIController.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "Game/UI/CraftCheckUIController.h"
#include "Game/UI/CraftProgressUIController.h"
#include "Game/UI/CraftUIController.h"
#include "Game/UI/CrossHairUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/InteractionView.h"
#include "Game/UI/LevelUpButtonUIController.h"
#include "Game/UI/LevelUpProgressUIController.h"
#include "Game/UI/MetricUIIndicator.h"
#include "Game/UI/OpenInventoryView.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/PlayerAttackUIController.h"
#include "Game/UI/PlayerLevelUIController.h"
#include "Game/UI/ResultUIController.h"
#include "Game/UI/StaminaUIController.h"
#include "Game/UI/WeaponView.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/text/DateTime.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Content::Scenes {

namespace {

using Patterns::Portable::UI::UISlot::SimpleUISlot;
using Patterns::Portable::UI::UISlot::TextUIModule;

// The backdrop shared by the panels and by the unfilled part of the bars.
constexpr Engine::Color kDark{0.08f, 0.1f, 0.12f, 0.9f};
constexpr Engine::Color kButton{0.1f, 0.1f, 0.1f, 0.8f};

// Rectangles in 1920x1080 reference pixels, scaled to the screen's height.
struct Place {
    // Stays at 1 when the screen reports no height, so sizes are then plain reference pixels
    // instead of collapsing to zero.
    float scale = 1.0f;

    Place() {
        // The height alone decides: at 720 high the scale is 0.667, and a 300-wide bar becomes 200
        // pixels. The value is taken once, when the `Place` is made, so widgets already built
        // don't follow a later change of the screen's size.
        if (Engine::Screen::Height() > 0) scale = static_cast<float>(Engine::Screen::Height()) / 1080.0f;
    }
    // Both anchors are set to the same point, so the size delta is the full size of the rectangle
    // and the offset runs from that point to the pivot. Callers pass unscaled numbers; scaling
    // them beforehand would apply the factor twice.
    void Set(Engine::SceneObject& object, Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 offset,
             Engine::Vector2 size) const {
        auto& t = object.GetTransform();
        t.SetAnchorMin(anchor);
        t.SetAnchorMax(anchor);
        t.SetPivot(pivot);
        t.SetAnchoredPosition({offset.x * scale, offset.y * scale});
        t.SetSizeDelta({size.x * scale, size.y * scale});
    }
    // The pivot is the centre, so the offset places the middle of the rectangle and not an edge.
    // An offset of 300 from the left with a width of 480 covers 60 to 540.
    Engine::SceneObject* Rect(Engine::SceneObject& parent, const char* name, Engine::Vector2 anchor,
                              Engine::Vector2 offset, Engine::Vector2 size) const {
        Engine::SceneObject* object = Engine::CreateChild(parent, name);
        Set(*object, anchor, {0.5f, 0.5f}, offset, size);
        return object;
    }
    Engine::Image* Box(Engine::SceneObject& parent, const char* name, Engine::Vector2 anchor, Engine::Vector2 offset,
                       Engine::Vector2 size, Engine::Color colour) const {
        auto* image = Rect(parent, name, anchor, offset, size)->AddComponent<Engine::Image>();
        image->SetColor(colour);
        return image;
    }
    // With the anchors at opposite corners and no size delta the rectangle follows its parent's
    // size. No scale is involved, which is why this can be static.
    static void Fill(Engine::SceneObject& object) {
        auto& t = object.GetTransform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({1, 1});
        t.SetSizeDelta({0, 0});
        t.SetAnchoredPosition({0, 0});
    }
    // The text is a child that fills its parent, so the parent's rectangle decides where it sits.
    // Callers needing a text of a given size therefore make a `Rect` first and label that.
    Engine::Text* Label(Engine::SceneObject& parent, const std::string& text, int size) const {
        Engine::SceneObject* object = Engine::CreateChild(parent, "Text");
        Fill(*object);
        auto* label = object->AddComponent<Engine::Text>();
        label->SetText(text);
        // Cut down to a whole number and kept at 8 or more: a size of 22 on a screen 360 high
        // would be 7 and becomes 8.
        label->SetFontSize(std::max(8, static_cast<int>(static_cast<float>(size) * scale)));
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        label->SetColor(Engine::Color(1, 1, 1, 1));
        return label;
    }
    // The label doubles as the object's name. Adding a click action is left to the caller, through
    // `Wire` or through the controller that receives the button.
    Engine::Button* Button(Engine::SceneObject& parent, const char* label, Engine::Vector2 anchor,
                           Engine::Vector2 offset, Engine::Vector2 size, Engine::Color colour = kButton) const {
        Engine::Image* image = Box(parent, label, anchor, offset, size, colour);
        Label(*image->Owner(), label, 26);
        auto* button = image->Owner()->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        return button;
    }
    // A horizontal bar on a dark back; the fill is a child "Fill" of the given colour.
    Engine::Image* Bar(Engine::SceneObject& parent, const char* name, Engine::Vector2 anchor, Engine::Vector2 offset,
                       Engine::Vector2 size, Engine::Color colour) const {
        Engine::Image* back = Box(parent, name, anchor, offset, size, kDark);
        Engine::SceneObject* fillObject = Engine::CreateChild(*back->Owner(), "Fill");
        Fill(*fillObject);
        auto* fill = fillObject->AddComponent<Engine::Image>();
        fill->SetColor(colour);
        // The fill amount crops the image only in the filled type, so the type and method are set
        // along with the amount.
        fill->SetType(Engine::ImageType::Filled);
        fill->SetFillMethod(Engine::FillMethod::Horizontal);
        fill->SetFillAmount(1.0f);
        // Callers get the fill and not the back. Those that need the whole bar, to hide it or add
        // to it, go up to the fill's parent.
        return fill;
    }
};

// Takes a callable by value and moves it into the button's click event. The ones passed here
// capture a `Ref` and test it, so a click after the controller is gone does nothing.
template <class F>
void Wire(Engine::Button* button, F action) {
    button->OnClick().AddWired(std::move(action));
}

// `Reset` runs at once, before the caller assigns any field, so the caller's values are the last
// ones written. Calling it again after the wiring could undo that.
template <class T>
T* View(Engine::SceneObject& object) {
    auto* view = object.AddComponent<T>();
    view->Reset();
    return view;
}

// The label is made before the module is added and reset, so the text is already among the
// object's children when `Reset` runs.
TextUIModule* TextModule(Engine::SceneObject& parent, const Place& p, const char* name, Engine::Vector2 anchor,
                         Engine::Vector2 offset, Engine::Vector2 size, int font) {
    Engine::SceneObject* object = p.Rect(parent, name, anchor, offset, size);
    p.Label(*object, "", font);
    auto* module = object->AddComponent<TextUIModule>();
    module->Reset();
    return module;
}

// Builds the recipe list at the menu's left edge and gives the controller back through `out`,
// because the check panel needs it afterwards.
void BuildRecipeList(const Place& p, Engine::SceneObject& menu, Game::UI::CraftBlueprintsUIController*& out) {
    Engine::SceneObject* object = p.Rect(menu, "Recipes", {0, 0.5f}, {300, -40}, {480, 860});
    object->AddComponent<Engine::Image>()->SetColor(kDark);
    Engine::SceneObject* content = Engine::CreateChild(*object, "Content_Root");
    Place::Fill(*content);
    // Switched off while the controller is attached and its fields are set, and on again at the
    // end, so it becomes active with its spawner, button group and slot in place. The other panels
    // with this pair of calls follow the same order.
    object->SetActive(false);
    auto* spawner = object->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    spawner->Reset();
    auto* list = View<Game::UI::CraftBlueprintsUIController>(*object);
    list->spawner = spawner;
    list->_group = object->AddComponent<Patterns::Portable::UI::Buttons::GameButtonGroup>();
    // The slot: 96 high across the list, the icon at its left, the name beside it, the frame a bar at
    // the left edge.
    SimpleUISlot* slot = Game::UI::CraftBlueprintsUIController::CreateSlotTemplate(*object);
    Engine::SceneObject& s = *slot->Owner();
    // The template is made by the controller's class with its own layout, so the sizes are set
    // again here. They don't pass through `Set` and have to be scaled by hand.
    s.GetTransform().SetSizeDelta({440 * p.scale, 96 * p.scale});
    s.GetComponent<Engine::Image>()->SetColor(Engine::Color(0.22f, 0.26f, 0.3f, 1.0f));
    // The parts are found by name, and one that isn't there is skipped. In the 440-wide slot the
    // name runs from 220 + 40 - 170 = 90 to 430, which leaves the left 90 for the icon.
    if (Engine::Transform* name = s.GetTransform().Find("Name")) {
        p.Set(*name->Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 0}, {340, 80});
        name->Owner()->GetComponent<Engine::Text>()->SetFontSize(std::max(8, static_cast<int>(28 * p.scale)));
    }
    if (Engine::Transform* frame = s.GetTransform().Find("Selected"))
        p.Set(*frame->Owner(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {12, 96});
    list->slotTemplate = slot;
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    // A row takes 96 + 8 = 104 reference pixels, so eight rows (8 * 96 + 7 * 8 = 824) fit the
    // 860-high panel.
    layout->SetSpacing(8 * p.scale);
    object->SetActive(true);
    out = list;
}

// Builds the panel with the ingredients, the amount buttons and the craft button. The ingredient
// slots aren't made here: the controller only gets a template and a root to put them under.
void BuildCheck(const Place& p, Engine::SceneObject& area, Game::UI::CraftCheckUIController*& out) {
    Engine::SceneObject* object = p.Rect(area, "Check", {0.5f, 0.5f}, {0, 120}, {1000, 420});
    object->SetActive(false);
    object->AddComponent<Engine::Image>()->SetColor(kDark);
    auto* check = View<Game::UI::CraftCheckUIController>(*object);
    Engine::SceneObject* resources = p.Rect(*object, "Resources", {0.5f, 1}, {0, -90}, {940, 120});
    auto* row = resources->AddComponent<Engine::HorizontalLayoutGroup>();
    // Seven slots of 120 with gaps of 16 take 936, which just fits the 940-wide row; an eighth
    // would run over it.
    row->SetSpacing(16 * p.scale);
    check->resourcesRoot = &resources->GetTransform();
    SimpleUISlot* slot = Game::UI::CraftCheckUIController::CreateSlotTemplate(*object);
    slot->Owner()->GetTransform().SetSizeDelta({120 * p.scale, 120 * p.scale});
    if (Engine::Transform* count = slot->GetTransform().Find("Count")) {
        // Anchor and pivot are both at the bottom centre, so the count stands 4 above the slot's
        // lower edge whatever its own height.
        p.Set(*count->Owner(), {0.5f, 0}, {0.5f, 0}, {0, 4}, {120, 40});
        count->Owner()->GetComponent<Engine::Text>()->SetFontSize(std::max(8, static_cast<int>(28 * p.scale)));
    }
    check->slotTemplate = slot;
    check->timerText = p.Label(*p.Rect(*object, "Time", {0.5f, 0.5f}, {0, -40}, {300, 60}), "", 30);
    // The handle is captured instead of the raw pointer, since the buttons' actions may outlive
    // the controller.
    Engine::Ref<Game::UI::CraftCheckUIController> self(check);
    Wire(p.Button(*object, "-", {0.5f, 0}, {-330, 70}, {80, 80}), [self] {
        // The buttons pass a step of one and apply no limit to the amount themselves; any range is
        // up to `ChangeMultiplier`.
        if (auto* c = self.Get()) c->ChangeMultiplier(-1);
    });
    Wire(p.Button(*object, "+", {0.5f, 0}, {-230, 70}, {80, 80}), [self] {
        if (auto* c = self.Get()) c->ChangeMultiplier(+1);
    });
    // The start button is the panel's own listener (while shown).
    Engine::Button* start =
        p.Button(*object, "Craft", {0.5f, 0}, {160, 70}, {300, 96}, Engine::Color(0.15f, 0.55f, 0.2f, 1.0f));
    // The button's own object serves as the panel, so hiding the panel hides the button with it.
    check->craftButtonPanel = start->Owner();
    check->startCraftButton = start;
    // Centred on the same point as the craft button and wider: it covers -120 to 440 where the
    // button covers 10 to 310. The two are meant to take turns, and the "+" button, which ends at
    // -190, stays clear.
    Engine::SceneObject* refusal = p.Rect(*object, "Refusal", {0.5f, 0}, {160, 70}, {560, 96});
    refusal->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.3f, 0.08f, 0.08f, 1.0f));
    check->notEnoughtPanel = refusal;
    check->errorText = TextModule(*refusal, p, "Error", {0.5f, 0.5f}, {0, 0}, {540, 90}, 26);
    // Hidden from the start, so the craft button is the one that shows until the controller
    // decides otherwise.
    refusal->SetActive(false);
    object->SetActive(true);
    out = check;
}

// Uses the same rectangle as the check and take panels, so only one of the three should be visible
// at a time; two at once would lie on top of each other.
void BuildProgress(const Place& p, Engine::SceneObject& area, Game::UI::CraftProgressUIController*& out) {
    Engine::SceneObject* object = p.Rect(area, "CraftProgress", {0.5f, 0.5f}, {0, 120}, {1000, 420});
    object->SetActive(false);
    object->AddComponent<Engine::Image>()->SetColor(kDark);
    auto* progress = View<Game::UI::CraftProgressUIController>(*object);
    progress->ProgressText = p.Label(*p.Rect(*object, "Time", {0.5f, 1}, {0, -40}, {400, 60}), "", 40);
    progress->AccelerationText = p.Label(*p.Rect(*object, "Cost", {0.5f, 1}, {0, -90}, {300, 40}), "", 28);
    progress->ProgressFill = p.Bar(*object, "Bar", {0.5f, 1}, {0, -140}, {800, 48}, Engine::Color(0.2f, 0.8f, 0.9f, 1));
    // Both buttons are handed over as fields and get no click action here, unlike the amount
    // buttons of the check panel.
    progress->cancelButton = p.Button(*object, "Cancel", {0.5f, 0}, {-180, 70}, {300, 90});
    progress->accelerateButton = p.Button(*object, "Finish now", {0.5f, 0}, {180, 70}, {300, 90});
    object->SetActive(true);
    out = progress;
}

// Sits below the check panel: it spans -410 to -110 from the area's centre, while the check panel
// ends at 120 - 210 = -90, which leaves a gap of 20.
void BuildResult(const Place& p, Engine::SceneObject& area, Game::UI::ResultUIController*& out) {
    Engine::SceneObject* object = p.Rect(area, "Result", {0.5f, 0.5f}, {0, -260}, {1000, 300});
    object->SetActive(false);
    object->AddComponent<Engine::Image>()->SetColor(kDark);
    auto* result = View<Game::UI::ResultUIController>(*object);
    result->panelName = TextModule(*object, p, "Name", {0.5f, 1}, {0, -40}, {900, 60}, 36);
    result->descriptionText = TextModule(*object, p, "Description", {0.5f, 1}, {0, -100}, {900, 50}, 26);
    Engine::SceneObject* results = p.Rect(*object, "Results", {0.5f, 0}, {0, 80}, {900, 120});
    results->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(16 * p.scale);
    result->resultsRoot = &results->GetTransform();
    SimpleUISlot* slot = Game::UI::ResultUIController::CreateSlotTemplate(*object);
    slot->Owner()->GetTransform().SetSizeDelta({120 * p.scale, 120 * p.scale});
    result->slotTemplate = slot;
    object->SetActive(true);
    out = result;
}

}  // namespace

// Fills the menu, then builds the recipe list and the craft area beside it. The list comes first
// because the check panel is given a pointer to it.
void CraftHudScreenContent::BuildCraftPanel(Engine::SceneObject& menu) {
    const Place p;
    Place::Fill(menu);
    Game::UI::CraftBlueprintsUIController* list = nullptr;
    BuildRecipeList(p, menu, list);

    // In a menu 1920 wide the area starts at 960 + 300 - 580 = 680 and the list ends at 540. The
    // list hangs on the left edge and the area on the centre, so the gap shrinks on narrower
    // screens and is gone at a width of 1640.
    Engine::SceneObject* areaObject = p.Rect(menu, "Craft", {0.5f, 0.5f}, {300, -40}, {1160, 860});
    // While the area is off, the builders below can switch their own panels on without those going
    // live. That happens for all of them together at the end, when the area has its three
    // controllers.
    areaObject->SetActive(false);
    auto* area = View<Game::UI::CraftUIController>(*areaObject);
    Game::UI::CraftCheckUIController* check = nullptr;
    Game::UI::CraftProgressUIController* progress = nullptr;
    Game::UI::ResultUIController* result = nullptr;
    BuildCheck(p, *areaObject, check);
    check->_recepies = list;
    BuildProgress(p, *areaObject, progress);
    BuildResult(p, *areaObject, result);
    area->checkPanelController = check;
    area->progressController = progress;
    area->resultController = result;
    Engine::SceneObject* take = p.Rect(*areaObject, "Take", {0.5f, 0.5f}, {0, 120}, {1000, 420});
    take->AddComponent<Engine::Image>()->SetColor(kDark);
    Engine::Ref<Game::UI::CraftUIController> self(area);
    // Goes through the handle to `TakeCrafted`; unlike the craft button, this one is wired here
    // and the controller gets just the panel around it.
    Wire(p.Button(*take, "Take", {0.5f, 0.5f}, {0, 0}, {360, 110}, Engine::Color(0.15f, 0.55f, 0.2f, 1.0f)), [self] {
        if (auto* a = self.Get()) a->TakeCrafted();
    });
    area->TakePanel = take;
    area->findButton = p.Button(*areaObject, "Find", {1, 1}, {-110, -50}, {180, 80});
    Engine::Button* premium = p.Button(*areaObject, "Premium", {1, 1}, {-310, -50}, {180, 80});
    // The button and text modules are added and reset before the slot is, so both are already on
    // the object when the slot's own `Reset` runs.
    premium->Owner()->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Reset();
    premium->Owner()->AddComponent<TextUIModule>()->Reset();
    area->premiumCraftButton = premium->Owner()->AddComponent<SimpleUISlot>();
    area->premiumCraftButton->Reset();
    // Hidden until something shows it, while the find button next to it starts visible.
    premium->Owner()->SetActive(false);
    areaObject->SetActive(true);
}

namespace {

// What the summary reads, looked up again through handles that read empty once gone.
struct HudParts {
    // Found by searching the finished menu; the other handles are set as `BuildHud` makes their
    // widgets.
    Engine::Ref<Game::UI::CraftUIController> area;
    Engine::Ref<Game::UI::CompassUIController> compass;
    Engine::Ref<Game::UI::StaminaUIController> stamina;
    Engine::Ref<Game::UI::MetricUIIndicator> health;
    Engine::Ref<Game::UI::PlayerLevelUIController> level;
    Engine::Ref<Game::UI::WeaponView> weapon;
};
// One set for the whole process, made on first use. A later `BuildHud` overwrites the handles, and
// before the first one they are empty, which makes `Summary` return an empty string.
HudParts& Parts() {
    static HudParts parts;
    return parts;
}

// Gives null for a path that isn't there, and callers use that to leave out the part that depends
// on it. The path is relative to `root`.
Engine::SceneObject* Under(Engine::SceneObject& root, const char* path) {
    Engine::Transform* found = root.GetTransform().Find(path);
    return found ? found->Owner() : nullptr;
}

// Makes one bar of the top left column with its trail, text and indicator. It works without a
// player; `BindBars` supplies the metric later.
Game::UI::MetricUIIndicator* SurvivalBar(const Place& p, Engine::SceneObject& hud, const char* name, int row,
                                         Engine::Color colour) {
    // Rows are 44 apart and 32 high, so the centres lie at -40, -84, -128 and -172 with gaps of
    // 12. The left edge is at 190 - 150 = 40.
    Engine::Image* fill = p.Bar(hud, name, {0, 1}, {190, -40.0f - 44.0f * static_cast<float>(row)}, {300, 32}, colour);
    // `Bar` returned the fill, so its parent is the dark back, which carries the trail, the text
    // and the indicator.
    Engine::SceneObject& bar = *fill->Owner()->GetTransform().Parent()->Owner();
    auto* module = fill->Owner()->AddComponent<Portable::UI::Views::Modules::FillDelayUIModule>();
    module->_mainImage = fill;
    Engine::SceneObject* trail = Engine::CreateChild(bar, "Trail");
    Place::Fill(*trail);
    module->_dynamicImage = trail->AddComponent<Engine::Image>();
    // Takes the bar's colour with an alpha of 0, so the trail is invisible until its alpha is
    // raised.
    module->_dynamicImage->SetColor(Engine::Color(colour.r, colour.g, colour.b, 0.0f));
    auto* indicator = bar.AddComponent<Game::UI::MetricUIIndicator>();
    indicator->_dynamicFill = module;
    indicator->_displayText = p.Label(bar, "", 22);
    indicator->DisplayFormat = "{0}%";
    return indicator;
}

// Makes a new wrapper on each call, so the low mark belongs to one bar. Despite the field's name
// the value is a fraction: 0.2 stands for 20 percent.
std::shared_ptr<SerializedAdvancedMetric> LowAt20(SerializedMetric& metric) {
    auto advanced = std::make_shared<SerializedAdvancedMetric>(metric.Metric());
    advanced->LowPercents = 0.2f;
    return advanced;
}

// Connects the finished bars to the player that has just started. Each part is checked on its own:
// without metrics the four bars are skipped, but stamina and level are still bound.
void BindBars(Engine::Ref<Game::UI::MetricUIIndicator> bars[4], Engine::Ref<Game::UI::StaminaUIController> stamina,
              Engine::Ref<Game::UI::PlayerLevelUIController> level) {
    auto* player = Game::Player::PlayerObject::Instance();
    auto* metrics = player ? player->Metrics.Get() : nullptr;
    if (metrics) {
        // The order must match the `bars` array filled in `BuildHud`, since the two are paired by
        // index. Swapping two entries in one place would show hunger on the thirst bar, for
        // instance.
        SerializedMetric* tracked[4] = {&metrics->HealthMetric(), &metrics->HungerMetric(), &metrics->ThirstMetric(),
                                        &metrics->EnergyMetric()};
        for (int i = 0; i < 4; ++i)
            if (auto* bar = bars[i].Get()) bar->SetTrackingMetric(LowAt20(*tracked[i]));
    }
    auto* module = player ? player->StaminaModule() : nullptr;
    if (auto* s = stamina.Get(); s && module) {
        auto value = module->Stamina().Metric();
        // The bar moves when the value changes; no first value is pushed here. The lambda holds a
        // handle and does nothing once the bar is gone.
        value->OnValueChange.Add(s, [stamina](Patterns::RangedFloat::RangedFloatValue& v) {
            if (auto* bar = stamina.Get()) bar->UpdatePercents(v.Percents());
        });
    }
    if (auto* l = level.Get(); l && player) {
        // The manager has to be set before `UpdateInterface`, which then shows the level straight
        // away instead of waiting for a change.
        l->manager = player->LevelController.Get();
        l->UpdateInterface();
    }
}

}  // namespace

// Builds the HUD on the existing "HudCanvas", and nothing at all if the canvas or that child is
// missing. The crosshair, attack panel and interaction prompt have to exist by then, because this
// code finds and completes them and doesn't create them.
void CraftHudScreenContent::BuildHud(const GameSceneContext& scene) {
    if (!scene.canvas) return;
    Engine::SceneObject* hud = Under(*scene.canvas, "GameScreens/HudCanvas");
    if (!hud) return;
    const Place p;
    HudParts& parts = Parts();
    if (Engine::SceneObject* crafting = Under(*scene.canvas, "GameScreens/PlayerCanvas/CraftingMenu"))
        parts.area = crafting->GetComponentInChildren<Game::UI::CraftUIController>(true);

    // The crosshair the input part made: 48x48 at the centre, moving over a creature target.
    if (auto* crosshair = hud->GetComponentInChildren<Game::UI::CrossHairUIController>(true)) {
        p.Set(*crosshair->Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 48});
        // The crosshair moves its own transform, so the object found here is also the one that
        // travels over the target.
        crosshair->root = &crosshair->GetTransform();
        if (auto* image = crosshair->_image.Get()) image->SetColor(crosshair->DefaultColor);
    }

    // The compass: a 1152-wide strip of N E S W 90 degrees apart (144 px at 1.6 px per degree), in a
    // 480-wide window at the top.
    Engine::Image* window = p.Box(*hud, "Compass", {0.5f, 1}, {0, -36}, {480, 48}, kDark);
    // Clips the strip to the window. Without it the letters would be drawn across the top of the
    // screen, as the strip is more than twice as wide.
    window->Owner()->AddComponent<Engine::RectMask2D>();
    Engine::SceneObject* strip = p.Rect(*window->Owner(), "Strip", {0.5f, 0.5f}, {0, 0}, {1152, 48});
    const char* letters[] = {"N", "E", "S", "W"};
    // Nine marks cover two full turns, from -576 to 576, so letters still fill the window when the
    // strip is shifted: moved by half a turn (288), the window's edge reaches 528. The + 8 keeps
    // the index from going negative: k = -1 gives 7 % 4 = 3, "W", and k = -4 gives "N".
    for (int k = -4; k <= 4; ++k) {
        Engine::SceneObject* mark = p.Rect(*strip, letters[(k + 8) % 4], {0.5f, 0.5f}, {144.0f * k, 0}, {60, 48});
        p.Label(*mark, letters[(k + 8) % 4], 30);
    }
    auto* compass = strip->AddComponent<Game::UI::CompassUIController>();
    // Must stay equal to the marks' spacing divided by 90 (144 / 90 = 1.6); changing one without
    // the other would put the letters at wrong headings.
    compass->multiplier = 1.6f;
    parts.compass = compass;

    // The survival bars at the top left, and the stamina bar under them.
    Engine::Ref<Game::UI::MetricUIIndicator> bars[4] = {
        SurvivalBar(p, *hud, "Health", 0, Engine::Color(0.2f, 0.85f, 0.25f, 1.0f)),
        SurvivalBar(p, *hud, "Hunger", 1, Engine::Color(1.0f, 0.55f, 0.1f, 1.0f)),
        SurvivalBar(p, *hud, "Thirst", 2, Engine::Color(0.2f, 0.45f, 1.0f, 1.0f)),
        SurvivalBar(p, *hud, "Energy", 3, Engine::Color(1.0f, 0.9f, 0.1f, 1.0f)),
    };
    parts.health = bars[0];
    // Continues the column as a fifth row: -40 - 44 * 4 = -216. It has to move along if the rows'
    // spacing changes.
    Engine::SceneObject* staminaObject = p.Rect(*hud, "Stamina", {0, 1}, {190, -216}, {300, 16});
    auto* stamina = staminaObject->AddComponent<Game::UI::StaminaUIController>();
    Engine::Image* staminaFill =
        p.Bar(*staminaObject, "Bar", {0.5f, 0.5f}, {0, 0}, {300, 16}, Engine::Color(0.9f, 0.9f, 0.9f, 1.0f));
    auto* staminaModule = staminaFill->Owner()->AddComponent<Portable::UI::Views::Modules::FillDelayUIModule>();
    staminaModule->_mainImage = staminaFill;
    Engine::SceneObject* staminaTrail =
        Engine::CreateChild(*staminaFill->Owner()->GetTransform().Parent()->Owner(), "Trail");
    Place::Fill(*staminaTrail);
    staminaModule->_dynamicImage = staminaTrail->AddComponent<Engine::Image>();
    staminaModule->_dynamicImage->SetColor(Engine::Color(1, 1, 1, 0));
    stamina->_dynamicImage = staminaModule;
    // The panel is the bar's back and not the controller's own object, so the bar can be hidden
    // while the controller stays active. `Summary` reads "shown" or "hidden" from this object.
    stamina->_panel = staminaFill->Owner()->GetTransform().Parent()->Owner();
    stamina->tintImage = stamina->_panel->GetComponent<Engine::Image>();
    parts.stamina = stamina;

    // The level bar under the compass, the level-up button beside it and the list it opens.
    Engine::SceneObject* levelObject = p.Rect(*hud, "Level", {0.5f, 1}, {0, -96}, {400, 28});
    auto* level = levelObject->AddComponent<Game::UI::PlayerLevelUIController>();
    level->_bonusImage =
        p.Bar(*levelObject, "Bonus", {0.5f, 0.5f}, {0, 0}, {400, 28}, Engine::Color(0.5f, 0.3f, 0.8f, 1));
    level->_fillImage =
        p.Bar(*levelObject, "Progress", {0.5f, 0.5f}, {0, 0}, {400, 28}, Engine::Color(0.7f, 0.4f, 1, 1));
    level->_levelText = p.Label(*levelObject, "", 22);
    parts.level = level;
    Engine::SceneObject* notice = Engine::CreateChild(*hud, "LevelUpNotice");
    auto* levelUp = View<Game::UI::LevelUpButtonUIController>(*notice);
    Engine::Button* open =
        p.Button(*notice, "LEVEL UP", {0.5f, 1}, {300, -96}, {180, 56}, Engine::Color(0.6f, 0.3f, 0.9f, 1));
    // Here too the controller sits on the parent and the button is the part that is shown and
    // hidden.
    levelUp->panel = open->Owner();
    levelUp->openButton = open;
    open->Owner()->SetActive(false);
    Engine::SceneObject* listObject = p.Rect(*hud, "LevelList", {0.5f, 0.5f}, {0, 0}, {600, 600});
    listObject->AddComponent<Engine::Image>()->SetColor(kDark);
    auto* list = View<Game::UI::LevelUpProgressUIController>(*listObject);
    Engine::SceneObject* entries = p.Rect(*listObject, "Entries", {0.5f, 0.5f}, {0, 0}, {560, 500});
    // Entries of 48 with gaps of 4 fill the 500-high column with nine rows (464); a tenth would
    // need 516.
    entries->AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(4 * p.scale);
    Engine::SceneObject* entryObject = p.Rect(*listObject, "Entry", {0.5f, 0.5f}, {0, 0}, {540, 48});
    p.Label(*entryObject, "", 26);
    entryObject->AddComponent<TextUIModule>()->Reset();
    auto* entry = entryObject->AddComponent<SimpleUISlot>();
    entry->Reset();
    // The template is a sibling of "Entries" and is switched off, so it neither shows nor takes up
    // a row in the layout.
    entryObject->SetActive(false);
    list->entryTemplate = entry;
    auto* entrySpawner = listObject->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    // The spawner is given its root and template outright, and only after the entry has its label,
    // text module and slot.
    entrySpawner->Initialize(&entries->GetTransform(), entry);
    list->spawner = entrySpawner;
    list->closeButton = p.Button(*listObject, "Close", {1, 1}, {-50, -40}, {80, 60});
    // Closed at the start. The list is registered with the HUD canvas only if that canvas carries
    // its controller.
    listObject->SetActive(false);
    if (auto* canvas = hud->GetComponent<Game::UI::GameCanvasUIController>()) canvas->children.emplace_back(list);

    // The attack panel the input part made: the weapon view, the aim spinner, crouch and auto attack.
    if (auto* attack = hud->GetComponentInChildren<Game::UI::PlayerAttackUIController>(true)) {
        Engine::SceneObject& panel = *attack->Owner();
        Engine::Image* slot = p.Box(panel, "WeaponView", {1, 0}, {-420, 120}, {120, 120}, kDark);
        Engine::SceneObject* iconObject = p.Rect(*slot->Owner(), "Icon", {0.5f, 0.5f}, {0, 8}, {96, 96});
        iconObject->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 1, 1, 1));
        auto* icon = iconObject->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>();
        icon->Reset();
        icon->Clear();
        // In the 120-high box the wear bar covers 3 to 13 from the bottom and the icon 20 to 116,
        // so they don't touch.
        Engine::Image* wear =
            p.Bar(*slot->Owner(), "Wear", {0.5f, 0}, {0, 8}, {104, 10}, Engine::Color(0.3f, 0.9f, 0.3f, 1));
        auto* wearModule = wear->Owner()->AddComponent<Patterns::Portable::UI::UISlot::ImageFillUIModule>();
        wearModule->FillImage = wear;
        wearModule->Clear();
        auto* weapon = slot->Owner()->AddComponent<Game::UI::WeaponView>();
        weapon->WeaponIcon = icon;
        weapon->Durability = wearModule;
        attack->weaponView = weapon;
        parts.weapon = weapon;

        Engine::SceneObject* aimObject = Engine::CreateChild(panel, "Aim");
        auto* aim = View<Game::UI::AimButtonUIController>(*aimObject);
        // The spinner is a child of the controller's object, so hiding it doesn't switch off the
        // controller.
        aim->panel = p.Box(*aimObject, "Spinner", {1, 0}, {-420, 260}, {64, 64}, Engine::Color(1, 1, 1, 0.6f))->Owner();

        attack->CrouchButton = p.Button(panel, "Crouch", {1, 0}, {-260, 80}, {120, 120})->Owner();
        Engine::Image* autoBox = p.Box(panel, "Auto", {1, 0}, {-260, 220}, {120, 80}, kButton);
        p.Label(*autoBox->Owner(), "Auto", 26);
        auto* toggle = autoBox->Owner()->AddComponent<Engine::Toggle>();
        toggle->SetTargetGraphic(autoBox);
        attack->AutoAttackToggle = toggle;
        Engine::Ref<Game::UI::PlayerAttackUIController> self(attack);
        // `SetAutoAttack` takes the toggle itself, so the callback ignores the new value it is
        // passed and hands over the toggle through this handle.
        Engine::Ref<Engine::Toggle> t(toggle);
        toggle->OnValueChanged().AddWired([self, t](bool) {
            if (auto* a = self.Get()) a->SetAutoAttack(t.Get());
        });
        if (Engine::SceneObject* block = attack->BlockButton.Get()) p.Label(*block, "Block", 26);
        if (Engine::SceneObject* jump = attack->JumpButton.Get()) p.Label(*jump, "Jump", 26);
        // The prompt's ring: the view drives the progress fill the interaction part made.
        if (auto* view = dynamic_cast<Game::UI::InteractionView*>(attack->interactionView.Get()))
            if (Engine::Transform* ring = view->GetTransform().Find("InteractionButton/Progress")) {
                // Reached only if the prompt is an `InteractionView` and has the ring at that
                // path; otherwise the prompt stays as it was.
                auto* module = ring->Owner()->AddComponent<Patterns::Portable::UI::UISlot::ImageFillUIModule>();
                module->FillImage = ring->Owner()->GetComponent<Engine::Image>();
                view->fill = module;
            }
    }

    // The quick food and water buttons at the left.
    for (const auto& [name, food] : {std::pair<const char*, bool>{"Food", true}, {"Water", false}}) {
        Engine::Button* button =
            p.Button(*hud, name, {0, 0.5f}, {80, food ? 80.0f : -40.0f}, {110, 100},
                     food ? Engine::Color(0.6f, 0.35f, 0.1f, 0.9f) : Engine::Color(0.1f, 0.3f, 0.6f, 0.9f));
        // Off while the view is added, so its button and its choice of food or water are both set
        // before it becomes active. Food sits at 80 and water at -40, which leaves 20 between the
        // 100-high buttons.
        button->Owner()->SetActive(false);
        auto* quick = button->Owner()->AddComponent<Game::UI::OpenInventoryView>();
        quick->_button = button;
        quick->findFoodOrWater = food;
        button->Owner()->SetActive(true);
    }

    // The boat's durability at the bottom centre (hidden without a boat) and the placement panel.
    Engine::SceneObject* boatObject = Engine::CreateChild(*hud, "BoatDurability");
    auto* boat = boatObject->AddComponent<Game::UI::BoatDurabilityUIController>();
    Engine::Image* boatFill =
        p.Bar(*boatObject, "Bar", {0.5f, 0}, {0, 150}, {420, 30}, Engine::Color(0.6f, 0.4f, 0.2f, 1));
    // Again the bar's back is the panel, and the controller's object above it stays active while
    // the bar is hidden.
    boat->panel = boatFill->Owner()->GetTransform().Parent()->Owner();
    auto* boatModule = boatFill->Owner()->AddComponent<Patterns::Portable::UI::UISlot::ImageFillUIModule>();
    boatModule->FillImage = boatFill;
    boat->durabilityImage = boatModule;
    boat->_boatText = p.Label(*boat->panel, "", 22);
    boat->panel->SetActive(false);

    // The name line and the two buttons are laid out in this box, which is wired while active and
    // hidden as the last step.
    Engine::SceneObject* adminObject = p.Rect(*hud, "Placement", {0.5f, 0}, {0, 260}, {520, 110});
    adminObject->AddComponent<Engine::Image>()->SetColor(kDark);
    auto* admin = View<Game::UI::BuildingAdminUIController>(*adminObject);
    admin->currentObjectID = p.Label(*p.Rect(*adminObject, "Name", {0.5f, 1}, {0, -20}, {500, 36}), "", 24);
    Engine::Ref<Game::UI::BuildingAdminUIController> a(admin);
    Wire(p.Button(*adminObject, "Accept", {0.5f, 0}, {-120, 34}, {200, 56}, Engine::Color(0.15f, 0.55f, 0.2f, 1)), [a] {
        if (auto* x = a.Get()) x->Accept();
    });
    Wire(p.Button(*adminObject, "Cancel", {0.5f, 0}, {120, 34}, {200, 56}, Engine::Color(0.55f, 0.15f, 0.15f, 1)), [a] {
        // `Cansel` is the method's name in the controller.
        if (auto* x = a.Get()) x->Cansel();
    });
    adminObject->SetActive(false);

    // The bars follow the player from its start (the player spawns after the scene is built).
    Engine::Ref<Game::UI::StaminaUIController> staminaRef(stamina);
    Engine::Ref<Game::UI::PlayerLevelUIController> levelRef(level);
    // The compass is passed as the listener's owner. The bars are captured one by one and put back
    // into an array, as `BindBars` takes four in a row; their order must be kept.
    Game::Player::PlayerObject::OnPlayerStart().Add(
        compass, [b0 = bars[0], b1 = bars[1], b2 = bars[2], b3 = bars[3], staminaRef, levelRef]() mutable {
            Engine::Ref<Game::UI::MetricUIIndicator> all[4] = {b0, b1, b2, b3};
            BindBars(all, staminaRef, levelRef);
        });
}

// Writes up to two lines, one for the craft screen and one for the HUD, from what the widgets hold
// at that moment. A part that is gone is left out or reported as "none" or "hidden".
std::string CraftHudScreenContent::Summary() {
    const HudParts& parts = Parts();
    std::string out;
    const auto* model = Game::UI::CraftBlueprintsUIController::Model();
    if (model && parts.area) {
        const auto data = model->CraftRuntimeData();
        std::string item = "none";
        // A craft in progress takes precedence over the recipe selected in the list. Only the
        // first row is used, and with no row the item stays "none".
        const auto& rows = model->Process() ? model->Process()->CraftingPivots() : data.SelectedRecipeId;
        if (rows && !rows->empty() && rows->front())
            item = Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(rows->front()->ResultId, 1)->Name();
        auto* check = parts.area->checkPanelController.Get();
        // Counts the slots really spawned on the check panel and not the recipe's ingredients, so
        // it shows whether the panel was filled.
        const std::size_t ingredients = check && check->spawner ? check->spawner->Spawned().size() : 0;
        // The time of one craft times the amount: 2.5 seconds for 3 pieces gives 7.5, which is
        // rounded to 8 below.
        const double seconds = static_cast<double>(data.Time) * data.Multiplier;
        std::string span = Engine::TimeSpan::FromSeconds(std::round(seconds)).ToString();
        // Cuts off anything after a dot. With no dot `find` gives `npos`, and `substr` then keeps
        // the whole text.
        span = span.substr(0, span.find('.'));
        out += "  craft screen: " + Engine::TypeRegistry::EnumName(data.State) + ", " + item + " (" +
               Engine::TypeRegistry::EnumName(model->CanCraft(data)) + "), " + std::to_string(ingredients) +
               " ingredients, time " + span + "\n";
    }
    // The compass stands for the whole HUD here: without it only the craft line, if there is one,
    // is returned.
    if (!parts.compass) return out;
    std::string line = "  hud: crosshair ";
    auto* crosshair = Game::UI::CrossHairUIController::Instance();
    line += crosshair ? Engine::TypeRegistry::EnumName(crosshair->CurrentState()) : std::string("none");
    // The strip's position is in screen pixels, so the same heading gives a different number at
    // another screen height.
    line += ", compass x " + Engine::Invariant::FormatFixed(parts.compass->GetTransform().LocalPosition().x, 1);
    // A bar that no longer exists is reported as "hidden", the same as one that is switched off.
    const auto* staminaPanel = parts.stamina ? parts.stamina->_panel.Get() : nullptr;
    line += std::string(", stamina ") + (staminaPanel && staminaPanel->ActiveSelf() ? "shown" : "hidden");
    const auto* health = parts.health ? parts.health->_displayText.Get() : nullptr;
    line += ", health " + (health && !health->GetText().empty() ? health->GetText() : std::string("none"));
    if (auto* level = parts.level.Get()) {
        const auto* text = level->_levelText.Get();
        const auto* fill = level->_fillImage.Get();
        // The level's text is followed by the fill as a fraction with two decimals, so a bar three
        // quarters full adds "0.75".
        line += ", " + (text ? text->GetText() : std::string()) + " " +
                Engine::Invariant::FormatFixed(fill ? fill->FillAmount() : 0.0f, 2);
    }
    auto* player = Game::Player::PlayerObject::Instance();
    auto* attack = player ? player->Attack.Get() : nullptr;
    const auto& record = attack ? attack->EquippedWeaponDurability() : nullptr;
    // The percentage comes from the image on screen and not from the item's record: a fill of
    // 0.756 is written as 76%. It needs the bar, a durability record and an equipped weapon; if
    // one is missing the line says "none".
    const auto* wear = parts.weapon && parts.weapon->Durability ? parts.weapon->Durability->FillImage.Get() : nullptr;
    if (record && wear && attack->EquippedWeapon())
        line += ", weapon " + record->Name() + " " +
                Engine::Invariant::FormatInt(static_cast<int>(std::lround(wear->FillAmount() * 100.0f))) + "%";
    else
        line += ", weapon none";
    return out + line + "\n";
}

// Lays an image over the entire overlay and gives it to the manager. The colour is copied from the
// manager now, so `_color1` must be set before this call.
void CraftHudScreenContent::BuildDamageImage(Engine::SceneObject& overlay, Game::UI::OverlayManager& manager) {
    Engine::SceneObject* damage = Engine::CreateChild(overlay, "Damage");
    Place::Fill(*damage);
    auto* image = damage->AddComponent<Engine::Image>();
    image->SetColor(manager._color1);
    // The image covers the full overlay, so as a raycast target it would take the clicks meant for
    // the widgets beneath it.
    image->SetRaycastTarget(false);
    // Disabled but kept on an active object, so it can be shown by enabling the image alone.
    image->SetEnabled(false);
    manager.DamageImage = image;
}

}  // namespace Content::Scenes
