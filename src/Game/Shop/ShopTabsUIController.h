#pragma once
// The shop's tab bar: one tab per "ShopCategoryBalance" row in table order (named by its "ShopTab."
// key, with its icon from `sprites`), each showing the list on its tab; on every enable a tab shows
// only while an active item lists under it.
#include <memory>
#include <string>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Architecture/Providers/ResourcesProvider/SpriteCollection.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerMono.h"
#include "Game/Shop/ShopController.h"
#include "Game/Shop/Views/ShowTabView.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

class ShopMenuUIController;

class SpawnerTab : public Patterns::Portable::UI::UISlot::Modules::SpawnerMono<ShowTabView> {};

class ShopTabsUIController : public Architecture::Core::View::UIController,
                             public Architecture::Core::View::IControllerHandler<ShopController> {
public:
    Engine::Ref<Architecture::Providers::ResourcesProvider::SpriteCollection> sprites;
    Engine::Ref<ShopMenuUIController> shopMenu;
    Engine::Ref<ShowTabView> tabTemplate;
    Engine::Ref<Engine::Transform> root;
    Engine::Ref<SpawnerTab> spawner;

    // The injected shop controller, else the scene's.
    ShopController* Controller() const override;
    // The tab of that object name (the row's Name), or null.
    ShowTabView* FindTab(const std::string& name) const;
    // Spawns the tabs once (the framework's initialization calls it; so does the first enable).
    void CreateTabs();
    // Shows each tab only while an active item lists under it.
    void UpdateTabs();

    // A tab template (icon, localized name, button) under `parent`, inactive.
    static ShowTabView* CreateTabTemplate(Engine::SceneObject& parent, const std::string& name);

protected:
    void Initialize() override;
    void Subscribe() override;

private:
    bool created_ = false;
};

ENGINE_TYPE(ShopTabsUIController, "ShopTabsUIController").Base<Architecture::Core::View::UIController>();
