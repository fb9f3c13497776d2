#pragma once
// The dialog host of the scene "ErrorScene": a small and a large panel.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "Dialogue/GameDialogUIConroller.h"

namespace Dialogue {

class GameDialog : public Engine::Component {
public:
    enum class Size : std::int32_t { Dynamic = 0, Large = 1, Small = 2 };

    Engine::Ref<GameDialogUIConroller> _smallDialog;
    Engine::Ref<GameDialogUIConroller> _largeDialog;

    // Dynamic and Large give the large panel, Small the small one; anything else: "Not Found!".
    GameDialogUIConroller* GetDialog(Size size);
    // Fills the small panel without showing or hiding it.
    void DisplayDialog(const std::string& title, const std::string& message, std::function<void()> action,
                       std::function<void()> cancelAction);
    // Hides both panels.
    void Clear();

    // Registers as the host unless a live one is registered, then hides both panels.
    void OnCreate() override;
};

}  // namespace Dialogue
