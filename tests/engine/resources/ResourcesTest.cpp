/*
 * Exercises the store that finds a shared asset by path and type, together with the text and atlas
 * assets kept in it. Tests add assets, load them back and compare pointers or contents; misses
 * come back as null, while rejected or replaced entries show up in the captured log. The last test
 * follows an atlas request through a subscribed handler to the callback that receives the atlas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

// A plain struct without an engine base class, which is enough to be stored and loaded.
struct GameSettings {
    int maxSlots = 4;
};
struct OtherSettings {
    int x = 0;
};

class ResourcesTest : public ::testing::Test {
protected:
    Testing::LogCapture log;
    Resources resources;
};

TEST_F(ResourcesTest, LoadsByTypeAndPathAndMissesWithNull) {
    auto settings = std::make_shared<GameSettings>();
    settings->maxSlots = 3;
    EXPECT_TRUE(resources.Add("Singletons/GameSettings", settings));
    resources.Add("Balance", std::make_shared<TextAsset>("Balance", std::string("a,b")));
    resources.Add("Sounds/Hit", std::make_shared<AudioClip>(AudioClip{"Hit", 0.25f}));
    resources.Add("Stone", std::make_shared<Material>(nullptr, "Stone"));

    EXPECT_EQ(&Resources::Current(), &resources);
    EXPECT_EQ(resources.Load<GameSettings>("Singletons/GameSettings"), settings);
    EXPECT_EQ(resources.Load<TextAsset>("Balance")->Text(), "a,b");
    EXPECT_EQ(resources.Load<AudioClip>("Sounds/Hit")->length, 0.25f);
    EXPECT_EQ(resources.Load<Material>("Stone")->Name(), "Stone");

    // misses: other name, other folder, other type at the same path
    EXPECT_EQ(resources.Load<GameSettings>("GameSettings"), nullptr);
    EXPECT_EQ(resources.Load<OtherSettings>("Singletons/GameSettings"), nullptr);
    EXPECT_EQ(resources.Load<TextAsset>("Sounds/Hit"), nullptr);
    // Checked before the rejected Add calls, so it shows that a miss is silent.
    EXPECT_EQ(log.Failures(), 0);

    EXPECT_FALSE(resources.Add<GameSettings>("", settings));
    // The type is spelled out because it cannot be deduced from a bare nullptr.
    EXPECT_FALSE(resources.Add<GameSettings>("Null", nullptr));
    EXPECT_EQ(log.Count(LogLevel::Error, "A resource needs a path and an asset"), 2);

    resources.Add("Singletons/GameSettings", std::make_shared<GameSettings>());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Resource replaced: Singletons/GameSettings"));
    // settings still holds the first object, so its address cannot be reused and a different
    // pointer means the new asset.
    EXPECT_NE(resources.Load<GameSettings>("Singletons/GameSettings"), settings);
}

TEST_F(ResourcesTest, ByteAssetsKeepEveryByte) {
    // The zeros at both ends would cut the data short if it were handled as a terminated string.
    std::vector<std::uint8_t> bytes{0, 255, 10, 0};
    TextAsset asset("Blob", bytes);
    EXPECT_EQ(asset.Bytes(), bytes);
    EXPECT_EQ(asset.Size(), 4u);
}

TEST_F(ResourcesTest, AtlasHandsOutNamedCopiesOfItsSprites) {
    auto atlas = std::make_shared<SpriteAtlas>("Items");
    auto stone = std::make_shared<Sprite>("Stone", nullptr, TextureRect{0, 0, 16, 16});
    atlas->Add(stone);
    atlas->Add(std::make_shared<Sprite>("Wood", nullptr, TextureRect{16, 0, 16, 16}, Vector2{0, 1}));
    EXPECT_EQ(atlas->SpriteCount(), 2);

    auto copies = atlas->GetSprites();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Name(), "Stone(Clone)");
    EXPECT_EQ(copies[1]->Name(), "Wood(Clone)");
    EXPECT_EQ(copies[1]->Rect(), (TextureRect{16, 0, 16, 16}));
    EXPECT_EQ(copies[1]->Pivot().y, 1.0f);
    EXPECT_NE(copies[0], stone);
    EXPECT_NE(copies[0]->GetInstanceID(), stone->GetInstanceID());
    EXPECT_EQ(stone->Name(), "Stone");

    EXPECT_EQ(atlas->GetSprite("Wood")->Name(), "Wood(Clone)");
    // Lookup goes by the name the sprite was added under; the (Clone) suffix belongs to the copy
    // handed out.
    EXPECT_EQ(atlas->GetSprite("Wood(Clone)"), nullptr);
}

TEST_F(ResourcesTest, LateBoundAtlasRequestIsAnsweredWhenContentIsReady) {
    // Without a handler the request returns false and the callback is not run; if it were, FAIL
    // would end the test.
    EXPECT_FALSE(resources.RequestAtlas("Items", [](std::shared_ptr<SpriteAtlas>) { FAIL(); }));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Sprite atlas 'Items' was requested but nobody answers atlas requests"));

    auto atlas = std::make_shared<SpriteAtlas>("Items");
    atlas->Add(std::make_shared<Sprite>("Stone", nullptr, TextureRect{}));
    resources.Add("Items", atlas);
    // content keeps the request and answers later
    std::string askedTag;
    Resources::AtlasCallback later;
    auto token = resources.AtlasRequested.Add([&](const std::string& tag, const Resources::AtlasCallback& cb) {
        askedTag = tag;
        later = cb;
    });
    std::shared_ptr<SpriteAtlas> got;
    // True means that a handler took the request, not that the atlas has arrived: got stays null
    // until later is called.
    EXPECT_TRUE(resources.RequestAtlas("Items", [&](std::shared_ptr<SpriteAtlas> a) { got = std::move(a); }));
    EXPECT_EQ(askedTag, "Items");
    EXPECT_EQ(got, nullptr);
    later(resources.Load<SpriteAtlas>(askedTag));
    EXPECT_EQ(got, atlas);
    // The handler refers to askedTag and later, locals that die before the fixture's resources
    // does.
    resources.AtlasRequested.Remove(token);
}

}  // namespace
