#pragma once
// Shows a number on a rich-text label (see TextSetter).
#include "CommonCode/Portable/Helpers/TextSetter.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

class SetTextMesh : public TextSetter {
public:
    Engine::Ref<Engine::Text> _textMesh;

protected:
    Engine::Text* Label() const override { return _textMesh.Get(); }
};

ENGINE_TYPE(SetTextMesh, "Patterns.Portable.Helpers.SetTextMesh");

}  // namespace Patterns::Portable::Helpers
