/*
 * Holds the per-material state that sits on top of a shared shader: typed property values,
 * keywords, disabled passes and the selected pass. Name-based accessors turn the name into an id
 * through Shader::PropertyToID and forward to the id overloads, so both routes reach the same
 * entry. Reading a property that was never set gives a default instead of failing: white, 0.0 or
 * 0.
 */
#pragma once
// A material record: name, shader, render queue, named colour / float / int properties, keywords and
// per-pass switches. Copies are independent.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Shader.h"

namespace Engine {

class Material {
public:
    explicit Material(ShaderPtr shader, std::string name = {});
    // The maps and sets are copied by value, but the shader pointer is shared between the copies.
    Material(const Material& other) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const ShaderPtr& GetShader() const { return shader_; }
    // Swaps the shader alone: the name, properties, keywords, pass switches and current pass index
    // stay as they were.
    void SetShader(ShaderPtr s) { shader_ = std::move(s); }
    // -1 means "from the shader" (reads as 2000).
    int RenderQueue() const { return renderQueue_ < 0 ? 2000 : renderQueue_; }
    // Any negative value returns the queue to the shader default, so -5 also reads back as 2000.
    void SetRenderQueue(int q) { renderQueue_ = q; }

    bool HasProperty(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, const Color& c) { colors_[id] = c; }
    Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    void SetFloat(const std::string& name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { floats_[id] = v; }
    float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetInt(const std::string& name, int v) { SetInt(Shader::PropertyToID(name), v); }
    void SetInt(int id, int v) { ints_[id] = v; }
    int GetInt(const std::string& name) const { return GetInt(Shader::PropertyToID(name)); }
    int GetInt(int id) const;
    Vector2 MainTextureScale() const { return mainTextureScale_; }
    void SetMainTextureScale(const Vector2& s) { mainTextureScale_ = s; }

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
    const std::set<std::string>& Keywords() const { return keywords_; }

    int PassCount() const;
    std::string GetPassName(int index) const;
    // -1 when the shader has no such pass.
    int FindPass(const std::string& name) const;
    void SetShaderPassEnabled(const std::string& pass, bool enabled);
    bool GetShaderPassEnabled(const std::string& pass) const;
    // Makes a pass current for immediate drawing; false (and a warning) for a bad index.
    bool SetPass(int index);
    int CurrentPass() const { return currentPass_; }

    // Kept out of scenes and never saved.
    bool DontSave() const { return dontSave_; }
    void SetDontSave(bool v) { dontSave_ = v; }

private:
    std::string name_;
    ShaderPtr shader_;
    int renderQueue_ = -1;
    // One map per type: an id set as both a float and an int keeps two separate values, and each
    // getter looks in its own map.
    std::map<int, Color> colors_;
    std::map<int, float> floats_;
    std::map<int, int> ints_;
    std::set<std::string> keywords_;
    // Holds pass names rather than indices, so the switches are independent of pass order.
    std::set<std::string> disabledPasses_;
    Vector2 mainTextureScale_{1.0f, 1.0f};
    // Stays -1 until SetPass first succeeds.
    int currentPass_ = -1;
    bool dontSave_ = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
