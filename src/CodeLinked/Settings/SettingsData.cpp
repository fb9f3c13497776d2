/*
 * Builds a settings record from positional values and formats part of it for log lines.
 */
#include "CodeLinked/Settings/SettingsData.h"

#include "engine/text/Format.h"

namespace CodeLinked::Settings {

// The parameter order differs from the field order, and autosavePeriod and shaderLod are
// neighbouring ints, so swapped arguments still compile.
SettingsData::SettingsData(int graphicsQuality, bool sound, float sensitivityFactor, int autosavePeriod, int shaderLod,
                           bool hdr, bool postProcessing, bool rendererScale)
    : ShaderLod(shaderLod),
      Sound(sound),
      SensitivityFactor(sensitivityFactor),
      GraphicsQuality(graphicsQuality),
      RendererScale(rendererScale),
      AutosavePeriod(autosavePeriod),
      HDR(hdr),
      PostProcessing(postProcessing) {}

std::string SettingsData::ToString() const {
    // RendererScale, HDR, PostProcessing and IsThirdPerson do not appear in the text.
    return Engine::Format(" Sound {0} Sensitivity {1} GraphicsQuality {2} AutosavePeriod {3} ShaderLod {4}", Sound,
                          SensitivityFactor, GraphicsQuality, AutosavePeriod, ShaderLod);
}

}  // namespace CodeLinked::Settings
