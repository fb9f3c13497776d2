// The offer screens: the registry handing activated offers to the placements on screen, a placement
// showing up to its positions and queueing the rest, opening and closing, and the offer view's texts.
#include <gtest/gtest.h>

#include "Architecture/Core/View/UIManager.h"
#include "Game/Offers/UI/Animations/CompositeAnimationComponent.h"
#include "Game/Offers/UI/OfferHudIconUIController.h"
#include "Game/Offers/UI/OfferPanelItems.h"
#include "Game/Offers/UI/OfferPlacementController.h"
#include "Game/Offers/UI/OffersMainUIController.h"
#include "Game/Offers/UI/ViewTemplate.h"
#include "engine/tween/Tweens.h"
#include "src/Billing/BillingTestSupport.h"
#include "src/Offers/OffersScene.h"

namespace OffersTests {
namespace {

using Scripts::Offers::UI::OfferHudIconUIController;
using Scripts::Offers::UI::OfferHudIconView;
using Scripts::Offers::UI::OfferItem;
using Scripts::Offers::UI::OfferPanelItems;
using Scripts::Offers::UI::OfferPlacementController;
using Scripts::Offers::UI::OffersMainUIController;
using Scripts::Offers::UI::OfferUIController;
using Scripts::Offers::UI::ViewTemplate;
namespace Animations = Patterns::Scripts::Offers::Components::Animations;

// Builds a placement's row. Positions is how many views it may show at once, and the postfix
// completes the template name: "OfferView" plus "_Shop" gives "OfferView_Shop".
std::shared_ptr<PlacementsConfig> Row(OfferPlacementId id, int positions, std::string postfix) {
    auto row = std::make_shared<PlacementsConfig>();
    row->Id = static_cast<int>(id);
    row->Positions = positions;
    row->PrefabPostfix = std::move(postfix);
    return row;
}

// Tests call Scene first, to place rows and templates, and then Screens, which creates the objects
// that use them. Without animations two frames are enough to settle; animated tests run 30.
class OfferScreens : public OffersScene {
protected:
    // The offers, the shop placement's row (none for positions < 0) and the templates.
    void Scene(std::vector<std::shared_ptr<OffersConfig>> offers, int positions, bool withShopView = true) {
        // Ungrouped offers wait for the store connection, so it has to stand before any of them
        // can be activated.
        Connected();
        OfferRows rows;
        rows.offers = std::move(offers);
        // A negative count leaves the placement with no row at all, which is a different case from
        // a row with few positions.
        if (positions >= 0) rows.placements = {Row(OfferPlacementId::ShopPlacement, positions, "_Shop")};
        Place(rows);
        Templates(withShopView);
        log.Clear();
    }
    // The view template "OfferView_Shop" (name, close button) in the registered view collection.
    void Templates(bool withShopView = true) {
        auto collection = std::make_shared<OffersViewCollection>("OffersViewCollection");
        // Without the view the collection is still registered, only empty, so the lookup fails on
        // the template and not on the collection.
        if (withShopView) {
            auto* view = Engine::SceneObject::Create("OfferView_Shop");
            auto* ui = view->AddComponent<OfferUIController>();
            ui->Reset();
            auto* close = Engine::SceneObject::Create("X");
            close->GetTransform().SetParent(&view->GetTransform());
            ui->offerCloseButton = close->AddComponent<Engine::Button>();
            auto* time = Engine::SceneObject::Create("Time");
            time->GetTransform().SetParent(&view->GetTransform());
            ui->offerRemainingTime = time->AddComponent<Engine::Text>();
            // The template lives in the same scene as the views made from it, so it is kept
            // inactive.
            view->SetActive(false);
            collection->assetsList.push_back(std::make_shared<ViewTemplate>("OfferView_Shop", view));
        }
        root->ResourcesManager()->AddCollection(collection);
    }
    // The registry, then the shop placement (its first frame announces it).
    OfferPlacementController* Screens(bool animated = false) {
        auto* mainObject = Engine::SceneObject::Create("Offers");
        registry = mainObject->AddComponent<OffersMainUIController>();
        registry->Reset();
        // The registry is initialised before the placement, so it is already there when the
        // placement announces itself.
        root->UIManager()->InitializeView(registry);
        auto* object = Engine::SceneObject::Create("OfferShop");
        auto* placement = object->AddComponent<OfferPlacementController>();
        placement->Reset();
        placement->id = OfferPlacementId::ShopPlacement;
        auto* content = Engine::SceneObject::Create("Root");
        content->GetTransform().SetParent(&object->GetTransform());
        // Spawned views are parented here, apart from the tab panel and the animation components;
        // ChildOrder reads this node.
        placement->root = &content->GetTransform();
        // With these components opening and closing stretch over several frames, so tests can see
        // the order of closing, refilling and reopening.
        if (animated) {
            auto* scale = object->AddComponent<Animations::ScaleAnimationComponent>();
            scale->target = &content->GetTransform();
            placement->scaleAnimationComponent = scale;
            auto* fade = object->AddComponent<Animations::ImageFadeAnimationComponent>();
            fade->target = object->AddComponent<Engine::CanvasGroup>();
            placement->fadeAnimationComponent = fade;
        }
        tab = Engine::SceneObject::Create("OffersTab");
        placement->ShopTabPanel = tab;
        root->UIManager()->InitializeView(placement);
        // Added before the placement's first frame, so the list also catches the first opening; a
        // test that cares only about later changes clears it.
        controller->OnOfferPlacementStatusChanged.Add([this](OfferPlacementId, bool open) { status.push_back(open); });
        Frame();
        return placement;
    }
    // Gives the ids in the placement's own list of views, which need not match their order on
    // screen.
    std::vector<int> Shown(OfferPlacementController& placement) {
        std::vector<int> ids;
        for (auto* view : placement.Spawned()) ids.push_back(view->Entity()->OfferId);
        return ids;
    }
    // Shown ids in child order under the placement's root.
    std::vector<int> ChildOrder(OfferPlacementController& placement) {
        std::vector<int> ids;
        auto& content = *placement.root;
        // Children that carry no offer view are skipped.
        for (int i = 0; i < content.ChildCount(); ++i)
            if (auto* view = content.GetChild(i)->Owner()->GetComponent<OfferUIController>())
                ids.push_back(view->Entity()->OfferId);
        return ids;
    }
    // Goes through the button's click event, so the callback that the placement gave the view runs
    // as it would for a player.
    void Close(OfferUIController& view) { view.offerCloseButton->OnClick().Invoke(); }

    OffersMainUIController* registry = nullptr;
    Engine::SceneObject* tab = nullptr;
    std::vector<bool> status;
};

TEST_F(OfferScreens, OnePositionQueuesTheSecondAndShowsItAfterTheFirstCloses) {
    Scene({Offer(101, "1", 3600, 0), Offer(102, "1", 3600, 0)}, 1);
    auto* placement = Screens(true);
    // Lets the opening animation finish. Offer 101 has the single position and 102 waits in the
    // queue.
    Frames(30);
    ASSERT_EQ(Shown(*placement), (std::vector<int>{101})) << log.Dump();
    EXPECT_EQ(placement->Queued(), 1u);
    EXPECT_TRUE(placement->IsActive());
    EXPECT_TRUE(tab->ActiveSelf());
    EXPECT_TRUE(controller->IsActivePlacement(OfferPlacementId::ShopPlacement));
    status.clear();

    Close(*placement->Spawned().front());
    Frames(30);  // the closing animation ends, then the queue refills and the placement opens again
    // The placement closes fully and then opens again for 102; the view is not swapped inside an
    // open panel.
    EXPECT_EQ(status, (std::vector<bool>{false, true}));
    EXPECT_EQ(Shown(*placement), (std::vector<int>{102}));
    EXPECT_EQ(placement->Queued(), 0u);
    EXPECT_TRUE(placement->IsActive());

    // 101 was displayed here in its window: it is not shown here again.
    controller->UpdateAllOffers();
    Frames(2);
    EXPECT_EQ(Shown(*placement), (std::vector<int>{102}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

TEST_F(OfferScreens, TwoPositionsNeverShowThreeAndRefillAfterEitherRemoval) {
    // Offer 102 lists the shop placement twice ("1.1") and must still get one view and one
    // position.
    auto offers = std::vector<std::shared_ptr<OffersConfig>>{Offer(101, "1", 3600, 0), Offer(102, "1.1", 3600, 0),
                                                             Offer(103, "1", 3600, 0)};
    // Only 101 gets a priority; 102 and 103 stay at 0. This makes spawn order and screen order
    // differ in the checks below.
    offers[0]->Priority = 5;
    Scene(offers, 2);
    auto* placement = Screens();
    controller->UpdateAllOffers();
    Frames(2);
    EXPECT_EQ(Shown(*placement), (std::vector<int>{101, 102})) << "one view for an offer listing it twice";
    // Spawned as 101, 102 but placed as 102, 101: the child order follows priority 0 before 5, not
    // arrival.
    EXPECT_EQ(ChildOrder(*placement), (std::vector<int>{102, 101})) << "priority 0 first, a large one last";
    EXPECT_EQ(placement->Queued(), 1u);
    // Removing 102 frees one of the two positions, and 103 moves up from the queue into it.
    placement->RemoveOffer(102);
    Frames(2);
    EXPECT_EQ(Shown(*placement), (std::vector<int>{101, 103}));
    EXPECT_LE(placement->Spawned().size(), 2u);

    // The registry forgets an offer that ended and removes it everywhere.
    controller->IgnoreOffer(101);
    Frames(2);
    // The queue is empty by now, so the position of 101 stays free and only 103 remains.
    EXPECT_EQ(Shown(*placement), (std::vector<int>{103}));
}

TEST_F(OfferScreens, AMissingTemplateOrRowShowsNothing) {
    Scene({Offer(101, "1", 3600, 0), Offer(102, "1", 3600, 0)}, 2, false);
    auto* placement = Screens();  // registered: the running offers are announced again
    Frames(2);
    EXPECT_TRUE(placement->Spawned().empty());
    // Two offers for two positions give two failed lookups, one error for each offer.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Missing view prefab OfferView_Shop."), 2) << log.Dump();
    // A display is recorded only when a view really appears; otherwise the offer's window would
    // run down unseen.
    EXPECT_FALSE(Live(101)->AvailableUntil) << "no display recorded";
    EXPECT_FALSE(placement->IsActive());
}

TEST_F(OfferScreens, APlacementWithoutARowQueuesEverything) {
    Scene({Offer(101, "1", 3600, 0), Offer(102, "1", 3600, 0)}, -1);
    auto* placement = Screens();
    // Announces the offers again. The queue still holds 2 afterwards, so an offer already waiting
    // is not queued a second time.
    controller->UpdateAllOffers();
    Frames(2);
    EXPECT_TRUE(placement->Spawned().empty());
    // With no row there is no position to fill, so offers wait in the queue and no template is
    // needed.
    EXPECT_EQ(placement->Queued(), 2u);
}

TEST_F(OfferScreens, TheViewShowsItsTextsAndTheTimeLeft) {
    Scene({Offer(101, "1", 26 * 3600, 0), Offer(102, "1", 0, 0)}, 2);
    auto* placement = Screens();
    controller->UpdateAllOffers();
    Frames(2);
    ASSERT_EQ(placement->Spawned().size(), 2u);
    auto* view = placement->Spawned()[0];
    // 26 hours are one day and two hours, and the text keeps only the two hours. No frame runs
    // between setting the end and reading the timer, so the time left is exact.
    view->Entity()->AvailableUntil = Now() + Engine::TimeSpan::FromHours(26);
    EXPECT_EQ(view->GetRemainTimer(), "02:00:00") << "the day is dropped";
    EXPECT_TRUE(view->offerCloseButton->Owner()->ActiveSelf()) << "a placement's view has a close callback";

    auto* unbound = placement->Spawned()[1];
    unbound->Entity()->AvailableUntil.reset();
    // Initializes the view again with a null close callback. A view that nobody can close hides
    // its button.
    unbound->Initialize(unbound->Entity(), "ShopPlacement", nullptr);
    EXPECT_FALSE(unbound->offerCloseButton->Owner()->ActiveSelf());
    log.Clear();
    // The frame finds no end time on the offer: the view must fall back to its last text and log a
    // warning, not read a missing value.
    Frame();
    EXPECT_EQ(unbound->offerRemainingTime->GetText(), "Last Chance!");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Spawned offer is no available"));
}

TEST_F(OfferScreens, ACompositeRunsTheCallbackOncePerEntryAndTheFadeOnlyStopsRaycasts) {
    auto* object = Engine::SceneObject::Create("Panel");
    auto* child = Engine::SceneObject::Create("Content");
    child->GetTransform().SetParent(&object->GetTransform());
    auto* first = object->AddComponent<Animations::ScaleAnimationComponent>();
    auto* second = object->AddComponent<Animations::ScaleAnimationComponent>();
    first->Reset();
    second->target = &object->GetTransform();
    auto* composite = object->AddComponent<Animations::CompositeAnimationComponent>();
    composite->animations = {first, second};
    int calls = 0;
    // The callback is handed to both animations and each runs it when done, so two entries give
    // two calls. A caller that needs a single run has to guard for that itself.
    composite->FadeOut([&calls] { ++calls; });
    // Stops at the second call, or after 60 frames if an animation never ends.
    for (int i = 0; i < 60 && calls < 2; ++i) Frame();
    EXPECT_EQ(calls, 2);

    auto* fade = object->AddComponent<Animations::ImageFadeAnimationComponent>();
    fade->target = object->AddComponent<Engine::CanvasGroup>();
    // Both fades accept a null callback and leave raycasts blocked off at once; only EnableRaycast
    // turns them on again, so whoever opens a panel must call it.
    fade->FadeIn(nullptr);
    EXPECT_FALSE(fade->target->BlocksRaycasts());
    fade->FadeOut(nullptr);
    EXPECT_FALSE(fade->target->BlocksRaycasts());
    fade->EnableRaycast();
    EXPECT_TRUE(fade->target->BlocksRaycasts());
}

TEST_F(OfferScreens, TheHudIconFollowsTheShopOfferEndingFirst) {
    // Windows of 3600 and 7200 seconds for the shop and 600 for an offer at another placement. No
    // placement screen is created here; the icon works from the controller alone.
    Scene({Offer(101, "1", 3600, 0), Offer(102, "1", 7200, 0), Offer(103, "2", 600, 0)}, -1);
    auto* prefab = Engine::SceneObject::Create("OfferHudIcon");
    auto* iconView = prefab->AddComponent<OfferHudIconView>();
    iconView->Reset();
    iconView->headerText = prefab->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>();
    iconView->headerText->_text = prefab->AddComponent<Engine::Text>();
    prefab->SetActive(false);
    auto* hudObject = Engine::SceneObject::Create("OfferHud");
    auto* hud = hudObject->AddComponent<OfferHudIconUIController>();
    hud->Reset();
    hud->offerHudPrefab = iconView;
    root->UIManager()->InitializeView(hud);
    Frame();
    ASSERT_NE(hud->View(), nullptr);
    // The icon view is created up front and merely kept inactive until an offer has a running
    // window.
    EXPECT_FALSE(hud->View()->IsActive()) << "no offer has a window yet";

    // No placement is there to report displays, so the test does it; this opens all three windows
    // at the same moment.
    for (int id : {101, 102, 103}) controller->OfferDisplayed(id, OfferPlacementId::ShopPlacement);
    controller->UpdateAllOffers();
    EXPECT_TRUE(hud->View()->IsActive());
    // 103 would end first, after 600 seconds, but is left out; of the remaining two, 101 ends
    // before 102.
    EXPECT_EQ(hud->GetLastOffer(), 101) << "103 lists no shop placement";
    EXPECT_EQ(hud->View()->headerText->_text->GetText(), "Offers_New/Offer_Lable_" + std::to_string(hud->OfferId()));
    // One second past the window of 101, with 7200 - 3601 = 3599 seconds left for 102, so the icon
    // moves on to it.
    Advance(3601);
    Frame();
    EXPECT_EQ(hud->OfferId(), 102);
    EXPECT_TRUE(hud->View()->IsActive());
    // 7201 seconds have now passed and the window of 102 is over too. With no offer left the id
    // becomes -1 and the icon hides.
    Advance(3600);
    Frame();
    EXPECT_EQ(hud->OfferId(), -1);
    EXPECT_FALSE(hud->View()->IsActive());
}

TEST_F(OfferScreens, FiveItemsWithThreePlacesShowTwoTilesAndTheRest) {
    // Makes an inactive tile template with its quantity text on the same object.
    auto tile = [](const char* name) {
        auto* object = Engine::SceneObject::Create(name);
        auto* item = object->AddComponent<OfferItem>();
        item->_quantity = object->AddComponent<Engine::Text>();
        object->SetActive(false);
        return item;
    };
    auto* panel = Engine::SceneObject::Create("Items")->AddComponent<OfferPanelItems>();
    panel->itemPrefab = tile("Item");
    panel->lastItenPrefab = tile("Last");
    // Five items for three places: the first two keep tiles with their own quantities, 10 and 1,
    // and the third place goes to the tile made from lastItenPrefab.
    panel->Initialization({{nullptr, 10}, {nullptr, 1}, {nullptr, 3}, {nullptr, 4}, {nullptr, 5}}, 3);
    panel->Paint();
    std::vector<std::string> texts;
    for (const auto& t : panel->Tiles()) texts.push_back(t->_quantity->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{"10", "1", "+2"}));
    // The templates were created outside the panel, so the three children are just the painted
    // tiles, never more than the places given.
    EXPECT_EQ(panel->Owner()->GetTransform().ChildCount(), 3);
}

}  // namespace
}  // namespace OffersTests
