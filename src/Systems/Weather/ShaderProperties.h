#pragma once
// The global shader values of the world's look, as a singleton created on first use and kept across
// scene loads. For now it holds the shader level of detail and switches global keywords; the sky's
// cloud values join it with the weather.
#include <string>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"

namespace Weather {

class ShaderProperties : public Patterns::Portable::Singletons::AutoMonoSingleton<ShaderProperties> {
public:
    // Always kept across scene loads.
    bool DontDestroy() const override { return true; }
    void SetDontDestroy(bool) override {}

    int ShaderLod = 300;

    // Stores the level and makes it the engine's global maximum shader level of detail.
    void SetShaderLOD(int shaderLod);

    // Logs "SetKeyword <keyword> True|False", then switches the global keyword when its state differs.
    static void SetKeyword(const std::string& keyword, bool state);
};

}  // namespace Weather
