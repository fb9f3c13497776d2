/*
 * Splits the text in the enumerator's constructor and parses piece by piece in MoveNext, so a bad
 * number costs nothing until it is reached.
 */
#include "Game/Import/Rewards/StringParseExtensions.h"

#include <algorithm>

#include "engine/text/Invariant.h"

namespace Scripts::Shop {

namespace {
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
template <class T>
std::optional<T> ParseOne(const std::string& piece) {
    if constexpr (sizeof(T) == 4)
        return Engine::Invariant::ParseInt32(piece);
    else
        return Engine::Invariant::ParseInt64(piece);
}
}  // namespace

template <class T>
ParsedNumbers<T>::Enumerator::Enumerator(const std::string& text, char separator) {
    // Leaves no pieces, so the first MoveNext returns false.
    if (IsBlank(text)) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        // A separator at the end yields a last empty piece: "1;" gives "1" and "".
        pieces_.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
}

template <class T>
bool ParsedNumbers<T>::Enumerator::MoveNext() {
    while (next_ < pieces_.size()) {
        // The index moves on before parsing, so a piece that fails is passed over, not retried.
        if (auto value = ParseOne<T>(pieces_[next_++])) {
            current_ = *value;
            return true;
        }
    }
    return false;
}

// The member bodies live in this file, so other widths need their own instantiation here.
template class ParsedNumbers<std::int32_t>;
template class ParsedNumbers<std::int64_t>;

}  // namespace Scripts::Shop
