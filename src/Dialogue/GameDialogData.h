#pragma once
// A plain description of a dialog (size, texts, named actions) and its builders. Nothing shows a
// description yet; screens call the dialog panels directly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/types/TypeRegistry.h"
#include "Dialogue/GameDialog.h"

namespace Dialogue {

class GameDialogData {
public:
    GameDialog::Size size = GameDialog::Size::Dynamic;
    std::string title;
    std::string message;
    std::vector<std::function<void()>> actions;
    std::vector<std::string> actionNames;

    class Builder;
    class EnumBuilder;
};

class GameDialogData::Builder {
public:
    Builder() : data_(std::make_shared<GameDialogData>()) {}
    virtual ~Builder() = default;

    Builder& SetInfo(const std::string& title, const std::string& message);
    Builder& SetAction(const std::string& name, std::function<void()> action);
    Builder& SetSize(GameDialog::Size size);
    // The same description every time.
    std::shared_ptr<GameDialogData> Build() const { return data_; }

private:
    std::shared_ptr<GameDialogData> data_;
};

class GameDialogData::EnumBuilder : public GameDialogData::Builder {
public:
    enum class ErrorType : std::int32_t {
        CantSleep = 0,
        CraftFail = 1,
        Fishing = 2,
        NotEnoughtMoney = 3,
        CantPlace = 4,
        EmptyCraftRecepie = 5,
        HookLosed = 6,
        VideoFailed = 7,
        ShopSure = 8,
        CraftSkip = 9,
        RewardNotReady = 10,
        IslandLoad = 11,
        ServicesNotConnected = 12,
        NotEnoughtCrystalls = 13,
    };

    EnumBuilder();

    std::map<ErrorType, std::string> errorString;

    EnumBuilder& SetInfo(ErrorType error);
    // The kind's name with a blank before every capital (" Cant Sleep"); logs a missing message.
    std::string GetTitle(ErrorType error) const;
    // The message; a missing or empty one is logged and given back as it is.
    std::string GetMessage(ErrorType error) const;

private:
    bool HasMessage(ErrorType error) const;
    void LogMissing(ErrorType error) const;
};

ENGINE_ENUM_AS(DialogErrorType, GameDialogData::EnumBuilder::ErrorType, "Dialogue.GameDialogData.EnumBuilder.ErrorType",
               CantSleep, CraftFail, Fishing, NotEnoughtMoney, CantPlace, EmptyCraftRecepie, HookLosed, VideoFailed,
               ShopSure, CraftSkip, RewardNotReady, IslandLoad, ServicesNotConnected, NotEnoughtCrystalls);

}  // namespace Dialogue
