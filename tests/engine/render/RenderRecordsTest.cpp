/*
 * Checks what the rendering layer records rather than what it paints: material and shader state,
 * the order of feature passes, PNG captures and particle collisions. Passes borrow command buffers
 * from a pool, have the context execute them and give them back, and the context's list of calls
 * shows the order. Shaders, pipeline events and the screen size are reached through static
 * functions, so the tests remove the handlers they add and reset the screen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class RenderRecordsTest : public Testing::EngineFixture {};

TEST_F(RenderRecordsTest, MaterialCopiesAndRendererInstancesAreIndependent) {
    auto shader = Shader::Register("Custom/Dissolve", {"Forward", "ShadowCaster"});
    auto shared = std::make_shared<Material>(Shader::Find("Custom/Dissolve"), "Rock");
    shared->SetColor("_Color", Color::Red());
    shared->SetInt("_ZWrite", 1);
    // From here on the changes go to the copy alone. The checks on shared would fail if colours,
    // keywords, queue or pass switches were held in common.
    Material copy(*shared);
    copy.SetColor("_Color", Color::Blue());
    copy.EnableKeyword("_DISSOLVE");
    copy.SetRenderQueue(3001);
    copy.SetShaderPassEnabled("ShadowCaster", false);
    EXPECT_EQ(shared->GetColor("_Color"), Color::Red());
    EXPECT_FALSE(shared->IsKeywordEnabled("_DISSOLVE"));
    // No queue was ever set on shared, so 2000 is what the material reports by default.
    EXPECT_EQ(shared->RenderQueue(), 2000);
    EXPECT_EQ(copy.RenderQueue(), 3001);
    EXPECT_FALSE(copy.GetShaderPassEnabled("ShadowCaster"));
    EXPECT_TRUE(shared->GetShaderPassEnabled("ShadowCaster"));
    EXPECT_EQ(copy.PassCount(), 2);
    // Pass indices follow the order given to Register, starting at 0. With two passes, SetPass(5)
    // is out of range and returns false.
    EXPECT_EQ(copy.FindPass("ShadowCaster"), 1);
    EXPECT_FALSE(copy.SetPass(5));

    auto* r = SceneObject::Create("Rock")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    // The first call makes a private instance from the shared material and later calls return that
    // same one. Edits through GetMaterial() therefore stay with this renderer.
    auto instance = r->GetMaterial();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(instance->Name(), "Rock (Instance)");
    instance->SetFloat("_Cutoff", 0.5f);
    // A float that was never set reads as 0, so this shows that the _Cutoff of the instance did
    // not reach shared.
    EXPECT_EQ(shared->GetFloat("_Cutoff"), 0.0f);
    EXPECT_EQ(r->GetMaterial(), instance);  // made once

    // An unknown name gives null and a warning, not a fallback shader.
    EXPECT_EQ(Shader::Find("Nope/Missing"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "shader \"Nope/Missing\" not found"));
    EXPECT_NE(Shader::Find("Hidden/Internal-Colored"), nullptr);
}

TEST_F(RenderRecordsTest, GlobalShaderStateBelongsToTheRun) {
    Shader::EnableKeyword("DEPTH_TEXTURE");
    Shader::SetGlobalMaximumLOD(300);
    Shader::SetGlobalVector("_WindDirection", {1, 0, 0, 0});
    EXPECT_TRUE(Shader::IsKeywordEnabled("DEPTH_TEXTURE"));
    EXPECT_EQ(Shader::GlobalMaximumLOD(), 300);
    // The value was set by name and is read by id: both lead to the same global. Index 0 is the x
    // component.
    EXPECT_EQ(Shader::GetGlobalVector(Shader::PropertyToID("_WindDirection"))[0], 1.0f);
    Shader::DisableKeyword("DEPTH_TEXTURE");
    EXPECT_FALSE(Shader::IsKeywordEnabled("DEPTH_TEXTURE"));
}

// Borrows a buffer for the length of one Execute. Release has to follow ExecuteCommandBuffer, and
// leaving it out would keep the pool's Outstanding() count above zero.
struct ScanPass : RenderPass {
    explicit ScanPass(RenderPassEvent e, std::string n) : name(std::move(n)) { renderPassEvent = e; }
    void Execute(RecordingRenderContext& ctx, const RenderCameraData&) override {
        auto cmd = CommandBufferPool::Get(name);
        cmd->Record("SetViewProjectionMatrices identity");
        ctx.ExecuteCommandBuffer(*cmd);
        CommandBufferPool::Release(cmd);
    }
    std::string name;
};

struct ScanFeature : RenderFeature {
    void Create() override { created = true; }
    void AddRenderPasses(RenderPassQueue& q, const RenderCameraData&) override {
        // Queued against the event order, so the expected "Outline" before "Scan" can only come
        // from sorting by renderPassEvent.
        q.EnqueuePass(&after);
        q.EnqueuePass(&before);
    }
    bool created = false;
    ScanPass after{RenderPassEvent::AfterRenderingOpaques, "Scan"};
    ScanPass before{RenderPassEvent::BeforeRenderingOpaques, "Outline"};
};

TEST_F(RenderRecordsTest, FeaturePassesRunInEventOrderAndReturnBuffers) {
    auto f = std::make_shared<ScanFeature>();
    RenderPipeline::AddFeature(f);
    EXPECT_TRUE(f->created);
    int begins = 0;
    // The handler holds a reference to the local begins, so the Clear() below must run before the
    // test returns.
    RenderPipeline::BeginCameraRendering().Add([&](Component*) { ++begins; });
    auto ctx = RenderPipeline::RenderCamera({nullptr, "Main"});
    EXPECT_EQ(ctx.calls, (std::vector<std::string>{"Execute Outline [SetViewProjectionMatrices identity]",
                                                   "Execute Scan [SetViewProjectionMatrices identity]"}));
    EXPECT_EQ(CommandBufferPool::Outstanding(), 0);
    EXPECT_EQ(begins, 1);
    RenderPipeline::BeginCameraRendering().Clear();
    // A level beyond the last one is clamped: 7 becomes 2.
    RenderPipeline::SetQualityLevel(7);
    EXPECT_EQ(RenderPipeline::QualityLevel(), 2);
}

TEST_F(RenderRecordsTest, CaptureWritesAValidPngOfTheFrameSize) {
    ScreenCapture::SetFrame(4, 3, Color::Red());
    std::string path = temp.Str() + "/shot.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path, 2));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The signature takes 8 bytes and the header chunk 25, so more than 33 bytes means that data
    // follows. It also keeps the fixed offsets read below inside the vector.
    ASSERT_GT(bytes.size(), 33u);
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(sig, sig + 8, bytes.begin()));
    // PNG stores its numbers with the highest byte first. The width starts at 16, after the 8-byte
    // signature and the chunk's 4-byte length and 4-byte type; the height follows at 20.
    auto be32 = [&](std::size_t at) {
        return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
    };
    EXPECT_EQ(be32(16), 8);  // width 4 x 2
    EXPECT_EQ(be32(20), 6);  // height 3 x 2
    // A folder that does not exist and a scale factor of 0 are both reported by the return value.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(temp.Str() + "/missing/dir/shot.png"));
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(path, 0));
    Screen::ResetDefaults();  // the frame is the screen's size
}

// Adds up the events that the particle system on the same object reports for the object that was
// hit. The system is used without a null check, so this component belongs on an object that has
// one.
struct HitCounter : Component, IParticleCollisionReceiver {
    void OnParticleCollision(SceneObject* other) override {
        std::vector<ParticleCollisionEvent> events;
        hits += GetComponent<ParticleSystem>()->GetCollisionEvents(other, events);
    }
    int hits = 0;
};

TEST_F(RenderRecordsTest, ParticleCollisionsReachReceivers) {
    auto* obj = SceneObject::Create("Rain");
    auto* ps = obj->AddComponent<ParticleSystem>();
    auto* counter = obj->AddComponent<HitCounter>();
    auto* child = SceneObject::Create("Splash");
    child->GetTransform().SetParent(&obj->GetTransform());
    auto* childPs = child->AddComponent<ParticleSystem>();
    // Play() reaches the systems of child objects too, so the child must be parented before this
    // call.
    ps->Play();
    EXPECT_TRUE(childPs->IsPlaying());
    ps->Emit(3);
    EXPECT_EQ(ps->ParticleCount(), 3);
    auto* rock = SceneObject::Create("Rock");
    ps->RaiseCollision(rock, {ParticleCollisionEvent{{0, 1, 0}, {0, 1, 0}, {}}, ParticleCollisionEvent{}});
    // Both events arrive through a single callback; a callback per event would count 2 twice and
    // give 4.
    EXPECT_EQ(counter->hits, 2);
    // With false the stop stays on this object, so the child started by Play() goes on playing.
    ps->Stop(false);
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_TRUE(childPs->IsPlaying());
}

}  // namespace
