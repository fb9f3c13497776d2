#pragma once
// The player's device-wide settings. Its JSON keys are the field names, in this order.
#include <string>

#include "engine/types/TypeRegistry.h"

namespace CodeLinked::Settings {

struct SettingsData {
    int ShaderLod = 0;  // the level last asked for: quality x 100, before clamping
    bool Sound = false;
    float SensitivityFactor = 1.0f;  // look-sensitivity multiplier
    int GraphicsQuality = 0;         // quality level 0..3
    bool RendererScale = false;      // automatic resolution
    int AutosavePeriod = 0;          // seconds; stored only, the autosave keeps its own period
    bool HDR = false;
    bool PostProcessing = false;
    bool IsThirdPerson = false;

    SettingsData() = default;
    SettingsData(int graphicsQuality, bool sound, float sensitivityFactor, int autosavePeriod, int shaderLod, bool hdr,
                 bool postProcessing, bool rendererScale);

    // " Sound {0} Sensitivity {1} GraphicsQuality {2} AutosavePeriod {3} ShaderLod {4}"
    std::string ToString() const;

    bool operator==(const SettingsData&) const = default;
};

ENGINE_TYPE(SettingsData, "CodeLinked.Settings.SettingsData")
    .Field("ShaderLod", &SettingsData::ShaderLod)
    .Field("Sound", &SettingsData::Sound)
    .Field("SensitivityFactor", &SettingsData::SensitivityFactor)
    .Field("GraphicsQuality", &SettingsData::GraphicsQuality)
    .Field("RendererScale", &SettingsData::RendererScale)
    .Field("AutosavePeriod", &SettingsData::AutosavePeriod)
    .Field("HDR", &SettingsData::HDR)
    .Field("PostProcessing", &SettingsData::PostProcessing)
    .Field("IsThirdPerson", &SettingsData::IsThirdPerson);

}  // namespace CodeLinked::Settings
