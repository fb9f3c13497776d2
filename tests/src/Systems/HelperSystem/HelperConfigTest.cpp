// The hint file: its sources in order, its reader's refusals, the fields of a row and the two names
// of one message, and the row lookup.
#include <gtest/gtest.h>

#include <optional>

#include "HelperFixture.h"
#include "engine/resources/TextAsset.h"

using namespace HelperTests;
using HelperSystem::HelperConfig;

namespace {

// The class adds no set-up of its own. Each test writes its sources first and loads a config
// afterwards, because Initialize is the step that picks the source.
class HelperConfigTest : public HelperFixture {
protected:
    // Builds a new config on each call, so nothing carries over from the case before. The ids come
    // back in row order, and comparing the vectors therefore checks the number of rows and their
    // order at once.
    std::vector<MessageType> Loaded() {
        HelperConfig config;
        config.Initialize(nullptr, {});
        std::vector<MessageType> out;
        for (const auto& row : config.MessageData) out.push_back(row->MessageID);
        return out;
    }
};

}  // namespace

// Each valid source holds one row with a message of its own, so the id that comes back tells which
// source was used: RunButton for the data file, CrouchButton for the packaged file, StoreOpened
// for the built-in text.
TEST_F(HelperConfigTest, TheFirstSourceThatYieldsAListWins) {
    const std::string data = Document(Row("RunButton"));
    const std::string packaged = Document(Row("CrouchButton"));
    const std::string builtIn = Document(Row("StoreOpened"));
    // A declared entity is never expanded.
    const std::string entity =
        "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"RunButton\">]><ArrayOfHelperMessageData>" + Row("&e;") +
        "</ArrayOfHelperMessageData>";
    // An empty optional leaves that source out altogether, which is not the same as a source with
    // broken text: a missing one is passed over silently, a broken one has to be logged as an
    // error.
    struct Case {
        const char* name;
        std::optional<std::string> dataFile, packagedFile, resource;
        std::vector<MessageType> expected;
        const char* error;  // a text the logged error holds, or none
    };
    // In "malformed data file" the data text breaks off inside a tag, so the packaged row gives
    // {CrouchButton} and the error names the data file. In "empty list counts" the data file is
    // well formed with no rows; that ends the search, and the result is {} although both later
    // sources have a row.
    const Case cases[] = {
        {"data file first", data, packaged, builtIn, {MessageType::RunButton}, nullptr},
        {"malformed data file",
         "<ArrayOfHelperMessageData><Hel",
         packaged,
         builtIn,
         {MessageType::CrouchButton},
         "data/helperConfig.xml"},
        {"data file with a document type",
         entity,
         packaged,
         builtIn,
         {MessageType::CrouchButton},
         "data/helperConfig.xml"},
        {"unknown member",
         Document(Row("NoSuchMessage")),
         std::nullopt,
         builtIn,
         {MessageType::StoreOpened},
         "data/helperConfig.xml"},
        {"empty list counts", Document(""), packaged, builtIn, {}, nullptr},
        {"packaged file", std::nullopt, packaged, builtIn, {MessageType::CrouchButton}, nullptr},
        {"built-in text", std::nullopt, std::nullopt, builtIn, {MessageType::StoreOpened}, nullptr},
        {"malformed built-in text", std::nullopt, "<<", "<Array", {}, "Configurations/helperConfig"},
        {"nothing at all", std::nullopt, std::nullopt, std::nullopt, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temp directory and the resources outlive a single pass of the loop, so what the last
        // case wrote has to go first. Removing a file that does not exist is no error for
        // std::filesystem::remove, which the first pass relies on.
        std::filesystem::remove(temp.Path() / "data" / "helperConfig.xml");
        std::filesystem::remove(temp.Path() / "assets" / "helperConfig.xml");
        resources.Clear();
        if (c.dataFile) WriteDataFile(*c.dataFile);
        if (c.packagedFile) WritePackagedFile(*c.packagedFile);
        if (c.resource)
            resources.Add(HelperConfig::CONFIG_RESOURCE_PATH,
                          std::make_shared<Engine::TextAsset>("helperConfig", *c.resource));
        // Cleared just before loading, so an error logged for an earlier case can neither satisfy
        // nor spoil the checks below.
        log.Clear();
        EXPECT_EQ(Loaded(), c.expected);
        if (c.error) {
            EXPECT_TRUE(log.Has(Engine::LogLevel::Error, c.error)) << log.Dump();
        } else {
            EXPECT_EQ(log.Failures(), 0) << log.Dump();
        }
    }
}

TEST_F(HelperConfigTest, ARowReadsEveryFieldAndEitherNameOfItsMessage) {
    // The Hint element stands in the middle of the first row, ahead of the highlight and gesture
    // fields. Those are still expected to be read, so an element the reader does not know must not
    // end the row.
    WriteDataFile(Document(
        Row("BuildMenuOpen",
            "    <PositionID>TopLeft</PositionID>\n    <TypingSpeed>0.05</TypingSpeed>\n"
            "    <LocalizationKey>Helper.BuildMenuOpen</LocalizationKey>\n    <Hint>ignored</Hint>\n"
            "    <IsHighlightActive>true</IsHighlightActive>\n"
            "    <HighlightOffset><x>0.5</x><y>0.25</y></HighlightOffset>\n"
            "    <HighlightScale><x>2</x><y>3</y></HighlightScale>\n    <IsGestureActive>true</IsGestureActive>\n"
            "    <Gesture>SlideVerticalUp</Gesture>\n    <GestureOffset><x>-1</x><y>4</y></GestureOffset>\n") +
        // the property written last sets the id; written first, the field after it does
        Row("RunButton", "    <HelperMessageId>CrouchButton</HelperMessageId>\n") +
        "  <HelperMessageData>\n    <HelperMessageId>MapOpened</HelperMessageId>\n"
        "    <MessageID>StoreOpened</MessageID>\n  </HelperMessageData>\n" +
        // a second row of a message is never used
        Row("TutorailEquipItem", "    <TypingSpeed>9</TypingSpeed>\n")));
    HelperConfig config;
    config.Initialize(nullptr, {});

    auto row = config.GetConfiguration(MessageType::TutorailEquipItem);
    ASSERT_NE(row, nullptr);
    // Comparing the pointers shows that both names lead to the very same row object, not to two
    // rows with equal contents.
    EXPECT_EQ(row, config.GetConfiguration(MessageType::BuildMenuOpen));
    EXPECT_EQ(row->PositionID, UI::Helper::HelperUIPositionType::TopLeft);
    // The last row of the document carries the same message with a speed of 9, so 0.05 here shows
    // that the lookup stops at the first match.
    EXPECT_FLOAT_EQ(row->TypingSpeed, 0.05f);
    EXPECT_EQ(row->LocalizationKey, "Helper.BuildMenuOpen");
    EXPECT_TRUE(row->IsHighlightActive);
    EXPECT_FLOAT_EQ(row->HighlightOffset.x, 0.5f);
    EXPECT_FLOAT_EQ(row->HighlightOffset.y, 0.25f);
    EXPECT_FLOAT_EQ(row->HighlightScale.y, 3.0f);
    EXPECT_TRUE(row->IsGestureActive);
    EXPECT_EQ(row->Gesture, UI::Gestures::GestureManager::GestureType::SlideVerticalUp);
    EXPECT_FLOAT_EQ(row->GestureOffset.x, -1.0f);
    EXPECT_NE(config.GetConfiguration(MessageType::CrouchButton), nullptr);
    EXPECT_NE(config.GetConfiguration(MessageType::StoreOpened), nullptr);
    // Has to come before the two failing lookups below, since those log this very text.
    EXPECT_FALSE(log.Has("Config Notfound"));

    // RunButton and MapOpened were each written first in their row and then replaced by the second
    // id element, so no row answers to them. The lookup returns null and logs a warning with the
    // name of the message.
    EXPECT_EQ(config.GetConfiguration(MessageType::RunButton), nullptr);
    EXPECT_EQ(config.GetConfiguration(MessageType::MapOpened), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[HelperController] -> Config Notfound! RunButton"));
}
