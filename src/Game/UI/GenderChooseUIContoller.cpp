/*
 * Stores the chosen gender in the preferences and uses the key's presence to decide whether to
 * ask. Both SetGender forms end in SetCurrentGender, which tells the listeners and then saves.
 */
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
    // Listeners must use the value they are handed: CurrentGender() still gives the old one, or
    // Male, until the next line has run.
    OnSetGender().Raise(value);
    Engine::Prefs::SetInt(GENDER_KEY, static_cast<int>(value));
}

Engine::Event<GenderChooseUIContoller::Gender>& GenderChooseUIContoller::OnSetGender() {
    static Engine::Event<Gender> event;
    return event;
}

void GenderChooseUIContoller::OnStart() {
    UIController::OnStart();
    SetActive(!Engine::Prefs::HasKey(GENDER_KEY));
}

void GenderChooseUIContoller::SetGender(Gender gender) {
    // The panel is already hidden when the OnSetGender listeners run.
    SetActive(false);
    SetCurrentGender(gender);
}

void GenderChooseUIContoller::SetGender(int gender) { SetGender(static_cast<Gender>(gender)); }

void GenderChooseUIContoller::SetActive(bool state) {
    if (auto* p = Panel.Get()) p->SetActive(state);
}

}  // namespace Game::UI
