/*
 * Turns game events into sounds played through one shared audio source. OnEnable subscribes to the
 * static level-up event and the event bus, which are looked up once per enable, and to the
 * equipment and shop controllers through ListenToControllers. OnFrame repeats that last step
 * whenever one of the held references has gone empty. OnDisable undoes all of it, using the tokens
 * saved at subscription. Each handler only picks a sound and hands it to Play or PlayOneShot.
 */
#include "Systems/SoundSystem/SoundEventsListener.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Shop/ShopController.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::SoundSystem {

ENGINE_TYPE(SoundEventsListener, "Systems.SoundSystem.SoundEventsListener").Base<Engine::Component>();

using Game::Character::EquipSystem::EquipController;
using Game::Core::Development::Systems::RootEventManager;

void SoundEventsListener::Reset() { _source = Owner()->GetComponent<Engine::AudioSource>(); }

void SoundEventsListener::Play(const std::shared_ptr<SciptableObjects::AudioEvents::AudioEvent>& audio) {
    if (audio) audio->Play(_source.Get());
}

void SoundEventsListener::PlayOneShot(const Engine::AudioClipPtr& clip) {
    Engine::AudioSource* source = _source.Get();
    // The source is tested before the clip, so a missing source is logged even when no clip is
    // set; a missing clip alone stays silent.
    if (!source) {
        Engine::Debug::LogError("[SoundEventsListener] No audio source to play on", this);
        return;
    }
    if (clip) source->PlayOneShot(clip);
}

void SoundEventsListener::OnConsumeItem(const Game::Events::ItemEvents::ConsumeItemEvent& message) {
    const auto& food = message.FoodRecord();
    if (!food) {
        Engine::Debug::LogWarning("[SoundEventsListener] A consumed item without its food row: no sound", this);
        return;
    }
    // The comparison is strict, so a tie swallows: water 2 and food 10 chew, while 5 and 5 or
    // water 10 and food 2 swallow.
    Play(food->WaterRegen() < food->FoodRegen() ? _chewAudio : _swallowSound);
}

void SoundEventsListener::OnEquip(bool equipped) {
    if (equipped) Play(_equipSound);
}

void SoundEventsListener::OnShopActivate(const ShopPivot& /*pivot*/) { PlayOneShot(_shopAudioClip); }

void SoundEventsListener::OnLevelUp(float /*level*/) { PlayOneShot(_playerLevelUpClip); }

void SoundEventsListener::ListenToControllers() {
    // The empty-reference checks make this method repeatable: a controller already held is not
    // subscribed to again, which would play its sound twice per event.
    if (!equipment_)
        if (EquipController* controller = EquipController::Instance()) {
            equipment_ = controller;
            // The lambda passes on only the equipped flag. The token is kept because a lambda
            // cannot be named again when it has to be removed.
            equipToken_ =
                controller->OnRecordEquipped.Add(this, [this](const EquipController::ItemRecordPtr&, bool state,
                                                              const EquipController::BalancePtr&) { OnEquip(state); });
        }
    if (!shop_)
        if (ShopController* controller = ShopController::Instance())
            if (auto rewards = controller->ShopRewardsController()) {
                shop_ = controller;
                rewards_ = rewards;
                shopToken_ = rewards->OnShopActivate.Add(this, &SoundEventsListener::OnShopActivate);
            }
}

void SoundEventsListener::StopListeningToControllers() {
    // The reference is held as a plain component, so the cast recovers the type that owns the
    // event. An empty reference casts to null and the removal is skipped.
    if (auto* controller = dynamic_cast<EquipController*>(equipment_.Get()))
        controller->OnRecordEquipped.Remove(equipToken_);
    if (auto rewards = rewards_.lock()) rewards->OnShopActivate.Remove(shopToken_);
    // Clearing the references lets the next OnEnable subscribe afresh; left filled, they would
    // make ListenToControllers skip both controllers.
    equipment_ = nullptr;
    shop_ = nullptr;
    rewards_.reset();
}

void SoundEventsListener::OnEnable() {
    levelToken_ = Game::Player::PlayerLevelManager::OnLevelUp().Add(this, &SoundEventsListener::OnLevelUp);
    if (auto* bus = RootEventManager()) {
        if (!bus->IsSubscribed(this, &SoundEventsListener::OnConsumeItem))
            bus->SubscribeTo(this, &SoundEventsListener::OnConsumeItem);
    } else {
        Engine::Debug::LogWarning("[SoundEventsListener] No event bus: eating makes no sound", this);
    }
    ListenToControllers();
}

void SoundEventsListener::OnDisable() {
    Game::Player::PlayerLevelManager::OnLevelUp().Remove(levelToken_);
    if (auto* bus = RootEventManager()) bus->UnSubscribeTo(this, &SoundEventsListener::OnConsumeItem);
    StopListeningToControllers();
}

void SoundEventsListener::OnFrame() {
    // A controller made anew (another scene load) is heard again.
    if (!equipment_ || !shop_ || rewards_.expired()) {
        // The rewards object can expire while the shop controller still exists. shop_ has to be
        // emptied then, or its check in ListenToControllers would block the new subscription.
        if (rewards_.expired()) shop_ = nullptr;
        ListenToControllers();
    }
}

}  // namespace Systems::SoundSystem
