#include "Game/Fishing/FishingManager.h"

#include <memory>

#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "Game/Drop/DropModule.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Fishing {

Engine::Event<bool>& FishingManager::OnFinishFishing() {
    static Engine::Event<bool> event;
    return event;
}

Engine::Event<>& FishingManager::OnFishingBreak() {
    static Engine::Event<> event;
    return event;
}

Game::Drop::DropModule* FishingManager::DropModule() const { return dropModule_.Get(); }

void FishingManager::OnStart() {
    if (!dropModule_)
        dropModule_ = Extensions::TransformExtensions::FindOrCreateComponent<Game::Drop::DropModule>(this);
    if (dropModule_) dropModule_->Initialize(std::make_shared<FishingBalance>());
}

void FishingManager::StartFishing() {
    if (IsActive()) return;
    _fishing = Engine::StartRoutine(this, Fishing());
}

Engine::Routine FishingManager::Fishing() {
    co_await Engine::WaitSeconds{_fishingMaxTime};
    EndFishing(true);
}

void FishingManager::EndFishing(bool success) {
    Break();
    OnFinishFishing().Raise(success);
    if (success && dropModule_) dropModule_->AddSingleDrop();
}

void FishingManager::Break() {
    OnFishingBreak().Raise();
    Engine::StopRoutine(_fishing);
}

ENGINE_TYPE(FishingManager, "Game.Fishing.FishingManager").Base<Engine::Component>();

}  // namespace Game::Fishing
