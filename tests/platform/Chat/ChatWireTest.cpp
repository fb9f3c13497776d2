// The chat's line protocol read as outside input.
#include <gtest/gtest.h>

#include "platform/Chat/ChatClient.h"
#include "platform/Chat/ChatWire.h"

using namespace Platform::Chat;

TEST(ChatWire, NamesAndTextsOutsideTheLimitsAreRefused) {
    struct Case {
        std::string line;
        bool ok;
        std::string why;  // part of the reason
    };
    // One character above the name limit of 32, as the next text is one above the message limit of
    // 500.
    const std::string longName(33, 'a');
    const std::string longText(501, 'x');
    const Case cases[] = {
        {R"({"op":"private","from":"bob","to":"me","message":"hi"})", true, ""},
        {R"({"op":"private","from":"","to":"me","message":"hi"})", false, "empty"},
        {R"({"op":"private","from":")" + longName + R"(","to":"me","message":"hi"})", false, "above 32"},
        {R"({"op":"private","from":"b:ob","to":"me","message":"hi"})", false, "colon"},
        {R"({"op":"private","from":"b\u0007ob","to":"me","message":"hi"})", false, "control"},
        {R"({"op":"private","from":"bob","to":"me","message":")" + longText + R"("})", false, "above 500"},
        {R"({"op":"private","from":"bob","to":"me","message":")" + std::string(500, 'x') + R"("})", true, ""},
        {R"({"op":"private","from":"bob","to":"me","message":{"bytes":[1,2,300]}})", false, "byte"},
        {R"({"op":"status","user":"bob","status":3,"message":["i am state 0","80"]})", true, ""},
        {R"({"op":"status","user":"bob","status":"3"})", false, "whole number"},
        {R"({"op":"nothing"})", false, "unknown"},
        {"not json", false, "no JSON"},
        {R"(["op"])", false, "no JSON object"},
    };
    for (const auto& c : cases) {
        ChatEvent e;
        std::string error;
        std::vector<std::string> warnings;
        // The failure message shows just the first 80 characters, since some of the lines are over
        // 500 long.
        EXPECT_EQ(ReadEvent(c.line, e, error, warnings), c.ok) << c.line.substr(0, 80) << " " << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.why), std::string::npos) << error;
        }
    }
    // Three-byte characters count as one each.
    std::string euros;
    // Each of these characters takes three bytes in UTF-8, so 32 of them make 96 bytes. The name
    // is accepted because the limit counts characters, and one more makes 33 and is refused.
    for (int i = 0; i < 32; ++i) euros += "\xE2\x82\xAC";
    EXPECT_EQ(CheckName(euros), "");
    EXPECT_NE(CheckName(euros + "\xE2\x82\xAC"), "");
}

// Two of the four entries break a rule: one has an empty sender and one a message of 600
// characters. The read still succeeds, each dropped entry leaves one warning, and the sender and
// id lists stay in step, so bob keeps id 1 and ann id 4.
TEST(ChatWire, ABadEntryOfAHistoryIsLeftOutAndTheRestCounts) {
    const std::string line = R"({"op":"messages","channel":"global","entries":[)"
                             R"({"sender":"bob","id":1,"message":"one"},)"
                             R"({"sender":"","id":2,"message":"local from outside"},)"
                             R"({"sender":"ann","id":3,"message":")" +
                             std::string(600, 'x') +
                             R"("},)"
                             R"({"sender":"ann","id":4,"message":"four"}]})";
    ChatEvent e;
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(ReadEvent(line, e, error, warnings)) << error;
    EXPECT_EQ(e.senders, (std::vector<std::string>{"bob", "ann"}));
    EXPECT_EQ(e.ids, (std::vector<int>{1, 4}));
    EXPECT_EQ(warnings.size(), 2u);
}

// A message can hold a list of texts or raw bytes, and each kind must come back as the kind that
// was written.
TEST(ChatWire, RequestsAndEventsReadBackAsWritten) {
    ChatRequest r;
    r.kind = ChatRequest::Kind::Status;
    r.status = 3;
    r.hasMessage = true;
    r.message = std::vector<std::string>{"i am state 0", "80"};
    ChatRequest back;
    std::string error;
    ASSERT_TRUE(ReadRequest(WriteRequest(r), back, error)) << error;
    EXPECT_EQ(back.status, 3);
    EXPECT_TRUE(back.hasMessage);
    EXPECT_EQ(back.message, r.message);

    ChatEvent e;
    e.kind = ChatEvent::Kind::Private;
    e.user = "Ana";
    e.to = "Bob";
    e.message = ChatBytes{1, 2, 3};
    ChatEvent eb;
    std::vector<std::string> warnings;
    ASSERT_TRUE(ReadEvent(WriteEvent(e), eb, error, warnings)) << error;
    EXPECT_EQ(eb.message, e.message);
    // A colon is refused in channel names as well, not just in user names.
    EXPECT_FALSE(ReadRequest(R"({"op":"subscribe","channels":["a:b"],"history":1})", back, error));
}

// A line that is too long must still give one result in its place, marked as oversized, so the
// lines around it keep their order. The reader must find the next line's start again after
// skipping it.
TEST(ChatWire, LinesAboveTheBoundAreDroppedWholeInOrder) {
    LineReader reader;
    // Ten characters above the bound, so the line is over the limit whatever value the constant
    // has.
    std::string big(MaxLineBytes + 10, 'x');
    std::string stream = "first\n" + big + "\nlast\n";
    // Fed in small pieces: the bound holds across reads.
    for (std::size_t i = 0; i < stream.size(); i += 1000)
        reader.Feed(stream.data() + i, std::min<std::size_t>(1000, stream.size() - i));
    std::string line;
    bool oversized = false;
    std::vector<std::pair<std::string, bool>> got;
    while (reader.Next(line, oversized)) got.emplace_back(line, oversized);
    // The count is asserted and not merely expected, because the checks below index into the list.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], std::make_pair(std::string("first"), false));
    // The flag alone is checked here; what text comes with an oversized line is left open.
    EXPECT_TRUE(got[1].second);
    EXPECT_EQ(got[2], std::make_pair(std::string("last"), false));
}

TEST(ChatWire, OnlyLoopbackAddressesAreTaken) {
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1:40123", true},  {"localhost:1", true},     {"127.1.2.3:65535", true},
        {"10.0.0.1:40123", false},  {"example.org:80", false}, {"127.0.0.1:0", false},
        {"127.0.0.1:70000", false}, {"127.0.0.1", false},      {":80", false},
        {"127.0.0.1:8x", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(ChatAddress::Parse(text).has_value(), ok) << text;
}
