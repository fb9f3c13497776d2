#pragma once
// A start-up scene for the content loaders: a fresh data folder and preferences, a scripted (or the
// real) web transport, the progress view and, on demand, each loader.
#include <filesystem>
#include <memory>
#include <string>

#include "Architecture/Core/View/UIManager.h"
#include "AssetsManagement/AssetBundles/AssetBundleManager.h"
#include "AssetsManagement/BalanceLoader.h"
#include "AssetsManagement/BundleManagerUIController.h"
#include "AssetsManagement/BundlesLoader.h"
#include "AssetsManagement/LoginManager.h"
#include "AssetsManagement/UI/UpdateDataUIController.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/prefs/Prefs.h"
#include "engine/web/FakeTransport.h"
#include "support/EngineFixture.h"

namespace LoadersTest {

class LoaderScene : public Testing::EngineFixture {
protected:
    explicit LoaderScene(bool fakeWeb = true) {
        savedAssets = Engine::Paths::AssetsFolder();
        savedData = Engine::Paths::DataFolder();
        data = temp.Str() + "/data";
        std::filesystem::create_directories(data);
        Engine::Paths::SetPersistentFolder(data);
        previousPrefs = Engine::Prefs::SetStore(nullptr);
        Engine::BundleRequest::ClearCache();
        if (fakeWeb) previousTransport = Engine::WebTransport::SetCurrent(fake);

        auto* root = Engine::SceneObject::Create("Start-up");
        root->AddComponent<CodeLinked::ApplicationLoaders::ServerManager>();
        auto* viewObject = Engine::SceneObject::Create("UpdateData");
        viewObject->SetActive(false);
        view = viewObject->AddComponent<UI::UpdateDataUIController>();
        view->_titleText = Engine::SceneObject::Create("Title")->AddComponent<Engine::Text>();
        view->_messageText = Engine::SceneObject::Create("Message")->AddComponent<Engine::Text>();
        view->_sizeText = Engine::SceneObject::Create("Size")->AddComponent<Engine::Text>();
        view->_progresSlider = Engine::SceneObject::Create("Progress")->AddComponent<Engine::Slider>();
        view->TextPanel = Engine::SceneObject::Create("TextPanel");
        view->playOfflinePanel = Engine::SceneObject::Create("Offline");
        Prepare(view);
        viewObject->SetActive(true);
    }
    ~LoaderScene() override {
        runtime.reset();  // a new run: the bundle manager's class-wide state is cleared with the runtime
        if (previousTransport) Engine::WebTransport::SetCurrent(previousTransport);
        Engine::Prefs::SetStore(previousPrefs);
        Engine::BundleRequest::ClearCache();
        Engine::Paths::SetAssetsFolder(savedAssets);
        Engine::Paths::SetDataFolder(savedData);
    }

    static std::string Base() { return CodeLinked::ApplicationLoaders::ServerManager::ApplicationSpecifiedPath(); }
    static std::string BundlesBase() { return Patterns::Loaders::BundlesLoader::FINAL_BUNDLES_PATH(); }
    // What a scene load does for a view built under an inactive object: the authoring set-up and the
    // view registry's preparation (the loaders' scene has no architecture root to inject).
    void Prepare(Architecture::Core::View::UIController* v) {
        v->Reset();
        views->InitializeView(v);
    }
    // The bundle manager's view controller on an object of its own, driving the progress view.
    Patterns::Loaders::BundleManagerUIController* AddBundleUi(Engine::Button* retryButton = nullptr) {
        auto* uiObject = Engine::SceneObject::Create("BundleManagerUI");
        uiObject->SetActive(false);
        auto* ui = uiObject->AddComponent<Patterns::Loaders::BundleManagerUIController>();
        ui->UiController = view;
        ui->retryButton = retryButton;
        Prepare(ui);
        uiObject->SetActive(true);
        return ui;
    }
    std::string DataFile(const std::string& name) const { return data + "/" + name; }
    std::string ReadData(const std::string& name) const {
        return Engine::Files::ReadAllText(DataFile(name)).value_or("<missing>");
    }

    Patterns::Loaders::BalanceLoader* AddBalanceLoader() {
        auto* l = Engine::SceneObject::Create("BalanceLoader")->AddComponent<Patterns::Loaders::BalanceLoader>();
        l->_uiController = view;
        return l;
    }
    // The bundle loader with the bundle manager and its view controller, as the start-up scene has them.
    Patterns::Loaders::BundlesLoader* AddBundlesLoader() {
        Engine::SceneObject::Create("AssetBundleManager")
            ->AddComponent<Patterns::Loaders::AssetBundles::AssetBundleManager>();
        retry = Engine::SceneObject::Create("Retry")->AddComponent<Engine::Button>();
        bundleUi = AddBundleUi(retry);
        auto* l = Engine::SceneObject::Create("BundlesLoader")->AddComponent<Patterns::Loaders::BundlesLoader>();
        l->_uiController = view;
        return l;
    }
    Patterns::Loaders::LoginManager* AddLoginManager() {
        auto* l = Engine::SceneObject::Create("LoginManager")->AddComponent<Patterns::Loaders::LoginManager>();
        l->_uiController = view;
        return l;
    }
    // Steps frames (1/60 s) until the condition holds or the seconds run out; true when it held.
    template <class F>
    bool RunUntil(F condition, double seconds = 20.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0)); }

    std::shared_ptr<Architecture::Core::View::UIManager> views =
        Architecture::Core::View::UIManager::Create(nullptr, nullptr, nullptr);
    std::shared_ptr<Engine::FakeTransport> fake = std::make_shared<Engine::FakeTransport>();
    std::shared_ptr<Engine::WebTransport> previousTransport;
    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    std::string savedAssets, savedData, data;
    UI::UpdateDataUIController* view = nullptr;
    Patterns::Loaders::BundleManagerUIController* bundleUi = nullptr;
    Engine::Button* retry = nullptr;
};

}  // namespace LoadersTest
