#pragma once
// One-shot sounds of game events, on its own audio source:
// - a consumed item (the bus's ConsumeItemEvent): the chew sound when the food's water regeneration is
//   below its food regeneration, else the swallow sound; a message without its food row plays nothing;
// - an equipment row written (EquipController::OnRecordEquipped with true): the equip sound;
// - a shop pack granted (ShopRewardsController::OnShopActivate): the shop clip;
// - a level-up (PlayerLevelManager::OnLevelUp): the level-up clip.
// Subscribed while enabled. The equipment and shop controllers may come after this component: until
// both are heard, each frame tries again.
#include <memory>

#include "CommonCode/Scriptable/AudioEvents/AudioEvent.h"
#include "Game/Events/ItemEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

struct ShopPivot;
class ShopRewardsController;

namespace Systems::SoundSystem {

class SoundEventsListener : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Engine::AudioSource> _source;
    std::shared_ptr<SciptableObjects::AudioEvents::AudioEvent> _chewAudio;
    std::shared_ptr<SciptableObjects::AudioEvents::AudioEvent> _swallowSound;
    std::shared_ptr<SciptableObjects::AudioEvents::AudioEvent> _equipSound;
    Engine::AudioClipPtr _shopAudioClip;
    Engine::AudioClipPtr _playerLevelUpClip;

    // Takes the audio source of its own object.
    void Reset();

    void OnConsumeItem(const Game::Events::ItemEvents::ConsumeItemEvent& message);
    void OnEquip(bool equipped);
    void OnShopActivate(const ShopPivot& pivot);
    void OnLevelUp(float level);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void ListenToControllers();
    void StopListeningToControllers();
    void Play(const std::shared_ptr<SciptableObjects::AudioEvents::AudioEvent>& audio);
    void PlayOneShot(const Engine::AudioClipPtr& clip);

    Engine::EventToken levelToken_, equipToken_, shopToken_;
    Engine::Ref<Engine::Component> equipment_;
    Engine::Ref<Engine::Component> shop_;
    std::weak_ptr<::ShopRewardsController> rewards_;
};

}  // namespace Systems::SoundSystem
