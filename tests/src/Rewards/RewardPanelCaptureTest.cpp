// A picture of an offer's reward panel: reward 503's ten items in a row of eight tiles (rarest first,
// the overflow tile last), the discount and both prices, drawn at 960 x 540 and written as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Game/Import/Rewards/Views/RewardsUIController.h"
#include "RewardsFixture.h"
#include "RewardsSceneContent.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "support/EngineFixture.h"

using namespace RewardsTests;

namespace {

// Builds an offer panel by hand under a canvas, gives it a reward and a price, draws one frame and
// checks both the PNG and the list of drawn graphics. The tiles are recognised by object name and
// frame colour and then sorted by their x position, so the test checks what is on the screen and
// not just what the panel spawned.
class RewardPanelCapture : public Testing::EngineFixture {};

// With both anchors and the pivot at the parent's lower left corner, `at` is the offset of the
// object's own lower left corner and `size` is its full size.
Engine::Transform& Place(Engine::SceneObject& o, Engine::Vector2 at, Engine::Vector2 size) {
    Engine::Transform& t = o.GetTransform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0, 0});
    t.SetAnchoredPosition(at);
    t.SetSizeDelta(size);
    return t;
}

TEST_F(RewardPanelCapture, AnOfferPanelOfTenItems) {
    // One Red, one Purple, two Blue, two Green and four Grey items, listed out of rarity order so
    // that the panel has to sort them.
    const std::pair<const char*, Rare> rows[] = {
        {"Wood", Rare::Grey},    {"Stone", Rare::Grey},    {"Rope", Rare::Green},    {"Quartz", Rare::Blue},
        {"IronAxe", Rare::Blue}, {"Bandage", Rare::Green}, {"Medkit", Rare::Purple}, {"CookedMeat", Rare::Grey},
        {"Berry", Rare::Grey},   {"Coins", Rare::Red},
    };
    std::vector<std::shared_ptr<RewardItem>> items;
    for (const auto& [name, rare] : rows) items.push_back(Item(503, name, 3, rare));
    auto* holder = Engine::SceneObject::Create("Holder");
    auto* model = MakeModel({Config(503, CurrencyType::Real, 0.5f, "bundle3")}, items);
    model->_rewardAssetsCollection = Content::Scenes::RewardsSceneContent::Assets(*holder);
    auto* rewards = Engine::SceneObject::Create("RewardsController")->AddComponent<RewardsController>();
    rewards->InjectModel(model);
    // The frame lets the model build its records; RewardEntities().at(503) below needs one.
    Frame();

    // The same size is passed to Draw below.
    Engine::ScreenCapture::SetFrame(960, 540, Engine::Color::Black());
    auto* canvasObject = Engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    auto* panelObject = Engine::CreateChild(*canvasObject, "OfferPanel");
    Place(*panelObject, {40, 160}, {880, 220});
    auto* panel = panelObject->AddComponent<Scripts::Rewards::RewardsUIController>();
    // Reset comes before the fields are assigned, so it cannot overwrite them. No view limit is
    // set here: the eight tiles come from the panel's own value.
    panel->Reset();
    auto* row = Engine::CreateChild(*panelObject, "Rewards");
    panel->rewardsRoot = &Place(*row, {0, 100}, {880, 100});
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    auto text = [&](const char* name, Engine::Vector2 at) {
        auto* o = Engine::CreateChild(*panelObject, name);
        Place(*o, at, {200, 40});
        return o->AddComponent<Engine::Text>();
    };
    panel->offerDiscount = text("Discount", {0, 40});
    panel->offerPrice = text("Price", {300, 40});
    panel->offerOldPrice = text("OldPrice", {600, 40});
    // The panel handles more than one controller type, so the cast picks the contract meant for
    // RewardsController.
    static_cast<Architecture::Core::View::IControllerHandler<RewardsController>*>(panel)->SetController(rewards);
    panel->InitializeInternal();
    panel->InitializeReward(503, -1);
    // Decimal(999, 2) is 9.99. The panel already shows the reward and follows its record, so the
    // price texts change with this call.
    model->RewardEntities().at(503)->SetPrice(Engine::Decimal(999, 2));
    // Lays the row out before drawing; the x positions compared below depend on it.
    Engine::Canvas::ForceUpdateCanvases();

    std::vector<Engine::CanvasRasterizer::Drawn> drawn;
    const Engine::FrameBuffer frame = Engine::FrameDrawing::Draw(960, 540, &drawn);
    const std::string path = (temp.Path() / "reward-panel-503.png").string();
    ASSERT_TRUE(Engine::ScreenCapture::WritePng(path, frame));
    EXPECT_GT(std::filesystem::file_size(path), 0u);

    // The tiles' frames from left to right, by their colour: rarest first, then the overflow tile.
    std::vector<std::pair<float, std::string>> frames;
    const auto& colours = model->_rewardAssetsCollection->RareColor();
    for (const auto& d : drawn) {
        const std::string name = d.graphic->Owner()->Name();
        // A frame whose colour is missing from the collection adds no entry, which makes the order
        // comparison fail.
        if (name == "Frame")
            for (const auto& c : colours)
                if (c.RColor == d.graphic->GetColor()) frames.emplace_back(d.screenRect.x, c.Rare);
        if (name == "RewardLastView(Clone)") frames.emplace_back(d.screenRect.x, "last");
    }
    // Pairs compare by x first, which gives the order from left to right.
    std::sort(frames.begin(), frames.end());
    std::vector<std::string> order;
    for (const auto& f : frames) order.push_back(f.second);
    // Seven of the ten items fit beside the overflow tile: the six coloured ones and one Grey,
    // which leaves three for "+3".
    EXPECT_EQ(order, (std::vector<std::string>{"Red", "Purple", "Blue", "Blue", "Green", "Green", "Grey", "last"}));
    EXPECT_LT(frames.front().first + 100, frames.back().first) << "the tiles are laid out in a row";
    auto* last = dynamic_cast<RewardLastView*>(panel->Spawned().back().Get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->count->GetText(), "+3");
    EXPECT_EQ(panel->offerDiscount->GetText(), "50%");
    // The leading blank stands after an empty currency, as no store product is known here.
    EXPECT_EQ(panel->offerPrice->GetText(), " 9.99");
    EXPECT_EQ(panel->offerOldPrice->GetText(), "19.9") << "SmartRound(9.99 / 0.5) = 19.9";
}

}  // namespace
