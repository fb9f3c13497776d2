// The slot kit: typed lookup, gathering, and the modules' own rules.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/BorderUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/ClampViewUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpritesUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "CommonCode/Portable/UI/Views/Modules/FillDelayUIModule.h"
#include "CommonCode/Patterns/StaticCoroutine.h"
#include "support/EngineFixture.h"

using namespace Patterns::Portable::UI::UISlot;
using namespace Patterns::Portable::UI::UISlot::Modules;

namespace {

// Checks how a slot finds, registers and clears its modules, then the rules of the text, image,
// border, fill and screen-clamping modules. The probe module counts its Initialize and Clear
// calls, so a test can tell being registered from being initialized. A module added to the slot's
// own object is registered as it is created, while one on a child waits for Initialize, AddModule
// or FirstOrCreate. The widget tests set the module's fields by hand and read the result from the
// widget; the bar test also depends on exact frame times.
class ProbeModule : public UIModule {
public:
    using UIModule::Initialize;
    // Lets a predicate tell probes of the same type apart.
    int tag = 0;
    int inits = 0;
    int clears = 0;
    // Overriding one Initialize hides any other overload in the base class, which is why the using
    // declaration above is needed.
    void Initialize() override { ++inits; }
    void Clear() override { ++clears; }
};

class UISlotTest : public Testing::EngineFixture {};

TEST_F(UISlotTest, FirstOrCreateRegistersAChildModuleWithoutInitializingIt) {
    auto* root = Engine::SceneObject::Create("Slot");
    auto* slot = root->AddComponent<SimpleUISlot>();
    auto* child = Engine::CreateChild(*root, "Child")->AddComponent<ProbeModule>();
    // The child was added after the slot and nothing has gathered it, so the lookup misses it at
    // first.
    ASSERT_EQ(slot->Get<ProbeModule>(), nullptr);

    EXPECT_EQ(slot->FirstOrCreate<ProbeModule>(), child);
    EXPECT_EQ(child->Entity(), slot);
    // Adopting an existing module only registers it. Code that needs it initialized has to see to
    // that itself, unlike with a newly made one.
    EXPECT_EQ(child->inits, 0);
    EXPECT_EQ(slot->Get<ProbeModule>(), child);
}

TEST_F(UISlotTest, FirstOrCreateAddsRegistersAndInitializesANewModuleOnce) {
    auto* root = Engine::SceneObject::Create("Slot");
    auto* slot = root->AddComponent<SimpleUISlot>();
    auto* made = slot->FirstOrCreate<ProbeModule>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner(), root);
    EXPECT_EQ(made->inits, 1);
    // The creation hook and FirstOrCreate both add it: one entry (plus the slot itself).
    EXPECT_EQ(slot->Modules().size(), 2u);
    // The second call finds the module by type, so it is neither made nor initialized again.
    EXPECT_EQ(slot->FirstOrCreate<ProbeModule>(), made);
    EXPECT_EQ(made->inits, 1);
}

TEST_F(UISlotTest, FirstOrCreateWithAFailingPredicateReturnsTheFoundModuleAnyway) {
    auto* root = Engine::SceneObject::Create("Slot");
    auto* slot = root->AddComponent<SimpleUISlot>();
    auto* probe = root->AddComponent<ProbeModule>();
    probe->tag = 1;
    auto wantsTwo = [](ProbeModule* m) { return m->tag == 2; };
    EXPECT_EQ(slot->Get<ProbeModule>(wantsTwo), nullptr);
    // The predicate narrows Get, but here a module of the right type is returned even when it
    // fails the test: tag 1 comes back though 2 was asked for. Callers cannot take the predicate
    // as met.
    EXPECT_EQ(slot->FirstOrCreate<ProbeModule>(wantsTwo), probe);
    EXPECT_EQ(root->GetComponents<ProbeModule>().size(), 1u);
}

TEST_F(UISlotTest, GatheringLeavesNestedSlotsTheirModulesAndIncludesInactiveObjects) {
    auto* root = Engine::SceneObject::Create("Outer");
    auto* outer = root->AddComponent<SimpleUISlot>();
    auto* a = Engine::CreateChild(*root, "A")->AddComponent<ProbeModule>();
    auto* innerObj = Engine::CreateChild(*root, "Inner");
    auto* inner = innerObj->AddComponent<SimpleUISlot>();
    // Shares its object with the nested slot and so belongs to that slot.
    auto* innerProbe = innerObj->AddComponent<ProbeModule>();
    // Lies below the nested slot's object, yet goes to the outer slot: nesting holds back only the
    // modules on the nested slot's own object.
    auto* deep = Engine::CreateChild(*innerObj, "Deep")->AddComponent<ProbeModule>();
    auto* hiddenObj = Engine::CreateChild(*root, "Hidden");
    auto* hidden = hiddenObj->AddComponent<ProbeModule>();
    hiddenObj->SetActive(false);

    outer->Initialize();

    // The slot lists itself first, then the modules in hierarchy order, with the inactive one
    // included. The nested slot itself is absent.
    std::vector<UIModule*> expected{outer, a, deep, hidden};
    EXPECT_EQ(outer->Modules(), expected);
    EXPECT_EQ(a->Entity(), outer);
    EXPECT_EQ(deep->Entity(), outer);
    EXPECT_EQ(innerProbe->Entity(), inner);
    EXPECT_EQ(inner->SlotEntity(), inner);
    EXPECT_EQ(outer->SlotEntity(), outer);

    // Clear reaches the modules, never the slot itself (no recursion) nor the nested slot's own.
    outer->Clear();
    EXPECT_EQ(a->clears, 1);
    EXPECT_EQ(hidden->clears, 1);
    EXPECT_EQ(innerProbe->clears, 0);
}

TEST_F(UISlotTest, AddAndRemoveModule) {
    auto* root = Engine::SceneObject::Create("Slot");
    auto* slot = root->AddComponent<UIModulesHandler>();
    auto* probe = Engine::CreateChild(*root, "P")->AddComponent<ProbeModule>();
    slot->AddModule(probe);
    slot->AddModule(probe);
    slot->AddModule(nullptr);
    // A plain handler does not list itself, unlike SimpleUISlot, so the single entry is the probe.
    // Adding it twice or adding null changes nothing.
    EXPECT_EQ(slot->Modules().size(), 1u);
    slot->RemoveModule(probe);
    EXPECT_TRUE(slot->Modules().empty());
    EXPECT_EQ(probe->Entity(), slot);  // removing leaves the owner in place
}

TEST_F(UISlotTest, ByIndexCountsModulesOfTheKindAndLogsPastTheEnd) {
    auto* root = Engine::SceneObject::Create("Slot");
    auto* slot = root->AddComponent<SimpleUISlot>();
    auto* p0 = root->AddComponent<ProbeModule>();
    auto* p1 = root->AddComponent<ProbeModule>();
    // The index counts probes only. The slot's own entry in the module list does not shift it, so
    // 0 is the first probe.
    EXPECT_EQ(slot->ByIndex<ProbeModule>(0), p0);
    EXPECT_EQ(slot->ByIndex<ProbeModule>(1), p1);
    // One past the end gives null and a logged exception; nothing is thrown at the caller.
    EXPECT_EQ(slot->ByIndex<ProbeModule>(2), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "OutOfRange"));
}

TEST_F(UISlotTest, WiringFindsOrCreatesTheSimpleSlotModules) {
    auto* root = Engine::SceneObject::Create("Slot");
    root->AddComponent<Engine::Text>();
    auto* slot = root->AddComponent<SimpleUISlot>();
    // None of the three modules was added by hand, so Reset has to supply them.
    slot->Reset();
    ASSERT_NE(slot->TextModule(), nullptr);
    ASSERT_NE(slot->ButtonModule(), nullptr);
    ASSERT_NE(slot->ImageModule(), nullptr);
    // The typed lookup and the accessor lead to the same object, so wiring registered the module
    // it stored.
    EXPECT_EQ(slot->Get<TextUIModule>(), slot->TextModule());
}

TEST_F(UISlotTest, TextModuleFormats) {
    struct Case {
        std::string format;
        std::vector<std::string> texts;
        std::string shown;
    };
    // An empty format joins the texts with no separator, "3" and "5" giving "35". A text without a
    // placeholder is dropped, so "{0}" shows only "3".
    const Case cases[] = {
        {"{0} / {1}", {"3", "5"}, "3 / 5"},
        {"", {"3", "5"}, "35"},
        {"{0}", {"3", "5"}, "3"},
        {"Level {0}", {"7"}, "Level 7"},
    };
    auto* root = Engine::SceneObject::Create("Label");
    auto* label = root->AddComponent<Engine::Text>();
    auto* module = root->AddComponent<TextUIModule>();
    module->_text = label;
    for (const auto& c : cases) {
        module->SetFormat(c.format);
        // The table is const, so the module is handed a copy of the row that it may change.
        std::vector<std::string> texts = c.texts;
        module->SetText(texts);
        EXPECT_EQ(label->GetText(), c.shown) << "format '" << c.format << "'";
    }
}

TEST_F(UISlotTest, TextModuleRestoresItsFirstColourOnClear) {
    auto* root = Engine::SceneObject::Create("Label");
    auto* label = root->AddComponent<Engine::Text>();
    label->SetColor(Engine::Color(0.2f, 0.3f, 0.4f, 1));
    auto* module = root->AddComponent<TextUIModule>();
    module->_text = label;
    module->SetColor(Engine::Color::Red());
    // A second change before Clear: the colour to restore is the one from before the first change.
    // Saving it on each call would bring back red.
    module->SetColor(Engine::Color::Blue());
    module->SetTextValue("x");
    module->Clear();
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(label->GetColor(), Engine::Color(0.2f, 0.3f, 0.4f, 1));
}

// A template built without the widget a module drives: the module does nothing and says so once.
TEST_F(UISlotTest, ModulesWithoutTheirWidgetDoNothingAndLogOnce) {
    auto* root = Engine::SceneObject::Create("Bare");
    auto* image = root->AddComponent<ImageUIModule>();
    auto* text = root->AddComponent<TextUIModule>();
    image->Reset();
    text->Reset();
    // Each module gets six calls over two rounds, so a message per call or per round would push
    // the count above one.
    for (int i = 0; i < 2; ++i) {
        image->Clear();
        image->SetSprite(nullptr);
        image->SetColor(Engine::Color::Red());
        text->Clear();
        text->SetTextValue("x");
        text->SetColor(Engine::Color::Red());
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Slot module without its image: Bare"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Slot module without its text: Bare"), 1);
}

TEST_F(UISlotTest, BorderColoursByTier) {
    auto* root = Engine::SceneObject::Create("Cell");
    auto* image = root->AddComponent<Engine::Image>();
    auto* border = root->AddComponent<BorderUIModule>();
    border->_border = image;
    ASSERT_EQ(border->TirColors.size(), 11u);

    image->SetColor(Engine::Color(0.1f, 0.1f, 0.1f, 1));
    border->Border(true, 0);  // tier 0 keeps the colour
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetColor(), Engine::Color(0.1f, 0.1f, 0.1f, 1));

    // Tiers past the table wrap round: 12 mod 11 is 1, the second colour. Components above 1 reach
    // the image unclamped.
    border->Border(true, 12);  // 12 mod 11
    EXPECT_EQ(image->GetColor(), Engine::Color(0.5f, 1.5f, 0.5f, 2));
    border->Border(true, 4);
    EXPECT_EQ(image->GetColor(), Engine::Color(0.5f, 1, 2, 2.5f));

    border->Clear();
    EXPECT_FALSE(image->Enabled());

    border->DefaultColor();
    // This is the table entry, not what the image shows: tier 4 was painted above as (0.5, 1, 2,
    // 2.5).
    EXPECT_EQ(border->TirColors[4], Engine::Color(0, 0.5f, 1.5f, 1.5f));

    // The image still has the tier 4 colour, because Clear only switched it off. With a single
    // colour in the table, Border leaves that colour as it is.
    border->TirColors = {Engine::Color::Red()};  // fewer than two colours: no tint
    border->Border(true, 3);
    EXPECT_EQ(image->GetColor(), Engine::Color(0.5f, 1, 2, 2.5f));
}

TEST_F(UISlotTest, FillAndSpriteModules) {
    auto* root = Engine::SceneObject::Create("Bar");
    auto* image = root->AddComponent<Engine::Image>();
    auto* fill = root->AddComponent<ImageFillUIModule>();
    fill->FillImage = image;
    // Zero disables the image altogether, and the next fill above zero has to enable it again.
    fill->SetFill(0.0f);
    EXPECT_FALSE(image->Enabled());
    fill->SetFill(0.25f);
    EXPECT_TRUE(image->Enabled());
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);

    auto* sprites = root->AddComponent<SpritesUIModule>();
    sprites->Image = image;
    for (int i = 0; i < 3; ++i)
        sprites->Sprites.push_back(
            std::make_shared<Engine::Sprite>("s" + std::to_string(i), nullptr, Engine::TextureRect{}));
    // Index 5 is beyond the three sprites, and the last one, index 2, is shown.
    sprites->SetSprite(5);
    EXPECT_EQ(image->GetSprite(), sprites->Sprites[2]);
}

// The trailing bar runs on the static runner: it goes on while the bar is switched off, and a new value
// stops the earlier run. Each frame: fill += (value - fill) * min(elapsed, 1).
TEST_F(UISlotTest, FillDelayTrailsOnTheStaticRunnerAndRestartsOnEachSet) {
    auto* bar = Engine::SceneObject::Create("Bar");
    auto* mainImage = bar->AddComponent<Engine::Image>();
    auto* trail = Engine::CreateChild(*bar, "Trail")->AddComponent<Engine::Image>();
    auto* fill = bar->AddComponent<Portable::UI::Views::Modules::FillDelayUIModule>();
    fill->_mainImage = mainImage;
    fill->_dynamicImage = trail;
    mainImage->SetFillAmount(1.0f);
    // Sets the last frame's time to 0.1 s, which the first step of the trail reads as soon as
    // SetFill is called.
    Frame(0.1f);

    fill->SetFill(0.4f);  // the first step runs at once with the last frame's 0.1 s
    EXPECT_FLOAT_EQ(mainImage->FillAmount(), 0.4f);
    // The trail starts at the main bar's old fill of 1: 1 + (0.4 - 1) * 0.1 = 0.94.
    EXPECT_NEAR(trail->FillAmount(), 0.94f, 1e-4f);
    ASSERT_TRUE(Olm::Portable::StaticCoroutine::HasInstance());
    // Switches off the bar together with its trail; a run tied to either object would stop here.
    bar->SetActive(false);
    Frame(0.1f);
    // Elapsed time is now 0.2, so the step is larger: 0.94 + (0.4 - 0.94) * 0.2 = 0.832.
    EXPECT_NEAR(trail->FillAmount(), 0.832f, 1e-4f);

    bar->SetActive(true);
    fill->SetFill(0.9f);  // starts from where the main bar was
    // Elapsed time starts over with each set: 0.4 + (0.9 - 0.4) * 0.1 = 0.45. Going on from the
    // trail's own 0.832 would give another value.
    EXPECT_NEAR(trail->FillAmount(), 0.45f, 1e-4f);
    Frame(0.1f);
    EXPECT_NEAR(trail->FillAmount(), 0.54f, 1e-4f);  // the run toward 0.4 no longer pulls back
    // Once elapsed time reaches 1 the factor is capped at 1 and the trail lands on the value
    // itself. That takes about eight more frames, so 25 leave room to spare.
    Frames(25, 0.1f);
    EXPECT_FLOAT_EQ(trail->FillAmount(), 0.9f);
}

// Looks down at 45 degrees from a height of 10, so the view centre meets the ground at z = 10,
// exactly where the marker stands.
class ClampViewTest : public Testing::EngineFixture {
protected:
    ClampViewTest() {
        // Screen settings are static, so they are reset in case an earlier test changed them; the
        // bounds checked below rely on 1920 by 1080.
        Engine::Screen::ResetDefaults();
        auto* camObj = Engine::SceneObject::Create("Camera");
        camObj->GetTransform().SetPosition(Engine::Vector3(0, 10, 0));
        camObj->GetTransform().SetRotation(Engine::Quaternion::Euler(Engine::Vector3(45, 0, 0)));
        camera = camObj->AddComponent<Engine::Camera>();
        auto* marker = Engine::SceneObject::Create("Marker");
        marker->GetTransform().SetPosition(Engine::Vector3(0, 0, 10));
        view = marker->AddComponent<ClampViewUIModule>();
        view->Initialize(camera);
    }
    Engine::Camera* camera = nullptr;
    ClampViewUIModule* view = nullptr;
};

TEST_F(ClampViewTest, KeepsTheMarkerInsideTheScreenOnItsPlane) {
    // Ground points far to the right, far to the left, far ahead, and ahead with a sideways
    // offset.
    const Engine::Vector3 far[] = {{500, 0, 10}, {-500, 0, 10}, {0, 0, 400}, {30, 0, 200}};
    for (const auto& p : far) {
        view->UpdateTarget(p);
        const Engine::Vector3 at = view->GetTransform().Position();
        const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
        // The marker must be moved along its plane at y = 0; lifting it off the ground to fit the
        // screen would fail here.
        EXPECT_NEAR(at.y, 0.0f, 1e-3f);
        // Half a pixel of slack on each edge allows for rounding in the trip from screen to world
        // and back.
        EXPECT_GE(screen.x, -0.5f);
        EXPECT_LE(screen.x, 1920.5f);
        EXPECT_GE(screen.y, -0.5f);
        EXPECT_LE(screen.y, 1080.5f);
    }
}

TEST_F(ClampViewTest, AnOnScreenPointStaysAndNoCameraMeansNoChange) {
    view->UpdateTarget(Engine::Vector3(1, 0, 12));
    const Engine::Vector3 at = view->GetTransform().Position();
    EXPECT_NEAR(at.x, 1.0f, 1e-3f);
    EXPECT_NEAR(at.z, 12.0f, 1e-3f);

    // After Clear the view has no camera to clamp with, so the next target is ignored and x stays
    // at 1 instead of moving towards 500.
    view->Clear();
    view->UpdateTarget(Engine::Vector3(500, 0, 10));
    EXPECT_NEAR(view->GetTransform().Position().x, 1.0f, 1e-3f);
}

}  // namespace
