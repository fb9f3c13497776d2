// Reward rows read from a balance folder: the sample files, and a damaged file that gives no rows.
#include <gtest/gtest.h>

#include <fstream>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/Providers/Balance/BalanceManager.h"
#include "Architecture/Providers/Balance/JsonBalanceProvider.h"
#include "RewardsFixture.h"
#include "engine/io/Paths.h"
#include "support/EngineFixture.h"

using namespace RewardsTests;
using Architecture::Providers::Balance::BalanceManager;
using Architecture::Providers::Balance::JsonBalanceProvider;

namespace {

// Checks the way from JSON files to the rows of a RewardsModel, once through the application root
// and once through a balance manager reading a temporary folder. The root is created first in the
// constructor because the first test relies on it to fill a new model, and the second borrows its
// model manager.
class RewardRows : public Testing::EngineFixture {
protected:
    RewardRows() { root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>(); }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(temp.Path() / "GoogleImporter");
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // provider reads it; an existing file is replaced.
        std::ofstream(temp.Path() / "GoogleImporter" / name) << text;
    }
    AppRoot::ApplicationManager* root = nullptr;
};

TEST_F(RewardRows, TheRootHandsTheSampleRowsToTheModel) {
    // Nothing is injected by hand: the rows have to arrive during the next frame.
    auto* model = Engine::SceneObject::Create("Rewards")->AddComponent<RewardsModel>();
    Frame();
    ASSERT_EQ(model->RewardConfigs().size(), 5u) << log.Dump();
    EXPECT_EQ(model->GetPivot(501).PurchaseId, "bundle1");
    EXPECT_FLOAT_EQ(model->GetPivot(503).Discount, 0.5f);
    EXPECT_EQ(model->GetPivot(504).Currency, CurrencyType::Free);
    EXPECT_EQ(model->GetItems(503).size(), 10u);
    ASSERT_EQ(model->GetItems(501).size(), 3u);
    // Index 2 relies on the items coming in a fixed order, with the gold last.
    EXPECT_EQ(model->GetItems(501)[2].ActionType, ActionType::ADD_GOLD);
    EXPECT_EQ(model->GetItems(501)[2].Rare, Rare::Purple);
}

TEST_F(RewardRows, ADamagedFileLogsOneErrorAndGivesNoRowsOfItsType) {
    Write("RewardConfig.json", R"([{"RewardId": 7, "PurchaseId": "bundle7"}])");
    // Valid JSON of the wrong shape: an object where the config file has an array of rows.
    Write("RewardItem.json", R"({"RewardId": 7})");
    BalanceManager balance(*root->ModelManager(), std::make_shared<JsonBalanceProvider>(temp.Str()));
    auto* model = Engine::SceneObject::Create("Rewards")->AddComponent<RewardsModel>();
    log.Clear();
    // Gives the model an item row beforehand, to show that a failed read replaces it with nothing
    // instead of leaving it.
    model->InjectBalance(std::vector<std::shared_ptr<RewardItem>>{Item(7, "Kept?", 1, Rare::Grey)});
    balance.Inject(*model);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "RewardItem.json"), 1) << log.Dump();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    // The good file is still read, although the other one failed.
    ASSERT_EQ(model->RewardConfigs().size(), 1u);
    EXPECT_EQ(model->RewardConfigs()[0]->PurchaseId, "bundle7");
    Frame();
    // The record is built from the config alone; having no items does not prevent it.
    EXPECT_EQ(model->RewardEntities().size(), 1u);
    EXPECT_TRUE(model->GetItems(7).empty()) << "the rows the model had of the damaged type are gone";

    // The root's provider serves only types that have a file: the others keep what they have.
    JsonBalanceProvider packaged(temp.Str());
    packaged.SkipMissingFiles = true;
    EXPECT_TRUE(packaged.CanProvide(typeid(RewardConfig)));
    // The provider was created while the file existed, so the answer below shows that it looks for
    // files later than that.
    std::filesystem::remove(temp.Path() / "GoogleImporter" / "RewardItem.json");
    EXPECT_FALSE(packaged.CanProvide(typeid(RewardItem)));
}

}  // namespace
