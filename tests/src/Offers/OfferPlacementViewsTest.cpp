// The list and icon placements: one view or icon per offer, removed ones kept in the pool and never
// reused, the icon's more-information button selecting the offer in the list, templates that lack a
// part, the icon presenters and the status view following the open placements.
#include <gtest/gtest.h>

#include "Architecture/Core/View/UIManager.h"
#include "Game/Import/Rewards/Views/RewardsUIController.h"
#include "Game/Offers/UI/IconOfferPlacementUIController.h"
#include "Game/Offers/UI/OfferPlacementStatusView.h"
#include "Game/Offers/UI/OffersPlacementUIController.h"
#include "Game/Offers/UI/ViewTemplate.h"
#include "Game/UI/MoreInformationUIController.h"
#include "src/Offers/OffersScene.h"

namespace OffersTests {
namespace {

using Patterns::Scripts::Offers::MVC::Views::IconOfferPlacementUIController;
using Patterns::Scripts::Offers::MVC::Views::NameOfferPresenter;
using Patterns::Scripts::Offers::MVC::Views::OfferPlacementStatusView;
using Patterns::Scripts::Offers::MVC::Views::OfferPresenter;
using Patterns::Scripts::Offers::MVC::Views::OffersPlacementUIController;
using Scripts::Offers::UI::OfferUIController;
using Scripts::Offers::UI::ViewTemplate;
using Scripts::UI::More::MoreInformationUIController;
namespace UISlot = Patterns::Portable::UI::UISlot;

// Children keep the order in which they are added, and some tests find them by index.
Engine::SceneObject* Child(Engine::Transform& parent, const std::string& name) {
    auto* object = Engine::SceneObject::Create(name);
    object->GetTransform().SetParent(&parent, false);
    return object;
}

class OfferPlacementViews : public OffersScene {
protected:
    // Offers 101 and 102 in the inventory and HUD placements; the templates (an icon without a
    // more-information button and a view without a reward panel when asked).
    void Scene(bool iconWithMore = true, bool viewWithRewards = true) {
        Connected();
        OfferRows rows;
        rows.offers = {Offer(101, "2,7", 3600, 0), Offer(102, "2,7", 3600, 0)};
        // No template has this name, so offer 102 has to take the default icon, while 101 has one
        // of its own.
        rows.offers[1]->MiniViewPrefab = "NoSuchIcon";
        Place(rows);
        auto views = std::make_shared<OffersViewCollection>("OffersViewCollection");
        auto* view = Engine::SceneObject::Create("OfferView");
        auto* ui = view->AddComponent<OfferUIController>();
        ui->Reset();
        // Leaving this panel out gives the template without a rewards controller that one test
        // needs to provoke the logged error.
        if (viewWithRewards) view->AddComponent<Scripts::Rewards::RewardsUIController>()->Reset();
        // The template itself stays switched off. The tests check that the views made from it are
        // active, so the placement has to switch them on.
        view->SetActive(false);
        views->assetsList.push_back(std::make_shared<ViewTemplate>("OfferView", view));
        root->ResourcesManager()->AddCollection(views);
        auto icons = std::make_shared<OfferHUDIconViewCollection>("OfferHUDIconViewCollection");
        icons->assetsList.push_back(std::make_shared<ViewTemplate>("OfferIcon101", Icon("OfferIcon101", iconWithMore)));
        icons->defaultOfferHud = std::make_shared<ViewTemplate>("OfferIconDefault", Icon("OfferIconDefault", true));
        root->ResourcesManager()->AddCollection(icons);
        Screens();
        // Cleared last, so messages from the setup do not count in the tests' log checks.
        log.Clear();
    }
    // A name presenter; with a "More" child holding the more-information button.
    Engine::SceneObject* Icon(const std::string& name, bool withMore) {
        auto* icon = Engine::SceneObject::Create(name);
        auto* presenter = icon->AddComponent<NameOfferPresenter>();
        // Has to remain the icon's first child, because a test reads the offer's name through
        // GetChild(0).
        auto* label = Child(icon->GetTransform(), "Name");
        auto* text = label->AddComponent<UISlot::TextUIModule>();
        text->_text = label->AddComponent<Engine::Text>();
        presenter->_localize = text;
        if (withMore) {
            auto* more = Child(icon->GetTransform(), "More");
            auto* group = more->AddComponent<MoreInformationUIController>();
            group->Reset();
            group->_buttons = {more->AddComponent<Engine::Button>()};
        }
        presenter->Reset();
        icon->SetActive(false);
        return icon;
    }
    // One screen holding the icon placement and the list placement over a carousel.
    void Screens() {
        auto* screenObject = Engine::SceneObject::Create("Screen");
        auto* screen = screenObject->AddComponent<Architecture::Core::View::UIControllerParent>();
        auto* listObject = Child(screenObject->GetTransform(), "OfferList");
        list = listObject->AddComponent<OffersPlacementUIController>();
        list->Reset();
        list->_offerPlacementId = OfferPlacementId::InventoryPlacement;
        auto* viewport = Child(listObject->GetTransform(), "Viewport");
        // The list places its views directly under this transform, so its child count is the
        // number of views shown.
        content = &Child(viewport->GetTransform(), "Content")->GetTransform();
        carousel = viewport->AddComponent<Game::UI::HorizontalElementScrolling>();
        carousel->_content = content;
        carousel->_viewPort = &viewport->GetTransform();
        // The pool sits beside the viewport and not under the content, so removed views are
        // neither counted as shown nor part of the carousel.
        listPool = &Child(listObject->GetTransform(), "Pool")->GetTransform();
        list->_horizontalElementScrolling = carousel;
        list->_poolTransform = listPool;
        auto* iconsObject = Child(screenObject->GetTransform(), "OfferIcons");
        icons = iconsObject->AddComponent<IconOfferPlacementUIController>();
        icons->Reset();
        icons->_offerPlacementId = OfferPlacementId::HUDPlacement;
        icons->spawnTransform = &Child(iconsObject->GetTransform(), "Spawn")->GetTransform();
        iconPool = &Child(iconsObject->GetTransform(), "Pool")->GetTransform();
        icons->_poolTransform = iconPool;
        // Comes after both placements are built and wired, so the screen is initialized with its
        // complete tree.
        screen->Reset();
        root->UIManager()->InitializeView(screen);
        Frame();
    }
    // Length of the offer's show history, which gains an entry whenever a placement displays the
    // offer. List and icons add to the same history, so tests compare it with an earlier reading
    // and not with a fixed number.
    std::size_t Displays(std::int32_t id) { return Live(id)->ShowHistory->size(); }

    // These pointers are null until Screens fills them, so a test must call Scene before using
    // them.
    OffersPlacementUIController* list = nullptr;
    IconOfferPlacementUIController* icons = nullptr;
    Game::UI::HorizontalElementScrolling* carousel = nullptr;
    Engine::Transform* content = nullptr;
    Engine::Transform* listPool = nullptr;
    Engine::Transform* iconPool = nullptr;
};

TEST_F(OfferPlacementViews, EachPlacementShowsOneViewPerOfferAndNeverReusesARemovedOne) {
    Scene();
    // The icon placement has found the list on the same screen. Its more-information button
    // depends on that link.
    ASSERT_EQ(icons->ListPlacement(), list);
    // Pairs a placement with the parents of its shown and its removed views, so that list and
    // icons go through identical steps.
    struct Case {
        const char* name;
        Scripts::Offers::UI::IPlacementUI* placement;
        Engine::Transform* shown;
        Engine::Transform* pool;
    };
    const Case cases[] = {{"list", list, content, listPool}, {"icons", icons, icons->spawnTransform.Get(), iconPool}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each round, since the list's round has already added displays to the
        // history the icons then share.
        const auto before = Displays(101);
        c.placement->AddOffer(Live(101));
        // Adding an offer that is already shown does nothing: no second view and no second display
        // report.
        c.placement->AddOffer(Live(101));
        EXPECT_EQ(c.shown->ChildCount(), 1);
        EXPECT_EQ(Displays(101), before + 1) << "one display report";
        Engine::SceneObject* first = c.shown->GetChild(0)->Owner();
        EXPECT_TRUE(first->ActiveSelf());
        c.placement->AddOffer(Live(102));
        // Calling rfind with position 0 tests for a prefix, so whatever follows "Offer" in the
        // name of the created view does not matter.
        EXPECT_EQ(c.shown->GetChild(0)->Owner()->Name().rfind("Offer", 0), 0u);
        EXPECT_NE(c.shown->GetChild(0)->Owner(), first) << "the newest is the first child";
        c.placement->RemoveOffer(101);
        // The second removal finds nothing to remove, and the pool still ends up with a single
        // view.
        c.placement->RemoveOffer(101);
        ASSERT_EQ(c.pool->ChildCount(), 1);
        EXPECT_EQ(c.pool->GetChild(0)->Owner(), first);
        EXPECT_FALSE(first->ActiveSelf());
        // Offer 101 comes back next to 102, making two shown views. It gets a fresh view at the
        // front while the old one stays in the pool, and the return counts as a second display.
        c.placement->AddOffer(Live(101));
        EXPECT_EQ(c.shown->ChildCount(), 2);
        EXPECT_NE(c.shown->GetChild(0)->Owner(), first) << "a new view, not the pooled one";
        EXPECT_EQ(c.pool->ChildCount(), 1);
        EXPECT_EQ(Displays(101), before + 2);
    }
    // (the reward panels complain about the bare scene's missing reward controllers)
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[Offers]"), 0) << log.Dump();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Missing view prefab"), 0) << log.Dump();
}

TEST_F(OfferPlacementViews, TheIconNamesTheOfferAndFallsBackToTheDefaultTemplate) {
    Scene();
    icons->AddOffer(Live(101));
    icons->AddOffer(Live(102));
    auto* second = icons->Icon(102);
    ASSERT_NE(second, nullptr);
    // Offer 102 asks for a template that does not exist and receives the default one. The
    // comparison is by prefix, so a suffix on the created object's name is allowed.
    EXPECT_EQ(second->Owner()->Name().rfind("OfferIconDefault", 0), 0u) << second->Owner()->Name();
    auto* name = icons->Icon(101)->Owner()->GetTransform().GetChild(0)->Owner()->GetComponent<Engine::Text>();
    // The text is a key ending in the offer's id. It is compared exactly, so its spelling has to
    // stay as it is.
    EXPECT_EQ(name->GetText(), "Offers_New/Offer_Lable_101");
    auto& rect = icons->Icon(101)->Owner()->GetTransform();
    EXPECT_EQ(rect.AnchorMin(), Engine::Vector2(0, 1));
    EXPECT_EQ(rect.AnchorMax(), Engine::Vector2(0, 1));
}

TEST_F(OfferPlacementViews, MoreInformationSelectsTheOffersViewInTheListOrHidesTheList) {
    Scene();
    list->AddOffer(Live(101));
    list->AddOffer(Live(102));  // 102 first, 101 second
    icons->AddOffer(Live(101));
    Frames(3);
    // Fires the button's own click event, so the whole chain from button to icon to list is
    // exercised. The icon is looked up by id at every press, which works only while it is shown.
    auto press = [this](std::int32_t id) {
        icons->Icon(id)->GetControllerRecursive<MoreInformationUIController>()->_buttons[0]->OnClick().Invoke();
    };
    // Hidden beforehand, so that finding it active afterwards proves the press opened it.
    list->SetActive(false);
    press(101);
    EXPECT_TRUE(list->IsActive());
    // The newest view comes first: 102 has index 0 and 101 has index 1, which the carousel must
    // now show.
    EXPECT_EQ(carousel->GetCurrent().first, 1);
    // a view moved out of the carousel cannot be selected: the list hides
    list->View(101)->Owner()->GetTransform().SetParent(listPool, false);
    press(101);
    EXPECT_FALSE(list->IsActive());
    // a removed icon loses its listener
    auto* removed = icons->Icon(101);
    icons->RemoveOffer(101);
    // Makes a leftover listener visible. The view of 101 is still outside the carousel, so if the
    // call below reached the list, the list would hide again.
    list->SetActive(true);
    removed->GetControllerRecursive<MoreInformationUIController>()->NeedMoreInformation();
    EXPECT_TRUE(list->IsActive());
    // Works on a copy, so the changed id does not touch the live offer 102.
    OfferEntity unknown = *Live(102);
    unknown.OfferId = 999;
    EXPECT_FALSE(list->SelectOffer(unknown)) << "no view for the offer";
}

TEST_F(OfferPlacementViews, ATemplateWithoutAPartStillShowsAndLogsWhatIsMissing) {
    Scene(/*iconWithMore=*/false, /*viewWithRewards=*/false);
    const auto before = Displays(101);
    icons->AddOffer(Live(101));
    list->AddOffer(Live(101));
    // Each placement names the template and the part it lacks, the icon its button group and the
    // list view its reward panel.
    for (const char* error :
         {"[Offers] OfferIcon101 has no MoreInformationUIController", "[Offers] OfferView has no RewardsUIController"})
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, error)) << error << "\n" << log.Dump();
    // One display comes from the icon and one from the list view, so a missing part does not cost
    // the offer its report.
    EXPECT_EQ(Displays(101), before + 2) << "both still report their display";
    ASSERT_NE(icons->Icon(101), nullptr);
    // Stronger than ActiveSelf: the icon's parents have to be active as well.
    EXPECT_TRUE(icons->Icon(101)->Owner()->ActiveInHierarchy());
    ASSERT_NE(list->View(101), nullptr);
    EXPECT_EQ(content->ChildCount(), 1);
    EXPECT_EQ(icons->spawnTransform->ChildCount(), 1);
}

TEST_F(OfferPlacementViews, AMissingListTemplateShowsNothing) {
    Scene();
    // Changes the live offer, not the collection, which holds just "OfferView". The log message is
    // built from the name requested here.
    Live(101)->ViewPrefabName = "OfferView_Inventory";
    const auto before = Displays(101);
    list->AddOffer(Live(101));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Missing view prefab OfferView_Inventory.")) << log.Dump();
    EXPECT_EQ(list->View(101), nullptr);
    // An offer that could not be shown must not gain a display, or its history would count a show
    // nobody saw.
    EXPECT_EQ(Displays(101), before);
    EXPECT_EQ(content->ChildCount(), 0);
}

TEST_F(OfferPlacementViews, TheStatusViewFollowsItsPlacementsOpening) {
    Scene();
    auto* object = Engine::SceneObject::Create("OffersBadge");
    auto* status = object->AddComponent<OfferPlacementStatusView>();
    status->Reset();
    // The view watches these two placements and counts as active while at least one of them is
    // open.
    status->_offerPlacementIds = {OfferPlacementId::ShopPlacement, OfferPlacementId::CraftPlacement};
    std::vector<bool> seen;
    // Both listeners are attached before InitializeView, because the first evaluation happens when
    // the view is enabled and would otherwise go unseen.
    status->_onActivated.AddListener([&seen] { seen.push_back(true); });
    status->_onDeactivated.AddListener([&seen] { seen.push_back(false); });
    root->UIManager()->InitializeView(status);
    Frame();
    ASSERT_FALSE(seen.empty()) << "evaluated once when enabled";
    EXPECT_FALSE(seen.back());
    // Here active is the state expected after the step, whether or not the step changed it.
    struct Step {
        OfferPlacementId placement;
        bool open;
        bool active;
    };
    // Shop opens and the status is active. It stays so when Craft opens and when Shop closes,
    // because Craft is still open. Opening HUD changes nothing. When Craft closes, the status
    // becomes inactive although HUD is open, and closing HUD leaves it there.
    const Step steps[] = {
        {OfferPlacementId::ShopPlacement, true, true},    {OfferPlacementId::CraftPlacement, true, true},
        {OfferPlacementId::ShopPlacement, false, true},   {OfferPlacementId::HUDPlacement, true, true},
        {OfferPlacementId::CraftPlacement, false, false},  // HUDPlacement is not watched
        {OfferPlacementId::HUDPlacement, false, false}};
    for (const auto& s : steps) {
        // Emptied for each step, so a size of one proves a single call per change, including steps
        // that leave the result as it was or concern an unwatched placement.
        seen.clear();
        controller->PlacementStatusChanged(s.placement, s.open);
        ASSERT_EQ(seen.size(), 1u) << "one call per status change";
        EXPECT_EQ(seen[0], s.active) << Engine::TypeRegistry::EnumName(s.placement) << " " << s.open;
    }
}

}  // namespace
}  // namespace OffersTests
