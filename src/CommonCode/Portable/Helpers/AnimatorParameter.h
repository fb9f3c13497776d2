#pragma once
// Sets one boolean parameter of an animator from editor wiring.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Patterns::Portable::Helpers {

class AnimatorParameter : public Engine::Component {
public:
    void SetBool(bool state);
    // Editor reset: the animator on its object or a parent.
    void Reset();

    Engine::Ref<Engine::Animator> Animator;
    std::string Name;
};

}  // namespace Patterns::Portable::Helpers
