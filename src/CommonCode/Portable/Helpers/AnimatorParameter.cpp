#include "CommonCode/Portable/Helpers/AnimatorParameter.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

ENGINE_TYPE(AnimatorParameter, "Patterns.Portable.Helpers.AnimatorParameter");

void AnimatorParameter::Reset() { Animator = Owner()->GetComponentInParent<Engine::Animator>(); }

void AnimatorParameter::SetBool(bool state) {
    Engine::Animator* animator = Animator.Get();
    if (!animator) {
        Engine::Debug::LogWarning("[AnimatorParameter] No animator to set \"" + Name + "\" on", this);
        return;
    }
    animator->SetBool(Name, state);
}

}  // namespace Patterns::Portable::Helpers
