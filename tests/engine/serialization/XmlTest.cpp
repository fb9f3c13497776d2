/*
 * Pins the exact documents that XmlSerializer writes for registered types, then what it accepts
 * and refuses when reading them back. The registrations supply the element names: the last part of
 * a type's registered name becomes its element, and members follow in registration order. Lists
 * are written as one child element per item, and a list at the root is named ArrayOf plus the
 * item's name. Expected documents are built from the shared header and namespace constants, so a
 * change to either alters most of the writing checks at once. Reads return a result with a value
 * or an error text, and the last test matches parts of those errors.
 */
#include "engine/serialization/XmlSerializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace XmlTest {

enum class Danger { Safe = 0, Low = 1, Medium = 2, Hard = 3 };
// Hint and HintAlias share the value 74, so the value alone cannot say which name it came from.
// Writing gives Hint, while reading takes either name.
enum class MessageType { None = 0, Hello = 5, Hint = 74, HintAlias = 74 };

struct PathData {
    // The enum is named with its namespace because the member of the same name hides it inside
    // this struct.
    XmlTest::Danger Danger = XmlTest::Danger::Safe;
    std::vector<Engine::Vector3> Points;
    std::string Name;
    // While empty it gets no element at all in the document, unlike an empty list, which is
    // written as an empty element.
    std::optional<std::string> Note;
    bool Done = false;
    float Speed = 0;
    std::int64_t Ticks = 0;
    // Not registered itself; documents carry it as the Count element through the getter and
    // setter.
    int hiddenCount = 0;
    int Count() const { return hiddenCount; }
    void SetCount(int v) { hiddenCount = v; }
    // Registered without a setter, and for that reason absent from the documents: with hiddenCount
    // at 4 there is a Count of 4 but no Derived of 5.
    int Derived() const { return hiddenCount + 1; }
};
struct SavedData {
    std::vector<int> SaveId;
};
struct HelperMessageData {
    int MessageID = 0;
    bool Shown = false;
};

// The registered name differs from the C++ one, and it is the registered one that appears in the
// error for an unknown member.
ENGINE_ENUM_AS(XmlDanger, Danger, "Game.Danger2", Safe, Low, Medium, Hard);
ENGINE_ENUM(MessageType, "Game.Helper.MessageType", None, Hello, Hint, HintAlias);
ENGINE_TYPE(PathData, "Game.Trip.PathData")
    .Field("Danger", &PathData::Danger)
    .Field("Points", &PathData::Points)
    .Field("Name", &PathData::Name)
    .Field("Note", &PathData::Note)
    .Field("Done", &PathData::Done)
    .Field("Speed", &PathData::Speed)
    .Field("Ticks", &PathData::Ticks)
    .Property("Count", &PathData::Count, &PathData::SetCount)
    .ReadOnlyProperty("Derived", &PathData::Derived);
ENGINE_TYPE(SavedData, "Game.SavedData").Field("SaveId", &SavedData::SaveId);
// MessageID and HelperMessageId are two names for one int. Both are written, and on reading each
// one found in the document overwrites the value.
ENGINE_TYPE(HelperMessageData, "Game.Helper.HelperMessageData")
    .Field("MessageID", &HelperMessageData::MessageID)
    .Field("Shown", &HelperMessageData::Shown)
    .Property(
        "HelperMessageId", [](const HelperMessageData& d) { return d.MessageID; },
        [](HelperMessageData& d, int v) { d.MessageID = v; });

}  // namespace XmlTest

namespace {
using namespace XmlTest;
using Engine::XmlSerializer;

// The header says utf-16 although the document is held in a std::string; the round trips show that
// the reader accepts its own header.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
// Starts with a space so that it can follow the root's name directly. The null document declares
// xsi alone and is therefore spelled out separately.
const std::string kNs =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

TEST(XmlSerializerTest, ExactDocumentForms) {
    SavedData s{{-1, 5}};
    // Items of a plain type are named after the type, here int, and the document ends without a
    // newline.
    EXPECT_EQ(XmlSerializer::Serialize(s), kHead + "<SavedData" + kNs +
                                               ">\n"
                                               "  <SaveId>\n"
                                               "    <int>-1</int>\n"
                                               "    <int>5</int>\n"
                                               "  </SaveId>\n"
                                               "</SavedData>");

    PathData p;
    p.Danger = Danger::Medium;
    p.Points = {{1, 2.5f, -3}};
    p.Name = "a<b & \"c\"";
    p.Speed = 0.1f;
    p.hiddenCount = 4;
    // Whole floats are written without a decimal part (1, not 1.0). In text content < and & are
    // escaped while quotes stay as they are. Note is empty, so nothing stands between Name and
    // Done.
    EXPECT_EQ(XmlSerializer::Serialize(p), kHead + "<PathData" + kNs +
                                               ">\n"
                                               "  <Danger>Medium</Danger>\n"
                                               "  <Points>\n"
                                               "    <Vector3>\n"
                                               "      <x>1</x>\n"
                                               "      <y>2.5</y>\n"
                                               "      <z>-3</z>\n"
                                               "    </Vector3>\n"
                                               "  </Points>\n"
                                               "  <Name>a&lt;b &amp; \"c\"</Name>\n"
                                               "  <Done>false</Done>\n"
                                               "  <Speed>0.1</Speed>\n"
                                               "  <Ticks>0</Ticks>\n"
                                               "  <Count>4</Count>\n"
                                               "</PathData>");

    std::vector<MessageType> shown{MessageType::Hello, MessageType::Hint};
    EXPECT_EQ(XmlSerializer::Serialize(shown), kHead + "<ArrayOfMessageType" + kNs +
                                                   ">\n"
                                                   "  <MessageType>Hello</MessageType>\n"
                                                   "  <MessageType>Hint</MessageType>\n"
                                                   "</ArrayOfMessageType>");
    // One default row is enough to show that both names of the same int are written, each with 0.
    std::vector<HelperMessageData> rows(1);
    EXPECT_EQ(XmlSerializer::Serialize(rows), kHead + "<ArrayOfHelperMessageData" + kNs +
                                                  ">\n"
                                                  "  <HelperMessageData>\n"
                                                  "    <MessageID>0</MessageID>\n"
                                                  "    <Shown>false</Shown>\n"
                                                  "    <HelperMessageId>0</HelperMessageId>\n"
                                                  "  </HelperMessageData>\n"
                                                  "</ArrayOfHelperMessageData>");
    // An empty list keeps its element, in the short form with a space before the slash.
    EXPECT_EQ(XmlSerializer::Serialize(SavedData{}), kHead + "<SavedData" + kNs + ">\n  <SaveId />\n</SavedData>");

    // A null pointer still gives a full document: the root is named after the pointed-to type and
    // marked nil. NullDocument builds the same text from the type alone, with no object.
    std::shared_ptr<PathData> none;
    const std::string nullDoc =
        kHead + "<PathData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\" />";
    EXPECT_EQ(XmlSerializer::Serialize(none), nullDoc);
    EXPECT_EQ(XmlSerializer::NullDocument<PathData>(), nullDoc);
}

TEST(XmlSerializerTest, RoundTripsAndReadingRules) {
    PathData p;
    p.Danger = Danger::Hard;
    // Very small and very large floats test that the written digits read back to the same float,
    // as the checks below compare exactly.
    p.Points = {{0.1f, 0.2f, 0.3f}, {-1e-7f, 3e8f, 0}};
    // Spaces at both ends belong to a text value and must survive, while those around a bool such
    // as " true " are ignored.
    p.Name = "  spaced  ";
    p.Note = "note";
    p.Done = true;
    // A third has no finite decimal or binary form, so the exact comparison holds only if enough
    // digits are written.
    p.Speed = 1.0f / 3.0f;
    // Its magnitude is 2^53 + 1, so a detour through a double would lose the last digit.
    p.Ticks = -9007199254740993;
    p.hiddenCount = 12;
    auto back = XmlSerializer::Deserialize<PathData>(XmlSerializer::Serialize(p));
    ASSERT_TRUE(back.Ok()) << back.Error();
    const PathData& b = back.Value();
    EXPECT_EQ(b.Danger, Danger::Hard);
    ASSERT_EQ(b.Points.size(), 2u);
    EXPECT_EQ(b.Points[1].x, -1e-7f);
    EXPECT_EQ(b.Points[1].y, 3e8f);
    EXPECT_EQ(b.Name, "  spaced  ");
    EXPECT_EQ(b.Note, "note");
    EXPECT_TRUE(b.Done);
    EXPECT_EQ(b.Speed, 1.0f / 3.0f);
    EXPECT_EQ(b.Ticks, -9007199254740993);
    EXPECT_EQ(b.hiddenCount, 12);

    // Whitespace between elements, unknown elements, missing ones; the later of two names wins.
    auto rows = XmlSerializer::Deserialize<std::vector<HelperMessageData>>(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<ArrayOfHelperMessageData>\n"
        "  "
        "<HelperMessageData><MessageID>3</MessageID><Extra>x</Extra><HelperMessageId>74</HelperMessageId></"
        "HelperMessageData>\n"
        "  <HelperMessageData>\n    <HelperMessageId>5</HelperMessageId>\n    <MessageID>9</MessageID>\n"
        "    <Shown> true </Shown>\n  </HelperMessageData>\n"
        "  <Other />\n"
        "  <HelperMessageData />\n"
        "</ArrayOfHelperMessageData>");
    ASSERT_TRUE(rows.Ok()) << rows.Error();
    // The unknown <Other /> inside the list is skipped and adds no row, while the empty
    // <HelperMessageData /> adds one with default values.
    ASSERT_EQ(rows.Value().size(), 3u);
    // Document order decides: the first row has MessageID 3 and then HelperMessageId 74, giving
    // 74; the second has 5 and then MessageID 9, giving 9.
    EXPECT_EQ(rows.Value()[0].MessageID, 74);
    EXPECT_EQ(rows.Value()[1].MessageID, 9);
    EXPECT_TRUE(rows.Value()[1].Shown);
    EXPECT_EQ(rows.Value()[2].MessageID, 0);

    // Both names of one value are accepted.
    auto types = XmlSerializer::Deserialize<std::vector<MessageType>>(
        "<ArrayOfMessageType><MessageType>HintAlias</MessageType><MessageType>Hint</MessageType></ArrayOfMessageType>");
    ASSERT_TRUE(types.Ok()) << types.Error();
    EXPECT_EQ(types.Value(), (std::vector<MessageType>{MessageType::Hint, MessageType::Hint}));

    // The root is ArrayOfInt with a capital, although the items inside a list of ints are named
    // int.
    auto empty = XmlSerializer::Deserialize<std::vector<int>>("<ArrayOfInt />");
    ASSERT_TRUE(empty.Ok());
    EXPECT_TRUE(empty.Value().empty());

    // The nil mark on the root reads back as a null pointer, so a null survives the round trip.
    auto none = XmlSerializer::Deserialize<std::shared_ptr<PathData>>(XmlSerializer::NullDocument<PathData>());
    ASSERT_TRUE(none.Ok()) << none.Error();
    EXPECT_EQ(none.Value(), nullptr);
    // The XML header is optional, and members the text leaves out do not fail the read.
    auto some = XmlSerializer::Deserialize<std::shared_ptr<PathData>>("<PathData><Danger>Low</Danger></PathData>");
    ASSERT_TRUE(some.Ok());
    ASSERT_NE(some.Value(), nullptr);
    EXPECT_EQ(some.Value()->Danger, Danger::Low);
}

// Entities declared in the doctype stay in the value as they were written, so neither the file
// reference nor the ten-fold &lol2; is replaced. The built-in &amp; and the character reference
// &#65; are still decoded, to & and A.
TEST(XmlSerializerTest, DoctypeExpandsNothing) {
    auto r = XmlSerializer::Deserialize<PathData>(
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE PathData [\n"
        "  <!ENTITY xxe SYSTEM \"file:///etc/passwd\">\n"
        "  <!ENTITY lol \"lol\">\n"
        "  <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
        "]>\n"
        "<PathData><Name>&xxe;|&lol2;|&amp;&#65;</Name></PathData>");
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_EQ(r.Value().Name, "&xxe;|&lol2;|&A");
}

TEST(XmlSerializerTest, MalformedTextGivesAnError) {
    // `error` is a part of the expected message, not the whole of it, so a case can pin just the
    // beginning or just the end.
    struct Case {
        const char* text;
        const char* error;
    };
    // Text that is not well-formed XML gives "XML parse error: ". Well-formed text that does not
    // suit PathData gives an error that names the offending value, member or root: 1,5 fails
    // because a comma is no decimal point, and 99999999999 because it is past 2147483647.
    const Case cases[] = {
        {"", "XML parse error: No document element found"},
        {"   ", "XML parse error: No document element found"},
        {"<", "XML parse error: "},
        {"<PathData>", "XML parse error: "},
        {"<PathData></Other>", "XML parse error: "},
        {"<PathData><Name>x</PathData>", "XML parse error: "},
        {"just text", "XML parse error: "},
        {"<Other />", "XML: <Other> was not expected; the root should be <PathData>"},
        {"<PathData><Danger>Extreme</Danger></PathData>", "XML: 'Extreme' is not a member of Game.Danger2"},
        {"<PathData><Done>yes</Done></PathData>", "XML: 'yes' in <Done> is not true or false"},
        {"<PathData><Ticks>1.5</Ticks></PathData>", "XML: '1.5' in <Ticks> is not a 64-bit integer"},
        {"<PathData><Speed>1,5</Speed></PathData>", "XML: '1,5' in <Speed> is not a number"},
        {"<PathData><Count>99999999999</Count></PathData>", "is not a 32-bit integer"},
    };
    for (auto& c : cases) {
        auto r = XmlSerializer::Deserialize<PathData>(c.text);
        EXPECT_FALSE(r.Ok()) << c.text;
        EXPECT_NE(r.Error().find(c.error), std::string::npos) << c.text << " -> " << r.Error();
    }
    // The length is taken from the serializer's own constant, one byte over it, so the test
    // follows if the limit is changed.
    std::string huge(XmlSerializer::kMaxTextBytes + 1, ' ');
    EXPECT_FALSE(XmlSerializer::Deserialize<PathData>(huge).Ok());
}

}  // namespace
