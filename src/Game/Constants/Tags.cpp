/*
 * Holds the single tag-to-name table, built on the first call and shared afterwards.
 */
#include "Game/Constants/Tags.h"

namespace Game::Constants {

const std::map<std::string, std::string>& Tags::TagNameMapper() {
    static const std::map<std::string, std::string> mapper{{"Builded", "Foundation"}};
    return mapper;
}

}  // namespace Game::Constants
