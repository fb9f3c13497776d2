#pragma once
// The filters every contact condition applies to the other object, each a step of its own.
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "CommonCode/Portable/Extensions/RigidbodyExtensions.h"

namespace Patterns::Portable::GameConditions {

// The object's layer bit is set in the mask.
inline bool LayerPasses(std::int32_t mask, const Engine::SceneObject& other) {
    return Extensions::RigidbodyExtensions::Contains(mask, other);
}
// An empty tag lets every object pass; otherwise the object must carry it.
inline bool TagPasses(const std::string& tag, const Engine::SceneObject& other) {
    return tag.empty() || other.CompareTag(tag);
}
// A trigger collider is left out when triggers are ignored.
inline bool TriggerPasses(Engine::QueryTriggerInteraction interaction, bool otherIsTrigger) {
    return !(interaction == Engine::QueryTriggerInteraction::Ignore && otherIsTrigger);
}

}  // namespace Patterns::Portable::GameConditions
