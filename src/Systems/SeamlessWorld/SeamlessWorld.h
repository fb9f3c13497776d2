#pragma once
// One row of the design table "SeamlessWorld": one island scene of the world.
//
// - `Root`: the island's corner in segment units (LocationManager::segmentScale metres each), and
//   `Size`: its size in metres, both as vector texts ("x, y, z", optionally in parentheses). Setting
//   either parses it into `IslandRoot` / `IslandSize` (ParseExtension::ToVector3: an empty text gives
//   the zero vector; its logging covers malformed texts, which keep the zero vector here).
// - `x()`, `z()`: the size's x and z truncated toward zero (the island is a square of side x()).
// - `BundleName()`: the scene name in lower case; `IsBundle` is carried. Nothing reads either.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::Seamless_World {

class SeamlessWorld {
public:
    std::string SceneName;
    bool IsBundle = false;

    const std::string& Root() const { return root_; }
    void SetRoot(std::string value);
    const std::string& Size() const { return size_; }
    void SetSize(std::string value);

    Engine::Vector3 IslandRoot;
    Engine::Vector3 IslandSize;

    int x() const { return static_cast<int>(IslandSize.x); }
    int z() const { return static_cast<int>(IslandSize.z); }
    std::string BundleName() const;

private:
    static Engine::Vector3 Parse(const std::string& text);
    std::string root_;
    std::string size_;
};

ENGINE_TYPE(SeamlessWorld, "Systems.Seamless_World.SeamlessWorld")
    .Field("SceneName", &SeamlessWorld::SceneName)
    .Property(
        "Root", [](const SeamlessWorld& w) { return w.Root(); }, &SeamlessWorld::SetRoot)
    .Property(
        "Size", [](const SeamlessWorld& w) { return w.Size(); }, &SeamlessWorld::SetSize)
    .Field("IsBundle", &SeamlessWorld::IsBundle);

}  // namespace Systems::Seamless_World
