#pragma once
// A global shader keyword and whether it should be on; the class also names the keywords and the
// global arrays of the custom point lights.
#include <string>

namespace Weather {

struct ShaderKeyword {
    static constexpr const char* DIFFUSE_ON = "DIFFUSE_ON";
    static constexpr const char* NORMALMAP_ON = "NORMALMAP_ON";
    static constexpr const char* SPECULAR_ON = "SPECULAR_ON";
    static constexpr const char* VERTEXLIGHT_ON = "Olm_VERTEXLIGHT_ON";
    static constexpr const char* custom_VertexLightColor = "custom_VertexLightColor";
    static constexpr const char* custom_4LightPosX0 = "custom_4LightPosX0";
    static constexpr const char* custom_4LightPosY0 = "custom_4LightPosY0";
    static constexpr const char* custom_4LightPosZ0 = "custom_4LightPosZ0";
    static constexpr const char* custom_4LightAtten0 = "custom_4LightAtten0";

    std::string Keyword;
    bool IsActive = false;
};

}  // namespace Weather
