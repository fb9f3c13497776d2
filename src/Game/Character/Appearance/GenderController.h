#pragma once
// Shows the body meshes of one gender: the object of mesh i is active exactly when i is the gender's
// number (None hides them all).
//
// With UseGlobalGender it follows the gender chooser: while enabled it listens to
// GenderChooseUIContoller::OnSetGender, and on its first frame, after a random gender, it takes
// GenderChooseUIContoller::CurrentGender(). Without it the first frame's random gender stays.
#include <vector>

#include "Game/Character/Appearance/Gender.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"

namespace Game::Character::Appearance {

class GenderController : public Engine::Component {
public:
    void SetActive(Gender gender);
    // A random gender, Male or Female.
    void Swap();
    Gender ActiveGender() const { return _activeGender; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    // Editor-set.
    std::vector<Engine::Ref<Engine::Transform>> _genderMeshes;
    bool UseGlobalGender = false;

private:
    static Gender RandomGender();

    Gender _activeGender = Gender::None;
    Engine::EventToken listening_;
};

}  // namespace Game::Character::Appearance
