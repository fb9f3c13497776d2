/*
 * Orders asset templates by the length of the last part of their names.
 */
#include "Game/Offers/Collections/OffersViewCollection.h"

#include <algorithm>

namespace Scripts::Offers {

int OffersViewCollection::GetLengthPostfix(const std::string& name) {
    const auto underscore = name.rfind('_');
    if (underscore == std::string::npos) return static_cast<int>(name.size());
    // "Offer_Big" has 9 characters and its underscore at 5, so 9 - 5 - 1 = 3.
    return static_cast<int>(name.size() - underscore - 1);
}

void OffersViewCollection::Sort() {
    std::stable_sort(assetsList.begin(), assetsList.end(), [](const auto& a, const auto& b) {
        // A null entry counts as an empty name, length 0, and sorts to the front.
        return GetLengthPostfix(a ? a->Name() : std::string()) < GetLengthPostfix(b ? b->Name() : std::string());
    });
}

}  // namespace Scripts::Offers
