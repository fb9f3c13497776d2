// The reward panels over fixture rows: which tiles they make and where, the overflow and empty tiles,
// the price texts, the reward list window and the info box's placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Import/Rewards/Views/ItemInfoBoxView.h"
#include "Game/Import/Rewards/Views/RewardAdditionalItemsUIController.h"
#include "Game/Import/Rewards/Views/RewardsUIController.h"
#include "Game/Import/Rewards/Views/RewardsUIElement.h"
#include "RewardsFixture.h"
#include "engine/camera/Screen.h"
#include "engine/scenes/Templates.h"
#include "RewardsSceneContent.h"
#include "src/Storage/StorageFixture.h"

using namespace RewardsTests;
using Content::Scenes::RewardsSceneContent;
using Patterns::Scripts::Offers::MVC::Views::ItemInfoBoxView;
using Patterns::Scripts::Offers::MVC::Views::RewardAdditionalItemsUIController;
using Scripts::Rewards::RewardsUIController;
using Scripts::Shop::Views::Reward::RewardsUIElement;

namespace {

// Drives three kinds of reward view and the item info box over a model whose reward ids equal
// their item counts. The helpers build a view with its roots and texts, hand it its controllers
// and initialize it; a test then picks a reward and compares the spawned tiles as short strings.
// Price tests change the model's records afterwards and expect the panel to follow. The order in
// this table is the ascending rarity that the expected tile orders are worked out from.
const Rare kRarities[] = {Rare::Grey, Rare::Green, Rare::Blue, Rare::Purple, Rare::Red};

// Reward `id` with `n` items "I0".."I<n-1>" of rising rarity (I<k> has rarity k mod 5) and count k + 1.
std::vector<std::shared_ptr<RewardItem>> Items(int id, int n) {
    std::vector<std::shared_ptr<RewardItem>> items;
    // The counts within a reward differ, so a tile's count text tells which item it shows: "5" is
    // I4, which is Red, and "10" is I9, also Red.
    for (int k = 0; k < n; ++k) items.push_back(Item(id, "I" + std::to_string(k), k + 1, kRarities[k % 5]));
    return items;
}

// Hands a view the controller of one of its handler contracts.
template <class T, class V>
void Give(V* view, T* controller) {
    // A view may implement the contract for several controllers, where a plain SetController call
    // would be ambiguous; the cast names the one for T.
    static_cast<Architecture::Core::View::IControllerHandler<T>*>(view)->SetController(controller);
}

// (the storage fixture opens the design database: a tap looks the item's id up)
class RewardPanels : public StorageTests::StorageFixture {
protected:
    RewardPanels() {
        holder = Engine::SceneObject::Create("Holder");
        std::vector<std::shared_ptr<RewardItem>> rows;
        // The id is also the number of items, so a case such as {10, 8} reads as ten items in
        // eight places.
        for (auto [id, n] : std::vector<std::pair<int, int>>{{10, 10}, {8, 8}, {5, 5}, {2, 2}, {6, 6}, {3, 3}, {0, 0}})
            for (auto& r : Items(id, n)) rows.push_back(r);
        // Three rows serve the price test: 10 has an ordinary discount, 3 is free but discounted,
        // and 0 has a discount of 1.
        model = MakeModel({Config(10, CurrencyType::Real, 0.3f, ""), Config(8, CurrencyType::Real, 0, ""),
                           Config(5, CurrencyType::Real, 0, ""), Config(2, CurrencyType::Real, 0, ""),
                           Config(6, CurrencyType::Real, 0, ""), Config(3, CurrencyType::Free, 0.2f, ""),
                           Config(0, CurrencyType::Real, 1.0f, "")},
                          rows);
        model->_rewardAssetsCollection = RewardsSceneContent::Assets(*holder);
        rewards = Engine::SceneObject::Create("RewardsController")->AddComponent<RewardsController>();
        rewards->InjectModel(model);
        descriptions = Engine::SceneObject::Create("Descriptions")->AddComponent<Game::UI::ItemDescriptionController>();
        // Notes which item a tap asked about; the tap test reads this list.
        descriptions->OnItemChanged.Add(
            [this](Engine::Transform*, const Game::UI::ItemDescriptionController::ItemBase& i) {
                asked.push_back(i.Name());
            });
        // After this frame the model has the records that the price test looks up with at().
        Frame();
    }
    // The resolution is shared by the whole process, so the info box test would otherwise change
    // the screen for later tests.
    ~RewardPanels() override { Engine::Screen::ResetDefaults(); }

    Engine::Transform* Root(const char* name, Engine::SceneObject& parent) {
        return &Engine::CreateChild(parent, name)->GetTransform();
    }
    RewardsUIController* OfferPanel(int viewLimit) {
        auto* object = Engine::SceneObject::Create("OfferPanel");
        auto* panel = object->AddComponent<RewardsUIController>();
        // Reset runs before the limit, roots and texts are set, and InitializeInternal after them,
        // so the panel starts with its final wiring.
        panel->Reset();
        panel->viewLimit = viewLimit;
        panel->rewardsRoot = Root("Rewards", *object);
        Give(panel, rewards);
        Give(panel, descriptions);
        auto text = [&](const char* name) { return Engine::CreateChild(*object, name)->AddComponent<Engine::Text>(); };
        panel->offerDiscount = text("Discount");
        panel->offerPrice = text("Price");
        panel->offerOldPrice = text("OldPrice");
        panel->discountRibbon = Engine::CreateChild(*object, "Ribbon");
        panel->discountPanel = Engine::CreateChild(*object, "DiscountPanel");
        panel->InitializeInternal();
        return panel;
    }
    RewardsUIElement* ElementPanel(int viewLimit) {
        auto* object = Engine::SceneObject::Create("ElementPanel");
        auto* panel = object->AddComponent<RewardsUIElement>();
        panel->Reset();
        panel->viewLimit = viewLimit;
        panel->rewardsRoot = Root("Rewards", *object);
        panel->firstRewardRoot = Root("First", *object);
        // This panel holds the asset collection in a field of its own, so the fixture hands over
        // the model's collection here.
        panel->_rewardAssetsCollection = model->_rewardAssetsCollection;
        Give(panel, rewards);
        panel->InitializeInternal();
        return panel;
    }
    // Each tile as text: "+N" for an overflow tile, "name:count" for an item tile (its count text),
    // "void" for an empty one; with the parent's name when `parents`.
    static std::vector<std::string> Tiles(const std::vector<Engine::Ref<RewardAsset>>& spawned, bool parents = false) {
        std::vector<std::string> out;
        for (const auto& r : spawned) {
            std::string s;
            if (auto* last = dynamic_cast<RewardLastView*>(r.Get())) s = last->count->GetText();
            if (auto* tile = dynamic_cast<RewardItemView*>(r.Get())) {
                // An item of count 1 has an empty count text, so it reads "tap:" with nothing
                // behind the colon.
                s = tile->OnClick ? "tap:" + tile->count->GetText() : "void";
                // The sprite has the last word: a tile with the Void icon counts as empty even if
                // it has a click handler.
                if (tile->icon->GetSprite() && tile->icon->GetSprite()->Name() == "Void") s = "void";
            }
            if (parents) s += "@" + r->GetTransform().Parent()->Owner()->Name();
            out.push_back(s);
        }
        return out;
    }

    Engine::SceneObject* holder = nullptr;
    RewardsModel* model = nullptr;
    RewardsController* rewards = nullptr;
    Game::UI::ItemDescriptionController* descriptions = nullptr;
    std::vector<std::string> asked;
};

TEST_F(RewardPanels, OfferPanelShowsRarestFirstUpToItsLimit) {
    struct Case {
        int reward;
        int viewLimit;
        std::vector<std::string> tiles;
    };
    // The overflow tile uses up one place: ten items at limit 8 show seven and "+3", while eight
    // items fit exactly and need none. At limit 1 that single place goes to the overflow tile,
    // which then stands for all five items.
    const Case cases[] = {
        // I4 and I9 are Red, I3 and I8 Purple, ...: seven items rarest first, then "+3"
        {10, 8, {"tap:5", "tap:10", "tap:4", "tap:9", "tap:3", "tap:8", "tap:2", "+3"}},
        {8, 8, {"tap:5", "tap:4", "tap:3", "tap:8", "tap:2", "tap:7", "tap:", "tap:6"}},
        {5, 1, {"+5"}},
        {0, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        auto* panel = OfferPanel(c.viewLimit);
        panel->InitializeReward(c.reward, -1);
        EXPECT_EQ(Tiles(panel->Spawned()), c.tiles);
        // Without tiles the row itself is switched off.
        EXPECT_EQ(panel->rewardsRoot->Owner()->ActiveSelf(), !c.tiles.empty());
    }
}

TEST_F(RewardPanels, ExactlyThreeOrSixItemsGoUnderTheirSlotContents) {
    // Five is the counterexample: with all three extra roots set, it still uses the ordinary row.
    for (int reward : {6, 3, 5}) {
        SCOPED_TRACE(reward);
        auto* panel = OfferPanel(8);
        panel->ThreeSlotContent = Root("Three", *panel->Owner());
        panel->SixSlotContent = Root("Six", *panel->Owner());
        panel->firstRewardRoot = Root("First", *panel->Owner());
        panel->InitializeReward(reward, -1);
        const std::string expected = reward == 6 ? "@Six" : reward == 3 ? "@Three" : "@Rewards";
        const auto tiles = Tiles(panel->Spawned(), true);
        ASSERT_EQ(tiles.size(), static_cast<size_t>(reward));
        // Only with five items does the first tile go under First; with three or six, all tiles
        // share the slot content.
        for (size_t i = 0; i < tiles.size(); ++i)
            EXPECT_TRUE(tiles[i].ends_with(i == 0 && reward == 5 ? "@First" : expected)) << tiles[i];
    }
}

TEST_F(RewardPanels, ElementPanelKeepsItsLimitAndFillsEmptySlots) {
    struct Case {
        int reward;
        int viewLimit;
        bool voids;
        std::vector<std::string> tiles;
    };
    // At limit 1 this panel shows the rarest item instead of an overflow tile, and puts it in the
    // ordinary row. With more places the first item goes under First. Ten items in four places
    // make three tiles and "+7"; two items in four places are filled up with two empty tiles, if
    // the flag asks for them. A reward without items yields empty tiles only, none of them under
    // First.
    const Case cases[] = {
        {5, 1, true, {"tap:5@Rewards"}},
        {2, 4, true, {"tap:2@First", "tap:@Rewards", "void@Rewards", "void@Rewards"}},
        {2, 4, false, {"tap:2@First", "tap:@Rewards"}},
        {10, 4, true, {"tap:5@First", "tap:10@Rewards", "tap:4@Rewards", "+7@Rewards"}},
        {0, 2, true, {"void@Rewards", "void@Rewards"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reward) + " in " + std::to_string(c.viewLimit));
        auto* panel = ElementPanel(c.viewLimit);
        // Set before InitializeReward, which makes the tiles.
        panel->NeedAddVoidItems = c.voids;
        panel->InitializeReward(c.reward, -1);
        EXPECT_EQ(Tiles(panel->Spawned(), true), c.tiles);
    }
}

TEST_F(RewardPanels, ATapAsksForTheItemsDescriptionAndANewRewardReplacesTheTiles) {
    auto* panel = OfferPanel(8);
    panel->InitializeReward(2, -1);
    ASSERT_EQ(panel->Spawned().size(), 2u);
    auto* first = dynamic_cast<RewardItemView*>(panel->Spawned()[0].Get());
    // The first tile is I1, not I0, because Green sorts before Grey.
    first->button->Click();
    EXPECT_EQ(asked, (std::vector<std::string>{"I1"}));
    EXPECT_EQ(first->rareFrame->GetColor(), model->GetRareColor(Rare::Green)->RColor);
    EXPECT_TRUE(first->rareFrame->Owner()->ActiveSelf());
    EXPECT_EQ(first->rareIcon->GetSprite()->Name(), "Green");
    panel->InitializeReward(5, -1);
    // Destroyed objects leave their parent when the frame ends; before that the two old tiles
    // could still be counted.
    Frame();
    EXPECT_EQ(panel->rewardsRoot->ChildCount(), 5) << "the old tiles are destroyed";
}

TEST_F(RewardPanels, PriceTextsFollowTheRecord) {
    auto* panel = OfferPanel(8);
    panel->LableLocalizeKey = "Offer.Best";
    panel->InitializeReward(10, -1);
    // The old price undoes the discount: 7 / (1 - 0.3) = 10.
    model->RewardEntities().at(10)->SetPrice(Engine::Decimal(7, 0));
    EXPECT_EQ(panel->offerDiscount->GetText(), "30%");
    EXPECT_EQ(panel->offerPrice->GetText(), " 7") << "no store product: no currency";
    EXPECT_EQ(panel->offerOldPrice->GetText(), "10");
    EXPECT_TRUE(panel->discountPanel->ActiveSelf());
    EXPECT_TRUE(panel->discountRibbon->ActiveSelf());
    model->RewardEntities().at(10)->SetPrice(Engine::Decimal(1299, 2));
    EXPECT_EQ(panel->offerPrice->GetText(), " 12.99");
    EXPECT_EQ(panel->offerOldPrice->GetText(), "18.5") << "SmartRound(12.99 / 0.7) = 18.55..., cut to 18.5";

    // A free reward: ribbon and panel follow, the price texts stay as they were.
    auto* free = OfferPanel(8);
    // A marker text: it would be overwritten if a free reward wrote its price.
    free->offerPrice->SetText("kept");
    free->InitializeReward(3, -1);
    model->RewardEntities().at(3)->SetPrice(Engine::Decimal(5, 0));
    EXPECT_EQ(free->offerPrice->GetText(), "kept");
    EXPECT_TRUE(free->discountPanel->ActiveSelf());
    EXPECT_FALSE(free->discountRibbon->ActiveSelf()) << "no label key";

    // A discount of 1 cannot be undone: logged, the unrounded price shown.
    auto* whole = OfferPanel(8);
    whole->InitializeReward(0, -1);
    // Cleared after the reward is set up, so the count covers the price change alone.
    log.Clear();
    // The old price would be 4 / (1 - 1), a division by zero, so the text falls back to the plain
    // 4.
    model->RewardEntities().at(0)->SetPrice(Engine::Decimal(4, 0));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "for rewardConfig.RewardId == 0"), 1) << log.Dump();
    EXPECT_EQ(whole->offerOldPrice->GetText(), "4");

    // Disabled, the panel stops following; another reward moves the subscription.
    panel->Owner()->SetActive(false);
    // The record changes while the panel is off, so the text must keep the previous price.
    model->RewardEntities().at(10)->SetPrice(Engine::Decimal(2, 0));
    EXPECT_EQ(panel->offerPrice->GetText(), " 12.99");
    // Switching the panel on again catches up with the missed price at once, without another
    // SetPrice.
    panel->Owner()->SetActive(true);
    EXPECT_EQ(panel->offerPrice->GetText(), " 2");
}

TEST_F(RewardPanels, TheRewardListCompletesItsLastRowAndClosingDestroysTheTiles) {
    auto* window = Engine::SceneObject::Create("Window");
    auto* list = window->AddComponent<RewardAdditionalItemsUIController>();
    list->Reset();
    list->grid = Engine::CreateChild(*window, "Grid")->AddComponent<Engine::GridLayoutGroup>();
    // Four columns, so the number of tiles is rounded up to a multiple of four.
    list->grid->SetConstraintCount(4);
    list->_closeButton = Engine::CreateChild(*window, "Close")->AddComponent<Engine::Button>();
    Give(list, rewards);
    list->InitializeInternal();
    // Initializing hides the window; OpenWindow shows it again.
    EXPECT_FALSE(window->ActiveSelf());
    // Six items need two empty tiles and two items need two; eight fill their rows, and none make
    // no row at all. The window stays open between the cases, so tiles left over from the previous
    // reward would spoil the count.
    const std::pair<int, size_t> cases[] = {{6, 8}, {8, 8}, {0, 0}, {2, 4}};
    for (const auto& [reward, tiles] : cases) {
        SCOPED_TRACE(reward);
        list->OpenWindow(reward, 3);
        EXPECT_TRUE(window->ActiveSelf());
        ASSERT_EQ(list->Spawned().size(), tiles);
        size_t empty = 0;
        // A tile without a click handler is one of the fillers, and its icon must be off.
        for (const auto& t : list->Spawned())
            if (!t->OnClick) {
                ++empty;
                EXPECT_FALSE(t->icon->Enabled());
            }
        EXPECT_EQ(empty, tiles - static_cast<size_t>(reward));
    }
    list->_closeButton->Click();
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_TRUE(list->Spawned().empty());
    // The list is emptied by the click itself, but the grid loses its children only with the
    // frame.
    Frame();
    EXPECT_EQ(list->grid->GetTransform().ChildCount(), 0);
}

TEST_F(RewardPanels, TheInfoBoxStaysInsideTheScreen) {
    Engine::Screen::SetResolution(1280, 720);
    auto* object = Engine::SceneObject::Create("InfoBox");
    auto* box = object->AddComponent<ItemInfoBoxView>();
    auto* content = Engine::CreateChild(*object, "Content");
    // Half of this size is 100 by 50, which the expected positions below build on.
    content->GetTransform().SetSizeDelta({200, 100});
    box->rectBox = &content->GetTransform();
    box->rectCanvas = &object->GetTransform();
    box->contentObject = content;
    box->titleText = Engine::CreateChild(*content, "Title")->AddComponent<Engine::Text>();
    box->descriptionText = Engine::CreateChild(*content, "Text")->AddComponent<Engine::Text>();
    struct Case {
        Engine::Vector3 in, out;
    };
    // The box keeps 20 from the edges: x lies between 100 + 20 = 120 and 1280 - 120 = 1160, y
    // between 50 + 20 = 70 and 720 - 70 = 650. A point inside is left alone, and z passes through
    // unchanged.
    const Case cases[] = {
        {{10, 10, 3}, {120, 70, 3}},
        {{1275, 715, 0}, {1160, 650, 0}},
        {{640, 360, 0}, {640, 360, 0}},
    };
    for (const Case& c : cases) {
        const Engine::Vector3 p = box->ValidatePosition(c.in);
        EXPECT_EQ(p, c.out) << p.x << ", " << p.y;
    }
    // Scale 2 doubles the half size but not the margin: 200 + 20 = 220 and 100 + 20 = 120.
    object->GetTransform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(box->ValidatePosition({10, 10, 0}), Engine::Vector3(220, 120, 0)) << "the canvas scale grows the box";
    object->GetTransform().SetLocalScale({1, 1, 1});
    // Now the limits cross. For x the left edge asks for at least 120 and the right for at most
    // 100 - 120 = -20; for y the bottom asks for at least 70 and the top for at most 50 - 70 =
    // -20.
    Engine::Screen::SetResolution(100, 50);
    EXPECT_EQ(box->ValidatePosition({10, 10, 0}), Engine::Vector3(-20, 70, 0))
        << "on a screen smaller than the box the right and bottom edges win";
    box->Repaint("Rope", "A rope", {10, 10, 0});
    EXPECT_EQ(box->titleText->GetText(), "Rope");
    EXPECT_EQ(box->descriptionText->GetText(), "A rope");
    // The view hides its content object, which is what the check below looks at.
    box->SetActive(false);
    EXPECT_FALSE(content->ActiveSelf());
}

}  // namespace
