#pragma once
// Shows one of several stage renderers of a mesh that is cut down in steps: stage 0 is the whole
// mesh, the last the most cut. Kept from the first version of the game; no scene uses it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Game::Retired {

class MeshChange : public Engine::Component {
public:
    // Stage (1 - percents) x count - 1 (truncated, then clamped to the stages) is shown, the others
    // hidden; logs "<percents>renderers.Length <count>    cureent Mesh <stage before clamping>".
    void UpdateMesh(float percents);
    // The next stage (the last one stays).
    void Next();
    int GetRenderersLength() const { return static_cast<int>(renderers.size()); }
    int GetCurrentCut() const { return i; }
    // The object's position + deltaCut.
    Engine::Vector3 GetCutPosition() const;
    // deltaCut = cut_obj's position - the object's position.
    void SetDeltaCut();

    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    Engine::Vector3 deltaCut;
    Engine::Ref<Engine::SceneObject> cut_obj;
    int i = 0;

private:
    // Every renderer present is enabled when it is stage k, disabled otherwise.
    void Show(int k);
};

}  // namespace Game::Retired
