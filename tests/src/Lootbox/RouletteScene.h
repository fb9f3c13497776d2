#pragma once
// The lootbox roulette panel for tests, laid out as the game scene does it.
#include "Game/UI/OpenPackUIController.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace LootboxTests {

// The panel as the scene lays it out: a screen-space canvas, the card with its three buttons, the
// count, a 1200x200 strip window with its moving row of 200x200 slots and the marker at its centre.
inline Game::UI::OpenPackUIController* BuildRoulette() {
    using Game::UI::OpenPackUIController;
    Engine::Screen::SetResolution(1920, 1080);
    auto* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* object = Engine::CreateChild(*canvas, "Roulette");
    auto* panel = object->AddComponent<OpenPackUIController>();
    panel->Reset();
    auto place = [](Engine::SceneObject& o, Engine::Vector2 size) {
        auto& t = o.GetTransform();
        t.SetAnchorMin({0.5f, 0.5f});
        t.SetAnchorMax({0.5f, 0.5f});
        t.SetSizeDelta(size);
    };
    place(*object, {1920, 1080});
    panel->view = OpenPackUIController::CreateCard(*object);
    panel->CountText = Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    auto* strip = Engine::CreateChild(*object, "Strip");
    place(*strip, {1200, 200});
    auto* row = Engine::CreateChild(*strip, "Root");
    place(*row, {0, 200});
    row->AddComponent<Engine::HorizontalLayoutGroup>();
    panel->root = &row->GetTransform();
    auto* marker = Engine::CreateChild(*strip, "TargetDot");
    place(*marker, {6, 200});
    panel->targetDot = &marker->GetTransform();
    panel->simpleUiSlot = OpenPackUIController::CreateSlotTemplate(*object);
    place(*panel->simpleUiSlot->Owner(), {200, 200});
    return panel;
}
}  // namespace LootboxTests
