#include "Services/ConcreteServices/PlayerData/PlayerNameUIController.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Services::ConcreteServices::PlayerData {

namespace {

// The code points of UTF-8 text; none for a broken sequence.
std::optional<std::vector<std::uint32_t>> CodePoints(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) return std::nullopt;
        std::uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
        for (int k = 1; k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= text.size()) return std::nullopt;
            auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Letters and digits of the scripts the game's keyboards type: Latin (with its accented letters),
// Greek and Cyrillic.
bool IsLetterOrDigit(std::uint32_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
    if (c >= 0x386 && c <= 0x3FF) return c != 0x387;
    if (c >= 0x400 && c <= 0x52F) return c < 0x482 || c > 0x489;
    return false;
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
