/*
 * Formats id, name and count, and ItemRecord::ToString puts its place after this text.
 */
#include "Game/Core/DataBase/Classes/ItemBase.h"

namespace Game::DataBase::Classes {

std::string ItemBase::ToString() const {
    return "[ Id : " + std::to_string(Id()) + "; Name : " + name_ + "; Count : " + std::to_string(count_) + "]";
}

}  // namespace Game::DataBase::Classes
