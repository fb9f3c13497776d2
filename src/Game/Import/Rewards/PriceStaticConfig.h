#pragma once
// The store product ids of offer rewards. Nothing reads the list: the ids that are priced are the
// PurchaseId values of the reward rows.
#include <string>
#include <vector>

class PriceStaticConfig {
public:
    // "bundle1".."bundle10", "bundle1_new".."bundle10_new", "bundle15".."bundle50" in steps of 5,
    // "bundle60".."bundle100" in steps of 10: 33 ids.
    static const std::vector<std::string>& OffersRewards();
};
