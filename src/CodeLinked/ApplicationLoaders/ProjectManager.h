#pragma once
// The start-up sequencer of the first scene. On its first frame one routine passes, in order, the
// gates: 1 MB of free storage, the design data, the content bundles, sign-in (or incognito), the
// platform services, each start-up operation, a chosen save slot and privacy consent; then it hides
// the download panel, waits 1 second of game time and raises OnComplete (wired in the scene).
// Every gate waits without a time limit; the sequence never goes back. Gate() names the gate being
// waited at and GateProblem() says why it does not pass, when that is known (a session that times
// out reports both); the storage gate logs a warning when it starts to block.
#include <functional>
#include <string>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "Architecture/Common/InitOperation.h"
#include "CodeLinked/ApplicationLoaders/PrivacyPolicyUIController.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Wrappers/Login/LoginUIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

// The content loaders live in AssetsManagement, which builds on this folder: declared only.
namespace Patterns::Loaders {
class BalanceLoader;
class BundlesLoader;
class BundleManagerUIController;
}  // namespace Patterns::Loaders
namespace UI {
class UpdateDataUIController;
}
namespace Services::Core {
struct ServicesInitializedEvent;
}

namespace CodeLinked::ApplicationLoaders {

class ProjectManager : public Patterns::Portable::Singletons::SingletonMono<ProjectManager> {
public:
    // Set in the scene.
    Engine::Ref<Wrappers::Login::LoginUIController> _connectController;
    Engine::Ref<Architecture::Core::View::UIController> _controller1;
    Engine::Ref<PrivacyPolicyUIController> _privacyController;
    Engine::Ref<Patterns::Loaders::BundleManagerUIController> _UiController;
    Engine::Ref<UI::UpdateDataUIController> _errorCanvas;
    Engine::Ref<Patterns::Loaders::BalanceLoader> _loader1;
    Engine::Ref<Patterns::Loaders::BundlesLoader> _loader2;
    std::vector<Engine::Ref<InitOperation>> Operations;

    // Raised once at the end; listeners wired in the scene.
    Engine::ResponseList<> OnComplete;

    bool IsServicesInitialized = false;

    void OnCreate() override;
    void OnStart() override;

    void WaitForServices(Services::Core::ServicesInitializedEvent&);

    // The storage gate: ends once 1 MB is free; until then the warning texts go on _errorCanvas.
    Engine::Routine CheckDiskSpace();

    // Hides the panel the moment its IsDone holds.
    template <class M>
    static Engine::Routine Disable(Engine::Ref<M> controller) {
        for (;;) {
            if (!controller) co_return;
            if (controller->IsDone()) {
                controller->SetActive(false);
                co_return;
            }
            co_await Engine::NextFrame{};
        }
    }

    bool IsRunning() const { return routine_.IsRunning(); }
    // "storage", "design data", "bundles", "sign-in", "services", "operation N", "save slot",
    // "consent"; empty before the sequence starts and after it passed the last gate.
    const std::string& Gate() const { return gate_; }
    std::string GateProblem() const;

private:
    Engine::Routine StartUp();
    // Initializes the operation and waits until it is done (or gone); meanwhile it answers for the
    // gate's problem.
    template <class M>
    Engine::Routine RunOperation(Engine::Ref<M> operation) {
        problem_ = [operation] { return operation ? operation->Problem() : std::string(); };
        operation->Initialize();
        while (operation && !operation->IsDone()) co_await Engine::NextFrame{};
        problem_ = nullptr;
    }
    // Shows or hides the content-download panel (the view the download controller drives).
    void SetDownloadPanel(bool state);
    Engine::RoutineHandle routine_;
    Engine::RoutineHandle disableRoutine_;
    std::string gate_;
    std::function<std::string()> problem_;  // the problem of the operation being waited for
};

}  // namespace CodeLinked::ApplicationLoaders
