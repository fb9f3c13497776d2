/*
 * Builds the id list on the first call and returns the same vector from then on.
 */
#include "Game/Import/Rewards/PriceStaticConfig.h"

const std::vector<std::string>& PriceStaticConfig::OffersRewards() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (int i = 1; i <= 10; ++i) out.push_back("bundle" + std::to_string(i));
        for (int i = 1; i <= 10; ++i) out.push_back("bundle" + std::to_string(i) + "_new");
        // Starts at 15 because 1 to 10 are already in: bundle15, bundle20 and so on, eight ids.
        for (int i = 15; i <= 50; i += 5) out.push_back("bundle" + std::to_string(i));
        for (int i = 60; i <= 100; i += 10) out.push_back("bundle" + std::to_string(i));
        return out;
    }();
    return ids;
}
