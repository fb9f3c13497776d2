// The listener's received set: each event once, withdrawn when removed, emptied by Clean.
#include <gtest/gtest.h>

#include "Systems/HelperSystem/HelperEventListener.h"

using HelperSystem::HelperEventListener;
using HelperSystem::Data::HelperEventType;

TEST(HelperEventListenerTest, TheReceivedSet) {
    HelperEventListener listener;
    listener.AddEvent(HelperEventType::InterfaceHudOpen);
    listener.AddEvent(HelperEventType::InterfaceHudOpen);
    listener.AddEvent(HelperEventType::Crouch);
    EXPECT_EQ(listener.RecievedEvents(), (std::vector{HelperEventType::InterfaceHudOpen, HelperEventType::Crouch}));
    listener.RemoveEvent(HelperEventType::InterfaceHudOpen);
    listener.RemoveEvent(HelperEventType::Run);
    EXPECT_FALSE(listener.IsReceived(HelperEventType::InterfaceHudOpen));
    EXPECT_TRUE(listener.IsReceived(HelperEventType::Crouch));
    listener.Clean();
    EXPECT_TRUE(listener.RecievedEvents().empty());
}
