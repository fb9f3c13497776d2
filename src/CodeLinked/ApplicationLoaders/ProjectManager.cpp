#include "CodeLinked/ApplicationLoaders/ProjectManager.h"

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "AssetsManagement/BalanceLoader.h"
#include "AssetsManagement/BundleManagerUIController.h"
#include "AssetsManagement/BundlesLoader.h"
#include "AssetsManagement/UI/UpdateDataUIController.h"
#include "CodeLinked/ApplicationLoaders/DiskSpaceManager.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "Services/Core/ServicesInitializedEvent.h"
#include "Services/Core/ServicesManager.h"
#include "engine/log/Debug.h"

namespace CodeLinked::ApplicationLoaders {

void ProjectManager::OnCreate() {
    SingletonMono<ProjectManager>::OnCreate();
    if (auto* root = Architecture::Core::AbstractArchitectureManager::Instance(); root && root->EventManager())
        root->EventManager()->SubscribeTo(this, &ProjectManager::WaitForServices);
    else
        Engine::Debug::LogError("[PM] No architecture root: the services gate cannot pass", this);
    // The services may have finished before this scene object existed: their message is gone, so
    // the finished run counts as the message.
    if (auto* app = AppRoot::ApplicationManager::Instance();
        app && app->ServicesManager() && app->ServicesManager()->Run().IsCompletedSuccessfully())
        IsServicesInitialized = true;
}

void ProjectManager::OnStart() { routine_ = Engine::StartRoutine(this, StartUp()); }

void ProjectManager::WaitForServices(Services::Core::ServicesInitializedEvent&) { IsServicesInitialized = true; }

void ProjectManager::SetDownloadPanel(bool state) {
    if (_UiController && _UiController->UiController) _UiController->UiController->SetActive(state);
}

Engine::Routine ProjectManager::CheckDiskSpace() {
    for (;;) {
        if (DiskSpaceManager::HasEnough(DiskSpaceManager::MB)) co_return;
        if (_errorCanvas) {  // the view looks both texts up in "Game."
            _errorCanvas->SetTitle("Disk Space");
            _errorCanvas->SetMessage("There is no available disk space on device. \n Advice: Delete any app or photo");
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine ProjectManager::StartUp() {
    if (_privacyController) _privacyController->SetActive(false);
    SetDownloadPanel(false);
    if (_connectController) _connectController->SetActive(!_connectController->IsDone());
    disableRoutine_ = Engine::StartRoutine(this, Disable(_connectController));
    if (_controller1) _controller1->SetActive(true);
    SetDownloadPanel(true);
    Engine::Debug::Log("[PM] 1 CheckDiskSpace");
    co_await CheckDiskSpace();

    if (_loader1) {
        _loader1->Initialize();
        while (_loader1 && !_loader1->IsDone()) co_await Engine::NextFrame{};
    }
    if (_loader2) {
        _loader2->Initialize();
        while (_loader2 && !_loader2->IsDone()) co_await Engine::NextFrame{};
    }
    Engine::Debug::Log("[PM] 2  _connectController");

    while (!_connectController || !_connectController->IsDone()) co_await Engine::NextFrame{};
    Engine::Debug::Log("[PM] 3 IsServicesInitialized");

    while (!IsServicesInitialized) co_await Engine::NextFrame{};
    Engine::Debug::Log("[PM] 3 Operation");

    for (std::size_t i = 0; i < Operations.size(); ++i) {
        Engine::Ref<InitOperation> operation = Operations[i];
        if (!operation) continue;
        operation->Initialize();
        while (operation && !operation->IsDone()) co_await Engine::NextFrame{};
    }

    Engine::Debug::Log("[PM] 4 ServerManager");
    for (;;) {
        const bool inited = ServerManager::IsInited();
        co_await Engine::NextFrame{};
        if (inited) break;
    }

    Engine::Debug::Log("[PM] 4 _privacyController");
    if (_privacyController) {
        _privacyController->SetActive(!PrivacyPolicyUIController::IsAgreed());
        while (!PrivacyPolicyUIController::IsAgreed()) co_await Engine::NextFrame{};
    }
    co_await Engine::NextFrame{};

    SetDownloadPanel(false);
    Engine::Debug::Log("[PM] OnComplete");
    co_await Engine::WaitSeconds{1.0};
    OnComplete.Invoke();
}

}  // namespace CodeLinked::ApplicationLoaders
