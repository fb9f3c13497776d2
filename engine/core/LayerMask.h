#pragma once
// Layer names. An object sits on one of 32 layers (0..31); masks are 32-bit, bit n for layer n. The
// engine names layer 0 "Default" and layer 2 "Ignore Raycast"; the game names its own layers once at
// start (content's layer table). The names are process-wide, like a project's settings; main thread.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Engine {

class LayerMask {
public:
    static constexpr int LayerCount = 32;

    // The layer of that name (the lowest one when several share it), -1 when no layer has it.
    static int NameToLayer(const std::string& name);
    // Empty for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; a name no layer has adds nothing.
    static std::int32_t GetMask(std::initializer_list<std::string> names);
    // Names a layer; an empty name unnames it. A layer outside 0..31 is refused with an error line.
    static bool SetLayerName(int layer, std::string name);
};

}  // namespace Engine
