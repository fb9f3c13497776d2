#pragma once
// A full-screen effects volume record: while the component is enabled its effects would apply
// (everywhere when global, else inside the object's colliders) with the given weight. Nothing is drawn.
#include <string>

#include "engine/core/Component.h"

namespace Engine {

class PostProcessVolume : public Component {
public:
    bool isGlobal = true;
    float weight = 1.0f;
    std::string profile;  // the name of the effects set it applies
};

}  // namespace Engine
