#pragma once
// Fonts for drawing text. A Font is one FreeType face read from a file, with its rendered glyphs
// (anti-aliased coverage) cached per pixel size; the cache is bounded and drops the least recently
// used glyphs first. The FontLibrary holds the FreeType library and the fonts by name: the content's
// "Fonts/" + name + ".ttf", and name + "-Bold.ttf" for the bold face. Drawing happens on the main
// thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;               // from the pen position to the bitmap's left column and top row (y up)
    float advance = 0.0f;                // pixels
    std::vector<std::uint8_t> coverage;  // width * height, rows from the top
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    // The face's glyph for a code point; 0 (the missing-glyph box) when the face lacks it.
    unsigned GlyphIndex(char32_t codePoint);
    // The glyph at a pixel size (clamped to 1..512); never null.
    std::shared_ptr<const GlyphBitmap> Glyph(unsigned glyph, int pixelSize);
    float Kerning(unsigned left, unsigned right, int pixelSize);
    float Ascender(int pixelSize);
    float LineHeight(int pixelSize);

    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 512;
    // The cache's bounds: glyph count and coverage bytes.
    static constexpr std::size_t MaxCachedGlyphs = 4096;
    static constexpr std::size_t MaxCachedBytes = 32u << 20;
    std::size_t CachedGlyphs() const { return cache_.size(); }

private:
    friend class FontLibrary;
    struct Face;
    Font(std::string path, std::unique_ptr<Face> face);
    bool SetSize(int pixelSize);
    void Trim();

    struct Entry {
        std::shared_ptr<const GlyphBitmap> bitmap;
        std::uint64_t lastUse = 0;
    };
    std::string path_;
    std::unique_ptr<Face> face_;
    int size_ = 0;
    std::map<std::uint64_t, Entry> cache_;
    std::size_t cachedBytes_ = 0;
    std::uint64_t useClock_ = 0;
};

class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    // The font of that name (the bold face when asked and present, else the regular one). An unknown
    // name warns once and answers the default font; a file FreeType refuses logs an error and answers
    // the default too. Null only when the default font itself cannot be read.
    Font* Get(const std::string& name, bool bold = false);
    // The file a font name reads: the packaged content's "Fonts/" folder.
    static std::string FontPath(const std::string& name, bool bold);
    // Forgets every loaded font and the names warned about (tests; the content folder changed).
    void Reset();

private:
    FontLibrary();
    Font* Open(const std::string& path, bool logFailure);
    Font* Default();

    struct Library;
    std::unique_ptr<Library> library_;
    std::map<std::string, std::unique_ptr<Font>> byPath_;
    std::set<std::string> failedPaths_;
    std::set<std::string> warned_;
};

}  // namespace Engine
