// The development components: the GPU spawner's fill and trim (also with no such template), the
// handler-list copy of ActionTest, the throw that only runs in the game, and the colour inversion's
// immediate-mode quad.
#include <gtest/gtest.h>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Tools/Development/ActionTest.h"
#include "CommonCode/Tools/Development/BalisticsTest.h"
#include "CommonCode/Tools/Development/GPUSpawner.h"
#include "CommonCode/Tools/Development/GPUSpawnerUIContoller.h"
#include "CommonCode/Tools/Development/RendererExtension.h"
#include "Systems/SoundSystem/GameZone.h"
#include "engine/core/SceneObject.h"
#include "engine/io/App.h"
#include "engine/render/ImmediateDrawing.h"
#include "engine/render/Shader.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"

using namespace Tools::Development;

namespace {

// Exercises the development components as a scene would use them: objects are built in code, wired
// through their fields and driven by frames or direct calls. The spawner test follows the path
// from the panel's drop-down and slider, through the spawner's PrefabName and Count, to the pooled
// copies. The other tests read what a component leaves behind, in the log for the handler lists,
// in a copied body for the throw and in the recorded immediate-mode draws for the inversion.
class DevelopmentComponents : public Testing::EngineFixture {
protected:
    // Recorded draws, handlers and the running flag are global state, so they would otherwise
    // carry over into the next test.
    ~DevelopmentComponents() override {
        Engine::ImmediateDrawing::Reset();
        ActionTest::ResetActions();
        Engine::App::Reset();
    }
    // Returns the info messages in logging order, which is what the handler test compares.
    std::vector<std::string> Infos() const {
        std::vector<std::string> texts;
        for (const auto& m : log.At(Engine::LogLevel::Info)) texts.push_back(m.text);
        return texts;
    }
};

TEST_F(DevelopmentComponents, TheSpawnerFillsToTheCountThenTrimsTheLastCopies) {
    auto* zone = Engine::SceneObject::Create("Zone")->AddComponent<Systems::SoundSystem::GameZone>();
    zone->Bounds = Engine::Bounds(Engine::Vector3(0, 0, 0), Engine::Vector3(4, 2, 4));
    auto* cube = Engine::SceneObject::Create("Cube");
    cube->SetActive(false);
    auto* panel = Engine::SceneObject::Create("Panel")->AddComponent<GPUSpawnerUIContoller>();
    panel->_dropDown = Engine::CreateChild(*panel->Owner(), "List")->AddComponent<Engine::Dropdown>();
    panel->_spawndedCount = Engine::CreateChild(*panel->Owner(), "Count")->AddComponent<Engine::Text>();
    auto* spawner = Engine::SceneObject::Create("Spawner")->AddComponent<GPUSpawner>();
    spawner->_UiContoller = panel;
    spawner->_spawnZone = zone;
    spawner->_possiblePrefabs = {Engine::Ref<Engine::SceneObject>(cube)};
    Frame();  // first frame: the drop-down lists the templates
    ASSERT_EQ(panel->_dropDown->Options().size(), 1u);
    // The choice travels as a name, so the spawner has to find the template again by that name
    // when it spawns.
    panel->SetPrimitive(*panel->_dropDown);
    EXPECT_EQ(spawner->PrefabName, "Cube");

    auto* slider = Engine::SceneObject::Create("Slider")->AddComponent<Engine::Slider>();
    slider->SetMaxValue(100);
    // A fractional slider value shows the difference: the count is cut to 5, while the label keeps
    // 5.7.
    slider->SetValue(5.7f);
    panel->SetCount(*slider);
    EXPECT_EQ(spawner->Count, 5);
    EXPECT_EQ(panel->_spawndedCount->GetText(), "5.7");
    panel->ApplyButton();
    ASSERT_EQ(spawner->_spawned.size(), 5u);
    for (const auto& copy : spawner->_spawned) EXPECT_TRUE(zone->Check(copy->GetTransform().Position()));
    // The first two copies are remembered before trimming, so the later comparison proves that the
    // same objects stay and in the same order, not merely that two are left.
    const std::vector<Engine::Ref<Engine::SceneObject>> firstTwo(spawner->_spawned.begin(),
                                                                 spawner->_spawned.begin() + 2);
    std::vector<Engine::SceneObject*> trimmed;
    // The spawner's list forgets these three, so they are noted here. They go back to the pool and
    // are not destroyed, which keeps the pointers usable.
    for (std::size_t i = 2; i < 5; ++i) trimmed.push_back(spawner->_spawned[i].Get());

    spawner->Count = 2;
    // Five copies against a count of 2: the last three are taken off the end.
    spawner->Respawn();
    EXPECT_EQ(spawner->_spawned, firstTwo);
    for (auto* copy : trimmed) EXPECT_FALSE(copy->ActiveSelf()) << "back in the pool";
    // With the count already met, another call neither adds nor removes a copy.
    spawner->Respawn();
    EXPECT_EQ(spawner->_spawned, firstTwo);

    // No template of that name: Count attempts, each refused by the pool, and trimming still applies.
    spawner->PrefabName = "Sphere";
    spawner->Count = 4;
    spawner->Respawn();
    // Refused attempts leave no empty entries in the list, and the two existing copies stay
    // although their template is no longer the chosen one.
    EXPECT_EQ(spawner->_spawned, firstTwo);
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
    // Trimming only compares sizes, so it works under the unknown name too: two copies become one.
    spawner->Count = 1;
    spawner->Respawn();
    EXPECT_EQ(spawner->_spawned.size(), 1u);
}

TEST_F(DevelopmentComponents, ACopiedHandlerListKeepsTheHandlersItCopied) {
    auto* test = Engine::SceneObject::Create("Actions")->AddComponent<ActionTest>();
    // Drops whatever was logged while the component was being created.
    log.Clear();
    test->Call();
    // One more act3 joins the handlers between the two runs of a call. The list run first was
    // copied before that and does not see it.
    EXPECT_EQ(Infos(), (std::vector<std::string>{"|ACT 1|", "act2", "|ACT 2|", "act2", "act3"}));
    log.Clear();
    test->Call();
    // The added handler stays for the next call, so each run is one act3 longer than in the call
    // before.
    EXPECT_EQ(Infos(), (std::vector<std::string>{"|ACT 1|", "act2", "act3", "|ACT 2|", "act2", "act3", "act3"}));
}

TEST_F(DevelopmentComponents, AThrowRunsOnlyInTheGame) {
    auto* ball = Engine::SceneObject::Create("Ball");
    auto* body = ball->AddComponent<Engine::Rigidbody>();
    auto* target = Engine::SceneObject::Create("Target");
    target->GetTransform().SetPosition(Engine::Vector3(10, 0, 0));
    auto* thrower = Engine::SceneObject::Create("Thrower")->AddComponent<BalisticsTest>();
    thrower->_rigidbody = body;
    thrower->_target = &target->GetTransform();
    thrower->OnCreate();
    EXPECT_TRUE(body->IsKinematic());
    // Outside a running game the throw refuses and returns null, so no copy is left in an edited
    // scene.
    EXPECT_EQ(thrower->Throw(), nullptr);
    Engine::App::SetRunningAsGame(true);
    Engine::SceneObject* copy = thrower->Throw();
    ASSERT_NE(copy, nullptr);
    auto* thrown = copy->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(thrown, nullptr);
    // The copy is released to physics while the original stays kinematic, ready to be copied
    // again.
    EXPECT_FALSE(thrown->IsKinematic());
    EXPECT_TRUE(body->IsKinematic());
}

TEST_F(DevelopmentComponents, TheInversionDrawsOneUnitQuadOverAnOrthographicSquareAndRestoresTheMatrices) {
    auto* extension = Engine::SceneObject::Create("Camera")->AddComponent<RendererExtension>();
    // Called before a material is set, so the missing material must be handled without drawing.
    extension->InverceColor();  // no material: nothing
    EXPECT_TRUE(Engine::ImmediateDrawing::Draws().empty());
    extension->mat = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
    extension->InverceColorEnabled = true;
    extension->OnPostRender();
    ASSERT_EQ(Engine::ImmediateDrawing::Draws().size(), 1u);
    const auto& quad = Engine::ImmediateDrawing::Draws()[0];
    EXPECT_EQ(quad.mode, Engine::ImmediateDrawing::Mode::Quads);
    EXPECT_TRUE(quad.orthographic);
    // The corners run around the edge of the square. In another order the quad would cross itself
    // and not fill the view.
    EXPECT_EQ(quad.vertices, (std::vector<Engine::Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    // Each pushed matrix must be popped again, or later drawing would inherit the orthographic
    // view.
    EXPECT_EQ(Engine::ImmediateDrawing::MatrixDepth(), 0);
    EXPECT_FALSE(Engine::ImmediateDrawing::Orthographic());
    // The test never assigns mat2; the component makes it itself while drawing.
    ASSERT_TRUE(extension->mat2);
    EXPECT_EQ(extension->mat2->GetShader()->Name(), "Hidden/Internal-Colored");
    EXPECT_TRUE(extension->mat2->DontSave());
    for (const auto& [name, value] : std::vector<std::pair<std::string, int>>{
             {"_SrcBlend", 4}, {"_DstBlend", 0}, {"_Cull", 0}, {"_ZWrite", 0}, {"_ZTest", 8}})
        EXPECT_EQ(extension->mat2->GetInt(name), value) << name;
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "mat2 SetPass(Pass): True"));
}

}  // namespace
