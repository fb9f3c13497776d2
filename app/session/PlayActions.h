#pragma once
// The entries of the session's playing verbs into the game: each works the game's own controllers
// (interaction, crafting, equipment, the build hub) as its screens would, and never steps a frame:
// the runner does the waiting. A text result names why the game refused; empty when it did it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Game::BuildSystem {
class BuildCameraComponent;
class BuildObjectComponent;
class ConstructController;
}  // namespace Game::BuildSystem

namespace AppHost::PlayActions {

// What the gather and use verbs walk to.
bool IsGatherable(Engine::SceneObject& object);
bool IsWorkbench(Engine::SceneObject& object);

// The nearest object of the name whose option is active and that `accepts` takes, seen from `from`;
// none, with `named` telling whether one of the name was there at all.
Engine::SceneObject* NearestOption(const std::string& name, const Engine::Transform& from,
                                   const std::function<bool(Engine::SceneObject&)>& accepts, bool& named);
// Whether `object`'s option is the player's interaction target.
bool IsTarget(const Engine::SceneObject* object);

// The timed use of the interaction target's option as the interaction button starts it: made before
// the press, it counts the uses completed from then on; it has ended once one completed, or once none
// runs after the button was worked.
class TargetUse {
public:
    explicit TargetUse(std::string name);
    ~TargetUse();
    TargetUse(const TargetUse&) = delete;
    TargetUse& operator=(const TargetUse&) = delete;

    // Notes whether a use runs now (after each frame of the press and release).
    void Watch();
    bool Ended() const;
    // Why the use did not start or did not complete; empty when it completed.
    std::string Problem() const;

private:
    std::string name_;
    bool running_ = false;
    int completed_ = 0;
    std::function<void()> unsubscribe_;
};

// The modal dialog's small panel (the questions) or large one (the signs) is shown.
bool DialogShown(bool large);
// Clicks the shown panel's action button, or its close button; why it could not, or empty.
std::string ClickDialogButton(bool large, bool action);
// No sleeping place of the name is asleep (their "Sleep" options are active again).
bool SleepEnded(const std::string& name);

// The interaction button through the HUD's on-screen button (shown while there is a target): a
// pointer down or up on it. Why it could not, or empty.
std::string PressInteractionButton(bool pressed);
// The MenuName of the interaction target's option (empty without a target).
std::string TargetLabel();
// The labels of the open use menu's segments, in order (none while it is closed).
std::vector<std::string> MenuOptions();
// The interaction stick (the joystick's stick) towards segment `index` of the open menu at full
// deflection, or back to the centre for a negative index.
void HoldInteractionStick(int index);

// Whether the object's workbench is the open one.
bool IsOpenBench(const Engine::SceneObject* object);

// Starts the recipe of the item, `count` times, by hand or at the open workbench.
std::string StartCraft(const std::string& item, int count);
// Whether the running craft is done (or gone); empty when nothing is being crafted.
std::function<bool()> CraftFinished();
std::string TakeCrafted();
// Equips the first inventory stack of the item (an item that went to the equipment by itself counts).
std::string Equip(const std::string& item);

// Eats or drinks one of the first inventory stack of the consumable, through its context action as
// the inventory's use button runs it.
std::string Eat(const std::string& item);

// One placement of the build hub, started when made: the build menu's stack of the item (else its
// recipe) with the build camera aimed straight down at (x, z) until this ends, turned `rotations`
// steps. Accept() places it where the placement's checks allow, else cancels it.
class Placement {
public:
    Placement(const std::string& item, float x, float z, int rotations);
    ~Placement();
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    // Why the placement did not start; empty when it runs.
    const std::string& Problem() const { return problem_; }
    std::string Accept();

private:
    void AimCamera(Engine::Transform* root);

    std::string item_;
    std::string where_;
    std::string problem_;
    Engine::Ref<Game::BuildSystem::ConstructController> placement_;
    Engine::Ref<Game::BuildSystem::BuildCameraComponent> camera_;
    Engine::Ref<Engine::Transform> cameraRoot_;  // the camera's aim before
    bool aimed_ = false;
};

// Sends the build hub's destroy hit to the placed part of that name nearest (x, z), selected as the
// player's aim would; `part` is the part hit (it reads empty once the hit removed it).
std::string DestroyPart(const std::string& name, float x, float z,
                        Engine::Ref<Game::BuildSystem::BuildObjectComponent>& part);

// The inventory, the equipment and the placed parts as text lines.
std::vector<std::string> DumpLines();

// Asks the ads service for an ad of the placement; the answer's result lands in `answer` on the main
// thread. An error text when there is no ads service. `waitSeconds` is the longest the request may take.
std::string RequestAd(const std::string& placement, std::shared_ptr<std::optional<std::string>> answer,
                      double& waitSeconds);

}  // namespace AppHost::PlayActions
