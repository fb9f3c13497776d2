#pragma once
// Finds where a missing resource grows: Find(ids) picks, among the drop sources the drop system knows,
// those whose drop table holds one of the ids, turns the player's look toward the nearest, returns to
// the playing screen and runs the scan: a ring grows from the player (20 units a second while below
// 100, written into the scan material's "_ScanDistance") and lifts each matching source it passes
// (strictly nearer than the ring) into the outline layer for 7 seconds; when the ring ends the scan
// pass goes off and the outline colour's alpha fades from its value to 0 over 3 seconds.
// No match: OnDropNotFound and the tip "No same resources on this island. \n Open map to explore new
// locations." (3 s, priority 0). A new Find restarts the ring (beams already started run on, the fade
// of the first ring does not run). A source removed during its beam logs "NULL !GO".
// The outline layer is the highest bit set in the outline settings' Layer mask; a mask of 0 highlights
// nothing (one warning). `Feature` and `FresnelHighLight` are set in the scene (the pipeline's
// ScanFeature and OutlineFeature when left empty). A scene singleton.
#include <cstdint>
#include <memory>
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Drop/DropModule.h"
#include "Shaders/Features/OutlineFeature.h"
#include "Shaders/Features/ScanFeature.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Game::Drop {

class DropScanner : public Patterns::Portable::Singletons::SingletonMono<DropScanner> {
public:
    static constexpr float RingSpeed = 20.0f;
    static constexpr float RingEnd = 100.0f;
    static constexpr float BeamTime = 7.0f;
    static constexpr float FadeTime = 3.0f;
    static constexpr const char* NotFoundTip =
        "No same resources on this island. \n Open map to explore new locations.";

    std::shared_ptr<Shaders::Features::ScanFeature> Feature;
    std::shared_ptr<Shaders::Features::OutlineFeature> FresnelHighLight;
    Engine::Event<> OnDropNotFound;
    Engine::Event<DropModule*> OnDropFound;

    static int _ScanDistance();
    static int _Color();

    void Find(const std::vector<std::int32_t>& itemId);
    bool IsScanning() const { return _circle.IsRunning(); }

    void OnDestroyed() override;

private:
    Engine::Routine Circle(std::vector<Engine::Ref<DropModule>> drops);
    Engine::Routine Beam(Engine::Ref<Engine::SceneObject> go, float duration);
    Engine::Routine Progress(float time);
    Engine::Material* ScanMaterial() const;
    Engine::Material* OutlineMaterial() const;
    void ResolveFeatures();

    Engine::RoutineHandle _circle;
};

}  // namespace Game::Drop
