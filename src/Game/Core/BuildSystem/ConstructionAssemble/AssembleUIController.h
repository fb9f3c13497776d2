#pragma once
// The assembly panel of the inventory menu: the finished construction's name, description and icon,
// the list of required resources, and two buttons: assemble (shown exactly when the site holds
// everything) and move items (shown otherwise: brings what is missing from the inventory).
//
// Initialize(site): shows that site (the list too) and refreshes the buttons on every bulk change of
// its storage, leaving the previous site's storage. UpdatePanel(site): name = the item name of
// TargetId; the buttons; InitializeName (panelName, when set); InitializeDescription (descriptionText,
// when set: the name without its quality prefix; the icon). Shown, the two buttons run TryAssemble and
// CollectResources.
#include <memory>
#include <string>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleComponent.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Game::BuildSystem::ConstructionAssemble {

class AssembleController;
class AssembleRecipeUIController;

class AssembleUIController : public Architecture::Core::View::UIControllerParent,
                             public Architecture::Core::View::IControllerHandler<AssembleController> {
public:
    // Scene data.
    Engine::Ref<AssembleRecipeUIController> assembleRecipeUIController;
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> panelName;
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> descriptionText;
    Engine::Ref<Patterns::Portable::UI::UISlot::ImageUIModule> iconImage;
    Engine::Ref<Engine::Button> assembleButton;
    Engine::Ref<Engine::Button> moveItemsButton;

    // The injected controller, else the game scene's.
    AssembleController* Controller() const override;
    AssembleComponent* Component() const { return _component.Get(); }

    void Initialize(AssembleComponent* component);
    void UpdatePanel(AssembleComponent* component);
    void UpdateButtons();
    void InitializeName(const std::string& name);
    void InitializeDescription(const std::string& name);
    void TryAssemble();
    void CollectResources();

protected:
    using UIControllerParent::Initialize;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Ref<AssembleComponent> _component;
    std::shared_ptr<Game::Inventory::ItemStorage> _storage;
    Engine::EventToken changed_;
    Engine::EventToken assemble_;
    Engine::EventToken move_;
};

}  // namespace Game::BuildSystem::ConstructionAssemble
