/*
 * Loads font faces through FreeType and serves glyph bitmaps and metrics in pixels.
 * FontLibrary::Get turns a name into a path and Open loads each file once; the library owns the
 * fonts and hands out plain pointers. A Font wraps one face that has a single current size, so
 * each sized request goes through SetSize before it reads from the face. Rendered glyphs are
 * copied into a cache that Trim keeps bounded.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"

namespace Engine {

// The pointer stays null when the file could not be opened, and then there is nothing to release.
struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

struct FontLibrary::Library {
    FT_Library library = nullptr;
    ~Library() {
        if (library) FT_Done_FreeType(library);
    }
};

namespace {
int ClampSize(int px) { return std::clamp(px, Font::MinPixelSize, Font::MaxPixelSize); }
// FreeType gives these lengths in 64ths of a pixel: 832 is 13 pixels.
float Pixels26(long v) { return static_cast<float>(v) / 64.0f; }
}  // namespace

Font::Font(std::string path, std::unique_ptr<Face> face) : path_(std::move(path)), face_(std::move(face)) {}
Font::~Font() = default;

// size_ mirrors the face's current size to save repeated calls. It starts at 0, which no clamped
// size equals, so the first call reaches FreeType; a failure leaves it unchanged and the next call
// tries again.
bool Font::SetSize(int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    if (pixelSize == size_) return true;
    if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    size_ = pixelSize;
    return true;
}

unsigned Font::GlyphIndex(char32_t codePoint) { return FT_Get_Char_Index(face_->face, codePoint); }

std::shared_ptr<const GlyphBitmap> Font::Glyph(unsigned glyph, int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    // The size is at most 512 and fits the low 16 bits, so keys cannot collide: glyph 36 at 24
    // pixels is 36 * 65536 + 24 = 2359320.
    const std::uint64_t key = (static_cast<std::uint64_t>(glyph) << 16) | static_cast<std::uint64_t>(pixelSize);
    ++useClock_;
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUse = useClock_;
        return it->second.bitmap;
    }
    // If sizing or loading fails, the bitmap stays empty with no advance, and it is cached like
    // any other, so the failure is not retried while the entry lasts.
    auto bitmap = std::make_shared<GlyphBitmap>();
    if (SetSize(pixelSize) && FT_Load_Glyph(face_->face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
        FT_GlyphSlot slot = face_->face->glyph;
        const FT_Bitmap& b = slot->bitmap;
        bitmap->advance = Pixels26(slot->advance.x);
        bitmap->left = slot->bitmap_left;
        bitmap->top = slot->bitmap_top;
        // A glyph without ink, such as a space, keeps its advance but has no coverage.
        if (b.pixel_mode == FT_PIXEL_MODE_GRAY && b.buffer) {
            bitmap->width = static_cast<int>(b.width);
            bitmap->height = static_cast<int>(b.rows);
            bitmap->coverage.resize(static_cast<std::size_t>(b.width) * b.rows);
            for (unsigned r = 0; r < b.rows; ++r) {
                // The slot belongs to the face and the next load overwrites it, hence the copy.
                // Rows go one by one because pitch, the distance between rows, can exceed the
                // width.
                const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(r) * b.pitch;
                std::copy(row, row + b.width, bitmap->coverage.begin() + static_cast<std::ptrdiff_t>(r * b.width));
            }
        }
    }
    cachedBytes_ += bitmap->coverage.size();
    cache_[key] = {bitmap, useClock_};
    Trim();
    return bitmap;
}

// Drops the least recently used glyphs (a quarter of them at a time) once a bound is passed.
void Font::Trim() {
    if (cache_.size() <= MaxCachedGlyphs && cachedBytes_ <= MaxCachedBytes) return;
    std::vector<std::uint64_t> uses;
    uses.reserve(cache_.size());
    for (auto& [key, entry] : cache_) uses.push_back(entry.lastUse);
    // With 4097 glyphs the drop is 1024, and the cut is the 1024th oldest use. Each request has
    // its own clock value, so no two entries tie.
    std::size_t drop = std::max<std::size_t>(1, cache_.size() / 4);
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(drop - 1), uses.end());
    const std::uint64_t cut = uses[drop - 1];
    for (auto it = cache_.begin(); it != cache_.end();) {
        // The newest entry survives even when it is the only one. Callers that still hold an
        // erased bitmap keep it alive through their shared_ptr.
        if (it->second.lastUse <= cut && it->second.lastUse != useClock_) {
            cachedBytes_ -= it->second.bitmap->coverage.size();
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

float Font::Kerning(unsigned left, unsigned right, int pixelSize) {
    // Glyph 0 stands for a missing character and gets no kerning. Any failure also answers 0, so
    // the glyphs simply keep their advances.
    if (!FT_HAS_KERNING(face_->face) || left == 0 || right == 0 || !SetSize(pixelSize)) return 0.0f;
    FT_Vector delta{};
    if (FT_Get_Kerning(face_->face, left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0.0f;
    return Pixels26(delta.x);
}

float Font::Ascender(int pixelSize) {
    // If the size cannot be set, the requested size stands in, so layout still gets a usable
    // number; LineHeight does the same.
    if (!SetSize(pixelSize)) return static_cast<float>(pixelSize);
    return Pixels26(face_->face->size->metrics.ascender);
}

float Font::LineHeight(int pixelSize) {
    if (!SetSize(pixelSize)) return static_cast<float>(pixelSize);
    return Pixels26(face_->face->size->metrics.height);
}

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : library_(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library_->library) != 0) {
        // Open checks for this null and then loads nothing, so Get answers null for every name.
        library_->library = nullptr;
        Debug::LogError("[Font] FreeType could not start: no text is drawn");
    }
}
FontLibrary::~FontLibrary() {
    byPath_.clear();  // the faces go before the library
}

// Destroys the fonts, so pointers obtained from Get earlier must not be used afterwards. FreeType
// itself stays started.
void FontLibrary::Reset() {
    byPath_.clear();
    failedPaths_.clear();
    warned_.clear();
}

std::string FontLibrary::FontPath(const std::string& name, bool bold) {
    return Paths::Join(Paths::Join(Paths::AssetsFolder(), "Fonts"), name + (bold ? "-Bold.ttf" : ".ttf"));
}

Font* FontLibrary::Open(const std::string& path, bool logFailure) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second.get();
    if (!library_->library || failedPaths_.count(path)) return nullptr;
    std::error_code ec;
    // A missing file is not remembered, so one that appears later is found; only a file FreeType
    // refuses goes into failedPaths_ and is not tried again.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    auto face = std::make_unique<Font::Face>();
    if (FT_New_Face(library_->library, path.c_str(), 0, &face->face) != 0) {
        // Keeps the destructor of Face from releasing a face that was never opened.
        face->face = nullptr;
        failedPaths_.insert(path);
        if (logFailure) Debug::LogError("[Font] \"" + path + "\" is not a font FreeType reads");
        return nullptr;
    }
    auto font = std::unique_ptr<Font>(new Font(path, std::move(face)));
    Font* out = font.get();
    byPath_[path] = std::move(font);
    return out;
}

Font* FontLibrary::Default() {
    if (Font* f = Open(FontPath(Text::DefaultFont, false), true)) return f;
#ifdef ISLES_FONT_FALLBACK_DIR
    // Without packaged content (a tool run outside the game) the system's copy of the default face.
    if (Font* f = Open(std::string(ISLES_FONT_FALLBACK_DIR) + "/" + Text::DefaultFont + ".ttf", true)) return f;
#endif
    return nullptr;
}

Font* FontLibrary::Get(const std::string& name, bool bold) {
    // A name is a file name in the fonts folder, never a path.
    const bool plain =
        !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
    if (plain) {
        // A missing bold file falls through to the regular face without a warning.
        if (bold)
            if (Font* f = Open(FontPath(name, true), true)) return f;
        if (Font* f = Open(FontPath(name, false), true)) return f;
        // A file FreeType refused was logged when it was opened.
        if (failedPaths_.count(FontPath(name, false)))
            return name == Text::DefaultFont ? Default() : Get(Text::DefaultFont, bold);
    }
    if (name != Text::DefaultFont && warned_.insert(name).second)
        Debug::LogWarning("[Font] No font " + name + ", drawing with " + Text::DefaultFont);
    // The default name ends here instead of calling Get again, which is what stops the recursion.
    if (name == Text::DefaultFont) return Default();
    return Get(Text::DefaultFont, bold);
}

}  // namespace Engine
