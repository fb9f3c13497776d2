#pragma once
// The list rules of the offers tables. Id lists split at "," and "." (ids never hold either); OffersId
// and Param at "," only. Numeric pieces are 32-bit integers with blanks allowed around them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Offers::OfferLists {

// Pieces between the separators, blanks kept; empty pieces dropped. Blank text: none.
std::vector<std::string> SplitIds(const std::string& text, const char* separators = ",.");
// Each piece as an integer; none when a piece is not a whole number.
std::optional<std::vector<std::int32_t>> ToNumbers(const std::string& text, const char* separators = ",.");
// The error line of a row whose list does not read.
std::string BadListError(const std::string& table, std::int32_t id);

}  // namespace Scripts::Offers::OfferLists
