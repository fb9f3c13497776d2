/*
 * Turns a UTF-8 string, with or without rich-text tags, into blended pixels. Draw works in passes
 * whose order matters: Tokenize splits the bytes into literal runs and matched tags, the runs are
 * decoded into items that refer to a style by index, glyphs are measured, lines are broken from
 * those advances, and the shown lines are placed and blended. VisibleText relies on the same
 * Tokenize, so for a text within MaxBytes both agree on which tags take effect.
 */
#include "engine/render/TextDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Font.h"

namespace Engine {

namespace {

// ---- UTF-8

// Decodes one code point at text[i], advancing i; an invalid or cut sequence is U+FFFD over one byte.
char32_t DecodeUtf8(const std::string& text, std::size_t end, std::size_t& i) {
    // Bytes are read as unsigned; where char is signed, those from 0x80 up would be negative and
    // pass the c < 0x80 test.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = 0;
    // min is the smallest code point that needs this many bytes; a smaller result is an overlong
    // form.
    char32_t cp = 0, min = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last byte needed sits at i + extra and must lie before end: E2 82 AC at 0 needs an end
    // of at least 3.
    if (i + static_cast<std::size_t>(extra) >= end) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = byte(i + static_cast<std::size_t>(k));
        // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh by
        // the next call.
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (n & 0x3F);
    }
    // Refuses overlong forms, values above the Unicode range and surrogate halves. C0 80 gives 0,
    // which is below its min of 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// ---- rich text

enum class TagKind { Color, Bold, Italic, Size };

// A literal run and an unmatched tag both have tag false, and the range of an unmatched tag
// includes its brackets, so it is shown as written without a special case.
struct Token {
    std::size_t begin = 0, end = 0;  // bytes of the text
    bool tag = false;                // a tag that takes effect (matched)
    bool open = false;
    TagKind kind = TagKind::Color;
    Color color;
    int size = 0;
};

// Six digits leave alpha at 1: "ff8000" gives 1, 128/255 and 0. out is written only on success.
bool HexColor(const std::string& hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int v = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            char c = hex[k];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        ch[i / 2] = static_cast<float>(v) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

bool NamedColor(const std::string& name, Color& out) {
    static const struct {
        const char* name;
        const char* hex;
    } names[] = {{"red", "ff0000"},   {"green", "008000"},  {"blue", "0000ff"},     {"white", "ffffff"},
                 {"black", "000000"}, {"yellow", "ffff00"}, {"cyan", "00ffff"},     {"magenta", "ff00ff"},
                 {"grey", "808080"},  {"orange", "ffa500"}, {"lightblue", "add8e6"}};
    for (const auto& n : names)
        if (name == n.name) return HexColor(n.hex, out);
    return false;
}

// Reads a tag's body ("b", "/color", "size=20", ...) into a token; false when it is no known tag.
bool ParseTag(const std::string& body, Token& t) {
    t.open = body.empty() || body[0] != '/';
    std::string name = t.open ? body : body.substr(1);
    std::string value;
    if (auto eq = name.find('='); eq != std::string::npos) {
        // A closing tag carries no value, so "/color=red" is no tag.
        if (!t.open) return false;
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
    }
    if (name == "b" || name == "i") {
        // The search for "=" catches "b=", whose value is empty but which is still not a plain
        // "b".
        if (!value.empty() || body.find('=') != std::string::npos) return false;
        t.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    if (name == "color") {
        t.kind = TagKind::Color;
        if (!t.open) return true;
        if (!value.empty() && value[0] == '#') return HexColor(value.substr(1), t.color);
        return NamedColor(value, t.color);
    }
    if (name == "size") {
        t.kind = TagKind::Size;
        if (!t.open) return true;
        // At most six digits are taken, so n stays within 999999 and cannot overflow; ClampPixels
        // later limits the scaled size.
        if (value.empty() || value.size() > 6) return false;
        int n = 0;
        for (char c : value) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        t.size = n;
        return true;
    }
    return false;
}

// Splits the text into literal runs and tags; only tags that close in order take effect.
std::vector<Token> Tokenize(const std::string& text, std::size_t end, bool rich) {
    std::vector<Token> tokens;
    // The first byte not yet covered by a token. A "<" that starts no known tag leaves it alone,
    // so the character stays in the surrounding run.
    std::size_t literal = 0;
    // Indices rather than pointers, because tokens may reallocate as it grows.
    std::vector<std::size_t> open;  // indices of open tags not yet closed
    auto flush = [&](std::size_t upTo) {
        if (upTo <= literal) return;
        Token t;
        t.begin = literal;
        t.end = upTo;
        tokens.push_back(t);
    };
    if (rich) {
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] != '<') continue;
            // <noparse>...</noparse>: the inside is literal (Text::EscapeLiteral writes it).
            if (text.compare(i, 9, "<noparse>") == 0) {
                std::size_t stop = text.find("</noparse>", i + 9);
                // The search can run past end, so the whole closing marker must also lie before
                // it. Without one, ParseTag does not know "noparse" and the marker stays literal.
                if (stop != std::string::npos && stop + 10 <= end) {
                    flush(i);
                    Token inside;
                    inside.begin = i + 9;
                    inside.end = stop;
                    if (inside.end > inside.begin) tokens.push_back(inside);
                    literal = stop + 10;
                    // The loop's ++i then lands on the first byte after the closing marker.
                    i = literal - 1;
                    continue;
                }
            }
            std::size_t close = text.find('>', i + 1);
            // Only a tag body of up to 23 bytes is considered, which also keeps a stray "<" from
            // pairing with a distant ">".
            if (close == std::string::npos || close >= end || close - i > 24) continue;
            Token t;
            t.begin = i;
            t.end = close + 1;
            if (!ParseTag(text.substr(i + 1, close - i - 1), t)) continue;
            flush(i);
            if (t.open) {
                // An opening tag goes in with tag false and takes effect only once its closing tag
                // is found.
                open.push_back(tokens.size());
                tokens.push_back(t);
            } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
                tokens[open.back()].tag = true;
                open.pop_back();
                t.tag = true;
                tokens.push_back(t);
            } else {
                tokens.push_back(t);  // a closing tag with nothing to close: drawn as written
            }
            literal = close + 1;
            i = close;
        }
    }
    flush(end);
    return tokens;
}

// ---- layout

struct Style {
    Color color;
    bool bold = false;
    int pixelSize = 14;
};

// One decoded character. A newline keeps a null font and no advance.
struct Item {
    char32_t cp = 0;
    int style = 0;
    Font* font = nullptr;
    unsigned glyph = 0;
    float advance = 0;  // kerning against the previous glyph included
    // Kept apart from advance because drawing must shift the glyph by it before the pen moves.
    float kern = 0;
};

// The item range leaves out the newline or blank at which the line was broken.
struct Line {
    std::size_t begin = 0, end = 0;  // items
    float width = 0;
    float height = 0;
    float ascent = 0;
};

bool Blank(char32_t c) { return c == ' ' || c == '\t'; }

// The negated test sends NaN to 1, and the upper limit is checked before rounding so that a huge
// value never reaches the int conversion.
int ClampPixels(float px) {
    if (!(px >= 1.0f)) return 1;
    if (px >= 512.0f) return 512;
    return static_cast<int>(std::lround(px));
}

}  // namespace

// Each "<" grows from 1 to 20 bytes, and the longer text is what counts against MaxBytes when
// drawn.
std::string TextDrawing::EscapeLiteral(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

// The noparse markers vanish as well, since Tokenize makes no token for them. The whole text is
// read, without the MaxBytes cut.
std::string TextDrawing::VisibleText(const std::string& text, bool rich) {
    std::string out;
    for (const Token& t : Tokenize(text, text.size(), rich))
        if (!t.tag) out.append(text, t.begin, t.end - t.begin);
    return out;
}

// Font size and tag sizes share one scale: at 1.5 pixels per unit a font size of 20 becomes 30
// pixels and <size=10> becomes 15.
TextStyleSpec TextDrawing::SpecOf(const Text& text, float pixelsPerUnit) {
    TextStyleSpec s;
    s.font = text.Font();
    s.style = text.GetFontStyle();
    s.alignment = text.Alignment();
    s.horizontal = text.HorizontalOverflow();
    s.vertical = text.VerticalOverflow();
    s.lineSpacing = text.LineSpacing();
    s.rich = text.RichText();
    s.pixelSize = static_cast<float>(text.FontSize()) * pixelsPerUnit;
    s.sizeScale = pixelsPerUnit;
    return s;
}

bool TextDrawing::Draw(const std::string& text, const TextStyleSpec& spec, const Color& color, const FrameRect& rect,
                       const FrameRect& clip, FrameBuffer& frame) {
    if (text.empty()) return false;
    const std::size_t end = std::min(text.size(), MaxBytes);
    FontLibrary& fonts = FontLibrary::Instance();
    const bool baseBold = spec.style == FontStyle::Bold || spec.style == FontStyle::BoldAndItalic;

    // Items with their styles.
    std::vector<Style> styles{{color, baseBold, ClampPixels(spec.pixelSize)}};
    std::vector<Color> colorStack;
    std::vector<int> sizeStack;
    int boldDepth = 0;
    // The innermost colour and size win, while bold only needs one open tag or a bold base. A
    // tag's alpha is multiplied by the base alpha, so fading the whole text fades its coloured
    // parts too.
    auto current = [&]() {
        Style s;
        s.color = colorStack.empty() ? color
                                     : Color(colorStack.back().r, colorStack.back().g, colorStack.back().b,
                                             colorStack.back().a * color.a);
        s.bold = baseBold || boldDepth > 0;
        s.pixelSize = sizeStack.empty() ? styles[0].pixelSize : sizeStack.back();
        return s;
    };
    std::vector<Item> items;
    items.reserve(end);
    int style = 0;
    for (const Token& t : Tokenize(text, end, spec.rich)) {
        if (t.tag) {
            // The pops need no empty check: Tokenize marks a closing tag only together with an
            // earlier opening tag of the same kind.
            switch (t.kind) {
                case TagKind::Color:
                    if (t.open)
                        colorStack.push_back(t.color);
                    else
                        colorStack.pop_back();
                    break;
                case TagKind::Bold: boldDepth += t.open ? 1 : -1; break;
                case TagKind::Italic: break;
                case TagKind::Size:
                    if (t.open)
                        sizeStack.push_back(ClampPixels(static_cast<float>(t.size) * spec.sizeScale));
                    else
                        sizeStack.pop_back();
                    break;
            }
            Style s = current();
            const Style& last = styles.back();
            // A style is added only when something changed, so an italic tag adds none and kerning
            // carries on across it.
            if (s.color != last.color || s.bold != last.bold || s.pixelSize != last.pixelSize) styles.push_back(s);
            style = static_cast<int>(styles.size()) - 1;
            continue;
        }
        for (std::size_t i = t.begin; i < t.end;) {
            Item item;
            // Decoding stops at the run's end, so a cut character cannot swallow bytes of the tag
            // that follows.
            item.cp = DecodeUtf8(text, t.end, i);
            item.style = style;
            items.push_back(item);
        }
    }

    // Glyphs and advances (kerning against the previous glyph of the same face and size).
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& it = items[i];
        if (it.cp == '\n') continue;
        const Style& s = styles[static_cast<std::size_t>(it.style)];
        it.font = fonts.Get(spec.font, s.bold);
        if (!it.font) return false;
        // A tab is measured as a single space.
        it.glyph = it.font->GlyphIndex(it.cp == '\t' ? U' ' : it.cp);
        it.advance = it.font->Glyph(it.glyph, s.pixelSize)->advance;
        if (i > 0) {
            const Item& prev = items[i - 1];
            // A newline's null font never equals it.font, so no kerning crosses a line break in
            // the text.
            if (prev.font == it.font && prev.style == it.style) {
                it.kern = it.font->Kerning(prev.glyph, it.glyph, s.pixelSize);
                it.advance += it.kern;
            }
        }
    }

    // Lines.
    const bool wrap = spec.horizontal == HorizontalWrapMode::Wrap;
    const float width = rect.Width();
    std::vector<Line> lines;
    auto finish = [&](std::size_t b, std::size_t e) {
        Line line;
        line.begin = b;
        line.end = e;
        // Trailing blanks do not count towards the width, so centred and right-aligned lines line
        // up by their visible end.
        std::size_t last = e;
        while (last > b && Blank(items[last - 1].cp)) --last;
        int px = 0;
        for (std::size_t k = b; k < e; ++k) {
            if (k < last) line.width += items[k].advance;
            px = std::max(px, styles[static_cast<std::size_t>(items[k].style)].pixelSize);
        }
        // An empty line has no items to measure and takes the base size, so "a\n\nb" keeps a full
        // line of space in the middle.
        if (px == 0) px = styles[0].pixelSize;
        Font* f = b < e && items[b].font ? items[b].font : fonts.Get(spec.font, baseBold);
        line.ascent = f ? f->Ascender(px) : static_cast<float>(px);
        line.height = (f ? f->LineHeight(px) : static_cast<float>(px)) * spec.lineSpacing;
        lines.push_back(line);
    };
    std::size_t start = 0;
    float x = 0;
    std::size_t lastBlank = std::string::npos;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.cp == '\n') {
            finish(start, i);
            start = i + 1;
            x = 0;
            lastBlank = std::string::npos;
            continue;
        }
        // i > start leaves at least one item on every wrapped line, even when a glyph is wider
        // than the rect. Blanks never cause a break; they hang past the edge.
        if (wrap && i > start && x + it.advance > width + 0.01f && !Blank(it.cp)) {
            std::size_t next = i;
            // With advances of 10 and a width of 45, "aa bb" overflows at the last b: the line
            // ends before the blank at 2, the next starts at 3, and x restarts at 10 for the b
            // already passed. Without a usable blank the word breaks at i.
            if (lastBlank != std::string::npos && lastBlank > start) next = lastBlank + 1;
            finish(start, next == i ? i : lastBlank);
            start = next;
            x = 0;
            for (std::size_t k = start; k < i; ++k) x += items[k].advance;
            lastBlank = std::string::npos;
        }
        if (Blank(it.cp)) lastBlank = i;
        x += it.advance;
    }
    finish(start, items.size());

    // Lines that fit (at least the first) when truncating.
    std::size_t shown = lines.size();
    if (spec.vertical == VerticalWrapMode::Truncate) {
        float h = 0;
        shown = 0;
        for (const Line& l : lines) {
            // With a height of 40 and lines of 16, the third would reach 48, so two are shown.
            if (shown > 0 && h + l.height > rect.Height() + 0.5f) break;
            h += l.height;
            ++shown;
        }
    }
    float total = 0;
    for (std::size_t k = 0; k < shown; ++k) total += lines[k].height;
    const int align = static_cast<int>(spec.alignment);
    // Reads the alignment as numbered row by row with three columns: 4 gives column 1 and row 1,
    // the middle.
    const int column = align % 3, row = align / 3;
    float y = row == 0 ? rect.y0 : row == 1 ? rect.y0 + (rect.Height() - total) * 0.5f : rect.y1 - total;

    FrameRect area = clip.Intersect(frame.Bounds());
    // The rect limits drawing only along an axis that wraps or truncates; overflowing text is held
    // by clip and the frame alone.
    if (wrap) area = area.Intersect({rect.x0, area.y0, rect.x1, area.y1});
    if (spec.vertical == VerticalWrapMode::Truncate) area = area.Intersect({area.x0, rect.y0, area.x1, rect.y1});
    if (area.Empty()) return false;
    // A pixel belongs to the area when its centre does, the upper edge excluded: an edge at 2.5
    // gives 2 both as start and as end, so areas that share an edge share no pixel.
    const int ax0 = static_cast<int>(std::ceil(area.x0 - 0.5f)), ax1 = static_cast<int>(std::ceil(area.x1 - 0.5f));
    const int ay0 = static_cast<int>(std::ceil(area.y0 - 0.5f)), ay1 = static_cast<int>(std::ceil(area.y1 - 0.5f));

    bool inked = false;
    for (std::size_t k = 0; k < shown; ++k) {
        const Line& line = lines[k];
        float pen = column == 0 ? rect.x0 : column == 1 ? rect.x0 + (width - line.width) * 0.5f : rect.x1 - line.width;
        // Rounded once per line, so its glyphs all sit on the same pixel row.
        const float baseline = std::round(y + line.ascent);
        y += line.height;
        if (baseline - line.ascent > static_cast<float>(ay1) + 512.0f) break;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& it = items[i];
            const Style& s = styles[static_cast<std::size_t>(it.style)];
            if (pen > static_cast<float>(ax1) && column == 0) break;
            if (!it.font || Blank(it.cp)) {
                pen += it.advance;
                continue;
            }
            auto g = it.font->Glyph(it.glyph, s.pixelSize);
            // advance already contains kern. With a pen at 100, a kern of -1 and a plain advance
            // of 10, the glyph goes to 99 and the pen moves by 9 to 109.
            const int gx = static_cast<int>(std::lround(pen + it.kern)) + g->left;
            const int gy = static_cast<int>(baseline) - g->top;
            pen += it.advance;
            if (gx >= ax1 || gy >= ay1 || gx + g->width <= ax0 || gy + g->height <= ay0) continue;
            // Starting at the first visible row and column skips the clipped part: a glyph at -3
            // in an area from 0 starts at row 3.
            for (int r = std::max(0, ay0 - gy); r < g->height && gy + r < ay1; ++r)
                for (int c = std::max(0, ax0 - gx); c < g->width && gx + c < ax1; ++c) {
                    std::uint8_t cov = g->coverage[static_cast<std::size_t>(r) * static_cast<std::size_t>(g->width) +
                                                   static_cast<std::size_t>(c)];
                    if (!cov) continue;
                    Color ink = s.color;
                    // Coverage scales the alpha and leaves the colour as it is: alpha 0.5 with
                    // coverage 128 blends at about 0.25.
                    ink.a = std::clamp(ink.a, 0.0f, 1.0f) * (static_cast<float>(cov) / 255.0f);
                    frame.Blend(gx + c, gy + r, ink);
                    inked = true;
                }
        }
    }
    return inked;
}

}  // namespace Engine
