/*
 * Builds two pieces of UI in code, the lootbox roulette and the item log, and later describes both
 * as text. Each build method creates its objects, hands them to the fields of one UI controller
 * and leaves a reference to that controller in the shared Parts() record. Summary() reads only
 * that record, so it can run before either build and then returns an empty string. Positions and
 * sizes are given in reference pixels and multiplied by Scale() once, while building, so a later
 * change of screen height does not resize what already exists.
 */
#include "LootboxLogContent.h"

#include <algorithm>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Lootbox/LootboxController.h"
#include "Game/UI/ItemsLogUIController.h"
#include "Game/UI/LogController.h"
#include "Game/UI/OpenPackUIController.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Game::UI::OpenPackUIController;

struct Built {
    Engine::Ref<OpenPackUIController> roulette;
    Engine::Ref<Game::UI::ItemsLogUIController> log;
};
// One record for the whole program, created at the first call. Building a panel again replaces its
// reference, so Summary() describes the latest one.
Built& Parts() {
    static Built built;
    return built;
}

// A 540-pixel-high screen gives 0.5 and a 2160-pixel one gives 2. A height of zero gives 1, so the
// layout does not collapse to nothing.
float Scale() { return Engine::Screen::Height() > 0 ? static_cast<float>(Engine::Screen::Height()) / 1080.0f : 1.0f; }

// `size` (reference pixels) with its pivot at `anchor` of the parent, moved by `offset`.
void Place(Engine::SceneObject& object, Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 offset,
           Engine::Vector2 size) {
    const float s = Scale();
    auto& t = object.GetTransform();
    // Both anchors take the same point, so the size delta is the object's full size and not an
    // addition to the parent's size.
    t.SetAnchorMin(anchor);
    t.SetAnchorMax(anchor);
    t.SetPivot(pivot);
    t.SetAnchoredPosition({offset.x * s, offset.y * s});
    t.SetSizeDelta({size.x * s, size.y * s});
}

void Label(Engine::Text& text, int size, Engine::TextAnchor alignment) {
    // The scaled size is cut to a whole number and never goes below 8: size 28 on a 720-pixel-high
    // screen is 18.67 and becomes 18, while on a 240-pixel one it is 6.2 and becomes 8.
    text.SetFontSize(std::max(8, static_cast<int>(static_cast<float>(size) * Scale())));
    text.SetAlignment(alignment);
    text.SetColor(Engine::Color(1, 1, 1, 1));
}

// Gives null when the path leads nowhere; callers test for that and leave the missing part out.
Engine::SceneObject* Child(Engine::SceneObject& parent, const char* path) {
    Engine::Transform* found = parent.GetTransform().Find(path);
    return found ? found->Owner() : nullptr;
}

// Works on a card whose children already exist and finds them by name. A missing child is skipped,
// but one that is found must carry its components: a Text on "Name", an Image and a Button on each
// button.
void LayOutCard(Patterns::Portable::UI::UISlot::SimpleUISlot& card) {
    Engine::SceneObject& object = *card.Owner();
    Place(object, {0, 0.5f}, {0, 0.5f}, {60, 0}, {360, 620});
    object.AddComponent<Engine::Image>()->SetColor(Engine::Color(0.1f, 0.12f, 0.16f, 0.9f));
    if (auto* name = Child(object, "Name")) {
        Place(*name, {0.5f, 1}, {0.5f, 1}, {0, -16}, {340, 60});
        Label(*name->GetComponent<Engine::Text>(), 30, Engine::TextAnchor::MiddleCenter);
    }
    if (auto* icon = Child(object, "Image")) Place(*icon, {0.5f, 1}, {0.5f, 1}, {0, -90}, {200, 200});
    // Offsets run down from the card's top edge. The step of 96 is a button's 80 plus a gap of 16,
    // so the tops lie at 310, 406 and 502, and the last button ends at 582 inside the card's 620.
    // A missing button does not move y, so the next one takes its place.
    float y = -310;
    for (const char* label : {"Open", "Inbox", "Inventory"}) {
        Engine::SceneObject* button = Child(object, label);
        if (!button) continue;
        Place(*button, {0.5f, 1}, {0.5f, 1}, {0, y}, {300, 80});
        auto* image = button->GetComponent<Engine::Image>();
        image->SetColor(Engine::Color(0.1f, 0.1f, 0.1f, 0.8f));
        button->GetComponent<Engine::Button>()->SetTargetGraphic(image);
        if (auto* text = Child(*button, "Text")) {
            // Anchors at opposite corners with a zero size delta stretch the text over the whole
            // button, so this part needs no Scale().
            text->GetTransform().SetAnchorMin({0, 0});
            text->GetTransform().SetAnchorMax({1, 1});
            text->GetTransform().SetSizeDelta({0, 0});
            Label(*text->GetComponent<Engine::Text>(), 28, Engine::TextAnchor::MiddleCenter);
        }
        y -= 96;
    }
}

}  // namespace

void LootboxLogContent::BuildRoulette(Engine::SceneObject& panels) {
    Engine::SceneObject* object = Engine::CreateChild(panels, "OpenPack");
    auto* roulette = object->AddComponent<OpenPackUIController>();
    // The fields are filled in after Reset(), so nothing it does can undo the wiring below.
    roulette->Reset();
    Place(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1920, 1080});  // the screen, around the panels' centre

    roulette->view = OpenPackUIController::CreateCard(*object);
    LayOutCard(*roulette->view);
    Engine::SceneObject* count = Engine::CreateChild(*object, "Count");
    // The card is centred vertically and 620 high, so its lower edge lies 310 below the middle;
    // hanging the count from 330 below leaves a gap of 20.
    Place(*count, {0, 0.5f}, {0, 1}, {60, -330}, {360, 60});
    Label(*count->AddComponent<Engine::Text>(), 36, Engine::TextAnchor::MiddleCenter);
    roulette->CountText = count->GetComponent<Engine::Text>();
    roulette->text = count;

    // The strip window: slots outside it are clipped.
    Engine::SceneObject* strip = Engine::CreateChild(*object, "Strip");
    // On the 1920-wide panel the strip runs from 560 to 1760, clear of the card, which ends at
    // 420.
    Place(*strip, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {1200, 200});
    strip->AddComponent<Engine::RectMask2D>();
    roulette->scrollView = strip;
    Engine::SceneObject* row = Engine::CreateChild(*strip, "Root");
    Place(*row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 200});
    row->AddComponent<Engine::HorizontalLayoutGroup>();
    roulette->root = &row->GetTransform();
    // A child of the strip and not of the row, so it stays at the centre while the row moves.
    Engine::SceneObject* marker = Engine::CreateChild(*strip, "TargetDot");
    Place(*marker, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {6, 200});
    marker->AddComponent<Engine::Image>()->SetColor(Engine::Color(1.0f, 0.85f, 0.2f, 1.0f));
    roulette->targetDot = &marker->GetTransform();

    // The template hangs under the panel itself, outside the row, so the row's layout group does
    // not count it as a slot.
    auto* slot = OpenPackUIController::CreateSlotTemplate(*object);
    Place(*slot->Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    roulette->simpleUiSlot = slot;
    Parts().roulette = roulette;

    // Comes last, because the new panel has to be among the children before they are collected.
    if (auto* parent = panels.GetComponent<Architecture::Core::View::UIControllerParent>()) {
        parent->CollectChildren();
        parent->CopyChildrenToPanels();
    }
}

void LootboxLogContent::BuildItemLog(Engine::SceneObject& hud) {
    Engine::SceneObject* host = Engine::SceneObject::Create("ItemLogController");
    auto* controller = host->AddComponent<Game::UI::LogController>();
    host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};

    Engine::SceneObject* object = Engine::CreateChild(hud, "ItemLog");
    Place(*object, {0, 0.5f}, {0, 0.5f}, {24, 80}, {520, 400});
    auto* list = object->AddComponent<Engine::VerticalLayoutGroup>();
    // Spacing does not pass through Place(), so it is scaled here by hand.
    list->SetSpacing(6 * Scale());

    // The line template: the icon and the text beside it.
    Engine::SceneObject* line = Engine::CreateChild(*object, "LogLine");
    Place(*line, {0, 1}, {0, 1}, {0, 0}, {520, 44});
    Engine::SceneObject* icon = Engine::CreateChild(*line, "Icon");
    Place(*icon, {0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 40});
    icon->AddComponent<Engine::Image>();
    auto* iconModule = line->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>();
    Engine::SceneObject* label = Engine::CreateChild(*line, "Text");
    // The text starts at 50, which is the icon's 40 plus a gap of 10, and its width of 470 fills
    // the line up to 520.
    Place(*label, {0, 0.5f}, {0, 0.5f}, {50, 0}, {470, 44});
    Label(*label->AddComponent<Engine::Text>(), 28, Engine::TextAnchor::MiddleLeft);
    line->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
    // Added after the image and text modules, so both are already on the line when the view's
    // Reset() runs.
    auto* view = line->AddComponent<Game::UI::LogView>();
    view->Reset();
    // The image sits on the "Icon" child and not on the line that holds the module, so it is
    // assigned explicitly.
    iconModule->image = icon->GetComponent<Engine::Image>();
    // The template stays inactive so that it does not show up as an empty line of its own.
    line->SetActive(false);

    auto* log = object->AddComponent<Game::UI::ItemsLogUIController>();
    log->Reset();
    log->prefab = view;
    log->root = &object->GetTransform();
    Parts().log = log;
}

std::string LootboxLogContent::Summary() {
    const Built& parts = Parts();
    std::string out;
    if (auto* roulette = parts.roulette.Get()) {
        out += "  roulette: ";
        if (!roulette->ActiveBalances) {
            out += "not opened\n";
        } else {
            // Without a controller or an active record the line still appears, with "x0 left".
            auto* controller = Game::LootboxController::Instance();
            const auto& record = controller ? controller->ActiveRecord : nullptr;
            out += roulette->ActiveBalances->Name() + " x" + std::to_string(record ? record->Count() : 0) + " left, " +
                   Engine::TypeRegistry::EnumName(roulette->GetState()) + ", won ";
            const auto& won = roulette->Winner();
            // The winner holds a result id, so a record is created just to get the item's name;
            // its count of 1 is not shown, and the number printed is the winner's own ItemCount().
            out += won ? Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(won->ResultId(), 1)->Name() + " x" +
                             std::to_string(won->ItemCount())
                       : std::string("nothing");
            out += "\n";
        }
    }
    if (auto* log = parts.log.Get()) {
        const auto views = log->Views();
        std::string shown;
        for (auto* view : views) {
            // A view without a text component adds an empty text but still counts in the number of
            // lines.
            auto* text = view->TextModule() ? view->TextModule()->TextComponent() : nullptr;
            std::string line = text ? text->GetText() : std::string();
            while (!line.empty() && line.back() == ' ') line.pop_back();
            shown += (shown.empty() ? "" : ", ") + line;
        }
        // The number comes from the views and the texts from the loop above, for example "2 lines
        // (Berry x3, Wood x1)"; with no views the brackets are left out.
        out += "  item log: " + std::to_string(views.size()) + (views.size() == 1 ? " line" : " lines") +
               (views.empty() ? "" : " (" + shown + ")") + "\n";
    }
    return out;
}

}  // namespace Content::Scenes
