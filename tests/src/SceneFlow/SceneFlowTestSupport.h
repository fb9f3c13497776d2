/*
 * Sets up a scene manager, a resource store with the loader's settings and a root object before
 * each test body runs. Loader() gets the loader model from the root and, the first time a
 * controller is there, hooks its status and progress events into two vectors that the tests read.
 * Controller() goes through Loader(), so either call is enough to bring the loader up.
 * RunUntilIdle then steps frames until the model reports no activity, and CountLoaded tells how
 * many copies of a scene are loaded.
 */
#pragma once
// A root, a scene manager with small scenes and the loader's settings, for the scene-flow tests.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderController.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineFixture.h"

namespace SceneFlowTest {

class Root : public AppRoot::ApplicationManager {};

class SceneFlowFixture : public Testing::EngineFixture {
protected:
    SceneFlowFixture()
        : scenes(std::make_unique<Engine::SceneManager>(*runtime)), resources(std::make_unique<Engine::Resources>()) {
        // Each builder keeps its own copy of the name, so loading HUD creates one object called
        // HUDObject.
        for (const char* name : {"SceneLoader", "MenuScene", "GameScene", "HUD", "Extra", "TestOnly", "Helper"})
            scenes->AddScene(name,
                             [n = std::string(name)](Engine::Scene&) { Engine::SceneObject::Create(n + "Object"); });
        // Boom is registered but its builder throws, which gives a failure during the load rather
        // than an unknown name.
        scenes->AddScene("Boom", [](Engine::Scene&) { throw std::runtime_error("broken builder"); });
        settings = std::make_shared<Packages::SceneLoader::SceneLoaderSettings>();
        settings->loadingScene = "SceneLoader";
        settings->scenesSequence = {"MenuScene", "GameScene", "Boom"};
        settings->scenesAssets = {"Helper", "NotInBuild"};
        // GameScene has three separate entries. The one flagged true is expected to be skipped, so
        // a switch should load HUD and then Extra, but not TestOnly.
        settings->referencesAssets = {
            {"GameScene", {"HUD"}}, {"GameScene", {"TestOnly"}, true}, {"GameScene", {"Extra"}}};
        resources->Add<Packages::SceneLoader::SceneLoaderSettings>("SceneLoaderSettings", settings);
        root = Engine::SceneObject::Create("Root")->AddComponent<Root>();
    }
    // Creates the loader as the first scene-load component would.
    Packages::SceneLoader::SceneLoaderModel* Loader() {
        auto* model = root->ModelManager()->GetOrCreateModel<Packages::SceneLoader::SceneLoaderModel>();
        // The flag keeps the handlers from being added twice. RunUntilIdle calls Loader()
        // repeatedly, and without the flag one status change would be recorded several times.
        if (model && !statusSubscribed_ && model->Controller()) {
            statusSubscribed_ = true;
            model->Controller()->OnLoadingStatus.Add([this](bool s) { statuses.push_back(s); });
            model->Controller()->OnLoadingProgress.Add([this](float p) { progresses.push_back(p); });
        }
        return model;
    }
    Packages::SceneLoader::SceneLoaderController& Controller() { return *Loader()->Controller(); }

    int CountLoaded(const std::string& name) const {
        int n = 0;
        for (Engine::Scene* s : scenes->LoadedScenes())
            if (s->Name() == name) ++n;
        return n;
    }
    // Steps frames until no asynchronous load runs (at most `limit`).
    void RunUntilIdle(int limit = 20) {
        // One frame runs before the first check, so a limit of 20 allows up to 21 frames. Reaching
        // the limit raises no failure, so a test that depends on idleness checks IsActive
        // afterwards.
        Frame();
        for (int i = 0; i < limit && Loader()->IsActive(); ++i) Frame();
    }

    std::unique_ptr<Engine::SceneManager> scenes;
    std::unique_ptr<Engine::Resources> resources;
    std::shared_ptr<Packages::SceneLoader::SceneLoaderSettings> settings;
    Root* root = nullptr;
    std::vector<bool> statuses;
    std::vector<float> progresses;

private:
    bool statusSubscribed_ = false;
};

}  // namespace SceneFlowTest
