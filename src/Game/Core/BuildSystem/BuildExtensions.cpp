/*
 * Turns a part grid into matching grids of positions, rotations or ids by running one function per
 * cell through Map, which keeps the row lengths and fills in the given value for empty cells.
 */
#include "Game/Core/BuildSystem/BuildExtensions.h"

#include "engine/core/SceneObject.h"

namespace Game::BuildSystem {

Extensions::Tri<Engine::Vector3> BuildExtensions::ToVector3(const Parts& parts) {
    return Map<Engine::Vector3>(parts, Engine::Vector3{},
                                [](BuildObjectComponent& p) { return p.Owner()->GetTransform().Position(); });
}

Extensions::Tri<Engine::Quaternion> BuildExtensions::ToRotation(const Parts& parts) {
    // An empty cell is the all-zero quaternion, not the identity.
    return Map<Engine::Quaternion>(parts, Engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f),
                                   [](BuildObjectComponent& p) { return p.Owner()->GetTransform().Rotation(); });
}

Extensions::Tri<std::string> BuildExtensions::ToObjectId(const Parts& parts) {
    return Map<std::string>(parts, std::string(), [](BuildObjectComponent& p) { return ObjectId(p.Owner()->Name()); });
}

// Without a "(" find returns npos and the whole name is kept: "Wall(Clone)" and "Wall" both give
// "Wall".
std::string BuildExtensions::ObjectId(const std::string& name) { return name.substr(0, name.find('(')); }

}  // namespace Game::BuildSystem
