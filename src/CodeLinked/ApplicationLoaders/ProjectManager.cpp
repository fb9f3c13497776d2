/*
 * Runs the start-up as one coroutine that polls its conditions frame by frame. StartUp names each
 * gate in gate_ before waiting at it, and RunOperation puts the current operation's own
 * explanation in problem_; GateProblem combines the two for whoever asks from outside. The
 * services message arrives separately and only sets a flag, so it may come long before its gate is
 * reached. A second routine hides the sign-in panel independently of the sequence.
 */
#include "CodeLinked/ApplicationLoaders/ProjectManager.h"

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
#include "Services/Core/ServicesManagerAccess.h"
#include "Architecture/Common/TypeNames.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace CodeLinked::ApplicationLoaders {

// Both the message and the finished-run check only set the flag to true, so it does no harm if
// both happen.
void ProjectManager::OnCreate() {
    SingletonMono<ProjectManager>::OnCreate();
    if (auto* root = Architecture::Core::AbstractArchitectureManager::Instance(); root && root->EventManager())
        root->EventManager()->SubscribeTo(this, &ProjectManager::WaitForServices);
    else
        Engine::Debug::LogError("[PM] No architecture root: the services gate cannot pass", this);
    // The services may have finished before this scene object existed: their message is gone, so
    // the finished run counts as the message.
    if (auto* manager = Services::Core::CurrentServicesManager(); manager && manager->Run().IsCompletedSuccessfully())
        IsServicesInitialized = true;
}

void ProjectManager::OnStart() { routine_ = Engine::StartRoutine(this, StartUp()); }

void ProjectManager::WaitForServices(Services::Core::ServicesInitializedEvent&) { IsServicesInitialized = true; }

void ProjectManager::SetDownloadPanel(bool state) {
    if (_UiController && _UiController->UiController) _UiController->UiController->SetActive(state);
}

std::string ProjectManager::GateProblem() const {
    if (gate_ == "storage") return "less than 1 MB is free in the data folder " + Engine::Paths::PersistentFolder();
    // While RunOperation waits, the operation answers for itself. The names below belong to gates
    // that have no operation behind them.
    if (problem_) return problem_();
    if (gate_ == "sign-in") return "neither signed in nor chosen to play incognito";
    if (gate_ == "services") {
        std::string waiting;
        if (auto* manager = Services::Core::CurrentServicesManager())
            for (const auto& service : manager->Services()) {
                // Optional services and those that have succeeded are left out, so the text lists
                // just what is still awaited.
                if (!service || !service->IsNecessary() || service->State() == Services::Core::ServiceState::Success)
                    continue;
                // Applied to a reference to a polymorphic object, typeid gives the concrete
                // service type rather than the interface.
                const Services::Core::IService& waitingFor = *service;
                waiting += (waiting.empty() ? "" : ", ") + Architecture::FullTypeName(typeid(waitingFor)) + " " +
                           Engine::TypeRegistry::EnumName(waitingFor.State());
            }
        // Empty when each necessary service has succeeded but the flag is not set yet.
        return waiting.empty() ? std::string() : "waiting for " + waiting;
    }
    if (gate_ == "save slot") return "no save slot chosen";
    if (gate_ == "consent") return "privacy consent not given";
    return {};
}

Engine::Routine ProjectManager::CheckDiskSpace() {
    bool logged = false;
    for (;;) {
        // Tested before any wait, so enough space costs no frame. An unreadable probe passes too,
        // since HasEnough then returns true.
        if (DiskSpaceManager::HasEnough(DiskSpaceManager::MB)) co_return;
        if (!logged) {
            // Logged once per wait, not once per frame. GateProblem gives the storage text only
            // because StartUp set gate_ before calling this.
            Engine::Debug::LogWarning("[PM] The start-up waits: " + GateProblem(), this);
            logged = true;
        }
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
    // Runs beside the sequence, so the sign-in panel disappears as soon as sign-in is done, even
    // while the loaders are still working.
    disableRoutine_ = Engine::StartRoutine(this, Disable(_connectController));
    if (_controller1) _controller1->SetActive(true);
    SetDownloadPanel(true);
    Engine::Debug::Log("[PM] 1 CheckDiskSpace");
    gate_ = "storage";
    co_await CheckDiskSpace();

    gate_ = "design data";
    // A loader not set in the scene is skipped, and its gate passes at once.
    if (_loader1) co_await RunOperation(_loader1);
    gate_ = "bundles";
    if (_loader2) co_await RunOperation(_loader2);
    Engine::Debug::Log("[PM] 2  _connectController");

    // Unlike the loaders, a missing sign-in controller counts as not done and holds the sequence
    // here.
    gate_ = "sign-in";
    while (!_connectController || !_connectController->IsDone()) co_await Engine::NextFrame{};
    Engine::Debug::Log("[PM] 3 IsServicesInitialized");

    // If the services finished during the earlier gates, the flag is already set and no frame is
    // spent here.
    gate_ = "services";
    while (!IsServicesInitialized) co_await Engine::NextFrame{};
    Engine::Debug::Log("[PM] 3 Operation");

    for (std::size_t i = 0; i < Operations.size(); ++i) {
        // Empty entries are skipped but keep their number: with the second of three empty, the
        // gates are "operation 1" and "operation 3".
        if (!Operations[i]) continue;
        gate_ = "operation " + std::to_string(i + 1);
        co_await RunOperation(Operations[i]);
    }

    Engine::Debug::Log("[PM] 4 ServerManager");
    gate_ = "save slot";
    for (;;) {
        // The answer is taken before the frame wait and used after it, so this gate lasts at least
        // one frame and passes one frame after the slot is first seen.
        const bool inited = ServerManager::IsInited();
        co_await Engine::NextFrame{};
        if (inited) break;
    }

    Engine::Debug::Log("[PM] 4 _privacyController");
    gate_ = "consent";
    // Without a privacy panel the consent gate is skipped altogether.
    if (_privacyController) {
        _privacyController->SetActive(!PrivacyPolicyUIController::IsAgreed());
        while (!PrivacyPolicyUIController::IsAgreed()) co_await Engine::NextFrame{};
    }
    co_await Engine::NextFrame{};

    // Cleared before the closing delay, so Gate() is already empty while IsRunning() still holds,
    // until OnComplete has been invoked.
    gate_.clear();
    SetDownloadPanel(false);
    Engine::Debug::Log("[PM] OnComplete");
    co_await Engine::WaitSeconds{1.0};
    OnComplete.Invoke();
}

}  // namespace CodeLinked::ApplicationLoaders
