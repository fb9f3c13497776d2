#pragma once
// Shader records (nothing is compiled or drawn): a name, pass names and a level of detail, found by
// name; plus the global shader state (values by property id, keywords, maximum level of detail).
// Built in: "Standard", "Hidden/Internal-Colored", "Sprites/Default", "Sprites/Default Overlay",
// "UI/Default". Content registers the rest; Find of an unknown name logs a warning and answers null.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

using ShaderVector = std::array<float, 4>;

class Shader {
public:
    Shader(std::string name, std::vector<std::string> passes, int maximumLOD = 600);

    const std::string& Name() const { return name_; }
    const std::vector<std::string>& Passes() const { return passes_; }
    int MaximumLOD() const { return maximumLOD_; }
    void SetMaximumLOD(int lod) { maximumLOD_ = lod; }

    static std::shared_ptr<Shader> Register(const std::string& name, std::vector<std::string> passes = {"Forward"});
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Stable within a run: the same name gives the same id.
    static int PropertyToID(const std::string& name);
    static std::string PropertyName(int id);

    // ---- global state
    static void SetGlobalFloat(int id, float v);
    static void SetGlobalFloat(const std::string& name, float v) { SetGlobalFloat(PropertyToID(name), v); }
    static float GetGlobalFloat(int id);
    static void SetGlobalColor(int id, const Color& c);
    static Color GetGlobalColor(int id);
    static void SetGlobalVector(int id, const ShaderVector& v);
    static void SetGlobalVector(const std::string& name, const ShaderVector& v) {
        SetGlobalVector(PropertyToID(name), v);
    }
    static ShaderVector GetGlobalVector(int id);
    static void SetGlobalFloatArray(const std::string& name, std::vector<float> values);
    static std::vector<float> GetGlobalFloatArray(const std::string& name);
    static void SetGlobalVectorArray(const std::string& name, std::vector<ShaderVector> values);
    static std::vector<ShaderVector> GetGlobalVectorArray(const std::string& name);
    static void EnableKeyword(const std::string& k);
    static void DisableKeyword(const std::string& k);
    static bool IsKeywordEnabled(const std::string& k);
    static int GlobalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);
    // Clears the global values and keywords (a fresh run).
    static void ResetGlobals();

private:
    std::string name_;
    std::vector<std::string> passes_;
    int maximumLOD_;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace Engine
