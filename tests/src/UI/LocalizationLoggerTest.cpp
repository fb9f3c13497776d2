// The missing/empty key logger and its two XML files.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "Systems/Localization/LocalizationController.h"
#include "Systems/Localization/LocalizationLogger.h"
#include "support/EngineFixture.h"

using namespace Systems::Localization;

namespace {

// Each test writes into its own temporary folder: the persistent folder is redirected in the
// constructor, before a logger can build its paths, and put back in the destructor so that later
// tests do not inherit it.
class LocalizationLoggerTest : public Testing::EngineFixture {
protected:
    LocalizationLoggerTest() { Engine::Paths::SetPersistentFolder(temp.Str()); }
    ~LocalizationLoggerTest() override { Engine::Paths::Reset(); }
    // Plain concatenation without a separator. The result has to match the path the logger writes
    // to, or the read below finds no file.
    std::string Missed() const { return temp.Str() + LocalizationLogger::MISSED_FILE_NAME; }
    LocalizationLogger* NewLogger() {
        return Engine::SceneObject::Create("Logger")->AddComponent<LocalizationLogger>();
    }
};

TEST_F(LocalizationLoggerTest, RecordsAKeyOncePerLanguageAndReloadsTheFile) {
    auto* logger = NewLogger();
    EXPECT_EQ(LocalizationLogger::Instance(), logger);
    // Four raises leave two missed entries and one empty one. The second de-DE raise differs only
    // in its scene, so the scene is not part of what makes an entry unique, while the language is.
    LocalizationController::OnGetKeyFailed.Raise("de-DE", "Item.Rock", "GameScene");
    LocalizationController::OnGetKeyFailed.Raise("de-DE", "Item.Rock", "MenuScene");
    LocalizationController::OnGetKeyFailed.Raise("ru-RU", "Item.Rock", "GameScene");
    LocalizationController::OnGetKeyEmpty.Raise("de-DE", "Item.Empty", "GameScene");
    ASSERT_EQ(logger->_missedKeys.size(), 2u);
    EXPECT_EQ(logger->_emptyKeys.size(), 1u);
    // Read while the logger is still alive, so entries have to be on disk by the time a raise
    // returns.
    auto text = Engine::Files::ReadAllText(Missed());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("<LanguageKey>Item.Rock</LanguageKey>"), std::string::npos);
    EXPECT_NE(text->find("<ArrayOfLocalizationLogUnit"), std::string::npos);

    // Destroying the owner has to end the subscriptions. Were Item.Other still recorded, the
    // reloaded list would hold three entries instead of two.
    runtime->DestroyImmediate(logger->Owner());
    LocalizationController::OnGetKeyFailed.Raise("de-DE", "Item.Other", "GameScene");  // nobody listens

    auto* reloaded = NewLogger();
    ASSERT_EQ(reloaded->_missedKeys.size(), 2u);
    // The order of recording survives the round trip through the file: ru-RU was second and comes
    // back at index 1.
    EXPECT_EQ(reloaded->_missedKeys[1].LanguageCode, "ru-RU");
    EXPECT_EQ(reloaded->_emptyKeys[0].LanguageKey, "Item.Empty");
}

TEST_F(LocalizationLoggerTest, AnUnreadableFileGivesAnEmptyList) {
    // The tag is never closed, so parsing fails. Only the missed-key file is written here; the
    // empty-key list has to cope with no file from this test.
    ASSERT_TRUE(Engine::Files::WriteAllText(Missed(), "<not xml"));
    auto* logger = NewLogger();
    EXPECT_TRUE(logger->_missedKeys.empty());
    EXPECT_TRUE(logger->_emptyKeys.empty());
}

}  // namespace
