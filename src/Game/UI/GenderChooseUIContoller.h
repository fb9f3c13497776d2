#pragma once
// The one-time choice of the character's gender, kept in the device preferences (shared by every
// save slot).
//
// - CurrentGender(): the integer under "GENDER_KEY" when it is stored, else Male.
// - SetCurrentGender(g): raises OnSetGender(g) first, then stores the integer under "GENDER_KEY".
// - First frame: Panel is shown exactly when "GENDER_KEY" is not stored.
// - SetGender(gender) / SetGender(int): hides the chooser, then sets CurrentGender.
// - SetActive(state): shows or hides Panel only.
#include "Architecture/Core/View/UIController.h"
#include "Game/Character/Appearance/Gender.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"

namespace Game::UI {

class GenderChooseUIContoller : public Architecture::Core::View::UIController {
public:
    using Gender = Game::Character::Appearance::Gender;

    static constexpr const char* GENDER_KEY = "GENDER_KEY";

    Engine::Ref<Engine::SceneObject> Panel;  // scene data

    static Gender CurrentGender();
    static void SetCurrentGender(Gender value);
    static Engine::Event<Gender>& OnSetGender();

    void SetGender(Gender gender);
    void SetGender(int gender);
    void SetActive(bool state) override;

    void OnStart() override;
};

}  // namespace Game::UI
