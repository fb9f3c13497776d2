/*
 * Holds one settings record and carries its values into the engine. Setters write to the record
 * through Record(), then pass the value to audio, shaders, sky or pipeline, or raise an event.
 * OnStart, SetDefaults and SetSettingsCurrent first make a record current and then run
 * ApplySettings, which replays it through those same setters. Changes stay in memory until Save()
 * hands the record to the serializer.
 */
#include "CodeLinked/Settings/SettingsController.h"

#include <algorithm>
#include <string>

#include "CodeLinked/Optimization/ResolutionManager.h"
#include "Systems/Weather/ShaderProperties.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/SystemInfo.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/render/SkyTimeOfDay.h"

namespace CodeLinked::Settings {

namespace {

// The current pipeline asset when it is the game's pipeline type; otherwise the step is skipped
// with an error, and the caller goes on with its other steps.
std::shared_ptr<Engine::RenderPipelineAsset> ProgramPipeline(const char* step, const Engine::Object* context) {
    auto asset = Engine::RenderPipeline::CurrentAsset();
    if (asset && asset->IsProgramPipeline()) return asset;
    Engine::Debug::LogError(
        std::string("[Settings] ") + step + " not applied: " +
            (asset ? "the render pipeline asset is not the game's pipeline type" : "there is no render pipeline asset"),
        context);
    return nullptr;
}

}  // namespace

Engine::Event<const SettingsData&>& SettingsController::OnSettingsApplied() {
    static Engine::Event<const SettingsData&> e;
    return e;
}

Engine::Event<int>& SettingsController::OnQualityChanged() {
    static Engine::Event<int> e;
    return e;
}

// The record becomes current before it is applied, because the setters write to Record(); the
// other way round they would overwrite the previous record. A null clears the record and applies
// nothing, and the next setter loads one again.
void SettingsController::SetSettingsCurrent(std::shared_ptr<SettingsData> value) {
    _settingsCurrent = value;
    if (value) ApplySettings(std::move(value));
}

void SettingsController::OnStart() {
    // A setter that ran before the first frame has already loaded a record; keeping it preserves
    // that change, which is now applied with the rest.
    if (!_settingsCurrent) _settingsCurrent = LoadOrDefaults();
    ApplySettings(_settingsCurrent);
}

std::shared_ptr<SettingsData> SettingsController::LoadOrDefaults() const {
    auto loaded = _settingsSave->Load();
    if (!loaded)
        Engine::Debug::LogError(
            "[Settings] The stored settings cannot be read, the device defaults apply: " + loaded.Error(), this);
    else if (loaded.Value())
        return loaded.Value();
    return SetDefaultSettings();
}

SettingsData& SettingsController::Record() {
    if (!_settingsCurrent) _settingsCurrent = LoadOrDefaults();
    return *_settingsCurrent;
}

std::shared_ptr<SettingsData> SettingsController::SetDefaultSettings() {
    const Engine::DeviceProfile device = Engine::SystemInfo::Profile();
    const int memory = device.systemMemorySize;
    std::shared_ptr<SettingsData> settings;
    // OpenGLES2 takes the first profile whatever the memory; otherwise 1023 falls there, 1024 to
    // 5999 in the second and 6000 upwards in the third. IsThirdPerson stays false in all three.
    if (device.graphicsDeviceType == Engine::GraphicsDeviceType::OpenGLES2 || memory < 1024)
        settings = std::make_shared<SettingsData>(0, true, 1.0f, 120, 100, true, true, true);
    else if (memory < 6000)
        settings = std::make_shared<SettingsData>(2, true, 1.0f, 60, 200, false, false, false);
    else
        settings = std::make_shared<SettingsData>(3, true, 1.0f, 60, 300, true, true, false);
    return settings;
}

// The record's ShaderLod is not read: SetGraphic derives it anew, so the first default profile,
// built with 100 at quality 0, holds 0 afterwards. Taking the pointer by value keeps the record
// alive if a listener swaps the current one midway.
void SettingsController::ApplySettings(std::shared_ptr<SettingsData> settings) {
    if (!settings) return;
    SetSound(settings->Sound);
    SetSensitivity(settings->SensitivityFactor);
    Record().AutosavePeriod = settings->AutosavePeriod;
    SetGraphic(settings->GraphicsQuality);
    AutoResolution(settings->RendererScale);
    SetHDR(settings->HDR);
    SetThirdPerson(settings->IsThirdPerson);
    SetPostProcessing(settings->PostProcessing);
    OnSettingsApplied().Raise(*settings);
}

void SettingsController::SetSound(bool enable) {
    Record().Sound = enable;
    Engine::AudioListener::SetPause(!enable);
}

void SettingsController::SetSensitivity(float value) {
    Record().SensitivityFactor = value;
    OnSettingsApplied().Raise(Record());
}

// Quality 3 stores shader level 300, asks the sky for 2 before clamping and sets shadow distance
// 40. The event comes last, so listeners find the engine's level already changed.
void SettingsController::SetGraphic(int value) {
    SetShaderLOD(value * 100);
    Record().GraphicsQuality = value;
    if (auto* sky = Engine::SkyTimeOfDay::Instance()) {
        const int quality = std::clamp(value - 1, Engine::SkyTimeOfDay::MinQuality, Engine::SkyTimeOfDay::MaxQuality);
        sky->SetCloudQuality(quality);
        sky->SetMeshQuality(quality);
    }
    // Quality 0 gives -20: passed on as it is.
    if (auto asset = ProgramPipeline("Shadow distance", this))
        asset->shadowDistance = static_cast<float>(value * 20 - 20);
    Engine::RenderPipeline::SetQualityLevel(value);
    OnQualityChanged().Raise(value);
}

void SettingsController::SetShaderLOD(int shaderLod) {
    Record().ShaderLod = shaderLod;
    if (auto* shaders = Weather::ShaderProperties::Instance())
        shaders->SetShaderLOD(std::clamp(shaderLod, MinShaderLod, MaxShaderLod));
}

void SettingsController::AutoResolution(bool state) {
    // The first scene has no resolution manager: nothing to switch there.
    if (auto* resolution = Optimization::ResolutionManager::Instance()) resolution->SetIsEnabled(state);
}

void SettingsController::SetHDR(bool value) {
    // Stored before the pipeline is looked up, so the choice is kept, and can be saved, even when
    // no fitting asset takes it.
    Record().HDR = value;
    if (auto asset = ProgramPipeline("HDR", this)) asset->supportsHDR = value;
}

void SettingsController::SetThirdPerson(bool state) {
    Record().IsThirdPerson = state;
    OnSettingsApplied().Raise(Record());
}

void SettingsController::SetPostProcessing(bool state) {
    Record().PostProcessing = state;
    OnSettingsApplied().Raise(Record());
}

void SettingsController::SetAutoSavePeriod(int value) { Record().AutosavePeriod = value; }

// SettingsApplier components are not told, and ShaderLod keeps its earlier value; SetGraphic makes
// the wider change.
void SettingsController::SetQuality(int value) {
    Record().GraphicsQuality = value;
    Engine::RenderPipeline::SetQualityLevel(value);
}

void SettingsController::UpdateDepthOpaqueKeywords(int value,
                                                   const std::shared_ptr<Engine::RenderPipelineAsset>& asset) {
    // The keyword is switched even without an asset. Value 2 gives the opaque texture only; value
    // 3 adds the depth texture and the keyword.
    if (value >= 3)
        Engine::Shader::EnableKeyword("DEPTH_TEXTURE");
    else
        Engine::Shader::DisableKeyword("DEPTH_TEXTURE");
    if (!asset) return;
    asset->supportsCameraOpaqueTexture = value > 1;
    asset->supportsCameraDepthTexture = value > 2;
}

void SettingsController::SetDefaults() {
    _settingsCurrent = nullptr;
    _settingsCurrent = SetDefaultSettings();
    ApplySettings(_settingsCurrent);
}

// Going through Record() means that a save before the first frame writes the loaded record or the
// defaults.
void SettingsController::Save() { _settingsSave->Save(Record()); }

}  // namespace CodeLinked::Settings
