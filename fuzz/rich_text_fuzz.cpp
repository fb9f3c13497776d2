// Outside text (chat, names, remote configuration) drawn as rich text into a small frame.
#include "Fuzz.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    Engine::FrameBuffer frame(48, 24, Engine::Color::Black());
    Engine::TextStyleSpec spec;
    spec.rich = true;
    spec.pixelSize = 12;
    spec.alignment = size % 2 ? Engine::TextAnchor::MiddleCenter : Engine::TextAnchor::UpperLeft;
    Engine::TextDrawing::Draw(text, spec, Engine::Color::White(), {2, 2, 46, 22}, frame.Bounds(), frame);
    Fuzz::Expect(frame.Width() == 48 && frame.Height() == 24, "the frame keeps its size");
    return 0;
}
