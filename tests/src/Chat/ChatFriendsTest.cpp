// The friends list: adding, storing, loading at connection and the status updates.
#include "ChatWorld.h"
#include "Wrappers/Chat/FriendSaveData.h"

using namespace ChatTests;

namespace {
class Friends : public ChatWorld {};

// Keeps the list's own order, because the load test below compares it with an exact sequence.
std::vector<std::string> Names(const ChatFriends& f) {
    std::vector<std::string> out;
    for (const auto& e : f.FriendsList) out.push_back(e->Name);
    return out;
}
}  // namespace

// Health is preset to 5, so an expected 5 means ApplyData left it alone, and an expected 0 means
// it was overwritten because the second entry is no finite number. A one-entry list, a plain
// string and got == false all leave it alone. The status becomes 4 in every case, even when no
// message came.
TEST(FriendStatus, HealthComesFromTheSecondEntryOfAListAndIsFinite) {
    using Platform::Chat::ChatMessage;
    struct Case {
        bool got;
        ChatMessage message;
        float health;
    };
    const Case cases[] = {
        {true, std::vector<std::string>{"i am state 0", "80"}, 80.0f},
        {true, std::vector<std::string>{"i am state 0", "eighty"}, 0.0f},
        {true, std::vector<std::string>{"i am state 0", "NaN"}, 0.0f},
        {true, std::vector<std::string>{"i am state 0", "Infinity"}, 0.0f},
        {true, std::vector<std::string>{"only one"}, 5.0f},
        {true, std::string("80"), 5.0f},
        {false, std::vector<std::string>{"a", "90"}, 5.0f},
    };
    for (const auto& c : cases) {
        UserData user("Bob");
        user.Health = 5.0f;
        user.ApplyData("Bob", 4, c.got, c.message);
        EXPECT_EQ(user.Status, 4);
        EXPECT_EQ(user.Health, c.health) << ::testing::PrintToString(c.message.index());
    }
}

// GetOrCreate hands back the listed object itself for a listed name. For an unlisted one it
// returns a user that stays outside FriendsList.
TEST_F(Friends, AListedNameRaisesAndWritesNothing) {
    auto* m = Chat("Ana");
    int created = 0;
    m->Friends->OnFriendCreated.Add([&](std::shared_ptr<UserData>) { ++created; });
    m->Friends->AddFriend("Bob");
    EXPECT_TRUE(log.Has("AddFriend Bob"));
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Engine::Prefs::GetString("PhotonFriends"), R"({"FriendsList":[{"Name":"Bob","Status":0,"Health":0.0}]})");
    // With the key removed, a second write would bring it back, so HasKey below tells whether the
    // repeated AddFriend stored anything.
    Engine::Prefs::DeleteKey("PhotonFriends");
    m->Friends->AddFriend("Bob");
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(Engine::Prefs::HasKey("PhotonFriends"));
    EXPECT_EQ(m->Friends->GetOrCreate("Bob"), m->Friends->FriendsList[0]);
    EXPECT_EQ(m->Friends->GetOrCreate("Zed")->Name, "Zed");
    EXPECT_EQ(m->Friends->FriendsList.size(), 1u);
}

// Bob is both stored and a default friend. He keeps his stored place and is not added again, so
// Zoe, Bob plus the defaults Bob, Cid gives Zoe, Bob, Cid.
TEST_F(Friends, StoredFriendsComeFirstInStoredOrderThenTheDefaultOnes) {
    Engine::Prefs::SetString(
        "PhotonFriends",
        R"({"FriendsList":[{"Name":"Zoe","Status":2,"Health":10},{"Name":"Bob","Status":3,"Health":50}]})");
    auto* m = Chat("Ana", {"global"}, {"Bob", "Cid"});
    Connect(m);
    ASSERT_TRUE(Connected(m));
    EXPECT_EQ(Names(*m->Friends), (std::vector<std::string>{"Zoe", "Bob", "Cid"}));
    EXPECT_EQ(m->Friends->FriendsList[1]->Status, 0) << "stored statuses are not restored";
    EXPECT_TRUE(log.Has(R"(Loaded friends{"FriendsList":[{"Name":"Zoe")"));
}

// The first two cases are broken JSON and a list of the wrong type. In the third, an empty name
// and one with a colon are dropped while the entries around them still load.
TEST_F(Friends, ABadStoredListAddsNoFriendsAndBadNamesAreLeftOut) {
    struct Case {
        const char* stored;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"{broken", {}},
        {R"({"FriendsList":"Bob"})", {}},
        {R"({"FriendsList":[{"Name":"Bob"},{"Name":""},{"Name":"a:b"},{"Name":"Ann"}]})", {"Bob", "Ann"}},
    };
    int user = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Engine::Prefs::SetString("PhotonFriends", c.stored);
        // Each case gets its own chat object, so no friends are carried over from the case before.
        // Load is called directly and no connection is needed.
        auto* m = Chat("User" + std::to_string(++user), {});
        m->Friends->Load();
        EXPECT_EQ(Names(*m->Friends), c.names);
    }
}

TEST_F(Friends, AStatusUpdateOfAListedFriendUpdatesIt) {
    TestChatUser bob;
    ASSERT_TRUE(bob.SignIn("Bob"));
    auto* m = Chat("Ana");
    Connect(m);
    ASSERT_TRUE(Connected(m));
    std::vector<std::string> updated;
    m->Friends->OnFriendUpdated.Add([&](std::shared_ptr<UserData> u) { updated.push_back(u->Name); });
    // Bob is listed before he changes his status, so the update that arrives concerns a friend
    // already in the list.
    m->Friends->AddFriend("Bob");
    ASSERT_TRUE(bob.client.SetOnlineStatus(6, std::vector<std::string>{"i am state 0", "42.5"}));
    ASSERT_TRUE(Until([&] { return !updated.empty(); }));
    EXPECT_EQ(m->Friends->FriendsList[0]->Status, 6);
    // 42.5 has an exact float form, so plain equality works after parsing the text.
    EXPECT_EQ(m->Friends->FriendsList[0]->Health, 42.5f);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "status: Bob is 6. Msg:i am state 0, 42.5")) << log.Dump();
}
