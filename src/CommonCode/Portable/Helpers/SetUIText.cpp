#include "CommonCode/Portable/Helpers/SetUIText.h"

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

ENGINE_TYPE(SetUIText, "Patterns.Portable.Helpers.SetUIText");

void SetUIText::Reset() { _text = Owner()->GetComponent<Engine::Text>(); }

}  // namespace Patterns::Portable::Helpers
