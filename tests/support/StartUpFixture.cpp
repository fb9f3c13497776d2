#include "support/StartUpFixture.h"

#include <filesystem>

#include "CodeLinked/ApplicationLoaders/PrivacyPolicyUIController.h"
#include "CodeLinked/ApplicationLoaders/ServerChooseUIController.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "SceneFlowContent.h"
#include "engine/io/Paths.h"

namespace Testing {

using Patterns::SaveSystems::SaveController;

StartUpFixture::StartUpFixture() {
    const std::string data = temp.Str() + "/data";
    std::filesystem::create_directories(data);
    Engine::Paths::SetPersistentFolder(data);
    previousPrefs_ = Engine::Prefs::SetStore(nullptr);
    previousTransport_ = Engine::WebTransport::SetCurrent(std::make_shared<SplitTransport>(fake));
    previousProbe_ = Platform::FreeSpaceProbe::SetCurrent(probe);
    SaveController::SetGlobalSaveId(SaveController::NoSaveId);
    Content::Scenes::SceneFlowContent::Register(*scenes, *resources);
}

StartUpFixture::~StartUpFixture() {
    scenes.reset();
    templates.reset();
    runtime.reset();
    SaveController::SetGlobalSaveId(SaveController::NoSaveId);
    Platform::FreeSpaceProbe::SetCurrent(previousProbe_);
    Engine::WebTransport::SetCurrent(previousTransport_);
    Engine::Prefs::SetStore(previousPrefs_);
}

bool StartUpFixture::Loaded(const std::string& name) const {
    for (Engine::Scene* s : scenes->LoadedScenes())
        if (s->Name() == name) return true;
    return false;
}

bool StartUpFixture::FirstSlotToTheMenu() {
    using namespace CodeLinked::ApplicationLoaders;
    auto* chooser = runtime->FindObjectOfType<ServerChooseUIController>();
    if (!chooser || chooser->handlers.empty()) return false;
    chooser->handlers[0]
        ->Owner()
        ->GetComponentInChildren<Patterns::Portable::UI::Buttons::GameButton>(true)
        ->button->Click();
    chooser->connectButton->Click();
    if (!RunUntil([&] { return log.Has("[PM] 4 _privacyController"); })) return false;
    runtime->FindObjectOfType<PrivacyPolicyUIController>()->CloseButton->Click();
    return RunUntil([&] { return Loaded("MenuScene"); });
}

}  // namespace Testing
