#pragma once
// The fishing attempt of the scene (a scene singleton): the player's fishing attack starts it; it
// alternates a wait for a bite with a short pull window on the fishing screen, and ends with one drop
// of the design drop table of "FishingSystem" (FishingBalance) into the inventory.
//
// - On the first frame the drop module of the manager's object (added when missing) is initialized
//   with FishingBalance.
// - StartFishing(): starts an attempt unless one runs (IsActive()). The attempt: OnStartEvent, the end
//   timer (re)started, the pull panel shown; then, while it runs, the pull button off, a bite wait and
//   a pull window in turn.
// - Bite wait: the fishing screen becomes the active top-level screen with the title "Wait for the
//   bite."; t drawn from _waitRange, counted down by the frame time; done at t <= 0 or when the
//   attempt stopped.
// - Pull window: the fishing screen again (stored as UiController), its pull button interactable for
//   t drawn from _pullTime, then not.
// - End timer: the pull panel shown and the title "Fishing will end automatically in a minute." (the
//   bite wait that starts in the same frame sets its own title right after); after _fishingMaxTime
//   seconds, EndFishing(true).
// - EndFishing(success): Break(), OnFinishFishing(success), and on success one single drop
//   (DropModule::AddSingleDrop: at most one item; what does not fit is spilled above the manager).
// - Break(): the game canvas becomes the active top-level screen, OnFishingBreak, then the attempt and
//   its end timer are stopped and forgotten (the skip button ends here: no catch).
// Every frame count uses the scaled frame time; the draws are Engine::Random::Range.
#include <cstdint>
#include <string>

#include "CommonCode/Patterns/RangedFloat/RangedFloat.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/DataBase/Classes/IBalance.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Game::Drop {
class DropModule;
}

namespace Game::Fishing {

class FishingUIController;
class FishingPullUIController;

class FishingManager : public Patterns::Portable::Singletons::SingletonMono<FishingManager> {
public:
    // The drop source of fishing: "FishingSystem", no gather option, no periodic drop.
    class FishingBalance : public Game::DataBase::Classes::IDropBalance {
    public:
        const std::string& SourceName() const override { return sourceName_; }
        void SetSourceName(std::string value) override { sourceName_ = std::move(value); }
        bool CanPickup() const override { return false; }
        float InteractTime() const override { return -1.0f; }
        bool HasPeriodicDrop() const override { return false; }
        float DropPeriod() const override { return -1.0f; }

    private:
        std::string sourceName_ = "FishingSystem";
    };

    // Scene data.
    Engine::Ref<FishingUIController> UiController;
    Patterns::RangedFloat::RangedFloat _waitRange{10.0f, 20.0f};  // seconds to a bite
    Patterns::RangedFloat::RangedFloat _pullTime{0.75f, 2.0f};    // seconds of a pull window
    float _fishingMaxTime = 60.0f;                                // seconds of one attempt

    // The class-wide "started" event (the engine's first-frame hook holds the plain name).
    static Engine::Event<>& OnStartEvent();
    static Engine::Event<bool>& OnFinishFishing();
    static Engine::Event<>& OnFishingBreak();

    Game::Drop::DropModule* DropModule() const;
    // True while an attempt runs (also inside StartFishing, before its routine's handle is stored).
    bool IsActive() const { return starting_ || _fishing.IsRunning(); }
    bool CanFishingStart() const { return true; }

    void StartFishing();
    void EndFishing(bool success);
    void Break();

    void OnStart() override;

private:
    Engine::Routine Fishing();
    Engine::Routine WaitForBite();
    Engine::Routine PullWindow();
    Engine::Routine EndTimer();
    // The fishing screen made the active top-level screen (none without the screens).
    FishingUIController* ShowScreen();
    FishingPullUIController* PullPanel() const;

    Engine::Ref<Game::Drop::DropModule> dropModule_;
    Engine::RoutineHandle _fishing;
    Engine::RoutineHandle _endTimer;
    bool starting_ = false;
};

}  // namespace Game::Fishing
