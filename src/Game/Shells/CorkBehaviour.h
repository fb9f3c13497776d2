#pragma once
// The fishing cork: a shell that also draws the fishing line. LineSetActive(points): no points hide
// the line; otherwise it shows one point per position, in order. Nothing without a line renderer.
#include <vector>

#include "Game/Shells/RigidbodyShellBehaviour.h"

namespace Game {

class CorkBehaviour : public RigidbodyShellBehaviour {
public:
    void LineSetActive(const std::vector<Engine::Vector3>& position);

    Engine::Ref<Engine::LineRenderer> _lineRenderer;  // editor-set
};

}  // namespace Game
