#pragma once
// The shared part of the number-to-text setters: a number's default text, or `Format` filled with it
// ({0}) when `Format` is not empty. A missing label is skipped.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Patterns::Portable::Helpers {

class TextSetter : public Engine::Component {
public:
    void SetText(int value);
    void SetText(float value);
    // Empty text.
    void Clear();
    // Logs the label's kind.
    void DebugType() const;

    std::string Format = "{0}";

protected:
    virtual Engine::Text* Label() const = 0;
    // `text`, or `Format` filled with it.
    void Show(const std::string& text);
};

}  // namespace Patterns::Portable::Helpers
