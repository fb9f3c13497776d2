#pragma once
// The game's named layers, registered once at start (the engine names layer 0 "Default" and layer 2
// "Ignore Raycast"). Code looks layers up by name (Engine::LayerMask::NameToLayer).
namespace Content::Scenes {

class LayerTable {
public:
    // The highlight pass draws the objects on this layer (OutlineEffector).
    static constexpr int Outline = 8;
    // The islands' ground.
    static constexpr int Ground = 31;

    static void Register();
};

}  // namespace Content::Scenes
