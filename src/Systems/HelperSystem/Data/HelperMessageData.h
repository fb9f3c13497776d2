#pragma once
// One presentation row of a hint message, as the hint file stores it (element order = field order,
// the property HelperMessageId last; whichever of MessageID and HelperMessageId comes later in a row
// sets the id).
#include <string>

#include "Systems/HelperSystem/UI/Gestures/GestureManager.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIPositionType.h"
#include "Systems/HelperSystem/Data/MessageType.h"
#include "Systems/HelperSystem/Interfaces/IHelperUnit.h"
#include "engine/math/Vector2.h"
#include "engine/types/TypeRegistry.h"

namespace HelperSystem::Data {

class HelperMessageData : public Interfaces::IHelperUnit {
public:
    MessageType MessageID = MessageType::NONE;
    ::UI::Helper::HelperUIPositionType PositionID = ::UI::Helper::HelperUIPositionType::TopCenter;
    float TypingSpeed = 0.0f;
    std::string LocalizationKey;
    std::string Hint;  // carried in the file, not read
    bool IsHighlightActive = false;
    Engine::Vector2 HighlightOffset;
    Engine::Vector2 HighlightScale;
    bool IsGestureActive = false;
    ::UI::Gestures::GestureManager::GestureType Gesture =
        ::UI::Gestures::GestureManager::GestureType::SlideHorizontalBoth;
    Engine::Vector2 GestureOffset;

    MessageType HelperMessageId() const override { return MessageID; }
    void SetHelperMessageId(MessageType value) { MessageID = value; }
};

ENGINE_TYPE(HelperMessageData, "HelperSystem.Data.HelperMessageData")
    .Field("MessageID", &HelperMessageData::MessageID)
    .Field("PositionID", &HelperMessageData::PositionID)
    .Field("TypingSpeed", &HelperMessageData::TypingSpeed)
    .Field("LocalizationKey", &HelperMessageData::LocalizationKey)
    .Field("Hint", &HelperMessageData::Hint)
    .Field("IsHighlightActive", &HelperMessageData::IsHighlightActive)
    .Field("HighlightOffset", &HelperMessageData::HighlightOffset)
    .Field("HighlightScale", &HelperMessageData::HighlightScale)
    .Field("IsGestureActive", &HelperMessageData::IsGestureActive)
    .Field("Gesture", &HelperMessageData::Gesture)
    .Field("GestureOffset", &HelperMessageData::GestureOffset)
    .Property("HelperMessageId", &HelperMessageData::HelperMessageId, &HelperMessageData::SetHelperMessageId);

}  // namespace HelperSystem::Data
