#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

// A text label (plain or with rich-text markup, which is stored as it is).
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    bool RichText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }

private:
    std::string text_;
    int fontSize_ = 14;
    bool richText_ = true;
};

}  // namespace Engine
