/*
 * Assembles the developer canvas in code: it creates the objects, adds their components and
 * assigns by hand the fields that link them. Registration only stores a builder function, and the
 * objects come into being when the scene manager calls it. The order inside the build matters,
 * because panels are gathered from children that must already exist and some components must have
 * their fields before they are enabled. Click handlers hold Refs to panels and look up services at
 * the click, so they cope with either being gone.
 */
#include "AdminSceneBuilder.h"

#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "CommonCode/Tools/Admin/AdminGooglePlayUIController.h"
#include "CommonCode/Tools/Admin/AdminPanelUIController.h"
#include "CommonCode/Tools/Admin/CraftAdminUIController.h"
#include "CommonCode/Tools/Admin/GameAdminUIController.h"
#include "CommonCode/Tools/Admin/GameStatisticsUIController.h"
#include "CommonCode/Tools/Admin/InventoryAdminUIController.h"
#include "CommonCode/Tools/Admin/LocalizationAdminUIController.h"
#include "CommonCode/Tools/Admin/PlayerAdminUIController.h"
#include "CommonCode/Tools/Admin/SaveAdminUIController.h"
#include "CommonCode/Tools/Admin/ServicesAdminUIController.h"
#include "CommonCode/Tools/Admin/TimeAdminUIController.h"
#include "CommonCode/Tools/Development/GPUSpawner.h"
#include "CommonCode/Tools/Development/GPUSpawnerUIContoller.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Packages/Cloud/CloudCallback.h"
#include "Packages/Cloud/GameCloudAdminUIController.h"
#include "Packages/Cloud/LoadCloud.h"
#include "Systems/QuestSystem/Tests/QuestTester.h"
#include "Services/Core/ServicesManager.h"
#include "Systems/SoundSystem/GameZone.h"
#include "Wrappers/Banners/BannerController.h"
#include "Wrappers/Banners/BannerUIController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/core/SceneObject.h"
#include "engine/inject/InjectionContext.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

using namespace Tools::Admin;
using Patterns::Portable::UI::UISlot::SimpleUISlot;

namespace {
// Makes the pattern for the admin panel's menu buttons. The button and text are added before the
// two modules, and the slot comes last, so each Reset runs with the components it may look for
// already on the object.
SimpleUISlot* MenuSlotTemplate(Engine::SceneObject& parent) {
    using namespace Patterns::Portable::UI::UISlot;
    Engine::SceneObject* object = Engine::CreateChild(parent, "MenuSlot");
    object->AddComponent<Engine::Button>();
    object->AddComponent<Engine::Text>();
    object->AddComponent<ButtonUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    // It stays inactive because it only serves as the panel's _slotPrefab and is not itself a menu
    // entry.
    object->SetActive(false);
    return slot;
}

// Reset is called here by hand, before the panel is returned. Callers assign the panel's fields
// afterwards, so Reset cannot overwrite what they set.
template <class Panel>
Panel* AddPanel(Engine::SceneObject& parent, const std::string& name) {
    auto* panel = Engine::CreateChild(parent, name)->AddComponent<Panel>();
    panel->Reset();
    return panel;
}

// The button comes without a label or a handler; the caller stores it in a panel's field or wires
// its click.
Engine::Button* AddButton(Engine::SceneObject& parent, const std::string& name) {
    return Engine::CreateChild(parent, name)->AddComponent<Engine::Button>();
}
}  // namespace

// Nothing is built at this point. The lambda runs Build when the scene manager loads the scene,
// and the result of AddScene is passed on to the caller.
int AdminSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(Packages::SceneLoader::Scenes::ADMIN_SCENE, [](Engine::Scene& scene) { Build(scene); });
}

// The scene argument is not needed, since the root objects are made with SceneObject::Create,
// which takes just a name.
void AdminSceneBuilder::Build(Engine::Scene& /*scene*/) {
    auto* canvas = Engine::SceneObject::Create("AdminCanvas");
    canvas->AddComponent<Engine::Canvas>();

    // The admin panel and its child panels; the buttons come from the pool at its creation.
    auto* adminObject = Engine::CreateChild(*canvas, "AdminPanel");
    // Buttons and panels get separate parents: this one becomes the admin panel's _root for the
    // menu, and the other holds the child panels.
    auto* menu = Engine::CreateChild(*adminObject, "Menu");
    auto* panels = Engine::CreateChild(*adminObject, "Panels");
    AddPanel<GameAdminUIController>(*panels, "Game");
    auto* player = AddPanel<PlayerAdminUIController>(*panels, "Player");
    // The buttons are placed under the panel's own object, so they are shown and hidden together
    // with it.
    player->_buttonSuicide = AddButton(*player->Owner(), "Suicide");
    player->_buttonExp = AddButton(*player->Owner(), "Experience");
    player->_buttonAccelerate = AddButton(*player->Owner(), "Accelerate");
    auto* statistics = AddPanel<GameStatisticsUIController>(*panels, "Statistics");
    statistics->_minuteText = Engine::CreateChild(*statistics->Owner(), "Minute")->AddComponent<Engine::Text>();
    statistics->_sessionText = Engine::CreateChild(*statistics->Owner(), "Session")->AddComponent<Engine::Text>();
    statistics->_levelText = Engine::CreateChild(*statistics->Owner(), "Level")->AddComponent<Engine::Text>();
    auto* localization = AddPanel<LocalizationAdminUIController>(*panels, "Localization");
    localization->_serializeMissing = AddButton(*localization->Owner(), "Serialize");
    localization->_textEmpty = Engine::CreateChild(*localization->Owner(), "Empty")->AddComponent<Engine::Text>();
    localization->_textMissing = Engine::CreateChild(*localization->Owner(), "Missing")->AddComponent<Engine::Text>();
    AddPanel<AdminGooglePlayUIController>(*panels, "SignIn");
    AddPanel<ServicesAdminUIController>(*panels, "Services");
    // The controller is added after its child panels, and its slot template and menu root are set
    // before Reset and the gathering of panels that follow.
    auto* admin = adminObject->AddComponent<AdminPanelUIController>();
    admin->_slotPrefab = MenuSlotTemplate(*adminObject);
    admin->_root = &menu->GetTransform();
    admin->Reset();
    // This must come after all six AddPanel calls above; a panel added under the parent later
    // would not be among those copied.
    admin->CopyChildrenToPanels();

    // The loose panels.
    auto* tools = Engine::CreateChild(*canvas, "Tools");
    // The loose panels are added directly and not through AddPanel, so no Reset is called on them
    // here.
    Engine::CreateChild(*tools, "Craft")->AddComponent<CraftAdminUIController>();
    auto* inventory = Engine::CreateChild(*tools, "Inventory")->AddComponent<InventoryAdminUIController>();
    inventory->Name = Engine::CreateChild(*inventory->Owner(), "Name")->AddComponent<Engine::InputField>();
    inventory->Count = Engine::CreateChild(*inventory->Owner(), "Count")->AddComponent<Engine::InputField>();
    // The handler resolves its Ref at each click, so a click that comes after the panel is gone
    // does nothing.
    AddButton(*inventory->Owner(), "Add")
        ->OnClick()
        .AddWired([panel = Engine::Ref<InventoryAdminUIController>(inventory)] {
            if (auto* p = panel.Get()) p->Add();
        });
    Engine::CreateChild(*tools, "Save")->AddComponent<SaveAdminUIController>();
    auto* time = Engine::CreateChild(*tools, "Time")->AddComponent<TimeAdminUIController>();
    time->Count = Engine::CreateChild(*time->Owner(), "Count")->AddComponent<Engine::InputField>();

    // The GPU spawner over a zone, with its panel (no templates offered by default).
    auto* zone = Engine::SceneObject::Create("SpawnZone")->AddComponent<Systems::SoundSystem::GameZone>();
    // The y of both vectors is 0, so the zone is flat and lies in the plane y = 0.
    zone->Bounds = Engine::Bounds(Engine::Vector3(0, 0, 20), Engine::Vector3(10, 0, 10));
    auto* spawnerPanel = AddPanel<Tools::Development::GPUSpawnerUIContoller>(*canvas, "GPUSpawner");
    spawnerPanel->_spawndedCount = Engine::CreateChild(*spawnerPanel->Owner(), "Count")->AddComponent<Engine::Text>();
    spawnerPanel->_dropDown = Engine::CreateChild(*spawnerPanel->Owner(), "Prefabs")->AddComponent<Engine::Dropdown>();
    auto* spawner = Engine::SceneObject::Create("GPUSpawner")->AddComponent<Tools::Development::GPUSpawner>();
    // The spawner and its zone are root objects outside the canvas, so hiding the canvas does not
    // deactivate them; these two fields are their link to the panel.
    spawner->_UiContoller = spawnerPanel;
    spawner->_spawnZone = zone;

    // The cloud copies' developer panel: a load of the four slot files (results dropped) and the
    // back-end's state callback.
    auto* cloud = Engine::CreateChild(*canvas, "Cloud");
    cloud->SetActive(false);  // enabled once its fields are set
    cloud->AddComponent<Packages::Cloud::GameCloudAdminUIController>();
    auto* loadCloud = cloud->AddComponent<Packages::Cloud::LoadCloud>();
    // Slots are numbered from 1, so the loop includes 4 and stores the four file names in slot
    // order.
    for (int slot = 1; slot <= 4; ++slot)
        loadCloud->_loadingData.push_back(Game::DataBase::DataBaseManager::GetGameDataBaseName(slot));
    loadCloud->_button = AddButton(*cloud, "Load cloud");
    cloud->AddComponent<Packages::Cloud::CloudCallback>();
    cloud->SetActive(true);
    // The quest test panel, under a context of its own whose parent is the game scene's quest context.
    auto* questTests = Engine::SceneObject::Create("QuestTester");
    questTests->AddComponent<Systems::QuestSystem::Tests::QuestTester>();
    questTests->AddComponent<Engine::Inject::InjectionContext>();
    // The promo banner's panel and the developers' button that asks the banner service to show one.
    auto* promo = Engine::CreateChild(*canvas, "Promo")->AddComponent<Wrappers::Banners::BannerUIController>();
    // The "Show promo" button below is a sibling of this child and not part of it, so switching
    // the panel off leaves the button usable.
    promo->_Panel = Engine::CreateChild(*promo->Owner(), "Panel");
    promo->_bannerImage = Engine::CreateChild(*promo->_Panel.Get(), "Banner")->AddComponent<Engine::Image>();
    promo->_iconImage = Engine::CreateChild(*promo->_Panel.Get(), "Icon")->AddComponent<Engine::Image>();
    promo->_close = AddButton(*promo->_Panel.Get(), "Close");
    // This call follows the assignments of the panel, both images and the close button, so Disable
    // finds them set.
    promo->Disable();
    Engine::Ref<Wrappers::Banners::BannerUIController> promoView(promo);
    AddButton(*promo->Owner(), "Show promo")->OnClick().AddWired([promoView] {
        // The manager is looked up at each click and not while building, so one created later is
        // still found. Without a manager, or without the banner service, the click does nothing.
        auto* services = Services::Core::ServicesManager::CurrentInstance();
        if (!promoView || !services) return;
        if (auto banners = services->GetService<Wrappers::Banners::BannerController>())
            banners->ShowRequest(*promoView);
    });
}

}  // namespace Content::Scenes
