#include "Services/ConcreteServices/PlayerData/PlayerNameUIController.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace Services::ConcreteServices::PlayerData {

namespace {

// The code points of UTF-8 text; none for a broken sequence (a stray or missing continuation byte,
// an overlong form, a surrogate or a value past U+10FFFF).
std::optional<std::vector<std::uint32_t>> CodePoints(const std::string& text) {
    static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
        std::uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Letters (with the marks written on them) and digits of every script of the game's languages:
// Latin with its accented letters, Greek, Cyrillic, Thai, the Japanese kana, Hangul and the CJK
// ideographs, plus the full-width Latin letters and digits of East Asian keyboards.
struct Range {
    std::uint32_t first, last;
};
constexpr Range kLettersAndDigits[] = {
    {'0', '9'},       {'A', 'Z'},         {'a', 'z'},       {0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x24F},
    {0x386, 0x386},   {0x388, 0x3F5},     {0x3F7, 0x3FF},   {0x400, 0x481},   {0x48A, 0x52F},   {0xE01, 0xE3A},
    {0xE40, 0xE4E},   {0xE50, 0xE59},     {0x1100, 0x11FF}, {0x1E00, 0x1EFF}, {0x3005, 0x3006}, {0x3041, 0x3096},
    {0x309D, 0x309F}, {0x30A1, 0x30FA},   {0x30FC, 0x30FF}, {0x3131, 0x318E}, {0x31F0, 0x31FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF}, {0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},
    {0xFF66, 0xFF9F}, {0x20000, 0x3134F},
};

bool IsLetterOrDigit(std::uint32_t c) {
    return std::any_of(std::begin(kLettersAndDigits), std::end(kLettersAndDigits),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

}  // namespace

std::string PlayerNameUIController::Validate(const std::string& text, std::string& candidate) {
    candidate.clear();
    for (char ch : text)
        if (ch != ' ') candidate += ch;
    auto all = CodePoints(text);
    auto kept = CodePoints(candidate);
    if (kept && kept->size() > static_cast<std::size_t>(MaxLength)) return MaxLengthMessage;
    if (!all) return LettersAndDigitsMessage;
    for (std::uint32_t c : *all)
        if (!IsLetterOrDigit(c)) return LettersAndDigitsMessage;
    return {};
}

void PlayerNameUIController::Check(Engine::InputField* field) {
    if (!field) return;
    std::string candidate;
    std::string message = Validate(field->GetText(), candidate);
    if (!message.empty()) {
        field->SetText(message);
        return;
    }
    if (auto* m = model.Get()) m->SetName(candidate);
}

void PlayerNameUIController::OnCreate() {
    if (auto* field = inputField.Get()) field->SetText(PlayerNameModel::Name());
}

void PlayerNameUIController::OnEnable() {
    if (auto* m = model.Get()) nameToken_ = m->OnNameUpdated.Add(this, &PlayerNameUIController::NameUpdated);
}

void PlayerNameUIController::OnDisable() {
    if (auto* m = model.Get()) m->OnNameUpdated.Remove(nameToken_);
    nameToken_ = {};
}

void PlayerNameUIController::NameUpdated(const std::string& name) {
    if (auto* field = inputField.Get()) field->SetText(name);
}

}  // namespace Services::ConcreteServices::PlayerData
