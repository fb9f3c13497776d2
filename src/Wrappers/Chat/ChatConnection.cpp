/*
 * Answers from the save data alone, by asking the save module for the radio's object id.
 */
#include "Wrappers/Chat/ChatConnection.h"

#include "Game/Core/BuildSystem/BuildSaveModule.h"

namespace Wrappers::Chat {

bool ChatConnection::IsObjectPlaced() {
    return Game::BuildSystem::BuildSaveModule::HasObject(std::string(RadioObjectId));
}

}  // namespace Wrappers::Chat
