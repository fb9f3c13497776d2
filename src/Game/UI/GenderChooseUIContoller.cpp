#include "Game/UI/GenderChooseUIContoller.h"

#include "engine/prefs/Prefs.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(GenderChooseUIContoller, "Game.UI.GenderChooseUIContoller").Base<Architecture::Core::View::UIController>();

GenderChooseUIContoller::Gender GenderChooseUIContoller::CurrentGender() {
    if (!Engine::Prefs::HasKey(GENDER_KEY)) return Gender::Male;
    return static_cast<Gender>(Engine::Prefs::GetInt(GENDER_KEY));
}

void GenderChooseUIContoller::SetCurrentGender(Gender value) {
    OnSetGender().Raise(value);
    Engine::Prefs::SetInt(GENDER_KEY, static_cast<int>(value));
}

Engine::Event<GenderChooseUIContoller::Gender>& GenderChooseUIContoller::OnSetGender() {
    static Engine::Event<Gender> event;
    return event;
}

}  // namespace Game::UI
