// Visual effectors: added layers, the tint cross-fade, the dissolve, the preview swap, the outline, the
// particle switch and pooled hit particles. Each works on its own copies of the materials.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scenes/Templates.h"
#include "engine/time/Time.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/ECS/Components/DissolveComponent.h"
#include "Game/Environment/Effector/AddMaterialsEffector.h"
#include "Game/Environment/Effector/DissolveEffector.h"
#include "Game/Environment/Effector/MaterialSwapEffector.h"
#include "Game/Environment/Effector/MeshEffectCrossFade.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "Game/Environment/Effector/ParticleSystemComponent.h"
#include "Game/Environment/Effector/ParticlesVisualEffector.h"
#include "support/EngineFixture.h"

namespace {

using Engine::LogLevel;
using Engine::MaterialPtr;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Game::Environment::Effector;

// Each call builds a new object, so a test can tell a shared material from an effector's copy by
// comparing pointers, even when shader and settings agree.
MaterialPtr MakeMaterial(const std::string& name) {
    return std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), name);
}

// An empty slot reads "(none)" instead of being skipped, so comparing two lists checks slot count
// and position as well as the materials.
std::vector<std::string> Names(const std::vector<MaterialPtr>& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m ? m->Name() : "(none)");
    return out;
}

// The runtime, the log and the frame stepping come from the engine fixture. GoogleTest constructs
// the fixture anew for each test, so the three materials below start unmodified and a test may set
// colours or keywords on them freely.
class EffectorsTest : public Testing::EngineFixture {
protected:
    // An object with a renderer showing `materials`, and a child with one more renderer.
    SceneObject* Model(const std::string& name, std::vector<MaterialPtr> materials, std::vector<MaterialPtr> child) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
        // The child gets a renderer even when `child` is empty; it then has no material slots, so
        // effectors that walk the hierarchy still meet it.
        Engine::CreateChild(*o, name + " part")
            ->AddComponent<Engine::MeshRenderer>()
            ->SetSharedMaterials(std::move(child));
        return o;
    }
    MaterialPtr wood = MakeMaterial("Wood");
    MaterialPtr bark = MakeMaterial("Bark");
    MaterialPtr glow = MakeMaterial("Glow");
};

TEST_F(EffectorsTest, AddedMaterialsGoOnOnceAndComeOffAgain) {
    SceneObject* tree = Model("Tree", {wood}, {bark});
    auto* effector = tree->AddComponent<AddMaterialsEffector>();
    effector->_addMaterials = {glow};
    effector->Initialize();
    // The object's own renderer and the child's. Index 1 is the child's, which the check on "Bark"
    // below relies on.
    ASSERT_EQ(effector->_targetRenderers.size(), 2u);

    // The second call is deliberate: switching on an effector that is already on must not stack
    // another layer, so one "Glow [Instance]" is expected and not two.
    effector->SetActive(true);
    effector->SetActive(true);
    auto* renderer = tree->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(Names(renderer->SharedMaterials()), (std::vector<std::string>{"Wood", "Glow [Instance]"}));
    EXPECT_EQ(Names(effector->_targetRenderers[1]->SharedMaterials()),
              (std::vector<std::string>{"Bark", "Glow [Instance]"}));
    EXPECT_NE(renderer->SharedMaterials()[1], glow) << "a copy, never the shared material";

    effector->SetActive(false);
    EXPECT_EQ(Names(renderer->SharedMaterials()), (std::vector<std::string>{"Wood"}));
    // The name check alone would also accept a copy called "Wood"; the pointer proves that the
    // original shared material is still in the slot.
    EXPECT_EQ(renderer->SharedMaterials()[0], wood);
}

TEST_F(EffectorsTest, TheCrossFadeMovesTheTintAlphaOverGameTime) {
    SceneObject* body = Model("Body", {wood}, {});
    auto* fade = body->AddComponent<MeshEffectCrossFade>();
    // The tint starts at alpha 0, so fading to 1 makes alpha and progress the same number halfway.
    // The uneven red, green and blue values would reveal a write that touched more than alpha.
    glow->SetColor(MeshEffectCrossFade::TintColor, Engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
    fade->_addMaterials = {glow};
    fade->Initialize();
    Frame();
    fade->CrossFade(1.0f, 0.5f);
    EXPECT_TRUE(fade->IsActive());
    // Kept for the whole test: the later fades must write to this same copy, since all alpha
    // checks below read it.
    const MaterialPtr copy = fade->_instancedMaterails.at(0);
    Frames(15);  // 0.25 s
    EXPECT_NEAR(fade->Progress(), 0.5f, 1e-3f);
    const Engine::Color half = copy->GetColor(MeshEffectCrossFade::TintColor);
    // At 60 frames a second a linear 0.5 s fade moves alpha by about 0.033 a frame, so the 0.02
    // tolerance does not accept a value that lags a whole frame behind the progress.
    EXPECT_NEAR(half.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(half.g, 0.4f) << "red, green and blue kept";

    // 35 frames in total, about 0.58 s, which is past the 0.5 s duration.
    Frames(20);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(fade->Progress(), 1.0f);
    const float last = MeshEffectCrossFade::GetAlpha(copy.get(), MeshEffectCrossFade::TintColor);
    Frames(5);
    EXPECT_EQ(MeshEffectCrossFade::GetAlpha(copy.get(), MeshEffectCrossFade::TintColor), last)
        << "nothing is written after the end";
    // Wood plus the tint layer. The end of a fade only clears the active state; it does not remove
    // the added material.
    EXPECT_EQ(body->GetComponent<Engine::MeshRenderer>()->SharedMaterials().size(), 2u) << "the layer stays on";

    // No time to fade over: the end alpha at once.
    fade->CrossFade(0.25f, 0.0f);
    // No frame passes between the call and these checks, so a zero duration has to be finished
    // inside CrossFade itself and cannot wait for an update.
    EXPECT_EQ(fade->Progress(), 1.0f);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FLOAT_EQ(MeshEffectCrossFade::GetAlpha(copy.get(), MeshEffectCrossFade::TintColor), 0.25f);

    // A negative alpha is refused before a fade starts: the exception is logged, the effector
    // stays inactive and the 0.25 from the previous call survives.
    fade->CrossFade(-0.5f, 1.0f);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "alpha"));
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FLOAT_EQ(MeshEffectCrossFade::GetAlpha(copy.get(), MeshEffectCrossFade::TintColor), 0.25f);
}

TEST_F(EffectorsTest, TheDissolveShowsItsOwnCopiesWithTheDissolveKeywords) {
    MaterialPtr stone = MakeMaterial("Stone");
    stone->EnableKeyword("_");
    MaterialPtr foreign = MakeMaterial("Foreign");
    SceneObject* rock = Model("Rock", {stone, wood}, {wood});
    auto* dissolve = rock->AddComponent<DissolveEffector>();
    // Reset gathers the renderers and the distinct materials they show. Wood is on both renderers
    // but is listed once, giving Stone at index 0 and Wood at index 1.
    dissolve->Reset();
    ASSERT_EQ(dissolve->_renderers.size(), 2u);
    EXPECT_EQ(Names(dissolve->_sharedMaterials), (std::vector<std::string>{"Stone", "Wood"}));
    auto* renderer = rock->GetComponent<Engine::MeshRenderer>();
    // The slots change after Reset, so "Foreign" is not in the collected list. Initialize finds no
    // copy for it and leaves that slot empty, while the slots around it keep their positions.
    renderer->SetSharedMaterials({stone, foreign, wood});

    dissolve->Initialize();
    EXPECT_EQ(Names(renderer->SharedMaterials()), (std::vector<std::string>{"Stone[Temp]", "(none)", "Wood[Temp]"}));
    const MaterialPtr copy = renderer->SharedMaterials()[0];
    EXPECT_TRUE(copy->IsKeywordEnabled(DissolveEffector::DISOLVE_KEYWORD_ON));
    EXPECT_TRUE(copy->IsKeywordEnabled(DissolveEffector::CUTOFF_ON));
    EXPECT_FALSE(copy->IsKeywordEnabled(DissolveEffector::DISABLE_KEY));
    EXPECT_TRUE(stone->IsKeywordEnabled("_")) << "the shared material is untouched";
    // The copies are stored at the same index as their shared material. Both renderers that showed
    // Wood use the one copy at index 1, so a single write per material reaches every renderer
    // showing it.
    EXPECT_EQ(dissolve->_renderers[1]->SharedMaterials()[0], dissolve->_instancedMaterails[1]);

    dissolve->SetDissolve(0.3f);
    EXPECT_FLOAT_EQ(copy->GetFloat(DissolveEffector::CUTOFF_VALUE), 0.3f);
    // The level goes to the copies only; other objects drawn with the shared stone would not start
    // dissolving.
    EXPECT_FLOAT_EQ(stone->GetFloat(DissolveEffector::CUTOFF_VALUE), 0.0f);

    // Applying again (new copies) keeps the object drawn with the new copies.
    dissolve->Initialize();
    // By now the slots hold the first set of copies, not the shared materials. The second pass
    // must still recognise them, or every slot would end up "(none)".
    EXPECT_EQ(Names(renderer->SharedMaterials()), (std::vector<std::string>{"Stone[Temp]", "(none)", "Wood[Temp]"}));
    EXPECT_EQ(renderer->SharedMaterials()[0], dissolve->_instancedMaterails[0]);
    EXPECT_NE(renderer->SharedMaterials()[0], copy);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(EffectorsTest, TheDissolveRoutineRunsOnceAndCallsBackNearTheEnd) {
    SceneObject* rock = Model("Rock", {wood}, {});
    auto* dissolve = rock->AddComponent<DissolveEffector>();
    dissolve->Reset();
    int first = 0, second = 0;
    Frame();
    // The test does not call Initialize itself; the copies read below exist without it.
    dissolve->StartDisolve([&first] { ++first; });
    ASSERT_TRUE(dissolve->IsDissolving());
    Frames(30);
    const float before = dissolve->_instancedMaterails[0]->GetFloat(DissolveEffector::CUTOFF_VALUE);
    // After 30 frames the level is well above its start. Had the second call begun again from
    // zero, the level one frame later would be below `before`.
    dissolve->StartDisolve([&second] { ++second; });  // replaces the callback, keeps the level
    Frame();
    const float after = dissolve->_instancedMaterails[0]->GetFloat(DissolveEffector::CUTOFF_VALUE);
    EXPECT_GT(after, before);
    Frames(300);
    EXPECT_FALSE(dissolve->IsDissolving());
    // The replaced callback is dropped for good, not queued: only the latest one runs, and it runs
    // once.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    const float last = dissolve->_instancedMaterails[0]->GetFloat(DissolveEffector::CUTOFF_VALUE);
    EXPECT_GE(last, 0.9f);
    EXPECT_LT(last, 1.0f) << "the routine never sets 1";

    // The entity's dissolve component points at it.
    Game::Core::Development::Components::DissolveComponent component;
    component.Effector = dissolve;
    EXPECT_EQ(component.Effector.Get(), dissolve);
}

TEST_F(EffectorsTest, DissolveFailuresAreLoggedAndTheRestGoesOn) {
    SceneObject* rock = Model("Rock", {wood}, {});
    auto* dissolve = rock->AddComponent<DissolveEffector>();
    // Reset has not run here, so no materials are listed; the call reports that in the log and
    // returns.
    dissolve->CreateInstances();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Null (_sharedMaterials == null) Rock"));

    // The null entry keeps its place in the list, so Wood's copy is still found at index 1 further
    // down.
    dissolve->_sharedMaterials = {nullptr, wood};
    auto* part = Engine::CreateChild(*rock, "Gone")->AddComponent<Engine::MeshRenderer>();
    // The renderer about to be destroyed comes first on purpose: the live one after it shows that
    // the loop continues past a failed entry.
    dissolve->_renderers = {part, rock->GetComponent<Engine::MeshRenderer>()};
    runtime->DestroyImmediate(part->Owner());
    dissolve->Initialize();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Null (_sharedMaterials[i] == null) Rock"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Null Reference Rock " + rock->GetScene()->Name()));
    EXPECT_EQ(Names(rock->GetComponent<Engine::MeshRenderer>()->SharedMaterials()),
              (std::vector<std::string>{"Wood[Temp]"}));
    // Index 0 has no copy and is logged; the loop then goes on and sets 0.5 on the copy at index
    // 1.
    dissolve->SetDissolve(0.5f);
    EXPECT_TRUE(log.Has(LogLevel::Error, "SetDissolve : Null material : Rock"));
    EXPECT_FLOAT_EQ(dissolve->_instancedMaterails[1]->GetFloat(DissolveEffector::CUTOFF_VALUE), 0.5f);
}

TEST_F(EffectorsTest, ThePreviewSwapsFirstMaterialsForTintedOverlayCopies) {
    SceneObject* wall = Model("Wall", {wood, bark}, {wood});
    SceneObject* effectorObject = SceneObject::Create("Preview");
    auto* swap = effectorObject->AddComponent<MaterialSwapEffector>();
    swap->Reset();
    ASSERT_NE(swap->_shader, nullptr);
    // Only the first slot of each renderer is swapped. Both renderers of the wall start with Wood,
    // so they share one copy, and Bark in the second slot stays as it was.
    swap->GameInitialize(wall);
    EXPECT_EQ(swap->Root(), wall);
    ASSERT_EQ(Names(swap->_instancedMaterails), (std::vector<std::string>{"Wood [Swapped]"}));
    const MaterialPtr copy = swap->_instancedMaterails[0];
    EXPECT_EQ(copy->RenderQueue(), 3001);
    EXPECT_EQ(copy->GetShader()->Name(), "Sprites/Default Overlay");
    auto* renderer = wall->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(Names(renderer->SharedMaterials()), (std::vector<std::string>{"Wood [Swapped]", "Bark"}));

    swap->SetColor(1.5f, 0.5f, 0.5f, 0.3f);
    // The red component above 1 is stored as given, without clamping.
    EXPECT_FLOAT_EQ(copy->GetColor(MaterialSwapEffector::ColorProperty).r, 1.5f);

    // A new root switches the old one back first; the listed materials are kept across roots.
    SceneObject* floor = Model("Floor", {bark}, {bark});
    swap->GameInitialize(floor);
    EXPECT_EQ(Names(renderer->SharedMaterials()), (std::vector<std::string>{"Wood", "Bark"}));
    // Bark is appended after Wood instead of replacing it, so positions handed out for the earlier
    // root stay valid.
    EXPECT_EQ(Names(swap->_sharedMaterials), (std::vector<std::string>{"Wood", "Bark"}));
    EXPECT_EQ(Names(floor->GetComponent<Engine::MeshRenderer>()->SharedMaterials()),
              (std::vector<std::string>{"Bark [Swapped]"}));
    EXPECT_EQ(log.Failures(), 0) << log.Dump();

    // Switching off twice: the second finds no copy; applying twice: the second finds no listed material.
    swap->SetActive(false);
    // Switching off looks up the shown material among the copies, switching on looks it up among
    // the shared ones. A repeated call therefore searches the wrong list for what is in the slot,
    // gets a negative index and logs it.
    swap->SetActive(false);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[MaterialSwapEffector] INDEX LESS 0"));
    swap->SetActive(true);
    swap->SetActive(true);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[MaterialSwapEffector] ApplyInstances INDEX LESS 0"));
}

TEST_F(EffectorsTest, TheOutlineMovesRenderersToItsLayerAndAllBackToTheTargetsOwn) {
    // The effector finds its layer by this name, so the number 8 chosen here is what
    // OutlineLayer() returns below.
    Engine::LayerMask::SetLayerName(8, "Outline");
    SceneObject* chest = Model("Chest", {wood}, {bark});
    chest->SetLayer(3);
    SceneObject* lid = chest->GetTransform().Children()[0]->Owner();
    // A layer different from the chest's 3, so that the check after switching off can tell the
    // target's layer from the lid's former one.
    lid->SetLayer(5);
    auto* outline = SceneObject::Create("Highlight")->AddComponent<OutlineEffector>();
    EXPECT_EQ(outline->OutlineLayer(), 8);
    outline->Initialize(chest);
    outline->SetOutline(true);
    EXPECT_EQ(chest->Layer(), 8);
    EXPECT_EQ(lid->Layer(), 8);
    outline->SetOutline(false);
    EXPECT_EQ(chest->Layer(), 3);
    EXPECT_EQ(lid->Layer(), 3) << "every renderer gets the target's own layer";

    // The effector still lists the lid's renderer after its destruction. Reverting logs the dead
    // entry under the name of the effector's own object, "Highlight", not under the chest's.
    runtime->DestroyImmediate(lid);
    outline->SetOutline(false);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[OutlineEffector] -> RevertToDefault : Null renderer : Highlight"));
    // A null target is accepted and clears the renderers kept from the previous one.
    outline->Initialize(nullptr);
    EXPECT_TRUE(outline->_renderers.empty());
}

TEST_F(EffectorsTest, TheParticleSwitchPlaysAndStops) {
    SceneObject* fire = SceneObject::Create("Fire");
    auto* particles = fire->AddComponent<Engine::ParticleSystem>();
    auto* particleSwitch = fire->AddComponent<ParticleSystemComponent>();
    // Reset binds the particle system found on the same object, so the switch works without
    // assigning `Particle` by hand.
    particleSwitch->Reset();
    particleSwitch->SetActive(true);
    EXPECT_TRUE(particles->IsPlaying());
    // The inverse form negates its argument: true stops the particles and false plays them.
    particleSwitch->SetActiveInverse(true);
    EXPECT_TRUE(particles->IsStopped());
    particleSwitch->SetActiveInverse(false);
    EXPECT_TRUE(particles->IsPlaying());

    particleSwitch->Particle = nullptr;
    particleSwitch->SetActive(true);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[ParticleSystemComponent] No particle system on Fire"));
}

TEST_F(EffectorsTest, HitParticlesComeFromThePoolAndGoBackAfterFiveSeconds) {
    ParticlesVisualEffector effector("Blood");
    Engine::RaycastHit hit;
    hit.point = {1, 2, 3};
    hit.normal = {1, 0, 0};
    effector.ExecuteEffect(hit);  // no template: nothing
    // Without a template the call ends before it touches the pool, so not even an empty pool is
    // created.
    EXPECT_TRUE(Patterns::Pool::SmartPool::Instance()->PoolManager().Pools().empty());

    SceneObject* templ = SceneObject::Create("BloodSplash");
    templ->AddComponent<Engine::ParticleSystem>();
    effector.Particle = templ;
    Frame();
    effector.ExecuteEffect(hit);
    // The effect returns no handle to what it spawned, so the test asks the pool for the active
    // copy made from this template.
    SceneObject* copy = Patterns::Pool::SmartPool::Instance()->GetSpawned(templ);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(1, 2, 3));
    // With the normal (1, 0, 0) the expected axes are forward (0, 1, 0) and up (1, 0, 0).
    const Vector3 forward = copy->GetTransform().Forward();
    EXPECT_NEAR(forward.y, 1.0f, 1e-4f) << "forward is world up";
    EXPECT_NEAR(copy->GetTransform().Up().x, 1.0f, 1e-4f) << "up follows the surface normal";

    // 290 frames are about 4.83 s, so the copy is still out; 12 more make 302, about 5.03 s, and
    // it has gone back. The margin on both sides absorbs rounding in the summed frame times.
    Frames(60 * 5 - 10);
    EXPECT_TRUE(copy->ActiveSelf());
    Frames(12);
    EXPECT_FALSE(copy->ActiveSelf());

    // The contact overload has to behave like the ray hit one. The new point also shows that a
    // reused copy is placed again and does not keep its old position.
    Engine::ContactPoint contact;
    contact.point = {0, 1, 0};
    contact.normal = {0, 0, 1};
    effector.ExecuteEffect(contact);
    EXPECT_EQ(Patterns::Pool::SmartPool::Instance()->GetSpawned(templ), copy) << "the same copy, reused";
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(0, 1, 0));
}

}  // namespace
