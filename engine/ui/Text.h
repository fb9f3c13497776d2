/*
 * Holds the content and layout settings of a text label as plain stored values. The setters keep
 * what they are given and raise no event, so a change is seen only by reading the getters again.
 */
#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
// Where the lines sit in the rect.
enum class TextAnchor {
    // Ordered row by row, so value / 3 is the row and value % 3 the column: MiddleRight is 5,
    // which gives row 1, column 2.
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text label (plain or with rich-text markup, which is stored as it is). The drawing is
// engine/render/TextDrawing.h.
class Text : public Graphic {
public:
    static constexpr const char* DefaultFont = "DejaVuSans";

    // Refers to the label's own string, so a later SetText changes what the caller sees, and the
    // reference must not outlive the label.
    const std::string& GetText() const { return text_; }
    // Taken by value and then moved, so passing a temporary costs no copy of the characters.
    void SetText(std::string t) { text_ = std::move(t); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    bool RichText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }
    // A font name from the content's "Fonts/" folder.
    const std::string& Font() const { return font_; }
    void SetFont(std::string name) { font_ = std::move(name); }
    FontStyle GetFontStyle() const { return style_; }
    void SetFontStyle(FontStyle s) { style_ = s; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { horizontal_ = m; }
    VerticalWrapMode VerticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalWrapMode m) { vertical_ = m; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }

private:
    std::string text_;
    int fontSize_ = 14;
    bool richText_ = true;
    // Each label has its own copy of the name, so SetFont on one leaves the others alone.
    std::string font_ = DefaultFont;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
};

}  // namespace Engine
