/*
 * Swaps an object's materials for private dissolving copies and raises their cutoff, either step
 * by step from outside through SetDissolve or by its own per-frame routine. _sharedMaterials,
 * _instancedMaterails and previousCopies_ are matched by index, which is how a renderer's current
 * material leads to its newest copy. CreateInstances has to run before ApplyInstances, and the
 * routine reads the current copies anew each frame.
 */
#include "Game/Environment/Effector/DissolveEffector.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"
#include "Game/Environment/Effector/EffectorMaterials.h"

namespace Game::Environment::Effector {

ENGINE_TYPE(DissolveEffector, "Game.Environment.Effector.DissolveEffector").Base<Engine::Component>();

namespace {
// The level closes in on 1 by ever smaller steps, so the end is set below 1 to be reached in
// reasonable time.
constexpr float kDoneLevel = 0.9f;
int CutoffId() {
    static const int id = Engine::Shader::PropertyToID(DissolveEffector::CUTOFF_VALUE);
    return id;
}
}  // namespace

// The material lists hold shared pointers, so the new object refers to the same copies until its
// own CreateInstances, which moves them to previousCopies_ and makes fresh ones.
DissolveEffector::DissolveEffector(const DissolveEffector& other)
    : Engine::Component(other),
      _renderers(other._renderers),
      _sharedMaterials(other._sharedMaterials),
      _instancedMaterails(other._instancedMaterails) {}

void DissolveEffector::Reset() {
    _renderers = EffectorMaterials::RenderersOf(Owner());
    _sharedMaterials.clear();
    // A material used by several renderers is listed once, so they go on sharing one copy.
    for (const Engine::Ref<Engine::Renderer>& renderer : _renderers)
        for (const Engine::MaterialPtr& material : renderer->SharedMaterials())
            if (material && EffectorMaterials::IndexOf(_sharedMaterials, material) < 0)
                _sharedMaterials.push_back(material);
}

void DissolveEffector::CreateInstances() {
    const std::string name = EffectorMaterials::NameOf(*this);
    if (_sharedMaterials.empty()) {
        Engine::Debug::LogError("Null (_sharedMaterials == null) " + name, this);
        return;
    }
    // Renderers may still show the old copies, so these are kept for CopyFor to recognise. Only
    // one older set is held: apply after each creation, or the materials on show drop out of both
    // lists and their slots become empty.
    previousCopies_ = std::move(_instancedMaterails);
    _instancedMaterails.assign(_sharedMaterials.size(), nullptr);
    for (std::size_t i = 0; i < _sharedMaterials.size(); ++i) {
        const Engine::MaterialPtr& material = _sharedMaterials[i];
        if (!material) {
            Engine::Debug::LogError("Null (_sharedMaterials[i] == null) " + name, this);
            continue;
        }
        Engine::MaterialPtr copy = EffectorMaterials::Copy(*material, "[Temp]");
        if (!copy->IsKeywordEnabled(DISOLVE_KEYWORD_ON)) {
            copy->EnableKeyword(DISOLVE_KEYWORD_ON);
            copy->EnableKeyword(CUTOFF_ON);
            copy->DisableKeyword(DISABLE_KEY);
        }
        // Stored by index, not appended, so an empty entry does not shift the copies after it.
        _instancedMaterails[i] = std::move(copy);
    }
}

// With originals [A, B], previous copies [A1, B1] and current ones [A2, B2], each of B, B1 and B2
// gives B2. The size check covers a previous list longer than the current one.
Engine::MaterialPtr DissolveEffector::CopyFor(const Engine::MaterialPtr& material) const {
    int index = EffectorMaterials::IndexOf(_sharedMaterials, material);
    if (index < 0) index = EffectorMaterials::IndexOf(previousCopies_, material);
    if (index < 0) index = EffectorMaterials::IndexOf(_instancedMaterails, material);
    if (index < 0 || index >= static_cast<int>(_instancedMaterails.size())) return nullptr;
    return _instancedMaterails[static_cast<std::size_t>(index)];
}

void DissolveEffector::ApplyInstances() {
    for (const Engine::Ref<Engine::Renderer>& entry : _renderers) {
        Engine::Renderer* renderer = entry.Get();
        if (!renderer) {
            const Engine::Scene* scene = Owner()->GetScene();
            Engine::Debug::LogError("Null Reference " + Owner()->Name() + " " + (scene ? scene->Name() : std::string{}),
                                    this);
            continue;
        }
        std::vector<Engine::MaterialPtr> materials;
        materials.reserve(renderer->SharedMaterials().size());
        for (const Engine::MaterialPtr& material : renderer->SharedMaterials()) materials.push_back(CopyFor(material));
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void DissolveEffector::Initialize() {
    CreateInstances();
    ApplyInstances();
}

void DissolveEffector::SetDissolve(float value) {
    for (const Engine::MaterialPtr& copy : _instancedMaterails) {
        if (copy)
            copy->SetFloat(CutoffId(), value);
        else
            Engine::Debug::LogError("SetDissolve : Null material : " + EffectorMaterials::NameOf(*this), this);
    }
}

void DissolveEffector::StartDisolve(std::function<void()> callback) { Start(std::move(callback)); }

void DissolveEffector::StartDissolve() { Start(nullptr); }

void DissolveEffector::Start(std::function<void()> callback) {
    // Replaced even while a dissolve runs, so StartDissolve during one discards the callback that
    // was waiting.
    _completeAction = std::move(callback);
    CreateInstances();
    ApplyInstances();
    // A running routine is not restarted: it carries on from its present level and writes it to
    // the new copies on its next step.
    if (!_disolveProgress.IsRunning()) _disolveProgress = Engine::StartRoutine(this, DissolveRoutine());
}

Engine::Routine DissolveEffector::DissolveRoutine() {
    float level = 0.0f;
    for (;;) {
        // At 0.1 s a frame the level goes 0.1, 0.19, 0.271 and passes 0.9 on the 22nd step. The
        // clamp keeps a frame longer than a second from overshooting 1.
        level += (1.0f - level) * Engine::Mathf::Clamp01(Engine::Time::Delta());
        for (const Engine::MaterialPtr& copy : _instancedMaterails)
            if (copy) copy->SetFloat(CutoffId(), level);
        co_await Engine::NextFrame{};
        if (level >= kDoneLevel) break;
    }
    // Forgotten before the callback runs: it may start another dissolve or destroy this object.
    _disolveProgress = {};
    // Called through a local copy, since the callback may start a dissolve that replaces
    // _completeAction while it is still executing. No member is read after the call.
    std::function<void()> done = _completeAction;
    if (done) done();
}

}  // namespace Game::Environment::Effector
