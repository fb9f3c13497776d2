#pragma once
// The one-time choice of the character's gender, kept in the device preferences (shared by every
// save slot). For now its stored value and its event; the chooser panel comes with the game screens.
//
// - CurrentGender(): the integer under "GENDER_KEY" when it is stored, else Male.
// - SetCurrentGender(g): raises OnSetGender(g) first, then stores the integer under "GENDER_KEY".
#include "Architecture/Core/View/UIController.h"
#include "Game/Character/Appearance/Gender.h"
#include "engine/events/Event.h"

namespace Game::UI {

class GenderChooseUIContoller : public Architecture::Core::View::UIController {
public:
    using Gender = Game::Character::Appearance::Gender;

    static constexpr const char* GENDER_KEY = "GENDER_KEY";

    static Gender CurrentGender();
    static void SetCurrentGender(Gender value);
    static Engine::Event<Gender>& OnSetGender();
};

}  // namespace Game::UI
