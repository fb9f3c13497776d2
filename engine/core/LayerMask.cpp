/*
 * Translates between layer names, layer numbers and bit masks through one table of 32 strings,
 * which the lookups and SetLayerName share. A lookup by name scans the table from layer 0 upwards.
 * Nothing here locks the table.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/log/Debug.h"

namespace Engine {

namespace {

std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names = [] {
        std::array<std::string, LayerMask::LayerCount> n;
        n[0] = "Default";
        n[2] = "Ignore Raycast";
        return n;
    }();
    return names;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::LayerCount; }

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < LayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? Names()[static_cast<std::size_t>(layer)] : std::string{};
}

std::int32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
    std::uint32_t mask = 0;
    // With the built-in names, "Default" and "Ignore Raycast" give 1 | 4 = 5.
    for (const std::string& name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << static_cast<unsigned>(layer);
    return static_cast<std::int32_t>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) {
        Debug::LogError("Layer must be in 0..31: " + std::to_string(layer) + " (" + name + ")");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace Engine
