/*
 * Replaces the process-wide services the game uses with the test's own, keeps the previous ones,
 * and puts them back once the game's objects are gone. IntoTheGame then plays the start-up by
 * clicking real buttons: login, FirstSlotToTheMenu, Play. Between clicks it steps frames until a
 * log message or a loaded scene shows that the next step is ready, and it returns false at the
 * first one that never comes.
 */
#include "support/StartUpFixture.h"

#include <filesystem>

#include "CodeLinked/ApplicationLoaders/MainMenuUIController.h"
#include "CodeLinked/ApplicationLoaders/PrivacyPolicyUIController.h"
#include "CodeLinked/ApplicationLoaders/ServerChooseUIController.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Cutscene/NewGameCutscene.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "SceneFlowContent.h"
#include "StartUpSceneContent.h"
#include "Wrappers/Login/LoginUIController.h"
#include "engine/io/Paths.h"

namespace Testing {

using Patterns::SaveSystems::SaveController;

StartUpFixture::StartUpFixture() {
    const std::string data = temp.Str() + "/data";
    std::filesystem::create_directories(data);
    Engine::Paths::SetPersistentFolder(data);
    previousPrefs_ = Engine::Prefs::SetStore(nullptr);
    // The transport shares `fake`, so answers a test sets later still reach it.
    previousTransport_ = Engine::WebTransport::SetCurrent(std::make_shared<SplitTransport>(fake));
    previousProbe_ = Platform::FreeSpaceProbe::SetCurrent(probe);
    SaveController::SetGlobalSaveId(SaveController::NoSaveId);
    Content::Scenes::SceneFlowContent::Register(*scenes, *resources);
}

StartUpFixture::~StartUpFixture() {
    // Scenes and templates were built on the runtime, so they go before it. The runtime goes here,
    // not in the base destructor, so that its teardown still meets the test's services.
    scenes.reset();
    templates.reset();
    runtime.reset();
    // The chosen slot is global and would otherwise carry over into the next test.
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
    // Has() searches all messages captured so far, so a second pass in one test needs log.Clear()
    // first to really wait here.
    if (!RunUntil([&] { return log.Has("[PM] 4 _privacyController"); })) return false;
    runtime->FindObjectOfType<PrivacyPolicyUIController>()->CloseButton->Click();
    // Gives up after 3000 frames of 0.05 s, which is 150 seconds of game time.
    return RunUntil([&] { return Loaded("MenuScene"); });
}

bool StartUpFixture::IntoTheGame() {
    // 1 << 30 is 1,073,741,824 bytes, or 1 GiB.
    probe->SetFreeBytes(1 << 30);
    // Both answers are set before the scene loads, so the start-up's first requests already find
    // them.
    fake->Set(Content::Scenes::StartUpSceneContent::TimeUrl, Engine::FakeReply::Ok("\"2024-05-01T12:00:00.0000000Z\""));
    fake->Set(Content::Scenes::StartUpSceneContent::VersionListUrl,
              Engine::FakeReply::Ok(R"({"items":[{"key":"minversionandroid","value":"0.0.1"}]})"));
    if (!scenes->LoadScene("FirstScene")) return false;
    Frame();
    auto* login = runtime->FindObjectOfType<Wrappers::Login::LoginUIController>();
    if (!login) return false;
    login->_incognitoButton->Click();
    if (!RunUntil([&] { return log.Has("[PM] 4 ServerManager"); }) || !FirstSlotToTheMenu()) return false;
    auto* menu = runtime->FindObjectOfType<CodeLinked::ApplicationLoaders::MainMenuUIController>();
    if (!menu) return false;
    // The game tests want the spawned player, not the new slot's intro character (a player object too).
    Game::Cutscene::Cutscene::Custom::NewGameCutscene::SetIsDone(true);
    menu->_play->Click();
    // The loaded scene alone is not enough: the player may appear in a later frame.
    return RunUntil([&] { return Loaded("GameScene") && Game::Player::PlayerObject::HasInstance(); });
}

}  // namespace Testing
