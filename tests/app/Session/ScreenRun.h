#pragma once
// The built game played at 960x540 with its screens captured: the dumped line of a path, a line of
// the summary, and a captured picture read with its origin at the bottom left, as the dump places
// things.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SlotRun.h"
#include "engine/render/CanvasRasterizer.h"
#include "support/ScreenDump.h"

namespace Testing {

constexpr int kScreenWidth = 960, kScreenHeight = 540;

class ScreenRun : public SlotRun {
protected:
    // One run of the script on the data folder, at the screen size the captures expect; `extra`
    // options go before the script.
    Output PlayOnScreen(const std::string& name, const std::string& script, std::vector<std::string> extra = {}) {
        std::ofstream(File(name), std::ios::trunc) << script;
        std::vector<std::string> args = {"--data-dir", Data(), "--seed", "3", "--screen", "960x540"};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back("--script");
        args.push_back(File(name));
        return game.Run(args);
    }
    // The dumped line of that path and kind.
    static const ScreenLine* Find(const std::vector<ScreenLine>& lines, const std::string& path,
                                  const std::string& kind) {
        for (const auto& l : lines)
            if (l.path == path && l.kind == kind) return &l;
        return nullptr;
    }
    // The summary line that starts so, without its indent; empty when there is none.
    static std::string Line(const std::string& out, const std::string& start) {
        const auto at = out.find("  " + start);
        return at == std::string::npos ? std::string() : out.substr(at + 2, out.find('\n', at) - at - 2);
    }
};

struct Picture {
    std::shared_ptr<Engine::Texture> png;
    Engine::Texture::Pixel At(int x, int y) const { return png->GetPixel(x, kScreenHeight - 1 - y); }
    // The pixel at the point is the colour (premultiplied over nothing else: opaque colours only).
    bool Shows(int x, int y, Engine::Color c, int tolerance = 3) const {
        auto p = At(x, y);
        auto ch = [](float v) { return static_cast<int>(std::min(1.0f, v) * 255.0f + 0.5f); };
        return std::abs(p[0] - ch(c.r)) <= tolerance && std::abs(p[1] - ch(c.g)) <= tolerance &&
               std::abs(p[2] - ch(c.b)) <= tolerance;
    }
    std::string Dump(int x, int y) const {
        auto p = At(x, y);
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + " at " +
               std::to_string(x) + "," + std::to_string(y);
    }
    // More than two colours inside the rectangle: a text's ink over its background.
    bool Inked(const ScreenLine& l) const {
        std::vector<Engine::Texture::Pixel> seen;
        for (int y = l.y; y < l.y + l.h; ++y)
            for (int x = l.x; x < l.x + l.w; ++x)
                if (std::find(seen.begin(), seen.end(), At(x, y)) == seen.end()) seen.push_back(At(x, y));
        return seen.size() > 2;
    }
};

}  // namespace Testing
