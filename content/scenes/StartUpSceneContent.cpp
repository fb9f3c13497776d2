/*
 * Builds, in code, the start-up scene, the main menu scene and the list of service settings the
 * start-up works from. Small helpers create named objects under a parent and return the component
 * that needs wiring. The panel builders use them to make the download, login, slot, privacy and
 * service panels under one canvas. BuildFirstScene then hands those views and the loaders to a
 * ProjectManager, whose completion event switches to the main menu. The builders mostly assign
 * pointers between components, so an object has to exist before the line that refers to it.
 */
#include "StartUpSceneContent.h"

#include "Architecture/Core/View/UIControllerParent.h"
#include "Architecture/Providers/ResourcesProvider/UIMonoAssetsCollection.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "AssetsManagement/AssetBundles/AssetBundleManager.h"
#include "AssetsManagement/BalanceLoader.h"
#include "AssetsManagement/BundleManagerUIController.h"
#include "AssetsManagement/BundlesLoader.h"
#include "AssetsManagement/UI/UpdateDataUIController.h"
#include "CodeLinked/ApplicationLoaders/LocalNotificationUIController.h"
#include "CodeLinked/ApplicationLoaders/MainMenuUIController.h"
#include "CodeLinked/ApplicationLoaders/ProjectSettings.h"
#include "CodeLinked/ApplicationLoaders/ServerChooseUIController.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "CommonCode/Tools/UI/VersionIndicator.h"
#include "Packages/Ads/AdvertiseCaller.h"
#include "Packages/Cloud/CloudLoaderController.h"
#include "Packages/Cloud/CloudLoaderUIController.h"
#include "SettingsSceneContent.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "Wrappers/Analytics/AnalyticsService.h"
#include "Services/ConcreteServices/CheckSpace/CheckSpaceService.h"
#include "Services/ConcreteServices/CheckSpace/CheckSpaceUIController.h"
#include "Services/ConcreteServices/CheckVersion/CheckVersionController.h"
#include "Services/ConcreteServices/CheckVersion/CheckVersionUIController.h"
#include "Services/ConcreteServices/Internet/CheckInternetUIController.h"
#include "Services/ConcreteServices/Views/LoadingView.h"
#include "Services/ConcreteServices/CheckVersion/CheckVersionService.h"
#include "Services/ConcreteServices/CheckVersion/CheckVersionServiceSettings.h"
#include "Services/ConcreteServices/Internet/InternetService.h"
#include "Services/ConcreteServices/Internet/InternetSettings.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/ConcreteServices/Advertisement/AdsSdkSettings.h"
#include "Services/ConcreteServices/Billing/BillingSettings.h"
#include "StoreSceneContent.h"
#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "Wrappers/Login/AuthenticationUIController.h"
#include "Wrappers/Banners/BannerController.h"
#include "Wrappers/RemoteConfig/RemoteConfigManager.h"
#include "Wrappers/RemoteConfig/RemoteConfigMonoListener.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationSettings.h"
#include "Services/ConcreteServices/Time/TimeService.h"
#include "Services/Core/FinallyInitializedService.h"
#include "Services/Core/FromAssemlbiesServiceControllerSettings.h"
#include "Services/Core/ServiceSettings.h"
#include "Services/Core/ServicesSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "Services/ConcreteServices/Notifications/AndroidNotificationsBehaviour.h"
#include "Services/ConcreteServices/Notifications/NotificationServiceSettings.h"

namespace Content::Scenes {

using namespace CodeLinked::ApplicationLoaders;
using Patterns::Portable::UI::Buttons::GameButton;
using Patterns::Portable::UI::UISlot::DescriptionUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;
using Patterns::Portable::UI::UISlot::UIModulesHandler;

namespace {
// The parent must not be null, since its transform is dereferenced at once. The raw pointer
// returned is for wiring only; no caller here deletes it.
Engine::SceneObject* Child(const std::string& name, Engine::SceneObject* parent) {
    auto* child = Engine::SceneObject::Create(name);
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    return child;
}
// Returns the Text component, not its object. A caller that wants more components on the same
// object goes back through Owner(), as the slot chooser does for its name and description modules.
Engine::Text* Label(const std::string& name, Engine::SceneObject* parent) {
    return Child(name, parent)->AddComponent<Engine::Text>();
}
// Works like Label, with a Button. The login panel stores objects instead of buttons, so it calls
// Owner() on the result.
Engine::Button* ButtonAt(const std::string& name, Engine::SceneObject* parent) {
    return Child(name, parent)->AddComponent<Engine::Button>();
}
// A view on its own object whose target is a hidden child "Window".
template <class T>
T* WindowView(const std::string& name, Engine::SceneObject* parent) {
    // The view type must be a component with a panel member that accepts an object; a type without
    // one fails to compile where the template is used.
    auto* view = Child(name, parent)->AddComponent<T>();
    view->panel = Child("Window", view->Owner());
    // Only the child window is hidden. The object that carries the view keeps its active state, so
    // the view component can still react and show its window later.
    view->panel->SetActive(false);
    return view;
}

// The content-download view the loaders drive, and the controller driving it (on another object:
// hiding the view must not disable the controller).
UI::UpdateDataUIController* DownloadView(Engine::SceneObject* system, Engine::SceneObject* canvas,
                                         Patterns::Loaders::BundleManagerUIController*& bundleUi) {
    // Two results come out of this function: the view as the return value and the controller
    // through the reference parameter. The caller needs both, because the loaders take the view
    // while the ProjectManager takes the controller as well.
    auto* updateObject = Child("UpdateData", canvas);
    auto* updateView = updateObject->AddComponent<UI::UpdateDataUIController>();
    updateView->_titleText = Label("Title", updateObject);
    updateView->_messageText = Label("Message", updateObject);
    updateView->_sizeText = Label("Size", updateObject);
    updateView->_progresSlider = Child("Progress", updateObject)->AddComponent<Engine::Slider>();
    updateView->TextPanel = Child("TextPanel", updateObject);
    updateView->playOfflinePanel = Child("Offline", updateObject);
    // The reference is overwritten unconditionally, so the value passed in is never read. The
    // controller goes under the system object while its view stays under the canvas.
    bundleUi = Child("BundleManagerUI", system)->AddComponent<Patterns::Loaders::BundleManagerUIController>();
    bundleUi->UiController = updateView;
    // The retry button belongs to the controller but is a child of the view's object, so it
    // appears and disappears together with the download view.
    bundleUi->retryButton = ButtonAt("Retry", updateObject);
    return updateView;
}

// Buttons and Platforms are parallel lists: the entry at an index in one belongs to the same index
// in the other. Here index 0 pairs "SignIn" with LinuxPlayer and index 1 pairs "SignInAndroid"
// with Android. A new sign-in button needs a push to both lists, in the same position.
Wrappers::Login::LoginUIController* LoginPanel(Engine::SceneObject* canvas) {
    auto* loginObject = Child("Login", canvas);
    auto* login = loginObject->AddComponent<Wrappers::Login::LoginUIController>();
    // Unlike the slot and privacy panels, this one is not deactivated while being built. The
    // buttons below are its children, so hiding the panel hides them together, the incognito
    // button included.
    login->_panel = Child("LoginPanel", loginObject);
    // The running platform's sign-in button, and another platform's, hidden at creation.
    login->Buttons.emplace_back(ButtonAt("SignIn", login->_panel.Get())->Owner());
    login->Platforms.push_back(Platform::RuntimePlatform::LinuxPlayer);
    login->Buttons.emplace_back(ButtonAt("SignInAndroid", login->_panel.Get())->Owner());
    login->Platforms.push_back(Platform::RuntimePlatform::Android);
    login->_incognitoButton = ButtonAt("Incognito", login->_panel.Get());
    return login;
}

// The slot chooser, four slots and a connect button: shown by the sequencer at its start, it makes the
// save-slot gate pass.
ServerChooseUIController* SlotChooser(Engine::SceneObject* canvas) {
    auto* chooserObject = Child("ServerChoose", canvas);
    auto* chooser = chooserObject->AddComponent<ServerChooseUIController>();
    // Reset runs before any field is assigned, so nothing it sets can overwrite the panel,
    // handlers and ids wired below. The privacy panel follows the same order.
    chooser->Reset();
    chooser->panel = Child("ServerChoosePanel", chooserObject);
    chooser->panel->SetActive(false);
    // Ids start at 1, not 0, and the object names follow them: "Server1" to "Server4".
    for (int id = 1; id <= 4; ++id) {
        auto* slot = Child("Server" + std::to_string(id), chooser->panel.Get());
        auto* handler = slot->AddComponent<UIModulesHandler>();
        auto* button = slot->AddComponent<Engine::Button>();
        auto* gameButton = slot->AddComponent<GameButton>();
        gameButton->button = button;
        // Label puts a Text on the new child first, and the module then joins it on that same
        // object, so the Text is already present when Reset runs. The description module below is
        // built the same way.
        auto* name = Label("Name", slot)->Owner()->AddComponent<TextUIModule>();
        name->Reset();
        auto* description = Label("SaveTime", slot)->Owner()->AddComponent<DescriptionUIModule>();
        description->Reset();
        handler->AddModule(name);
        handler->AddModule(description);
        // handlers and saveId grow together, one entry per pass, so a position in one matches the
        // position in the other. The third pass, for example, stores the "Server3" handler at
        // index 2 and the id 3 at index 2. Whoever adds or reorders slots must change both, or a
        // chosen slot maps to another save.
        chooser->handlers.emplace_back(handler);
        chooser->saveId.push_back(id);
    }
    chooser->connectButton = ButtonAt("Connect", chooser->panel.Get());
    return chooser;
}

PrivacyPolicyUIController* PrivacyPanel(Engine::SceneObject* canvas) {
    auto* privacyObject = Child("Privacy", canvas);
    auto* privacy = privacyObject->AddComponent<PrivacyPolicyUIController>();
    privacy->Reset();
    privacy->panel = Child("PrivacyPanel", privacyObject);
    // Hidden after creation like the slot chooser's panel; the toggle and the close button are
    // still added to it while it is inactive.
    privacy->panel->SetActive(false);
    privacy->ReadToggle = Child("Read", privacy->panel.Get())->AddComponent<Engine::Toggle>();
    privacy->CloseButton = ButtonAt("Close", privacy->panel.Get());
    return privacy;
}

// The gate services' panels: each shows itself while its check runs or has failed, with the controls
// that retry or quit; the loading view shows while a check runs.
void GatePanels(Engine::SceneObject* canvas) {
    // Nothing is returned: the panels are reachable only through the scene tree under "Services",
    // so the objects must stay beneath the canvas that the view registry covers.
    auto* services = Child("Services", canvas);
    auto* loading = Child("Loading", services)->AddComponent<Services::ConcreteServices::Views::LoadingView>();
    loading->Reset();
    // Here the whole object is deactivated, not a child window. The internet and version views
    // share this one loading view, so both act on the same object; the disk space view is given
    // none.
    loading->Owner()->SetActive(false);
    auto* internet =
        WindowView<Services::ConcreteServices::Internet::CheckInternetUIController>("InternetPanel", services);
    internet->_loadingView = loading;
    internet->_refreshButton = ButtonAt("Refresh", internet->panel.Get());
    internet->_quitButton = ButtonAt("Quit", internet->panel.Get());
    auto* version =
        WindowView<Services::ConcreteServices::CheckVersion::CheckVersionUIController>("VersionPanel", services);
    version->_loadingView = loading;
    // The fail panel sits inside the version window, which starts hidden, so activating the fail
    // panel alone does not make its message visible.
    version->_failPanel = Child("Fail", version->panel.Get());
    Label("Message", version->_failPanel.Get())->SetText("Please update the game.");
    // An outdated build can only quit.
    ButtonAt("Quit", version->_failPanel.Get())->OnClick().AddWired([] {
        // The controller is looked up at the click and not captured, because this code runs while
        // the scene is being built and cannot count on the manager or the controller being there
        // yet. If the root, its controllers manager or the version controller is missing, the
        // click does nothing.
        if (auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
            root && root->ControllersManager())
            if (auto* c = root->ControllersManager()
                              ->GetController<Services::ConcreteServices::CheckVersion::CheckVersionController>())
                c->Quit();
    });
    auto* space = WindowView<Services::ConcreteServices::CheckSpace::CheckSpaceUIController>("SpacePanel", services);
    space->_retryButton = ButtonAt("Retry", space->panel.Get());
    space->_exitButton = ButtonAt("Exit", space->panel.Get());
}
}  // namespace

// Services are named by strings, so the compiler cannot catch a misspelt or renamed class; the
// text must change together with the type. The order of the Add calls matters, as the notes at the
// cloud, ads and banner entries explain. Each entry passes the same true flag, so the optional
// services are not told apart by it.
std::shared_ptr<Game::GameSetups::SettingsCollection> StartUpSceneContent::CreateSettingsCollection() {
    auto collection = std::make_shared<Game::GameSetups::SettingsCollection>();
    auto services = std::make_shared<Services::Core::ServicesSettings>();
    auto internet = std::make_shared<Services::ConcreteServices::Internet::InternetSettings>();
    internet->SyncServer = TimeUrl;
    // Add gives back the entry it has just added, and AddSetting attaches the settings object to
    // that one service. Services without settings of their own, such as the time service next,
    // stop at Add.
    services->Add(Services::Core::ServiceSettings("Services.ConcreteServices.Internet.InternetService", true))
        .AddSetting(internet);
    services->Add(Services::Core::ServiceSettings("Services.ConcreteServices.Time.TimeService", true));
    auto version = std::make_shared<Services::ConcreteServices::CheckVersion::CheckVersionServiceSettings>();
    version->_checkUrl = VersionListUrl;
    services->Add(Services::Core::ServiceSettings("Services.ConcreteServices.CheckVersion.CheckVersionService", true))
        .AddSetting(version);
    services->Add(Services::Core::ServiceSettings("Services.ConcreteServices.CheckSpace.CheckSpaceService", true));
    auto signIn = std::make_shared<Services::ConcreteServices::Native::Authentication::AuthenticationSettings>();
    services
        ->Add(Services::Core::ServiceSettings("Services.ConcreteServices.Native.Authentication.AuthenticationManager",
                                              true))
        .AddSetting(signIn);
    // The cloud copies of the save slots: after the sign-in service, whose state it reads once.
    services->Add(Services::Core::ServiceSettings("Packages.Cloud.CloudServicesManager", true));
    // The ads service and the promo banners come before the back-end, whose connection fetches the
    // remote lists: the banners' receiver exists when the fetched list is reported.
    auto ads = std::make_shared<Services::ConcreteServices::Advertisement::AdsSdkSettings>();
    ads->ProjectId = "4400001";
    ads->IsTestMode = true;
    ads->Placements = {{"Android_Rewarded", 0.0f}, {"Menu", 2.0f}};
    services->Add(Services::Core::ServiceSettings("Services.ConcreteServices.Advertisement.AdvertisementManager", true))
        .AddSetting(ads);
    services->Add(Services::Core::ServiceSettings("Wrappers.Banners.BannerController", true))
        .AddSetting(std::make_shared<Wrappers::Banners::BannerControllerSettings>());
    services->Add(Services::Core::ServiceSettings("Services.ConcreteServices.AppBackend.AppBackendService", true));
    services->Add(Services::Core::ServiceSettings("Services.ConcreteServices.Analytics.AnalyticsService", true));
    // The purchase service with the sample shop's store products; not necessary, so start-up never
    // waits for the store.
    auto billing = std::make_shared<Services::ConcreteServices::Billing::BillingSettings>();
    // The products are defined by the store scene's content, so the billing service and that
    // scene's shop draw on one configuration; change products there and not here.
    billing->_inAppConfiguration = StoreSceneContent::Configuration();
    services->Add(Services::Core::ServiceSettings("Services.ConcreteServices.Billing.BillingService", true))
        .AddSetting(billing);
    // Local notifications (the daily reward's reminder) on the device's notification centre; optional.
    services->Add(Services::Core::ServiceSettings("Services.ConcreteServices.NotificationService", true))
        .AddSetting(std::make_shared<Services::ConcreteServices::NotificationServiceSettings>(
            std::make_shared<Services::ConcreteServices::AndroidNotificationsBehaviour>()));
    services->Add(Services::Core::ServiceSettings("Services.Core.FinallyInitializedService", true));
    // The collection ends up with two entries, the services list first and the service controller
    // settings second. The list is shared through a shared_ptr, so the collection holds the same
    // object that was filled above, not a copy.
    collection->SettingsList().push_back(services);
    collection->SettingsList().push_back(std::make_shared<Services::Core::FromAssemlbiesServiceControllerSettings>());
    return collection;
}

// The "GAME PROGRESS" panel offering the cloud copies of missing slots: title, message, "Ok" and
// "Cancel" slots in a hidden "Window" (the view's object stays active so that it keeps listening).
Packages::Cloud::CloudLoaderUIController* StartUpSceneContent::CloudLoaderPanel(
    Engine::SceneObject* canvas, Packages::Cloud::CloudLoaderController* controller) {
    using namespace Patterns::Portable::UI::UISlot;
    // The view receives the controller, not the other way round, which is why BuildFirstScene can
    // ignore the returned pointer. The canvas must not be null; the controller is only stored
    // here.
    auto* view = WindowView<Packages::Cloud::CloudLoaderUIController>("CloudLoader", canvas);
    view->controller = controller;
    view->title = Label("Title", view->panel.Get());
    view->message = Label("Message", view->panel.Get());
    // The order inside is deliberate: Button and Text come first, then the modules that go with
    // them, and the slot last. By the time the slot's Reset runs, its modules are already on the
    // object.
    auto slot = [&](const std::string& name) {
        auto* object = Child(name, view->panel.Get());
        object->AddComponent<Engine::Button>();
        object->AddComponent<Engine::Text>();
        object->AddComponent<ButtonUIModule>()->Reset();
        object->AddComponent<TextUIModule>()->Reset();
        auto* ui = object->AddComponent<SimpleUISlot>();
        ui->Reset();
        // Each button is hidden on its own in addition to the window, so showing the window is not
        // enough: the slot has to be activated too. A button that is not needed can thus stay
        // hidden.
        object->SetActive(false);
        return ui;
    };
    view->buttonOk = slot("Ok");
    view->buttonCancel = slot("Cancel");
    return view;
}

// Logic lives under the "StartUp" root and views under "StartUpCanvas", while two more roots
// outlive the scene. The ProjectManager is added near the end, once the views and loaders it
// points to exist, and is returned fully wired except for anything the caller adds.
ProjectManager* StartUpSceneContent::BuildFirstScene(Packages::SceneLoader::SceneLoadComponent* load) {
    auto* system = Engine::SceneObject::Create("StartUp");
    system->AddComponent<ProjectSettings>();
    system->AddComponent<ServerManager>();
    Child("AssetBundleManager", system)->AddComponent<Patterns::Loaders::AssetBundles::AssetBundleManager>();
    // The stored settings apply on the first frame.
    SettingsSceneContent::AddSettings(system);

    auto* canvas = Engine::SceneObject::Create("StartUpCanvas");
    Patterns::Loaders::BundleManagerUIController* bundleUi = nullptr;
    // This call must come before the loaders and the ProjectManager are wired, because it produces
    // both the shared view and the controller left null above. One view then serves the bundle
    // controller, both loaders and the error display.
    auto* updateView = DownloadView(system, canvas, bundleUi);
    // The Text is added first and the indicator then joins it on the same object through Owner(),
    // so the indicator finds a Text beside it. The menu scene repeats this.
    Child("Version", canvas)->AddComponent<Engine::Text>()->Owner()->AddComponent<Tools::UI::VersionIndicator>();
    auto* balance = Child("BalanceLoader", system)->AddComponent<Patterns::Loaders::BalanceLoader>();
    balance->_uiController = updateView;
    auto* bundles = Child("BundlesLoader", system)->AddComponent<Patterns::Loaders::BundlesLoader>();
    bundles->_uiController = updateView;
    auto* login = LoginPanel(canvas);
    auto* chooser = SlotChooser(canvas);
    auto* privacy = PrivacyPanel(canvas);
    GatePanels(canvas);

    // The view tree of the start-up panels, prepared by the root's view registry.
    auto* uiRoot = canvas->AddComponent<Architecture::Core::View::UIControllerParent>();
    // Reset runs when the download, login, slot, privacy and gate panels are already under the
    // canvas. A panel meant for that view tree belongs above this point.
    uiRoot->Reset();
    system->AddComponent<Architecture::Providers::ResourcesProvider::UIMonoAssetsCollection>()->_root = uiRoot;

    // The remote configuration, kept across scene loads: its manager and the ads switch's listener.
    auto* remoteConfig = Engine::SceneObject::Create("RemoteConfig");
    // The object is a root of its own and not a child of "StartUp", so keeping it across loads
    // does not keep the rest of the start-up scene alive with it.
    Engine::Runtime::Current().KeepAcrossLoads(remoteConfig);
    remoteConfig->AddComponent<Wrappers::RemoteConfig::RemoteConfigManager>();
    remoteConfig->AddComponent<Wrappers::RemoteConfig::RemoteConfigMonoListener>()->Key =
        Wrappers::RemoteConfig::RemoteConfigManager::AdvertiseEnabledKey;

    auto* pm = system->AddComponent<ProjectManager>();
    pm->_connectController = login;
    pm->_controller1 = chooser;
    pm->_privacyController = privacy;
    pm->_UiController = bundleUi;
    // The error canvas is the same view that shows download progress, so a change to its texts or
    // panels affects both uses.
    pm->_errorCanvas = updateView;
    pm->_loader1 = balance;
    pm->_loader2 = bundles;
    // The start-up operations: the cloud copies of slots missing on the device. Its object is kept
    // across scene loads, so that it uploads the slot after every save during play.
    auto* cloudObject = Engine::SceneObject::Create("CloudLoader");
    Engine::Runtime::Current().KeepAcrossLoads(cloudObject);
    auto* cloud = cloudObject->AddComponent<Packages::Cloud::CloudLoaderController>();
    // The panel hangs on the start-up canvas, which is not kept across loads, while the controller
    // it points to is. The view therefore goes away with the scene and the controller carries on
    // without it.
    CloudLoaderPanel(canvas, cloud);
    // The assignment replaces the whole list, leaving the cloud controller as the single
    // operation. Further operations go into these braces.
    pm->Operations = {cloud};
    Engine::Ref<Packages::SceneLoader::SceneLoadComponent> loadRef(load);
    // The reference is captured by value, since the local is gone when the event fires, and it is
    // tested at that moment. If it no longer holds a component, start-up completes without
    // switching scenes.
    pm->OnComplete.AddWired([loadRef] {
        if (loadRef) loadRef->SwitchScene(Packages::SceneLoader::Scenes::MAIN_MENU);
    });
    return pm;
}

void StartUpSceneContent::BuildMenuScene() {
    auto* canvas = Engine::SceneObject::Create("Canvas");
    // The play button is a child of the menu's object, whereas the ads caller, version text and
    // sign-in button are its siblings on the canvas, so hiding "Menu" hides only the play button.
    auto* menu = Child("Menu", canvas)->AddComponent<MainMenuUIController>();
    menu->_play = ButtonAt("Play", menu->Owner());
    menu->_advertise = Child("Advertise", canvas)->AddComponent<Packages::Ads::AdvertiseCaller>();
    // Refused while the slot's ads are off.
    menu->_advertise->Parameters = {Packages::Ads::AdvertiseCaller::RewardedPlacement,
                                    {Packages::Ads::AdvertiseTypes::INTERSTITIAL}};
    Child("Version", canvas)->AddComponent<Engine::Text>()->Owner()->AddComponent<Tools::UI::VersionIndicator>();
    // The sign-in button for a player who plays incognito.
    auto* signIn = Child("SignIn", canvas)->AddComponent<Wrappers::Login::AuthenticationUIController>();
    signIn->Reset();
    // The Button is placed on the controller's own object and not on a child, so deactivating that
    // object to hide the button also deactivates the controller.
    signIn->Button = signIn->Owner()->AddComponent<Engine::Button>();
    // The menu's own analytics hub: it reports "Launched" on its first frame.
    Engine::SceneObject::Create("Analytics")->AddComponent<Wrappers::Analytics::AnalyticsController>();
}

}  // namespace Content::Scenes
