// Two players over the loopback server: channels, private conversations, slash commands, the history
// text and what other players' text cannot do to it.
#include "ChatWorld.h"
#include "engine/render/TextDrawing.h"

using namespace ChatTests;
using Platform::Chat::ChatMessage;
using Platform::Chat::MessageText;

namespace {

// Puts Ana's full chat manager and Bob's bare client on one server and checks what reaches the
// other side. Requests only take effect once the clients have been pumped, so a test sends
// something and then waits for a condition before it checks. The set-up order matters: Bob's
// subscription is confirmed and the listener for new channels is attached before Ana connects,
// since her channel is created during that connection. Raw history text is compared where colours
// matter, and the visible text where only the reading matters.
class TwoPlayers : public ChatWorld {
protected:
    // Bob (outside the game) is in "global" first, so Ana's subscription counts two.
    void SetUp() override {
        ASSERT_TRUE(bob.SignIn("Bob"));
        ASSERT_TRUE(bob.client.Subscribe({"global"}, 0, true));
        // Subscribe only sends the request; without waiting for the answer Ana could arrive first
        // and count one subscriber.
        ASSERT_TRUE(bob.Pump([&] { return !bob.listener.subscribed.empty(); }));
        ana = Chat("Ana");
        ana->Chat->OnChanelCreated.Add([this](std::shared_ptr<ChatChannelController> c) { created.push_back(c); });
        Connect(ana);
        ASSERT_TRUE(Connected(ana)) << log.Dump();
    }
    // Waits until Bob has received exactly this text in this channel. Messages without a text are
    // skipped, as MessageText has nothing to dereference for them.
    bool BobGot(const std::string& channel, const std::string& text) {
        return bob.Pump([&] {
            for (const auto& [c, m] : bob.listener.messages)
                if (c == channel && MessageText(m) && *MessageText(m) == text) return true;
            return false;
        });
    }
    ChatChannelController& Global() { return *ana->Chat->Channel(); }
    Platform::Chat::ChatClient& Client() { return ana->Chat->ChatClient(); }
    // Ana's shown history as the player reads it.
    std::string Shown(ChatChannelController& c) { return Engine::TextDrawing::VisibleText(c.ToStringMessages()); }

    TestChatUser bob;
    ChatManager* ana = nullptr;
    std::vector<std::shared_ptr<ChatChannelController>> created;
};

}  // namespace

TEST_F(TwoPlayers, OneChannelToJoinShowsItsRealSubscriberCountOnce) {
    auto& global = Global();
    EXPECT_EQ(global.Data->Name(), "global");
    // The count is two, Bob and Ana herself.
    EXPECT_EQ(global.ToStringMessages(), ": Users in the chanel : 2\n");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].get(), &global);
    int updates = 0;
    ana->Chat->OnChanelUpdated.Add([&](std::shared_ptr<ChatChannelController>) { ++updates; });
    // Selecting the channel that is already current must neither add the line again nor raise an
    // update.
    ana->Chat->SetChannel(ana->Chat->Channel());
    EXPECT_EQ(global.ToStringMessages(), ": Users in the chanel : 2\n") << "a second local message";
    EXPECT_EQ(updates, 0);
    // Switching away removes the local message.
    auto other = ana->Chat->CreateChannel(std::make_shared<ChanelData>("Ana", "Bob"));
    ana->Chat->SetChannel(other);
    EXPECT_EQ(global.ToStringMessages(), "");
    // The single update comes from removing the line in the channel that was left.
    EXPECT_EQ(updates, 1);
}

TEST_F(TwoPlayers, MessagesComeBackThroughTheServerAndPrivateChannelsSendToTheirReceiver) {
    Global().SendMessage("hello");
    ASSERT_TRUE(BobGot("global", "hello"));
    // Ana's own line appears only after the server has sent it back, so it has to be waited for.
    ASSERT_TRUE(Until([&] { return Shown(Global()).find("Ana: hello") != std::string::npos; }));
    EXPECT_NE(Global().ToStringMessages().find("<color=lightblue>Ana: hello</color>\n"), std::string::npos);

    auto toBob = ana->Chat->CreateChannel(std::make_shared<ChanelData>("Ana", "Bob"));
    EXPECT_EQ(toBob->Data->Receiver(), "Bob");
    toBob->SendMessage("hello");
    // The text goes to Bob as a private message because the channel's data names him as receiver,
    // not because of a command.
    ASSERT_TRUE(bob.Pump([&] { return !bob.listener.privates.empty(); }));
    EXPECT_EQ(bob.listener.privates[0].sender, "Ana");
    EXPECT_EQ(*MessageText(bob.listener.privates[0].message), "hello");
    EXPECT_TRUE(created.size() == 1) << "Ana's own channel was created by her, raising nothing";

    // A stranger's first private message opens its channel.
    TestChatUser carl;
    ASSERT_TRUE(carl.SignIn("Carl"));
    ASSERT_TRUE(carl.client.SendPrivateMessage("Ana", "who are you"));
    // Ana has never opened this conversation; the incoming message alone creates the entry.
    ASSERT_TRUE(Until([&] { return ana->Chat->Channels.count("Ana:Carl") > 0; }));
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[1]->Data->Receiver(), "Carl");
    EXPECT_EQ(Shown(*created[1]), "Carl: who are you\n");
    EXPECT_TRUE(log.Has("OnPrivateMessage channelName Ana:Carl"));
}

TEST_F(TwoPlayers, SlashCommandsActOnTheClientAndSendNothingElse) {
    ASSERT_TRUE(bob.client.AddFriends({"Ana"}));
    // Bob writes to himself as a marker: once it comes back, his earlier friend request has been
    // handled, and Ana's status change below will reach him.
    ASSERT_TRUE(bob.client.SendPrivateMessage("Bob", "sync"));  // the friend request is served
    ASSERT_TRUE(bob.Pump([&] { return !bob.listener.privates.empty(); }));
    // The base for the check further down that the commands were not sent as chat messages.
    const int sentBefore = Client().SentCount();

    // Comma and space both separate names, so three channels join the one already there, in the
    // order typed.
    Global().SendMessage("\\s forest,lake camp");
    ASSERT_TRUE(Until([&] { return Client().PublicChannels().size() == 4; }));
    std::vector<std::string> names;
    for (const auto& c : Client().PublicChannels()) names.push_back(c->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"global", "forest", "lake", "camp"}));

    Global().SendMessage("\\xyz");
    EXPECT_TRUE(log.Has("The command '\\xyz' is invalid."));
    // A known command without its argument is reported just like an unknown one.
    Global().SendMessage("\\s");
    EXPECT_TRUE(log.Has("The command '\\s' is invalid."));
    Global().SendMessage("\\state 3 80");
    ASSERT_TRUE(bob.Pump([&] {
        for (const auto& s : bob.listener.statuses)
            if (s.user == "Ana" && s.status == 3) return true;
        return false;
    }));
    for (const auto& s : bob.listener.statuses)
        if (s.status == 3) {
            // The status number is 3 and the 80 typed after it arrives as the second string of the
            // status message.
            EXPECT_EQ(s.message, (ChatMessage{std::vector<std::string>{"i am state 0", "80"}}));
        }
    // The word cannot be read as a number, so the command is dropped without falling back to a
    // plain message.
    Global().SendMessage("\\state three");  // changes nothing
    EXPECT_EQ(Client().SentCount(), sentBefore) << "a command went out as a message";

    Global().SendMessage("\\msg Bob");  // too short: sent as typed
    ASSERT_TRUE(BobGot("global", "\\msg Bob"));
    // The first word is the receiver and all the rest is the text, its space included.
    Global().SendMessage("\\msg Bob psst now");
    // Two, because Bob's list already holds his own marker message at index 0.
    ASSERT_TRUE(bob.Pump([&] { return bob.listener.privates.size() == 2; }));
    EXPECT_EQ(*MessageText(bob.listener.privates[1].message), "psst now");

    // \clear closes a private conversation and empties a public channel.
    ASSERT_TRUE(Until([&] { return Client().TryGetChannel("Ana:Bob", true) != nullptr; }));
    auto toBob = ana->Chat->CreateChannel(std::make_shared<ChanelData>("Ana", "Bob"));
    toBob->SendMessage("\\clear");
    // The client itself must have forgotten the private channel, while the public one below only
    // loses its text.
    EXPECT_EQ(Client().TryGetChannel("Ana:Bob", true), nullptr);
    Global().SendMessage("\\clear");
    EXPECT_EQ(Global().ToStringMessages(), "");
    Global().SendMessage("\\help");
    EXPECT_NE(Global().ToStringMessages().find("<color=#E07B00>\\subscribe</color>"), std::string::npos);
}

TEST_F(TwoPlayers, OtherPlayersTagsShowAsTextAndBytesAsTheirKind) {
    // The tag must reach Ana's screen as typed characters and not colour her history.
    ASSERT_TRUE(bob.client.PublishMessage("global", "<color=red>x</color>"));
    ASSERT_TRUE(bob.client.SendPrivateMessage("Ana", Platform::Chat::ChatBytes{1, 2, 3}));
    ASSERT_TRUE(Until([&] { return ana->Chat->Channels.count("Ana:Bob") > 0; }));
    ASSERT_TRUE(Until([&] { return Shown(Global()).find("Bob: ") != std::string::npos; }));
    EXPECT_NE(Shown(Global()).find("Bob: <color=red>x</color>\n"), std::string::npos) << Global().ToStringMessages();
    auto privateChannel = ana->Chat->Channels.at("Ana:Bob");
    // Raw bytes have no text to show, so the line gives their kind and length, here 3.
    EXPECT_EQ(Shown(*privateChannel), "Bob: [bytes, 3]\n");
    EXPECT_TRUE(log.Has("Message with byte[].Length: 3"));
    // The input holds a noparse tag of its own, which must not break the escaping around it.
    EXPECT_EQ(Engine::TextDrawing::VisibleText(Engine::TextDrawing::EscapeLiteral("a<b>c</b><noparse>")),
              "a<b>c</b><noparse>");
}
