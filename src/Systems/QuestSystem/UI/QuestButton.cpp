#include "Systems/QuestSystem/UI/QuestButton.h"

#include "engine/core/Runtime.h"

namespace Systems::QuestSystem::UI {

void QuestButton::BtnShowUI() {
    // looked for again when the remembered proxy went with its scene
    if (!searched_ || !_controller) {
        searched_ = true;
        _controller = Engine::Ref<QuestUIProxy>(Engine::Runtime::Current().FindObjectOfType<QuestUIProxy>(true));
    }
    if (QuestUIProxy* proxy = _controller.Get()) proxy->SetWindowState(true);
}

}  // namespace Systems::QuestSystem::UI
