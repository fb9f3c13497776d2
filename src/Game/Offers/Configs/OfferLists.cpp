/*
 * Cuts the list texts of the offers tables into pieces, turns them into integers where asked, and
 * words the error for a list that fails.
 */
#include "Game/Offers/Configs/OfferLists.h"

#include <cstring>

#include "engine/text/Invariant.h"

namespace Scripts::Offers::OfferLists {

namespace {
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

std::vector<std::string> SplitIds(const std::string& text, const char* separators) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : text) {
        if (std::strchr(separators, c)) {
            // Only wholly blank pieces are dropped: "a, b,," gives "a" and " b".
            if (!IsBlank(piece)) out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!IsBlank(piece)) out.push_back(piece);
    return out;
}

std::optional<std::vector<std::int32_t>> ToNumbers(const std::string& text, const char* separators) {
    std::vector<std::int32_t> out;
    for (const std::string& piece : SplitIds(text, separators)) {
        auto n = Engine::Invariant::ParseInt32(piece);
        // One unreadable piece rejects the whole list, so "1,x,3" gives none, whereas blank text
        // gives an empty list.
        if (!n) return std::nullopt;
        out.push_back(*n);
    }
    return out;
}

std::string BadListError(const std::string& table, std::int32_t id) {
    return "[OfferModel] Bad list in " + table + " row " + std::to_string(id);
}

}  // namespace Scripts::Offers::OfferLists
