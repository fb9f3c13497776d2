#include "Dialogue/ErrorSceneBuilder.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/View/UIManager.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"

namespace Dialogue {

int ErrorSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(GameDialogInstance::SceneName, [](Engine::Scene& scene) { Build(scene); });
}

GameDialogUIConroller* ErrorSceneBuilder::BuildPanel(Engine::SceneObject& host, const std::string& name) {
    Engine::SceneObject* root = Engine::CreateChild(host, name);
    auto* controller = root->AddComponent<GameDialogUIConroller>();
    Engine::SceneObject* panel = Engine::CreateChild(*root, "Panel");
    panel->AddComponent<Engine::Image>();
    controller->Panel = panel;
    controller->_titleText = Engine::CreateChild(*panel, "Title")->AddComponent<Engine::Text>();
    controller->_messageText = Engine::CreateChild(*panel, "Message")->AddComponent<Engine::Text>();
    auto button = [panel](const std::string& buttonName, Engine::Ref<Engine::Text>& caption) {
        Engine::SceneObject* b = Engine::CreateChild(*panel, buttonName);
        b->AddComponent<Engine::Image>();
        auto* btn = b->AddComponent<Engine::Button>();
        caption = Engine::CreateChild(*b, "Text")->AddComponent<Engine::Text>();
        return btn;
    };
    controller->ActionButton = button("ActionButton", controller->ActionText);
    controller->CloseButton = button("CloseButton", controller->CloseText);
    controller->ActionText->SetText("Ok");
    controller->CloseText->SetText("Close");
    // Prepared before the scene's hooks run, as every view of a loaded scene is.
    controller->Reset();
    if (auto* root = Architecture::Core::AbstractArchitectureManager::Instance())
        if (auto* views = root->UIManager()) views->InitializeView(controller);
    return controller;
}

void ErrorSceneBuilder::Build(Engine::Scene& /*scene*/) {
    Engine::SceneObject* host = Engine::SceneObject::Create("GameDialog");
    auto* canvas = host->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(100);
    auto* dialog = host->AddComponent<GameDialog>();
    dialog->_smallDialog = BuildPanel(*host, "SmallDialog");
    dialog->_largeDialog = BuildPanel(*host, "LargeDialog");
}

}  // namespace Dialogue
