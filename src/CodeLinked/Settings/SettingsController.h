#pragma once
// The player's device-wide settings: sound, look sensitivity, graphics quality, automatic
// resolution, HDR, post-processing and the third-person camera. A singleton created on first use
// (the first scene holds one, so the stored settings apply at launch).
//
// On its first frame it keeps a record it already has, else loads "settings_key" from the device
// preferences, else builds the device defaults, and applies the record (ApplySettings). Only Save()
// writes the preferences: a record built from the defaults is not saved on its own.
//
// A stored text that cannot be read is logged as an error; the device defaults apply and the text
// stays until Save() replaces it. A render pipeline asset of another type is logged as an error by
// SetGraphic and SetHDR, which apply their other steps.
//
// Listeners: OnSettingsApplied (raised by SetSensitivity, SetThirdPerson, SetPostProcessing and at
// the end of ApplySettings: four times per application, the first before the quality is set) and
// OnQualityChanged (SetGraphic). Main thread only.
#include <memory>

#include "CodeLinked/Settings/SettingsData.h"
#include "CodeLinked/Settings/SettingsSerializer.h"
#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "engine/events/Event.h"

namespace Engine {
class RenderPipelineAsset;
}

namespace CodeLinked::Settings {

class SettingsController : public Patterns::Portable::Singletons::AutoMonoSingleton<SettingsController> {
public:
    static constexpr const char* SettingsKey = "settings_key";
    static constexpr int AUTOSAVE_DEFAULT_PERIOD = 60;  // not read: the autosave keeps its own period
    static constexpr int MinShaderLod = 100;
    static constexpr int MaxShaderLod = 300;

    static Engine::Event<const SettingsData&>& OnSettingsApplied();
    static Engine::Event<int>& OnQualityChanged();

    // The current record (none before the first frame unless set); setting a record applies it.
    const std::shared_ptr<SettingsData>& SettingsCurrent() const { return _settingsCurrent; }
    void SetSettingsCurrent(std::shared_ptr<SettingsData> value);

    void OnStart() override;

    // Each setter changes the current record; one called before there is a record loads it first
    // (as the first frame would, without applying it).
    void SetSound(bool enable);          // the engine's audio pause = !enable
    void SetSensitivity(float value);    // raises OnSettingsApplied
    void SetGraphic(int value);          // the quality level (see the source), raises OnQualityChanged
    void SetShaderLOD(int shaderLod);    // stored as given, applied clamped to 100..300
    void AutoResolution(bool state);     // the dynamic resolution on or off; the record is not changed
    void SetHDR(bool value);             // and the pipeline asset's HDR
    void SetThirdPerson(bool state);     // raises OnSettingsApplied
    void SetPostProcessing(bool state);  // raises OnSettingsApplied
    void SetAutoSavePeriod(int value);   // stored only
    void SetQuality(int value);          // the record's quality and the engine's level, nothing else
    // "DEPTH_TEXTURE" on for value 3 and above; the asset, when given, needs the opaque texture above
    // 1 and the depth texture above 2.
    static void UpdateDepthOpaqueKeywords(int value, const std::shared_ptr<Engine::RenderPipelineAsset>& asset);
    // Drops the current record and applies the device defaults (not saved).
    void SetDefaults();
    // Writes the current record as JSON under "settings_key".
    void Save();

    // The defaults of this device, by its graphics interface and memory.
    static std::shared_ptr<SettingsData> SetDefaultSettings();
    void ApplySettings(std::shared_ptr<SettingsData> settings);

private:
    SettingsData& Record();
    std::shared_ptr<SettingsData> LoadOrDefaults() const;

    std::shared_ptr<SettingsSerializer> _settingsSave = std::make_shared<SettingsSerializer>(SettingsKey);
    std::shared_ptr<SettingsData> _settingsCurrent;
};

}  // namespace CodeLinked::Settings
