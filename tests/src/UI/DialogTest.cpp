// Modal dialogs: the single load of "ErrorScene", recovery from an abandoned load, button wiring.
#include <gtest/gtest.h>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/View/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "Dialogue/ErrorSceneBuilder.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogData.h"
#include "Dialogue/GameDialogInstance.h"
#include "LocalizationTestSupport.h"

using namespace Dialogue;

namespace {

// An empty component used as the requester of a dialog. CreateInstance takes a component, and the
// tests need one whose object can be deactivated or destroyed to see what becomes of a pending
// creation.
class Hand : public Engine::Component {};

// The root without the services framework.
class Root : public AppRoot::ApplicationManager {
protected:
    // Left empty so that the root comes up with its view registry but without starting any
    // services.
    void CreateServices() override {}
};

// An activation animation that never finishes on its own.
struct HeldAnimation : Engine::Component, Architecture::Core::View::IActivateAnimation {
    // Counts the requests to animate. The completion callback is dropped, so a panel that waited
    // for it would never finish hiding.
    int asked = 0;
    void SetActiveAnimation(bool, std::function<void()>) override { ++asked; }
};

// Dialogs come from a scene loaded by name, so the builder is registered with the scene manager
// before any test body runs. Loads advance with frames, which is why the tests call Frames between
// a request and its result.
class DialogTest : public Testing::LocalizationFixture {
protected:
    DialogTest() : scenes(std::make_unique<Engine::SceneManager>(*runtime)) { ErrorSceneBuilder::Register(*scenes); }
    // The manager was built on the runtime of the base fixture, so it is gone before the base
    // destructor runs.
    ~DialogTest() override { scenes.reset(); }

    Hand* NewHand(const std::string& name) { return Engine::SceneObject::Create(name)->AddComponent<Hand>(); }
    // Adds 0 or 1 per loaded scene. A count is used instead of a flag so that a repeated load
    // shows up as 2.
    int ErrorScenes() const {
        int n = 0;
        for (auto* s : scenes->LoadedScenes()) n += s->Name() == GameDialogInstance::SceneName;
        return n;
    }
    // Requests the dialog, gives the load six frames to finish and then activates the small panel,
    // which starts hidden. Instance() is dereferenced unchecked, so the load has to be done within
    // those frames.
    GameDialogUIConroller* ShowSmall() {
        GameDialogInstance::CreateInstance(NewHand("Screen"), nullptr);
        Frames(6);
        auto* d = GameDialogInstance::Instance()->GetDialog(GameDialog::Size::Small);
        d->SetActive(true);
        return d;
    }

    std::unique_ptr<Engine::SceneManager> scenes;
};

TEST_F(DialogTest, TwoRequestsInOneFrameLoadTheSceneOnceAndRunOnlyTheFirstCallback) {
    int first = 0, second = 0;
    GameDialogInstance::CreateInstance(NewHand("A"), [&] { ++first; });
    GameDialogInstance::CreateInstance(NewHand("B"), [&] { ++second; });
    // No frame has run yet: a creation counts as pending as soon as the call returns.
    EXPECT_TRUE(GameDialogInstance::IsCreating());
    Frames(6);
    EXPECT_EQ(first, 1);
    // A request made while another is pending is dropped, not queued, so its callback is lost for
    // good.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ErrorScenes(), 1);
    ASSERT_TRUE(GameDialogInstance::HasInstance());
    EXPECT_FALSE(GameDialogInstance::IsCreating());

    // Both panels start hidden; a later request does nothing at all.
    auto* host = GameDialogInstance::Instance();
    EXPECT_FALSE(host->GetDialog(GameDialog::Size::Small)->Owner()->ActiveSelf());
    EXPECT_FALSE(host->GetDialog(GameDialog::Size::Large)->Owner()->ActiveSelf());
    int third = 0;
    // With the host already there the callback is not run at once either, so a caller cannot rely
    // on it to learn that the dialog is ready.
    GameDialogInstance::CreateInstance(NewHand("C"), [&] { ++third; });
    Frames(6);
    EXPECT_EQ(third, 0);
    EXPECT_EQ(ErrorScenes(), 1);
}

TEST_F(DialogTest, AnAbandonedCreationDoesNotBlockTheNextRequest) {
    int abandoned = 0, next = 0;
    Hand* hand = NewHand("Leaving");
    GameDialogInstance::CreateInstance(hand, [&] { ++abandoned; });
    runtime->DestroyImmediate(hand->Owner());  // the screen goes away mid-load
    EXPECT_FALSE(GameDialogInstance::IsCreating());

    // Made before any frame has run, so there is no host yet and the load started for the first
    // hand is still going on. If the destroyed hand had left the creation pending, this request
    // would be dropped like the second one in the test above.
    GameDialogInstance::CreateInstance(NewHand("Staying"), [&] { ++next; });
    Frames(6);
    EXPECT_EQ(abandoned, 0);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(ErrorScenes(), 1);  // the load in flight was joined, not repeated
    EXPECT_TRUE(GameDialogInstance::HasInstance());
}

TEST_F(DialogTest, AHandThatCannotRunRoutinesLeavesNothingPending) {
    Hand* hand = NewHand("Inactive");
    hand->Owner()->SetActive(false);
    GameDialogInstance::CreateInstance(hand, nullptr);
    // The pending state must be gone when the call returns. Left set, it would make each later
    // request look like a duplicate of one that can never finish.
    EXPECT_FALSE(GameDialogInstance::IsCreating());
}

TEST_F(DialogTest, UnloadingTheSceneLetsTheNextRequestLoadItAgain) {
    // The returned panel is not kept, because it goes away with the scene unloaded on the next
    // line.
    ShowSmall();
    scenes->UnloadSceneAsync(GameDialogInstance::SceneName);
    // The unload is asynchronous; after one frame the instance must no longer be reported, or the
    // next request would take the host as present and do nothing.
    Frames(1);
    EXPECT_FALSE(GameDialogInstance::HasInstance());
    int shown = 0;
    GameDialogInstance::CreateInstance(NewHand("Again"), [&] { ++shown; });
    Frames(6);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(GameDialogInstance::HasInstance());
}

TEST_F(DialogTest, SetActionsWiresCancelThenCloseAndActionThenClose) {
    auto* d = ShowSmall();
    std::vector<std::string> calls;
    // The order of the arguments matters: the action comes first, the cancel callback second.
    d->SetActions([&] { calls.push_back("action"); }, [&] { calls.push_back("cancel"); });
    EXPECT_TRUE(d->ActionButton->Owner()->ActiveSelf());
    // The close button doubles as cancel: it runs the cancel callback and then hides both the
    // dialog's object and its Panel.
    d->CloseButton->Click();
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(d->Owner()->ActiveSelf());
    EXPECT_FALSE(d->Panel->ActiveSelf());

    // The click above hid the dialog, so it is shown again and wired a second time. The new
    // callbacks must replace the old ones: if they piled up, one click would add "action" more
    // than once.
    d->SetActive(true);
    d->SetActions([&] { calls.push_back("action"); }, [&] { calls.push_back("cancel"); });
    d->ActionButton->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "action"}));  // wired once, not twice
    EXPECT_FALSE(d->Owner()->ActiveSelf());
}

TEST_F(DialogTest, WithoutActionsTheActionButtonHidesAndCloseOnlyCloses) {
    auto* d = ShowSmall();
    d->SetActions(nullptr, nullptr);
    // A null action hides its button, while a null cancel callback leaves the close button in
    // place, so the dialog can still be dismissed.
    EXPECT_FALSE(d->ActionButton->Owner()->ActiveSelf());
    EXPECT_TRUE(d->CloseButton->Owner()->ActiveSelf());
    d->CloseButton->Click();
    EXPECT_FALSE(d->Owner()->ActiveSelf());
}

TEST_F(DialogTest, TextsAreLookedUpAndCaptionsResetOnHide) {
    // Switched before the dialog exists, so its default captions come from the German table too.
    // The English message text itself serves as the lookup key.
    languages->ChangeLanguage("de-DE");
    auto* d = ShowSmall();
    d->SetInfo("Shop", "Not enough money!", false);
    EXPECT_EQ(d->_titleText->GetText(), "Shop");  // no entry: shown unchanged
    EXPECT_EQ(d->_messageText->GetText(), "Nicht genug Geld!");
    // The cancel text is written to CloseText, since cancel and close share one button.
    d->SetCancelText("Later");
    d->SetActionText("Buy");
    EXPECT_EQ(d->CloseText->GetText(), "Later");
    // Closing puts both captions back to their defaults, so "Later" and "Buy" do not carry over to
    // the next user of the shared panel.
    d->ClosePanel();
    EXPECT_EQ(d->ActionText->GetText(), "OK");
    EXPECT_EQ(d->CloseText->GetText(), "Schliessen");
}

TEST_F(DialogTest, DisplayDialogFillsTheHiddenSmallPanelAndSizesPickPanels) {
    // Hidden first to show that DisplayDialog fills in the texts but does not activate the panel;
    // that is left to the caller.
    ShowSmall()->SetActive(false);
    auto* host = GameDialogInstance::Instance();
    host->DisplayDialog(
        "Title", "Message", [] {}, nullptr);
    auto* small = host->GetDialog(GameDialog::Size::Small);
    EXPECT_EQ(small->_messageText->GetText(), "Message");
    EXPECT_FALSE(small->Owner()->ActiveSelf());
    // Dynamic has no panel of its own and shares the large one.
    EXPECT_EQ(host->GetDialog(GameDialog::Size::Dynamic), host->GetDialog(GameDialog::Size::Large));
    EXPECT_NE(host->GetDialog(GameDialog::Size::Large), small);
    // 7 is outside the enum. The lookup answers with null and a warning instead of falling back to
    // some panel, so callers with a computed size have to check the result.
    EXPECT_EQ(host->GetDialog(static_cast<GameDialog::Size>(7)), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Not Found!"));
}

// Under a root the scene's panels are prepared by the view registry; a panel shows and hides its own
// object at once, skipping any activation animation, and reports the change as a view.
TEST_F(DialogTest, PanelsArePreparedViewsThatSwitchWithoutAnimation) {
    // The root has to exist before ShowSmall loads the scene. Only then do the panels come out
    // prepared, with their panel field already set to their own object.
    auto* root = Engine::SceneObject::Create("Root")->AddComponent<Root>();
    ASSERT_NE(root->UIManager(), nullptr);
    auto* d = ShowSmall();
    EXPECT_EQ(d->panel.Get(), d->Owner());
    EXPECT_TRUE(d->IsActive());
    auto* animation = d->Owner()->AddComponent<HeldAnimation>();
    // The animation was added after the panel had been prepared, so the view is initialized again
    // with it in place. Otherwise a count of zero requests would prove nothing.
    root->UIManager()->InitializeView(d);
    std::vector<bool> reported;
    d->OnStateChanged().Add(d, [&](bool s) { reported.push_back(s); });
    d->ClosePanel();
    EXPECT_FALSE(d->IsActive());
    EXPECT_FALSE(d->Panel->ActiveSelf());
    EXPECT_EQ(animation->asked, 0);
    // One hide gives exactly one report, with the new state as its value.
    EXPECT_EQ(reported, std::vector<bool>{false});
}

TEST(GameDialogDataTest, EnumBuilderTitlesAndMessages) {
    Testing::LogCapture log;
    using E = GameDialogData::EnumBuilder::ErrorType;
    GameDialogData::EnumBuilder builder;
    // A title is the enumerator's name with a space before each capital, the first included, so
    // CantSleep becomes " Cant Sleep" with a leading space.
    EXPECT_EQ(builder.GetTitle(E::CantSleep), " Cant Sleep");
    EXPECT_EQ(builder.GetMessage(E::NotEnoughtMoney), "Not enough money!");
    EXPECT_EQ(log.Failures(), 0);

    // This type has a title, which comes from its name, but no message. The message is then an
    // empty string, and the gap is reported as an error in the log.
    EXPECT_EQ(builder.GetTitle(E::NotEnoughtCrystalls), " Not Enought Crystalls");
    EXPECT_EQ(builder.GetMessage(E::NotEnoughtCrystalls), "");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Cant Get Text By ErrorType: NotEnoughtCrystalls"), 2);

    auto data = builder.SetInfo(E::Fishing).SetAction("Ok", [] {}).SetSize(GameDialog::Size::Small).Build();
    // Build returns the same object on a second call, not a fresh copy, so whoever holds an
    // earlier result shares it with the builder.
    EXPECT_EQ(data, builder.Build());
    EXPECT_EQ(data->title, " Fishing");
    EXPECT_EQ(data->actionNames, std::vector<std::string>{"Ok"});
    EXPECT_EQ(data->size, GameDialog::Size::Small);
}

}  // namespace
