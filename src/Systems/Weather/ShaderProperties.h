#pragma once
// The global shader values of the world's look, as a singleton created on first use and kept across
// scene loads: the ids of the sky's cloud values (looked up by Initialize on the first frame and
// before every cloud update), the shader level of detail and a list of global keywords.
#include <string>
#include <vector>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Systems/Weather/ShaderKeyword.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace Weather {

class ShaderProperties : public Patterns::Portable::Singletons::AutoMonoSingleton<ShaderProperties> {
public:
    // Always kept across scene loads.
    bool DontDestroy() const override { return true; }
    void SetDontDestroy(bool) override {}

    // Ids of the sky's shader values (0 until Initialize).
    int SunCloudColor = 0;
    int MoonCloudColor = 0;
    int CloudColor = 0;
    int CloudDensity = 0;
    int CloudSharpness = 0;
    int CloudShadow = 0;
    int CloudScale = 0;
    int CloudTextureOffset = 0;
    int SkyColor = 0;  // never looked up

    int ShaderLod = 300;
    std::vector<ShaderKeyword> ShaderKeywords{{ShaderKeyword::DIFFUSE_ON, false},
                                              {ShaderKeyword::NORMALMAP_ON, false},
                                              {ShaderKeyword::SPECULAR_ON, false},
                                              {"VERTEXLIGHT_ON", false}};
    Engine::MeshPtr Quad;  // nothing sets it

    // Looks the eight cloud ids up from the sky's value names.
    void Initialize();
    // Stores the level and makes it the engine's global maximum shader level of detail.
    void SetShaderLOD(int shaderLod);
    // Applies the stored level.
    void SetShaderLOD();
    // Stores the engine's current level.
    void GetShaderLOD();
    // SetKeyword for every entry of ShaderKeywords, in order.
    void UpdateShaderKeywords();

    // Logs "SetKeyword <keyword> True|False", then switches the global keyword when its state differs.
    static void SetKeyword(const std::string& keyword, bool state);
    // A quad of two triangles over (-1, -1, 0)..(1, 1, 0) facing +z, named "Quad <minUV> <maxUV>".
    static Engine::MeshPtr CreateQuad(const Engine::Vector2& minUV, const Engine::Vector2& maxUV);

    void OnStart() override { Initialize(); }
};

}  // namespace Weather
