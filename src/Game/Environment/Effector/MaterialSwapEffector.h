#pragma once
// Draws a building preview: the first material of each renderer of a root object is swapped for this
// effector's see-through overlay copy, tinted by SetColor.
//
// - SetRoot(other root) while one is set: the swap is first switched off on the old root.
// - GameInitialize(root): Root = root; the renderers of the root and its children; each one's first
//   material joins _sharedMaterials unless listed (the list is kept across roots); CreateInstances();
//   SetActive(true). A missing root empties the renderer list (logged).
// - CreateInstances(): one copy per listed material, named like it followed by " [Swapped]", with
//   _shader and the render queue 3001.
// - ApplyInstances(): each renderer's first material becomes the copy at its index in
//   _sharedMaterials; not listed: "[MaterialSwapEffector] ApplyInstances INDEX LESS 0".
// - RevertToDefault(): each renderer's first material, found among the copies, goes back to the listed
//   material at that index; not found: "[MaterialSwapEffector] INDEX LESS 0".
// - SetActive(state): the copies are made first when there are none; true applies, false reverts.
// - SetColor(colour): "_Color" on every copy.
// Renderers destroyed since they were collected are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "Game/Environment/Effector/IVisualEffector.h"

namespace Game::Environment::Effector {

class MaterialSwapEffector : public Engine::Component, public IVisualEffector {
public:
    static constexpr const char* OverlayShaderName = "Sprites/Default Overlay";
    static constexpr const char* ColorProperty = "_Color";
    static constexpr int OverlayRenderQueue = 3001;

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<Engine::MaterialPtr> _sharedMaterials;
    std::vector<Engine::MaterialPtr> _instancedMaterails;
    // Authoring data: Reset() finds the overlay shader.
    Engine::ShaderPtr _shader;

    void Reset();

    Engine::SceneObject* Root() const { return _root.Get(); }
    void SetRoot(Engine::SceneObject* root);

    void GameInitialize(Engine::SceneObject* root);
    void CreateInstances();
    void ApplyInstances();
    void RevertToDefault();
    void SetActive(bool state) override;
    void SetColor(const Engine::Color& color);
    void SetColor(float r, float g, float b, float a) { SetColor(Engine::Color(r, g, b, a)); }

private:
    Engine::Ref<Engine::SceneObject> _root;
};

}  // namespace Game::Environment::Effector
