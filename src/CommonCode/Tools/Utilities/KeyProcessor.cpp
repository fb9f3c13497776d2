/*
 * Polls the keyboard on each frame and invokes the OnClick responses when the key named by Key
 * goes down.
 */
#include "CommonCode/Tools/Utilities/KeyProcessor.h"

#include "engine/input/Input.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Utilities {

ENGINE_TYPE(KeyProcessor, "Tools.Utilities.KeyProcessor").Base<Engine::Component>();

void KeyProcessor::OnFrame() {
    if (Engine::Input::GetKeyDown(Key)) OnClick.Invoke();
}

}  // namespace Tools::Utilities
