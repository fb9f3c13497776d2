// The imported quest tips: asked for through ShowTip when the element's quest is the first open one,
// once per request, kept apart by the element's name path, and done for good after a tap.
#include <gtest/gtest.h>

#include "Game/Import/Quests/MVP/QuestPlayerTip.h"
#include "Game/Import/Quests/MVP/ShowTip.h"
#include "ImportQuestsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"

namespace ImportQuestsTests {
namespace {

using Quests::MVP::QuestPlayerTip;
using Quests::MVP::ShowTip;

// Drives tip elements through frames and taps, and reads the outcome from two counters: requests
// reaching a subscribed handler, and closes reaching the view that handler hands back. The fixture
// subscribes the handler on the root's event manager, and Tip builds the scene element. Most tests
// register the quest manager before the tip; the last one reverses that order. A tapped element's
// flag is kept in Engine::Prefs, so the fixture exchanges the store around each test.
class View : public Quests::MVP::IClosable {
public:
    void Close() override { ++closed; }
    int closed = 0;
};

// The tip view stand-in: counts requests and hands back a view.
class TipHandler : public std::enable_shared_from_this<TipHandler> {
public:
    void OnShowTip(ShowTip& e) {
        ++requests;
        // Each request is answered with the same view, so its closed count adds up over a whole
        // test.
        if (e.OnShowTip) e.OnShowTip(view);
    }
    int requests = 0;
    std::shared_ptr<View> view = std::make_shared<View>();
};

class QuestTips : public ImportQuestsFixture {
protected:
    // SetStore returns the store it replaces; the destructor puts that one back, so the exchange
    // lasts for one test.
    QuestTips() : previousPrefs(Engine::Prefs::SetStore(nullptr)) {
        root->EventManager()->SubscribeTo(handler, &TipHandler::OnShowTip);
    }
    ~QuestTips() override { Engine::Prefs::SetStore(previousPrefs); }

    // An element "Button" under "Canvas" carrying a tip for the quest, enabled.
    QuestPlayerTip* Tip(std::int64_t quest, const std::string& parent = "Canvas") {
        auto* canvas = Engine::SceneObject::Create(parent);
        auto* button = Engine::SceneObject::Create("Button");
        button->GetTransform().SetParent(&canvas->GetTransform());
        // The button is inactive while the component is added, so the tip is first enabled with
        // its questId and parent already in place.
        button->SetActive(false);
        auto* tip = button->AddComponent<QuestPlayerTip>();
        tip->questId = static_cast<std::int32_t>(quest);
        button->SetActive(true);
        return tip;
    }
    static void Tap(QuestPlayerTip* tip) {
        Engine::PointerData data;
        tip->OnPointerClick(data);
    }
    std::shared_ptr<Quests::QuestManager> Quests2() {
        RegisterTasks({TaskDef(10), TaskDef(20), TaskDef(30)});
        // A row gives quest id, task id and required quest ids: quests 1 and 2 can open freely,
        // while quest 3 names quest 2.
        return RegisterQuests({{1, 10, ""}, {2, 20, ""}, {3, 30, "2"}});
    }

    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    std::shared_ptr<TipHandler> handler = std::make_shared<TipHandler>();
};

TEST_F(QuestTips, OnlyTheFirstOpenQuestAsksAndOnlyOnceWhileARequestIsPending) {
    auto m = Quests2();
    QuestPlayerTip* second = Tip(2);
    Frames(3);
    EXPECT_EQ(handler->requests, 0) << "quest 1 comes first";

    TaskOf(*m, 1).Advance();
    // Collecting quest 1 makes quest 2 the first open one; its tip, enabled long before, asks
    // without being enabled again.
    m->QuestCollect(1);
    Frames(3);
    EXPECT_EQ(handler->requests, 1);
    EXPECT_TRUE(second->HasPendingRequest());

    TaskOf(*m, 2).Advance();  // another collectors update: the request is still pending
    Frames(3);
    EXPECT_EQ(handler->requests, 1);
}

TEST_F(QuestTips, TheRequestWaitsTwoEndsOfFrameAndATapThenDoesNotCancelIt) {
    Quests2();
    QuestPlayerTip* first = Tip(1);
    EXPECT_TRUE(first->HasPendingRequest()) << "the manager was there: checked at once";
    // The tap lands between the check and the sending, so the element counts as showed while its
    // request is still on the way.
    Tap(first);
    EXPECT_TRUE(first->IsShowed());
    EXPECT_EQ(handler->requests, 0);
    Frame();
    EXPECT_EQ(handler->requests, 0) << "one end of frame passed";
    Frames(2);
    EXPECT_EQ(handler->requests, 1) << "the tap did not cancel the request";
}

TEST_F(QuestTips, ATapClosesTheViewAndDisablingClosesItWithoutANewRequest) {
    Quests2();
    QuestPlayerTip* first = Tip(1);
    Frames(3);
    ASSERT_EQ(handler->requests, 1);

    first->SetEnabled(false);
    EXPECT_EQ(handler->view->closed, 1);
    first->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(handler->requests, 1) << "the request handle stays until a tap";

    Tap(first);
    EXPECT_EQ(handler->view->closed, 2);
    EXPECT_FALSE(first->HasPendingRequest());
    first->SetEnabled(false);
    first->SetEnabled(true);
    Frames(3);
    EXPECT_EQ(handler->requests, 1) << "a tapped element never asks again";
    EXPECT_EQ(handler->view->closed, 2) << "the view was forgotten at the tap";
}

TEST_F(QuestTips, ElementsOnOneNamePathShareTheirFlag) {
    Quests2();
    QuestPlayerTip* a = Tip(1);
    QuestPlayerTip* b = Tip(1);
    QuestPlayerTip* other = Tip(1, "Panel");
    // The key joins element, parent and scene names; without a scene the last part is empty and
    // the key is just "ButtonCanvas".
    const std::string scene = a->Owner()->GetScene() ? a->Owner()->GetScene()->Name() : "";
    EXPECT_EQ(a->Key(), "ButtonCanvas" + scene);
    EXPECT_EQ(a->Key(), b->Key());
    EXPECT_NE(a->Key(), other->Key());
    // The tap stores 1 under the shared key, so b reads as showed without a tap, while the element
    // under "Panel" has its own key.
    Tap(a);
    EXPECT_TRUE(b->IsShowed());
    EXPECT_FALSE(other->IsShowed());
    EXPECT_EQ(Engine::Prefs::GetInt(a->Key()), 1);
}

TEST_F(QuestTips, WithoutAManagerATipWaitsUntilOneIsRegistered) {
    QuestPlayerTip* first = Tip(1);
    Frames(3);
    EXPECT_FALSE(first->HasPendingRequest());
    // The tip is already enabled here, so the late registration alone has to set off its check.
    Quests2();
    Frames(3);
    EXPECT_EQ(handler->requests, 1);
}

}  // namespace
}  // namespace ImportQuestsTests
