#pragma once
// The firefly effect of the game scene: "Fireflies" (a particle system whose body and trail glow pulse
// along a curve, EmissionComponent; where its particles hit something a "FireflySpark" appears,
// FireflyParticleCollision2) and the template "FireflySpark" (a slightly varied chirp that removes
// itself after a second, FireflyParticleAudio2).
#include "GameSceneContext.h"
namespace Content::Scenes {

class FireflySceneContent {
public:
    static constexpr const char* SparkTemplate = "FireflySpark";

    static void BuildGameScene(const GameSceneContext& scene);
};

}  // namespace Content::Scenes
