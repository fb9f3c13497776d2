#pragma once
// The fishing attempt of the scene (a scene singleton): the player's fishing attack starts it, its
// end gives one drop of the design drop table of "FishingSystem" (FishingBalance) into the inventory.
//
// - On the first frame the drop module of the manager's object (added when missing) is initialized
//   with FishingBalance.
// - StartFishing(): starts an attempt unless one runs (IsActive()). An attempt ends by itself after
//   _fishingMaxTime seconds of game time with EndFishing(true).
// - EndFishing(success): Break(), OnFinishFishing(success), and on success one single drop
//   (DropModule::AddSingleDrop: at most one item; what does not fit is spilled above the manager).
// - Break(): OnFishingBreak, then the attempt is stopped and forgotten (a skip ends here, no drop).
// The bite waits, pull windows and the fishing screen come with the fishing screens.
#include <cstdint>
#include <string>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/DataBase/Classes/IBalance.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Game::Drop {
class DropModule;
}

namespace Game::Fishing {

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

    float _fishingMaxTime = 60.0f;  // seconds of one attempt (scene data)

    static Engine::Event<bool>& OnFinishFishing();
    static Engine::Event<>& OnFishingBreak();

    Game::Drop::DropModule* DropModule() const;
    bool IsActive() const { return _fishing.IsRunning(); }
    bool CanFishingStart() const { return true; }

    void StartFishing();
    void EndFishing(bool success);
    void Break();

    void OnStart() override;

private:
    Engine::Routine Fishing();

    Engine::Ref<Game::Drop::DropModule> dropModule_;
    Engine::RoutineHandle _fishing;
};

}  // namespace Game::Fishing
