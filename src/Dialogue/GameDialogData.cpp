/*
 * Builds dialog descriptions step by step. Each setter writes into the one GameDialogData its
 * builder created and returns the builder, so calls chain; Build hands out that same object, which
 * later setter calls still change. The enum builder takes both texts from an error kind: the title
 * from the kind's registered name, the message from its errorString table. A later SetInfo
 * overwrites the texts of an earlier one.
 */
#include "Dialogue/GameDialogData.h"

#include "engine/log/Debug.h"
#include "CommonCode/Patterns/Base.h"

namespace Dialogue {

using ErrorType = GameDialogData::EnumBuilder::ErrorType;

namespace {
std::string NameOf(ErrorType e) { return Engine::TypeRegistry::EnumName(e); }
}  // namespace

GameDialogData::Builder& GameDialogData::Builder::SetInfo(const std::string& title, const std::string& message) {
    data_->title = title;
    data_->message = message;
    return *this;
}

// Both lists grow together, so the name at index i belongs to the action at index i. Calling it
// twice with one name adds two entries.
GameDialogData::Builder& GameDialogData::Builder::SetAction(const std::string& name, std::function<void()> action) {
    data_->actionNames.push_back(name);
    data_->actions.push_back(std::move(action));
    return *this;
}

GameDialogData::Builder& GameDialogData::Builder::SetSize(GameDialog::Size size) {
    data_->size = size;
    return *this;
}

GameDialogData::EnumBuilder::EnumBuilder()
    : errorString{
          {ErrorType::CantSleep, "You can sleep only at night."},
          {ErrorType::CraftFail, "Not enough resources! Do you wanna get it? Ads will be shown!"},
          {ErrorType::Fishing, "You can't go fishing here."},
          {ErrorType::NotEnoughtMoney, "Not enough money!"},
          {ErrorType::CantPlace, "This object should be combined!"},
          {ErrorType::EmptyCraftRecepie, "Select what you want to craft."},
          {ErrorType::HookLosed, "Fishing failed. You lost a hook."},
          {ErrorType::VideoFailed, "Video failed to load."},
          {ErrorType::ShopSure, "Are you sure you want to buy this?"},
          {ErrorType::CraftSkip, "Are you sure you want to spend 5 GOLD to skip?"},
          {ErrorType::RewardNotReady, "Reward video not yet available."},
          {ErrorType::IslandLoad, "Island was loaded."},
          {ErrorType::ServicesNotConnected,
           "Connect with your Google Play Services account to be able to make purchases."},
      } {}

// Put this call first in a chain: SetAction and SetSize return the base Builder, which has no
// overload for an error kind.
GameDialogData::EnumBuilder& GameDialogData::EnumBuilder::SetInfo(ErrorType error) {
    Builder::SetInfo(GetTitle(error), GetMessage(error));
    return *this;
}

// Uses find because operator[] would insert an empty entry and is not available in a const method.
bool GameDialogData::EnumBuilder::HasMessage(ErrorType error) const {
    auto it = errorString.find(error);
    return it != errorString.end() && !it->second.empty();
}

void GameDialogData::EnumBuilder::LogMissing(ErrorType error) const {
    Engine::Debug::LogError("Cant Get Text By ErrorType: " + NameOf(error));
}

std::string GameDialogData::EnumBuilder::GetTitle(ErrorType error) const {
    if (!HasMessage(error)) LogMissing(error);
    return Patterns::Base::InsertSymbol(NameOf(error), " ");
}

std::string GameDialogData::EnumBuilder::GetMessage(ErrorType error) const {
    if (!HasMessage(error)) LogMissing(error);
    // The search is repeated after the log, as a missing entry must end in an empty string and not
    // in a dereferenced end iterator.
    auto it = errorString.find(error);
    return it == errorString.end() ? std::string{} : it->second;
}

}  // namespace Dialogue
