/*
 * Drives the quest journal over a small set of quests, with its window, slots and view template
 * put together by hand. The tests change quests through the manager or through their conditions,
 * then read back which views are listed, which quest the details show and whether the reward
 * button can be pressed. The list, the details and the notification are not told of these changes
 * by the tests; they follow the manager by themselves. The last test covers the new-quest marker
 * and the button that opens the window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Tips/TipsManager.h"
#include "QuestFixture.h"
#include "Systems/QuestSystem/QuestUINotification.h"
#include "Systems/QuestSystem/UI/QuestButton.h"
#include "Systems/QuestSystem/UI/QuestUIController.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Templates.h"

namespace {

using namespace Systems::QuestSystem;
using namespace Systems::QuestSystem::UI;
using Configurations::QuestState;

// Quest 7: four conditions, rewards coins, a quest, experience. Quest 8: one sleep.
const char* kJournalQuests = R"([
  {"ID": 7, "Conditions": [{"QuestAction": "Sleep"}, {"QuestAction": "Sleep"}, {"QuestAction": "Sleep"},
                           {"QuestAction": "Sleep"}],
   "Rewards": [{"RewardType": "Coins", "_value": 10}, {"RewardType": "Quest", "_value": 8},
               {"RewardType": "Exp", "_value": 5}]},
  {"ID": 8, "Conditions": [{"QuestAction": "Sleep"}], "Rewards": [{"RewardType": "Coins", "_value": 3}]}
])";

// Builds the quest context first, because the window parts are constructed with the manager and
// tracker resolved from its container.
class QuestJournalTest : public Testing::QuestFixture {
protected:
    QuestJournalTest() {
        // With an empty giver list no event can add a quest, so the active ones are just those a
        // test adds.
        BuildQuests(kJournalQuests, "[]");
        // the view template: a header, a slider, and one marker object per state
        auto* proto = Engine::SceneObject::Create("QuestView");
        auto* view = proto->AddComponent<QuestUIView>();
        view->_headerLabel =
            Engine::Ref<Engine::Text>(Engine::CreateChild(*proto, "Header")->AddComponent<Engine::Text>());
        view->_progressBars = {
            Engine::Ref<Engine::Slider>(Engine::CreateChild(*proto, "Bar")->AddComponent<Engine::Slider>())};
        // A marker is named after the number of its state: Complete is 3, so its object is
        // "State3", and the tests find it by that name.
        for (QuestState s :
             {QuestState::New, QuestState::InProgress, QuestState::Complete, QuestState::RewardApplied}) {
            QuestUIView::StateContainer state;
            state.CurrentState = s;
            state._activeObjects.emplace_back(
                Engine::CreateChild(*proto, "State" + std::to_string(static_cast<int>(s))));
            view->_states.push_back(state);
        }
        // The template is switched off, so that it is not itself on show beside the views made
        // from it.
        proto->SetActive(false);

        auto* window = Engine::SceneObject::Create("QuestWindow");
        info = window->AddComponent<QuestUIInfo>();
        info->Construct(container->ResolveComponent<QuestGameManager>());
        // Three slots of each kind, one fewer than quest 7 has conditions, so that a list longer
        // than its slots is covered.
        for (int k = 0; k < 3; ++k) {
            info->_conditionSlots.emplace_back(
                Engine::CreateChild(*window, "Condition" + std::to_string(k))->AddComponent<QuestInfoSlot>());
            info->_rewardSlots.emplace_back(
                Engine::CreateChild(*window, "Reward" + std::to_string(k))->AddComponent<QuestInfoSlot>());
        }
        info->_rewardButton =
            Engine::Ref<Engine::Button>(Engine::CreateChild(*window, "TakeReward")->AddComponent<Engine::Button>());
        controller = window->AddComponent<QuestUIController>();
        controller->_infoView = Engine::Ref<QuestUIInfo>(info);
        controller->_questViewsContent = Engine::Ref<Engine::SceneObject>(Engine::CreateChild(*window, "Content"));
        // The fixture keeps its own hold on the pool, so that tests can count the views in use.
        pool = std::make_shared<QuestUIController::Pool>(proto);
        controller->Construct(container, pool, container->ResolveComponent<QuestGameManager>(),
                              container->ResolveComponent<QuestTracker>());
    }
    std::shared_ptr<QuestUnit> Quest(int id) { return Tracker().GetQuest(id); }
    // Ids of the views that are switched on, in the order CreatedViews gives them; a null or
    // inactive view is left out.
    std::vector<int> Listed() {
        std::vector<int> ids;
        for (const auto& [id, view] : controller->CreatedViews())
            if (view && view->Owner()->ActiveSelf()) ids.push_back(id);
        return ids;
    }
    // One digit per slot in slot order, 1 for shown and 0 for hidden, so "101" means that the
    // middle one is hidden.
    std::string Slots(const std::vector<Engine::Ref<QuestInfoSlot>>& slots) {
        std::string out;
        for (const auto& slot : slots) out += slot->Owner()->ActiveSelf() ? "1" : "0";
        return out;
    }
    // Stands in for the observers: marks the conditions as done in their data, then lets
    // UpdateProgress turn that into a new quest state. Writing the entries alone would tell
    // nobody. The quest must have a condition list.
    void CompleteAll(int id) {
        for (const auto& c : *Quest(id)->Conditions) c->AdditionalData["c_complete"] = "1";
        Quest(id)->UpdateProgress();
    }

    QuestUIInfo* info = nullptr;
    QuestUIController* controller = nullptr;
    std::shared_ptr<QuestUIController::Pool> pool;
};

TEST_F(QuestJournalTest, TabsListTheirQuestsAndTheDetailsFollow) {
    Manager().AddQuest(Quest(7));
    Manager().AddQuest(Quest(8));
    EXPECT_EQ(Listed(), (std::vector<int>{7, 8}));
    // Adding a second quest does not take the details away from the first.
    EXPECT_EQ(info->Quest()->ID, 7);
    EXPECT_EQ(pool->NumActive(), 2u);

    // taking quest 8's reward: it leaves the list and joins the completed tab
    CompleteAll(8);
    // BtnApplyReward takes no quest and acts on the one in the details, so quest 8 has to be shown
    // first.
    info->ShowInfo(Quest(8));
    EXPECT_TRUE(info->_rewardButton->Interactable());
    info->BtnApplyReward();
    EXPECT_EQ(Quest(8)->State(), QuestState::RewardApplied);
    EXPECT_EQ(Listed(), (std::vector<int>{7}));
    // The details cannot stay on a quest that has left the list, so they go back to quest 7.
    EXPECT_EQ(info->Quest()->ID, 7);

    // Tab 1 is the completed one; a tab can be chosen by number or by TabType.
    controller->SetContent(1);
    EXPECT_EQ(Listed(), (std::vector<int>{8}));
    EXPECT_EQ(info->Quest()->ID, 8);
    // The reward is already taken, so the button must not offer it again.
    EXPECT_FALSE(info->_rewardButton->Interactable());
    controller->SetContent(TabType::Active);
    EXPECT_EQ(Listed(), (std::vector<int>{7}));
    // The pool started with two views in use; switching tabs must give back those no longer
    // listed, or this count would grow.
    EXPECT_EQ(pool->NumActive(), 1u);
}

TEST_F(QuestJournalTest, TheDetailsShowSlotsAndTheButtonAsTheQuestStands) {
    Manager().AddQuest(Quest(7));
    ASSERT_EQ(info->Quest(), Quest(7));
    EXPECT_EQ(Slots(info->_conditionSlots), "111");  // four conditions, three slots
    // A slot keeps the position of its reward: coins, quest and experience give "101", not "110".
    EXPECT_EQ(Slots(info->_rewardSlots), "101");     // the quest reward's slot stays hidden
    // A Sleep condition has no sprite name, yet its slot is shown.
    EXPECT_EQ(info->_conditionSlots[0]->SpriteName(), "");
    EXPECT_EQ(info->_rewardSlots[0]->SpriteName(), "Coins");
    EXPECT_FALSE(info->_rewardButton->Interactable());
    CompleteAll(7);
    EXPECT_EQ(Quest(7)->State(), QuestState::Complete);
    EXPECT_TRUE(info->_rewardButton->Interactable());
    auto* view = controller->ViewOf(7);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Owner()->GetTransform().Find("State3")->Owner()->ActiveSelf());
    EXPECT_FALSE(view->Owner()->GetTransform().Find("State1")->Owner()->ActiveSelf());
}

TEST_F(QuestJournalTest, TheNotificationTipsOnceAndLightsTheMarker) {
    auto* hud = Engine::SceneObject::Create("Quests");
    auto* marker = hud->AddComponent<Engine::Image>();
    // Starts dark, so that the check after AddQuest proves the notification lit it.
    marker->SetEnabled(false);
    auto* note = hud->AddComponent<QuestUINotification>();
    note->_newInfoImage = Engine::Ref<Engine::Image>(marker);
    Manager().AddQuest(Quest(8));
    EXPECT_TRUE(marker->Enabled());
    EXPECT_EQ(Game::Tips::TipsManager::Instance()->Queue().size(), 1u);
    note->HideBtn();
    EXPECT_FALSE(marker->Enabled());

    // the journal button shows the window through its proxy
    auto* window = Engine::SceneObject::Create("Root");
    auto* proxy = window->AddComponent<QuestUIProxy>();
    proxy->_questRoot = Engine::Ref<Engine::SceneObject>(info->Owner());
    // Hidden first, so that the last check can pass only if the button shows it. The button is
    // given no reference to the proxy and has to find it.
    proxy->SetWindowState(false);
    hud->AddComponent<QuestButton>()->BtnShowUI();
    EXPECT_TRUE(info->Owner()->ActiveSelf());
}

}  // namespace
