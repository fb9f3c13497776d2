#include "Systems/Weather/ShaderProperties.h"

#include "engine/log/Debug.h"
#include "engine/render/Shader.h"
#include "engine/text/Invariant.h"

namespace Weather {

void ShaderProperties::SetShaderLOD(int shaderLod) {
    ShaderLod = shaderLod;
    Engine::Shader::SetGlobalMaximumLOD(shaderLod);
}

void ShaderProperties::SetKeyword(const std::string& keyword, bool state) {
    Engine::Debug::Log("SetKeyword " + keyword + " " + Engine::Invariant::FormatBool(state));
    if (Engine::Shader::IsKeywordEnabled(keyword) == state) return;
    if (state)
        Engine::Shader::EnableKeyword(keyword);
    else
        Engine::Shader::DisableKeyword(keyword);
}

}  // namespace Weather
