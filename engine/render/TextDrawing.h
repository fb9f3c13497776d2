#pragma once
// Text drawn into a frame: UTF-8 decoded (an invalid byte is U+FFFD), lines broken at "\n" and, when
// wrapping, at blanks (a word longer than the line breaks inside it), kerned, aligned in the rect,
// anti-aliased coverage times the colour. Rich text understands <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=NAME>, <b>, <i> (drawn upright) and <size=N> with their closing tags, and shows <noparse>...</noparse> as
// written; any other tag, or one left open, is drawn as written. Outside text is safe here: nothing throws, sizes are
// clamped, and a text beyond MaxBytes draws its first MaxBytes.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/Text.h"

namespace Engine {

struct TextStyleSpec {
    std::string font = Text::DefaultFont;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool rich = true;
    float pixelSize = 14.0f;  // before the 1..512 clamp
    float sizeScale = 1.0f;   // pixels per <size=N> unit
};

class TextDrawing {
public:
    static constexpr std::size_t MaxBytes = 64 * 1024;
    // Draws the text in the rect, clipped by clip. Answers whether any glyph was drawn.
    static bool Draw(const std::string& text, const TextStyleSpec& spec, const Color& color, const FrameRect& rect,
                     const FrameRect& clip, FrameBuffer& frame);
    // `text` as rich text that shows exactly as written: every "<" becomes a literal one, so no tag
    // inside it takes effect.
    static std::string EscapeLiteral(const std::string& text);
    // The characters a text shows: the text without the tags that take effect.
    static std::string VisibleText(const std::string& text, bool rich = true);
    // The spec of a Text component drawn at pixelsPerUnit pixels per canvas unit.
    static TextStyleSpec SpecOf(const Text& text, float pixelsPerUnit);
};

}  // namespace Engine
