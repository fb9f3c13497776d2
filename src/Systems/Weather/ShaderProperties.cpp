/*
 * Bridges the weather components and the engine's global shader state. Initialize turns the sky's
 * value names into ids, which the cloud and sun components then use to send their values. The
 * other methods pass on the detail level and keyword switches, or build a quad mesh.
 */
#include "Systems/Weather/ShaderProperties.h"

#include <memory>

#include "engine/log/Debug.h"
#include "engine/render/Shader.h"
#include "engine/render/SkyTimeOfDay.h"
#include "engine/text/Invariant.h"

namespace Weather {

// Can be called repeatedly: it only overwrites the ids. Until the first call they are all 0, so a
// caller that may run before OnStart has to call it first.
void ShaderProperties::Initialize() {
    using Engine::Shader;
    using Engine::SkyTimeOfDay;
    SunCloudColor = Shader::PropertyToID(SkyTimeOfDay::SunCloudColorName);
    MoonCloudColor = Shader::PropertyToID(SkyTimeOfDay::MoonCloudColorName);
    CloudColor = Shader::PropertyToID(SkyTimeOfDay::CloudColorName);
    CloudDensity = Shader::PropertyToID(SkyTimeOfDay::CloudDensityName);
    CloudSharpness = Shader::PropertyToID(SkyTimeOfDay::CloudSharpnessName);
    CloudShadow = Shader::PropertyToID(SkyTimeOfDay::CloudShadowName);
    CloudScale = Shader::PropertyToID(SkyTimeOfDay::CloudScaleName);
    CloudTextureOffset = Shader::PropertyToID(SkyTimeOfDay::CloudTextureOffsetName);
}

void ShaderProperties::SetShaderLOD(int shaderLod) {
    ShaderLod = shaderLod;
    Engine::Shader::SetGlobalMaximumLOD(shaderLod);
}

void ShaderProperties::SetShaderLOD() { Engine::Shader::SetGlobalMaximumLOD(ShaderLod); }

// Replaces the stored level, so a later SetShaderLOD() without an argument goes back to the level
// read here.
void ShaderProperties::GetShaderLOD() { ShaderLod = Engine::Shader::GlobalMaximumLOD(); }

void ShaderProperties::UpdateShaderKeywords() {
    for (const ShaderKeyword& keyword : ShaderKeywords) SetKeyword(keyword.Keyword, keyword.IsActive);
}

void ShaderProperties::SetKeyword(const std::string& keyword, bool state) {
    // Logged before the state check, so a call that changes nothing still leaves a line.
    Engine::Debug::Log("SetKeyword " + keyword + " " + Engine::Invariant::FormatBool(state));
    if (Engine::Shader::IsKeywordEnabled(keyword) == state) return;
    if (state)
        Engine::Shader::EnableKeyword(keyword);
    else
        Engine::Shader::DisableKeyword(keyword);
}

Engine::MeshPtr ShaderProperties::CreateQuad(const Engine::Vector2& minUV, const Engine::Vector2& maxUV) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->name = "Quad " + minUV.ToString() + " " + maxUV.ToString();
    // Corner order is bottom left, top left, top right, bottom right; the uv list must keep the
    // same order.
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->uv = {{minUV.x, minUV.y}, {minUV.x, maxUV.y}, {maxUV.x, maxUV.y}, {maxUV.x, minUV.y}};
    // Both triangles share the diagonal 0-2, and their edge cross products point to +z, in line
    // with the normals: for 0, 3, 2 it is (2, 0) x (2, 2) = +4.
    mesh->triangles = {0, 3, 2, 0, 2, 1};
    mesh->normals.assign(4, Engine::Vector3(0, 0, 1));
    mesh->tangents.assign(4, Engine::Vector4(1, 0, 0, 1));
    return mesh;
}

}  // namespace Weather
