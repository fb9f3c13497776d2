// The chat panel and its channel tabs as the scene content builds them, over the loopback server.
#include "ChatSceneContent.h"
#include "ChatWorld.h"
#include "Dialogue/ErrorSceneBuilder.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Dialogue/GameDialogUIConroller.h"
#include "Wrappers/Chat/ChanelUIModule.h"
#include "Wrappers/Chat/ChatChanelsUIController.h"
#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatFriends.h"
#include "Wrappers/Chat/ChatManager.h"
#include "Wrappers/Chat/ChatUIController.h"
#include "Wrappers/Chat/FriendUIModule.h"
#include "Wrappers/Chat/SpawnerChanelUIModule.h"
#include "engine/render/TextDrawing.h"

using namespace ChatTests;
using Content::Scenes::ChatSceneContent;

namespace {

// Adds the dialog scene and the chat panel to the loopback world, with Ana as the player. The
// panel is left inactive, and each test decides when it opens.
class ChatScreens : public ChatWorld {
protected:
    ChatScreens() {
        sdk->SetDefaults({{"photon_chat_config_2", R"({"MinimumAppVersion":"1.0","Bans":[]})"}});
        {
            // This batch ends with the inner scope, before FindObjectOfType looks for the dialog
            // built in it.
            Engine::Runtime::Batch batch(*runtime);
            Dialogue::ErrorSceneBuilder::Build(*runtime->ActiveScene());
        }
        Dialogue::GameDialogInstance::SetInstance(runtime->FindObjectOfType<Dialogue::GameDialog>());
        ana = Chat("Ana");
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create("ChatPanel");
        panel = ChatSceneContent::BuildPanel(*object, ana);
        // Activating the panel is what starts the connection attempt, so it stays off until the
        // radio and the other users are in place.
        object->SetActive(false);
    }
    std::string History() { return Engine::TextDrawing::VisibleText(panel.chat->CurrentChannelText->GetText()); }
    // Skips empty and inactive entries, because the spawner can still hold tabs that are not on
    // show. The order is the spawner's, so a test that does not care about order has to sort.
    std::vector<std::string> Tabs() {
        std::vector<std::string> names;
        for (const auto& tab : panel.tabs->Spawner->Spawned())
            if (tab && tab->Owner()->ActiveSelf()) names.push_back(tab->NameLabel()->GetText());
        return names;
    }
    // Null until a tab of that name has been spawned. Tests wait for it with Until before they use
    // the result.
    Wrappers::Chat::ChanelUIModule* Tab(const std::string& name) { return panel.tabs->GetSpawned(name); }
    // Others first, then Ana through the panel.
    void Open() {
        // The radio has to be in the database before activation; otherwise the panel shows the
        // dialog asking for one and does not connect.
        PlaceRadio();
        panel.chat->SetActive(true);
        // The users line appears once the channel has been joined, so it serves as the sign that
        // the panel is ready.
        ASSERT_TRUE(Until([&] { return History().find("Users in the chanel : ") != std::string::npos; })) << History();
    }
    void SignInAndJoin(TestChatUser& user, const std::string& name, std::vector<std::string> channels) {
        ASSERT_TRUE(user.SignIn(name));
        ASSERT_TRUE(user.client.Subscribe(channels, 0, true));
        // Waits until each requested channel has been confirmed, so the user already counts as a
        // subscriber when Ana joins. A failed ASSERT here leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(user.Pump([&] { return user.listener.subscribed.size() == channels.size(); }));
    }

    ChatManager* ana = nullptr;
    ChatSceneContent::Panel panel;
};

}  // namespace

TEST_F(ChatScreens, WithoutARadioThePanelAsksForOneAndOkHidesIt) {
    panel.chat->SetActive(true);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[PhotonConnection] Cant connect! Data not ready"));
    auto* dialog = Dialogue::GameDialogInstance::Instance()->GetDialog(Dialogue::GameDialog::Size::Small);
    ASSERT_TRUE(dialog->Owner()->ActiveInHierarchy());
    EXPECT_EQ(dialog->_titleText->GetText(), "Chat");
    EXPECT_EQ(dialog->_messageText->GetText(), "Place RADIO to start chatting with other players");
    EXPECT_EQ(dialog->CloseText->GetText(), "Ok");
    EXPECT_EQ(History(), "Connecting...");
    dialog->CloseButton->Click();
    // Ok closes the chat panel as well as the dialog, so the player is not left looking at
    // "Connecting...".
    EXPECT_FALSE(panel.chat->IsActive());
}

TEST_F(ChatScreens, ThePanelShowsTheCurrentChannelAndSendsWhatIsTyped) {
    TestChatUser bob;
    SignInAndJoin(bob, "Bob", {"global"});
    PlaceRadio();
    panel.chat->SetActive(true);
    // No frame has been run since the panel was activated, so this is the text it sets by itself.
    EXPECT_EQ(History(), "Connecting...") << "before the server answered";
    // The two users are Bob, who joined first, and Ana. The line starts with a colon because it
    // has no sender name.
    ASSERT_TRUE(Until([&] { return History() == ": Users in the chanel : 2\n"; })) << History();
    EXPECT_FALSE(Dialogue::GameDialogInstance::Instance()->GetDialog(Dialogue::GameDialog::Size::Small)->IsActive());
    panel.chat->InputFieldChat->SetText("hello");
    panel.chat->OnClickSend();
    // The field is emptied by the send itself, before the message shows up in the history.
    EXPECT_EQ(panel.chat->InputFieldChat->GetText(), "");
    ASSERT_TRUE(Until([&] { return History().find("Ana: hello") != std::string::npos; })) << History();
    bob.client.PublishMessage("global", "hi Ana");
    ASSERT_TRUE(Until([&] { return History().find("Bob: hi Ana") != std::string::npos; })) << History();
    // Two messages were published, "hello" and "hi Ana", and the displayed id has to keep up with
    // both while the channel is on show.
    EXPECT_EQ(ana->Chat->Channel()->DisplayedMessageId, 2);
}

TEST_F(ChatScreens, TabsCoverChannelsFriendsAndConversationsOnce) {
    TestChatUser bob, dana, ann;
    SignInAndJoin(bob, "Bob", {"global"});
    SignInAndJoin(dana, "Dana", {"global"});
    SignInAndJoin(ann, "ann", {"global"});
    Open();
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"global"}));
    EXPECT_TRUE(Tab("global")->IsSelected());

    // Bob writes privately, then becomes a friend: one tab for both.
    ASSERT_TRUE(bob.client.SendPrivateMessage("Ana", "psst"));
    ASSERT_TRUE(Until([&] { return Tab("Bob") != nullptr; }));
    EXPECT_TRUE(Tab("Bob")->Friend()->AddButton->ActiveSelf()) << "a stranger shows the add button";
    // The button on the conversation's tab goes through the friends list, so the tab has to change
    // from stranger to friend without a second one appearing.
    Tab("Bob")->Friend()->AddButton->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(ana->Friends->FriendsList.size(), 1u);
    // Building the tabs again must find the existing Bob tab, although he is now both a friend and
    // a conversation partner.
    panel.tabs->Initialize();
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"global", "Bob"}));
    EXPECT_TRUE(Tab("Bob")->Friend()->FriendStatusLabel->Owner()->ActiveSelf());
    EXPECT_FALSE(Tab("Bob")->Friend()->AddButton->ActiveSelf());

    // The search lists the public channel's subscribers holding the text, in lower case, but Ana.
    panel.tabs->Input->SetText("AN");
    auto found = Tabs();
    // Subscriber order is not fixed here. Sorting is by character code, which puts the capital D
    // of Dana before the small a of ann.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Dana", "ann"}));
    // Clearing the search brings back the ordinary tabs and hides the search results, so Dana and
    // ann must not linger.
    panel.tabs->Input->SetText("");
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"global", "Bob"}));
}

TEST_F(ChatScreens, OnlyTheCurrentTabIsSelectedAndAnotherChannelsMessageMarksItsTab) {
    TestChatUser bob;
    SignInAndJoin(bob, "Bob", {"global", "lake"});
    Open();
    // Subscribes at the client, not through the panel, so the new tab must come from the
    // subscription alone and must not take the selection from global.
    ana->Chat->ChatClient().Subscribe({"lake"});
    ASSERT_TRUE(Until([&] { return Tab("lake") != nullptr; }));
    EXPECT_TRUE(Tab("global")->IsSelected());
    EXPECT_FALSE(Tab("lake")->IsSelected());

    Tab("lake")->ChanelButton()->SetIsOn(true);  // the player presses the tab
    ASSERT_EQ(ana->Chat->Channel()->Data->Name(), "lake");
    EXPECT_FALSE(Tab("global")->IsSelected());
    EXPECT_TRUE(Tab("lake")->IsSelected());

    ASSERT_TRUE(bob.client.PublishMessage("global", "over here"));
    ASSERT_TRUE(Until([&] { return Tab("global")->Notification()->ActiveSelf(); }));
    // Only the tab whose channel received the message is marked; the selected one stays unmarked.
    EXPECT_FALSE(Tab("lake")->Notification()->ActiveSelf());
    ASSERT_TRUE(bob.client.PublishMessage("lake", "and here"));
    // Waits until the message is shown before looking at the marker, since an earlier look would
    // pass without proving anything.
    ASSERT_TRUE(Until([&] { return History().find("Bob: and here") != std::string::npos; })) << History();
    EXPECT_FALSE(Tab("lake")->Notification()->ActiveSelf()) << "the shown channel is read";
}
