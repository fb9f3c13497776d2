#pragma once
// The save-slot chooser: the slots appear as four servers, each with its last save time; a click
// remembers the slot ("DEFAULT_SERVER"), the confirm button chooses it for the run.
#include <array>
#include <string>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/UIModulesHandler.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace CodeLinked::ApplicationLoaders {

class ServerChooseUIController : public Architecture::Core::View::UIController {
public:
    // Set in the scene: slot objects (each with a GameButton, a TextUIModule and a
    // DescriptionUIModule) and the slot id of each, same order.
    std::vector<Engine::Ref<Patterns::Portable::UI::UISlot::UIModulesHandler>> handlers;
    std::vector<int> saveId;
    std::array<std::string, 4> names{"USA SERVER", "EU SERVER", "RU SERVER", "ASIA SERVER"};
    Engine::Ref<Engine::Button> connectButton;

    void SelectServer(int id);
    // Hides the panel and chooses the remembered slot.
    void Connect();
    // Fills handlers with every slot object below the panel.
    void CollectModules();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void UpdateSlots();
    void UpdateButtonsState();
    Engine::EventToken connectToken_;
};

}  // namespace CodeLinked::ApplicationLoaders
