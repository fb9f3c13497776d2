#pragma once
// Dissolves a dying object: its own copies of the object's materials, with the dissolve keywords on,
// replace the originals, and "_Cutoff" on the copies drives the dissolve.
//
// - Reset() (authoring): the renderers of this object and its children, and their distinct non-empty
//   materials.
// - CreateInstances(): no listed material logs "Null (_sharedMaterials == null) " + object name and
//   stops; an empty entry logs "Null (_sharedMaterials[i] == null) " + object name and leaves its copy
//   empty; each other one gets a copy named like it followed by "[Temp]" that, unless it has "_DISSOLVE"
//   on already, gets "_DISSOLVE" and "_ALPHATEST_ON" on and "_" off.
// - ApplyInstances(): each renderer gets a list as long as its own where a listed material (or a copy
//   this effector made before) becomes the copy at its index and every other material is left empty;
//   an empty renderer logs "Null Reference " + object name + " " + scene name.
// - Initialize(): CreateInstances() then ApplyInstances() (the dissolve system then drives SetDissolve).
// - SetDissolve(value): "_Cutoff" on every copy; an empty copy logs "SetDissolve : Null material : " +
//   object name.
// - StartDisolve(callback): the callback replaces an earlier one; copies are made and applied; the
//   dissolve routine starts unless one runs. Each frame the level moves on by (1 - level) x
//   clamp01(frame time) and is written to every copy; once it reaches 0.9 the routine ends and then
//   runs the callback. The last value written stays (it never sets 1).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"

namespace Game::Environment::Effector {

class DissolveEffector : public Engine::Component {
public:
    static constexpr const char* DISOLVE_KEYWORD_ON = "_DISSOLVE";
    static constexpr const char* CUTOFF_ON = "_ALPHATEST_ON";
    static constexpr const char* DISABLE_KEY = "_";
    static constexpr const char* CUTOFF_VALUE = "_Cutoff";

    DissolveEffector() = default;
    // A copy starts with no running dissolve and no callback.
    DissolveEffector(const DissolveEffector& other);

    // Authoring data (Reset() collects both).
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<Engine::MaterialPtr> _sharedMaterials;
    // Copies, index for index with _sharedMaterials.
    std::vector<Engine::MaterialPtr> _instancedMaterails;

    void Reset();
    void Initialize();
    void SetDissolve(float value);
    // Obsolete, kept for old callers; StartDissolve() is the same without a callback.
    void StartDisolve(std::function<void()> callback);
    void StartDissolve();
    void CreateInstances();
    void ApplyInstances();

    bool IsDissolving() const { return _disolveProgress.IsRunning(); }

private:
    void Start(std::function<void()> callback);
    Engine::Routine DissolveRoutine();
    Engine::MaterialPtr CopyFor(const Engine::MaterialPtr& material) const;

    std::function<void()> _completeAction;
    Engine::RoutineHandle _disolveProgress;
    // The copies made before the current ones, so that applying again keeps the object drawn.
    std::vector<Engine::MaterialPtr> previousCopies_;
};

}  // namespace Game::Environment::Effector
