// The flying icon, the pickup fill, the progress indicator, and icon and template lookup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "engine/time/Time.h"
#include "CommonCode/Portable/UI/Effects/ButtonDynamic.h"
#include "CommonCode/Portable/UI/Effects/EffectController.h"
#include "CommonCode/Portable/UI/Effects/IconDynamic.h"
#include "CommonCode/Portable/UI/Views/ProgressUIIndicator.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "support/EngineFixture.h"

using namespace Patterns::Portable::UI::Effects;

namespace {

// Sets up a canvas with a destination at (100, 50), an icon template outside that canvas and an
// object that carries the effects. The tests step time by running frames of 1/60 s, so 60 frames
// make one second.
class EffectsTest : public Testing::EngineFixture {
protected:
    EffectsTest() {
        auto* canvasObj = Engine::SceneObject::Create("Canvas");
        canvas = canvasObj->AddComponent<Engine::Canvas>();
        dest = Engine::CreateChild(*canvasObj, "Dest");
        dest->GetTransform().SetAnchoredPosition({100, 50});

        iconTemplate = Engine::SceneObject::Create("Icon");
        auto* icon = iconTemplate->AddComponent<IconDynamic>();
        // The template is built in code, so its link to the image has to be set by hand before
        // copies are made.
        icon->_img = iconTemplate->AddComponent<Engine::Image>();

        effects = Engine::SceneObject::Create("Effects");
        mover = effects->AddComponent<Effect2DMoveIcon>();
        mover->canvas = canvas;
        mover->destination = &dest->GetTransform();
        // Two seconds outlast the one-second move to the destination, so arrival and return to the
        // pool can be checked apart.
        mover->Duration = 2.0f;
    }
    Engine::Canvas* canvas = nullptr;
    Engine::SceneObject* dest = nullptr;
    Engine::SceneObject* iconTemplate = nullptr;
    Engine::SceneObject* effects = nullptr;
    Effect2DMoveIcon* mover = nullptr;
};

TEST_F(EffectsTest, FlyingIconArrivesAfterOneSecondAndReturnsToThePoolAtTheEnd) {
    Effect2DMoveIconArgs args;
    // Viewport coordinates are fractions of the canvas: (0.5, 0.5) has to become an anchored
    // position of half its width and half its height, whatever its size is.
    args.ViewportPosition = {0.5f, 0.5f};
    IconDynamic* icon = mover->Init(args, iconTemplate);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetTransform().Parent(), &canvas->GetTransform());
    const Engine::Vector2 size = canvas->GetTransform().RectSize();
    EXPECT_EQ(icon->GetTransform().AnchoredPosition(), Engine::Vector2(size.x / 2, size.y / 2));

    // 70 frames are about 1.17 s. The 60 that follow bring the total to 130, about 2.17 s, which
    // is past the Duration of 2.
    Frames(70, 1.0f / 60.0f);  // past one second: at the destination, still flying
    EXPECT_EQ(icon->GetTransform().AnchoredPosition(), Engine::Vector2(100, 50));
    EXPECT_TRUE(icon->Owner()->ActiveSelf());
    Frames(60, 1.0f / 60.0f);
    EXPECT_FALSE(icon->Owner()->ActiveSelf());

    // The copy flies again and goes back once, without a second return.
    IconDynamic* again = mover->Init(args, iconTemplate);
    // The same pointer shows that the pool reused the returned copy instead of making a second
    // one.
    EXPECT_EQ(again, icon);
    Frames(130, 1.0f / 60.0f);
    EXPECT_FALSE(icon->Owner()->ActiveSelf());
    // A return left over from the first flight would try to despawn the icon twice and log this
    // error.
    EXPECT_FALSE(log.Has(Engine::LogLevel::Error, "[Pool] Cant Despawn "));
}

TEST_F(EffectsTest, FlyingButtonRunsOnUnscaledTimeAndRemovesItself) {
    auto* go = Engine::CreateChild(*canvas->Owner(), "Reward");
    auto* controller = effects->AddComponent<EffectController>();
    controller->effectMoveIcon = mover;
    // Here the given object itself flies, not a pooled copy. Its scale is still 1 after the call,
    // because the start scale is applied on the first frame.
    controller->CreateMove(go, {0.0f, 0.0f}, &dest->GetTransform());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "CreateMove"));
    EXPECT_EQ(go->GetTransform().LocalScale(), Engine::Vector3(1, 1, 1));
    // With the scale at zero, scaled time stands still. An effect that used it would stay at its
    // start, so reaching the destination below proves that unscaled time drives it.
    Engine::Time::SetScale(0.0f);
    Frame();
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 3.0f);  // start scale
    Frames(200, 1.0f / 60.0f);
    EXPECT_EQ(go->GetTransform().AnchoredPosition(), Engine::Vector2(100, 50));
    // After 200 frames, about 3.3 s, only the ButtonDynamic component is gone; the object stays on
    // the canvas at the destination.
    EXPECT_EQ(go->GetComponent<ButtonDynamic>(), nullptr);
}

TEST_F(EffectsTest, CreateEffectOfAnUnknownTypeDoesNothing) {
    auto* controller = effects->AddComponent<EffectController>();
    controller->effectMoveIcon = mover;
    controller->iconPrefab = iconTemplate;
    // 7 is no known effect type. No copy of the template may be spawned, even though the mover and
    // the prefab are both set.
    controller->CreateEffect(static_cast<Effect2DType>(7), std::make_shared<Effect2DMoveIconArgs>());
    EXPECT_EQ(Patterns::Pool::SmartPool::Instance()->GetSpawned(iconTemplate), nullptr);
    // The arguments are checked against the effect type at run time. A mismatch is logged as an
    // error and the effect does not start.
    controller->CreateEffect(Effect2DType::MoveIcon, std::make_shared<PuckupProgressArgs>());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[EffectController] MoveIcon needs"));
    // The matching pair goes through with the same setup, which shows that the mismatch alone
    // stopped the call before it.
    controller->CreateEffect(Effect2DType::MoveIcon, std::make_shared<Effect2DMoveIconArgs>());
    EXPECT_NE(Patterns::Pool::SmartPool::Instance()->GetSpawned(iconTemplate), nullptr);
}

TEST_F(EffectsTest, ASecondPickupRestartsTheFillAndTheFirstCallbackNeverRuns) {
    auto* indicatorObj = Engine::CreateChild(*canvas->Owner(), "Indicator");
    auto* pickup = effects->AddComponent<EffectPickupProgress>();
    pickup->pickupIndicator = indicatorObj->AddComponent<Engine::Image>();
    pickup->_canvRect = &canvas->GetTransform();
    int first = 0, second = 0;
    auto a = std::make_shared<PuckupProgressArgs>();
    a->Time = 1.0f;
    a->Callback = [&] { ++first; };
    auto b = std::make_shared<PuckupProgressArgs>();
    b->Time = 1.0f;
    b->Callback = [&] { ++second; };

    pickup->Init(a);
    // Half of the one-second fill has passed, so the amount is near 0.5 and clear of the 0.3
    // limit.
    Frames(30, 1.0f / 60.0f);
    EXPECT_GT(pickup->pickupIndicator->FillAmount(), 0.3f);
    // The restart takes effect inside the call: the fill is back at zero before another frame
    // runs.
    pickup->Init(b);
    EXPECT_EQ(pickup->pickupIndicator->FillAmount(), 0.0f);
    // 45 frames put the second fill at 0.75 s, but 1.25 s have passed since the first Init. The
    // first callback would have run by now if its fill had only been overlaid and not dropped.
    Frames(45, 1.0f / 60.0f);
    EXPECT_EQ(first + second, 0);
    EXPECT_TRUE(pickup->InProgress());
    // 65 frames since the restart are about 1.08 s, so the second fill is complete: its callback
    // runs once and the indicator is hidden.
    Frames(20, 1.0f / 60.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(indicatorObj->ActiveSelf());
    EXPECT_FALSE(pickup->InProgress());
}

TEST_F(EffectsTest, ProgressIndicatorFadesInOnlyWhenItBecomesVisible) {
    auto* go = Engine::SceneObject::Create("Progress");
    // Kept inactive while the image and the event are assigned, because the indicator uses both
    // when it is enabled: it hides the image and subscribes to the event.
    go->SetActive(false);
    auto* indicator = go->AddComponent<ProgressUIIndicator>();
    indicator->_progressImage = go->AddComponent<Engine::Image>();
    indicator->ProgressEvent = std::make_shared<Effects::ScriptableEvents::FloatScriptableEvent>();
    go->SetActive(true);
    Engine::Image* image = indicator->_progressImage.Get();
    EXPECT_FALSE(image->Enabled());

    // The first value above zero makes the image visible. The fade starts from alpha 0, so the
    // image is enabled but not yet seen.
    indicator->ProgressEvent->Invoke(0.3f);
    EXPECT_TRUE(image->Enabled());
    EXPECT_FLOAT_EQ(image->RendererAlpha(), 0.0f);
    Frames(15, 1.0f / 60.0f);  // a quarter second into the fade
    const float halfway = image->RendererAlpha();
    // A new value during the fade changes the fill at once but must not restart the fade, or
    // frequent updates would hold the image near alpha 0.
    indicator->ProcessProgress(0.6f);
    EXPECT_FLOAT_EQ(image->RendererAlpha(), halfway);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.6f);
    // With the 15 frames before, 45 have passed, or 0.75 s, and the fade has reached its end.
    Frames(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(image->RendererAlpha(), 1.0f);

    go->SetActive(false);  // unsubscribed
    indicator->ProgressEvent->Invoke(0.9f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.6f);
}

class LookupTest : public Testing::EngineFixture {
protected:
    // A sprite without a texture is enough, since the lookup goes by name only.
    static std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
        return std::make_shared<Engine::Sprite>(name, nullptr, Engine::TextureRect{});
    }
};

TEST_F(LookupTest, IconsAreFoundByCutNamesInAnyCaseWithoutTheQualityWord) {
    auto atlas = std::make_shared<Engine::SpriteAtlas>("Items");
    atlas->Add(MakeSprite("Stone"));
    atlas->Add(MakeSprite("Axe(Old)"));
    atlas->Add(MakeSprite("Rope"));
    auto* go = Engine::SceneObject::Create("Sprites");
    // The atlas is assigned while the object is inactive, because the manager reads it when it
    // becomes active. Set later, it would miss that first read and an error would be logged.
    go->SetActive(false);
    auto* sprites = go->AddComponent<SpriteManager>();
    sprites->_atlas = atlas;
    go->SetActive(true);

    ASSERT_EQ(sprites->Sprites().size(), 3u);
    EXPECT_EQ(sprites->Sprites()[0]->Name(), "Stone");  // "(Clone)" cut
    // Stored names are cut at the opening bracket, so "Axe(Old)" is kept as "Axe".
    EXPECT_EQ(sprites->Sprites()[1]->Name(), "Axe");
    struct Case {
        const char* name;
        const char* found;
    };
    // Case is ignored and a leading quality word is dropped, so "SkilfulAxe" is looked up as
    // "Axe". The rest must match a whole name: "Stones" does not find "Stone". Only stored names
    // are cut at a bracket, so asking for "Axe(Old)" does not find the "Axe" made from it.
    const Case cases[] = {{"stone", "Stone"},        {"STONE", "Stone"},  {"SkilfulAxe", "Axe"},
                          {"MakeshiftRope", "Rope"}, {"Stones", nullptr}, {"Axe(Old)", nullptr}};
    for (const Case& c : cases) {
        auto s = sprites->ToSprite(std::string(c.name));
        if (c.found) {
            ASSERT_NE(s, nullptr) << c.name;
            EXPECT_EQ(s->Name(), c.found);
        } else {
            EXPECT_EQ(s, nullptr) << c.name;
        }
    }
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[SpriteManager]::ToSprite::No Sprite Stones"));
    sprites->ToSprite(std::string());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[SpriteManager]::ToSprite::No Sprite "));
}

TEST_F(LookupTest, WithoutAnAtlasNothingIsFoundAndEachReadLogs) {
    // The object is active, so the manager starts inside AddComponent and reports the absent atlas
    // before any lookup is made.
    auto* sprites = Engine::SceneObject::Create("Sprites")->AddComponent<SpriteManager>();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[SpriteManager] Atlass == NULL"));
    // Lookups without an atlas give null and an empty list, so callers have to handle a miss but
    // no failure.
    EXPECT_EQ(sprites->ToSprite(std::string("Stone")), nullptr);
    EXPECT_TRUE(sprites->Sprites().empty());
}

TEST_F(LookupTest, LateBoundAtlasRequestsAreAnsweredWhileEnabled) {
    auto atlas = std::make_shared<Engine::SpriteAtlas>("Ui");
    Engine::Resources::Current().Add<Engine::SpriteAtlas>("Ui", atlas);
    auto* go = Engine::SceneObject::Create("Sprites");
    go->AddComponent<SpriteManager>();
    std::shared_ptr<Engine::SpriteAtlas> got;
    // The result tells whether a listener took the request. The callback runs inside the call, so
    // got can be checked without running a frame.
    EXPECT_TRUE(
        Engine::Resources::Current().RequestAtlas("Ui", [&](std::shared_ptr<Engine::SpriteAtlas> a) { got = a; }));
    EXPECT_EQ(got, atlas);
    go->SetActive(false);
    // The atlas is still registered in Resources here. The request fails because the disabled
    // manager no longer listens.
    EXPECT_FALSE(Engine::Resources::Current().RequestAtlas("Ui", [](std::shared_ptr<Engine::SpriteAtlas>) {}));
    // Resources::Current() is not owned by this test, so the entry is taken out again at the end.
    Engine::Resources::Current().Remove<Engine::SpriteAtlas>("Ui");
}

TEST_F(LookupTest, TemplatesAreFoundByExactNameAndWeaponsWithoutTheirQualityWord) {
    using List = Patterns::Modularity::ScriptableModularSystem::GameObjectList;
    auto* wall = Engine::SceneObject::Create("Wall");
    auto* axe = Engine::SceneObject::Create("Axe");
    auto* prefabs = Engine::SceneObject::Create("Prefabs")->AddComponent<PrefabsManager>();
    prefabs->PrefabsList = std::make_shared<List>();
    prefabs->PrefabsList->AddModule(wall);
    prefabs->WeaponsList = std::make_shared<List>();
    prefabs->WeaponsList->AddModule(axe);

    EXPECT_EQ(prefabs->GetPrefab("Wall"), wall);
    // Unlike the icon lookup, this one is case-sensitive.
    EXPECT_EQ(prefabs->GetPrefab("wall"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Null prefab: wall"));
    EXPECT_EQ(prefabs->GetPrefab(""), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "[PrefabsManager]::GetPrefab::No Prefab "));
    EXPECT_FALSE(log.Has(Engine::LogLevel::Exception, "Null prefab: \n"));

    // The quality word is removed first, so three spellings lead to one template and a plain "Axe"
    // still works.
    EXPECT_EQ(prefabs->GetWeaponPrefab("MakeshiftAxe"), axe);
    EXPECT_EQ(prefabs->GetWeaponPrefab("SkilfulAxe"), axe);
    EXPECT_EQ(prefabs->GetWeaponPrefab("Axe"), axe);
    // With the quality word removed no name is left, and that must not match a weapon.
    EXPECT_EQ(prefabs->GetWeaponPrefab("Makeshift"), nullptr);
    // "Wall" is only in PrefabsList; the weapon lookup does not fall back to it.
    EXPECT_EQ(prefabs->GetWeaponPrefab("Wall"), nullptr);
}

}  // namespace
