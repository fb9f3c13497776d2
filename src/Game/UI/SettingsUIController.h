#pragma once
// The settings screen, a root screen of GameUIManager, over the current record of SettingsController.
// While enabled it draws the record (each control that is set, without raising the control's own
// change) and draws again on each SettingsController::OnSettingsApplied. The hints toggle is not
// drawn here (the scene binds it to the hints' switch).
//
// Each handler applies at once through SettingsController; only Play and SetDefaults write the
// stored settings ("settings_key"):
//   SetSound, SetSensitivity, SetGraphicLevel (the whole part of the value), SetAutOResolution (the
//   record's RendererScale and ResolutionManager::IsEnabled, no OnSettingsApplied), SetHDR,
//   SetPostProcessing, SetThirdperson, SetDefaults (the device defaults, then Save).
// Play: root to the HUD canvas, then Save.
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace CodeLinked::Settings {
struct SettingsData;
}

namespace Game::UI {

class SettingsUIController : public Architecture::Core::View::UIController {
public:
    // Scene data.
    Engine::Ref<Engine::Toggle> soundToggle;
    Engine::Ref<Engine::Toggle> optimizationToggle;
    Engine::Ref<Engine::Toggle> hintsToggle;
    Engine::Ref<Engine::Toggle> HDRToggle;
    Engine::Ref<Engine::Toggle> postProcessingToggle;
    Engine::Ref<Engine::Toggle> thirdPersonToggle;
    Engine::Ref<Engine::Slider> sensitivitySlider;
    Engine::Ref<Engine::Slider> graphicsQualitySlider;

    void SetSound(Engine::Toggle* toggle);
    void SetSensitivity(Engine::Slider* slider);
    void SetGraphicLevel(Engine::Slider* slider);
    void SetAutOResolution(Engine::Toggle* toggle);
    void SetHDR(Engine::Toggle* toggle);
    void SetPostProcessing(Engine::Toggle* toggle);
    void SetThirdperson(Engine::Toggle* toggle);
    void SetDefaults();
    void Play();

    // Draws the given record into the controls.
    void Draw(const CodeLinked::Settings::SettingsData& settings);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken applied_;
};

}  // namespace Game::UI
