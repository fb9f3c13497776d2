/*
 * Holds three process-wide stores: shaders by name, property ids by name, and the global shader
 * values. Each sits in a function-local static built on first use, so callers need no setup step.
 * Single floats, colours and vectors are keyed by the ids PropertyToID hands out, while arrays and
 * keywords are keyed by their text. Only the global values are ever reset; ids and registered
 * shaders last as long as the process, so a cached id stays valid across resets.
 */
#include "engine/render/Shader.h"

#include "engine/animation/FrameDriver.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
// Each kind of value has its own map, so one id can hold a float and a colour at once without
// either replacing the other. A default-constructed Globals is the reset state.
struct Globals {
    std::map<int, float> floats;
    std::map<int, Color> colors;
    std::map<int, ShaderVector> vectors;
    std::map<std::string, std::vector<float>> floatArrays;
    std::map<std::string, std::vector<ShaderVector>> vectorArrays;
    std::set<std::string> keywords;
    // The largest 32-bit int, so no level of detail lies above it until a limit is set.
    int maximumLOD = 2147483647;
};
// All access to the global state goes through here, so the Bind check runs before every read and
// write. When it answers true, the old values are dropped before the caller sees them. The
// driver's callback does nothing; only the Bind result matters. The getters call this once and
// keep the map reference for both find and end.
Globals& G() {
    static Globals g;
    static FrameDriver driver(FramePhase::EndOfFrame, [] {});
    if (driver.Bind()) g = Globals{};
    return g;
}
// The initializer runs once, on first use, so the built-in shaders are present before any Find or
// Register touches the map.
std::map<std::string, ShaderPtr>& Registry() {
    static std::map<std::string, ShaderPtr> r = [] {
        std::map<std::string, ShaderPtr> m;
        for (const char* n :
             {"Standard", "Hidden/Internal-Colored", "Sprites/Default", "Sprites/Default Overlay", "UI/Default"})
            m[n] = std::make_shared<Shader>(n, std::vector<std::string>{"Forward"});
        return m;
    }();
    return r;
}
std::map<std::string, int>& Ids() {
    static std::map<std::string, int> ids;
    return ids;
}
}  // namespace

Shader::Shader(std::string name, std::vector<std::string> passes, int maximumLOD)
    : name_(std::move(name)), passes_(std::move(passes)), maximumLOD_(maximumLOD) {}

ShaderPtr Shader::Register(const std::string& name, std::vector<std::string> passes) {
    auto s = std::make_shared<Shader>(name, std::move(passes));
    // A repeated name replaces the entry; holders of the earlier pointer keep the old shader.
    Registry()[name] = s;
    return s;
}

ShaderPtr Shader::Find(const std::string& name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;
    Debug::LogWarning("[Render] shader \"" + name + "\" not found");
    return nullptr;
}

int Shader::PropertyToID(const std::string& name) {
    auto& ids = Ids();
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    // Ids count up from 1, so 0 is never given out: with two names stored, the next gets 3. This
    // stays unique only while no name is ever removed, and the size must be read before the
    // insertion below.
    int id = static_cast<int>(ids.size()) + 1;
    ids[name] = id;
    return id;
}

std::string Shader::PropertyName(int id) {
    // A linear search, as the map is ordered by name; an unknown id gives an empty string.
    for (auto& [n, i] : Ids())
        if (i == id) return n;
    return {};
}

void Shader::SetGlobalFloat(int id, float v) { G().floats[id] = v; }
float Shader::GetGlobalFloat(int id) {
    auto& m = G().floats;
    // Uses find rather than indexing, so reading an unset id does not create an entry.
    auto it = m.find(id);
    return it == m.end() ? 0.0f : it->second;
}
void Shader::SetGlobalColor(int id, const Color& c) { G().colors[id] = c; }
Color Shader::GetGlobalColor(int id) {
    auto& m = G().colors;
    auto it = m.find(id);
    return it == m.end() ? Color::Clear() : it->second;
}
void Shader::SetGlobalVector(int id, const ShaderVector& v) { G().vectors[id] = v; }
ShaderVector Shader::GetGlobalVector(int id) {
    auto& m = G().vectors;
    auto it = m.find(id);
    return it == m.end() ? ShaderVector{} : it->second;
}
void Shader::SetGlobalFloatArray(const std::string& name, std::vector<float> values) {
    // Replaces the whole array, length included; nothing is merged with the earlier values.
    G().floatArrays[name] = std::move(values);
}
std::vector<float> Shader::GetGlobalFloatArray(const std::string& name) {
    auto& m = G().floatArrays;
    auto it = m.find(name);
    return it == m.end() ? std::vector<float>{} : it->second;
}
void Shader::SetGlobalVectorArray(const std::string& name, std::vector<ShaderVector> values) {
    G().vectorArrays[name] = std::move(values);
}
std::vector<ShaderVector> Shader::GetGlobalVectorArray(const std::string& name) {
    auto& m = G().vectorArrays;
    auto it = m.find(name);
    return it == m.end() ? std::vector<ShaderVector>{} : it->second;
}
void Shader::EnableKeyword(const std::string& k) { G().keywords.insert(k); }
// Keywords are a set, not a count: one disable undoes any number of enables.
void Shader::DisableKeyword(const std::string& k) { G().keywords.erase(k); }
bool Shader::IsKeywordEnabled(const std::string& k) { return G().keywords.count(k) != 0; }
int Shader::GlobalMaximumLOD() { return G().maximumLOD; }
void Shader::SetGlobalMaximumLOD(int lod) { G().maximumLOD = lod; }
// Replaces the whole struct, so the maximum level of detail returns to its default too.
void Shader::ResetGlobals() { G() = Globals{}; }

}  // namespace Engine
