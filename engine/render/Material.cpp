/*
 * Implements the property lookups and pass handling of a material. Properties live in maps keyed
 * by shader property id, and pass queries go through PassCount, which gives 0 without a shader and
 * so guards each access to the pass list.
 */
#include "engine/render/Material.h"

#include "engine/log/Debug.h"

namespace Engine {

Material::Material(ShaderPtr shader, std::string name) : name_(std::move(name)), shader_(std::move(shader)) {
    // Tests the members, since the parameters were already moved from.
    if (name_.empty() && shader_) name_ = shader_->Name();
}

// True when a value was set on this material under any of the three types; the shader's own
// declarations are not consulted.
bool Material::HasProperty(const std::string& name) const {
    int id = Shader::PropertyToID(name);
    return colors_.count(id) || floats_.count(id) || ints_.count(id);
}

Color Material::GetColor(int id) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? Color::White() : it->second;
}
float Material::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}
int Material::GetInt(int id) const {
    auto it = ints_.find(id);
    return it == ints_.end() ? 0 : it->second;
}

int Material::PassCount() const { return shader_ ? static_cast<int>(shader_->Passes().size()) : 0; }

std::string Material::GetPassName(int index) const {
    if (index < 0 || index >= PassCount()) return {};
    return shader_->Passes()[static_cast<std::size_t>(index)];
}

int Material::FindPass(const std::string& name) const {
    for (int i = 0; i < PassCount(); ++i)
        if (shader_->Passes()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

// Just the disabled names are stored, so a pass is enabled until switched off, and names the
// shader lacks are accepted.
void Material::SetShaderPassEnabled(const std::string& pass, bool enabled) {
    if (enabled)
        disabledPasses_.erase(pass);
    else
        disabledPasses_.insert(pass);
}

bool Material::GetShaderPassEnabled(const std::string& pass) const { return disabledPasses_.count(pass) == 0; }

bool Material::SetPass(int index) {
    // A refused index leaves the previous current pass in place.
    if (index < 0 || index >= PassCount()) {
        Debug::LogWarning("[Render] material " + name_ + " has no pass " + std::to_string(index));
        return false;
    }
    currentPass_ = index;
    return true;
}

}  // namespace Engine
