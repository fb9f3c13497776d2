/*
 * Assembles the error dialog scene in code instead of loading it from data. Register stores a
 * callback under the scene name, and Build runs when that callback is invoked. Build creates the
 * canvas host with its GameDialog, then calls BuildPanel twice and hands it the two controllers.
 * BuildPanel wires each controller's fields before preparing the view, since the later steps use
 * those fields.
 */
#include "Dialogue/ErrorSceneBuilder.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/View/UIManager.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"

namespace Dialogue {

namespace {
// Stretched over the share (min..max) of the parent.
void Span(Engine::SceneObject& object, Engine::Vector2 min, Engine::Vector2 max) {
    auto& t = object.GetTransform();
    t.SetAnchorMin(min);
    t.SetAnchorMax(max);
    // With stretched anchors the size delta is added to the anchored area, so zero makes the
    // object fill exactly that share.
    t.SetSizeDelta({0, 0});
    t.SetAnchoredPosition({0, 0});
}
}  // namespace

int ErrorSceneBuilder::Register(Engine::SceneManager& scenes) {
    // The scene name comes from GameDialogInstance, so the registered name and the one used there
    // stay the same.
    return scenes.AddScene(GameDialogInstance::SceneName, [](Engine::Scene& scene) { Build(scene); });
}

GameDialogUIConroller* ErrorSceneBuilder::BuildPanel(Engine::SceneObject& host, const std::string& name) {
    Engine::SceneObject* root = Engine::CreateChild(host, name);
    auto* controller = root->AddComponent<GameDialogUIConroller>();
    Span(*root, {0, 0}, {1, 1});
    Engine::SceneObject* panel = Engine::CreateChild(*root, "Panel");
    // Takes the middle half of the width and 40 percent of the height: 500 by 200 in a parent of
    // 1000 by 500.
    Span(*panel, {0.25f, 0.3f}, {0.75f, 0.7f});
    panel->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.15f, 0.15f, 0.2f, 1.0f));
    controller->Panel = panel;
    auto text = [panel](const char* textName, Engine::Vector2 min, Engine::Vector2 max) {
        Engine::SceneObject* object = Engine::CreateChild(*panel, textName);
        Span(*object, min, max);
        auto* label = object->AddComponent<Engine::Text>();
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        return label;
    };
    controller->_titleText = text("Title", {0.05f, 0.72f}, {0.95f, 0.95f});
    controller->_messageText = text("Message", {0.05f, 0.35f}, {0.95f, 0.7f});
    // The caption is passed by reference, so the new label lands directly in the controller's
    // field while the button itself is returned.
    auto button = [panel](const std::string& buttonName, Engine::Vector2 min, Engine::Vector2 max,
                          Engine::Ref<Engine::Text>& caption) {
        Engine::SceneObject* b = Engine::CreateChild(*panel, buttonName);
        Span(*b, min, max);
        b->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.3f, 0.3f, 0.35f, 1.0f));
        auto* btn = b->AddComponent<Engine::Button>();
        Engine::SceneObject* label = Engine::CreateChild(*b, "Text");
        Span(*label, {0, 0}, {1, 1});
        caption = label->AddComponent<Engine::Text>();
        caption->SetAlignment(Engine::TextAnchor::MiddleCenter);
        return btn;
    };
    controller->ActionButton = button("ActionButton", {0.1f, 0.06f}, {0.45f, 0.3f}, controller->ActionText);
    controller->CloseButton = button("CloseButton", {0.55f, 0.06f}, {0.9f, 0.3f}, controller->CloseText);
    // Default captions; they can be set only after both button calls have filled the caption
    // references.
    controller->ActionText->SetText("Ok");
    controller->CloseText->SetText("Close");
    // Prepared before the scene's hooks run, as every view of a loaded scene is.
    controller->Reset();
    // Without an architecture manager or a UI manager the panel is still built and returned, just
    // not initialized here.
    if (auto* root = Architecture::Core::AbstractArchitectureManager::Instance())
        if (auto* views = root->UIManager()) views->InitializeView(controller);
    return controller;
}

void ErrorSceneBuilder::Build(Engine::Scene& /*scene*/) {
    Engine::SceneObject* host = Engine::SceneObject::Create("GameDialog");
    auto* canvas = host->AddComponent<Engine::Canvas>();
    // Draws the dialog above canvases with a lower sorting order.
    canvas->SetSortingOrder(100);
    auto* dialog = host->AddComponent<GameDialog>();
    // GameDialog hides only panels it already refers to, so both have to be assigned before its
    // OnCreate runs.
    dialog->_smallDialog = BuildPanel(*host, "SmallDialog");
    dialog->_largeDialog = BuildPanel(*host, "LargeDialog");
}

}  // namespace Dialogue
