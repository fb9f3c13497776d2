#pragma once
// Switches the background sound by where the player is.
// First frame: both machines initialized. Enabled: on every PlayerObject::OnPlayerUpdate, the
// additive machine's CheckState, then the zone at the player's look-rig root; inside one, SetState of
// its type (outside every zone the last type keeps playing).
#include "Systems/SoundSystem/AmbientSoundType.h"
#include "Systems/SoundSystem/SoundStateMachine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Systems::SoundSystem {

class GameSoundManager : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<SoundStateMachine> AmbientStateMachine;
    Engine::Ref<SoundStateMachine> AdditiveStateMachine;
    AmbientSoundType _nextType = AmbientSoundType::Ocean;  // editor previews

    // The ambient machine, then the additive one, each when present.
    void SetState(AmbientSoundType type);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerUpdate();
    Engine::EventToken updateToken_;
};

}  // namespace Systems::SoundSystem
