// The session verbs of the chat: sending on the shown chat panel, waiting for a text in its history and
// pressing a tab's add-friend button. The answers come from a chat server through a socket, so the
// wait is bounded by real time and gives the server's threads a moment at each frame.
#include <chrono>
#include <thread>

#include "SessionRunner.h"
#include "SessionScript.h"
#include "Wrappers/Chat/ChanelUIModule.h"
#include "Wrappers/Chat/ChatChanelsUIController.h"
#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatFriends.h"
#include "Wrappers/Chat/ChatManager.h"
#include "Wrappers/Chat/ChatUIController.h"
#include "Wrappers/Chat/FriendUIModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextDrawing.h"
#include "engine/ui/Button.h"

namespace AppHost {

namespace {

constexpr auto kChatWait = std::chrono::seconds(60);

Wrappers::Chat::ChatUIController* ShownChatPanel() {
    auto* panel = Engine::Runtime::Current().FindObjectOfType<Wrappers::Chat::ChatUIController>(true);
    return panel && panel->IsActive() ? panel : nullptr;
}

std::string ShownHistory(const Wrappers::Chat::ChatUIController& panel) {
    auto* text = panel.CurrentChannelText.Get();
    return text ? Engine::TextDrawing::VisibleText(text->GetText()) : std::string();
}

}  // namespace

void SessionRunner::ChatSay(const SessionStep& step) {
    auto* panel = ShownChatPanel();
    if (!panel) throw StepFailed{"the chat panel is not shown (tab Chat first)"};
    auto* input = panel->InputFieldChat.Get();
    if (!input) throw StepFailed{"the chat panel has no input field"};
    input->SetText(step.argument);
    panel->OnClickSend();
    Frame();
}

void SessionRunner::WaitUntilChat(const SessionStep& step) {
    const auto until = std::chrono::steady_clock::now() + kChatWait;
    for (;;) {
        auto* panel = ShownChatPanel();
        if (!panel) throw StepFailed{"the chat panel is not shown (tab Chat first)"};
        const std::string shown = ShownHistory(*panel);
        if (shown.find(step.argument) != std::string::npos) return;
        if (std::chrono::steady_clock::now() >= until)
            throw StepFailed{"the chat did not show \"" + step.argument + "\" within 60 s; it shows: " + shown};
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SessionRunner::ChatFriend(const SessionStep& step) {
    auto* tabs = Engine::Runtime::Current().FindObjectOfType<Wrappers::Chat::ChatChanelsUIController>();
    if (!tabs) throw StepFailed{"the chat's channel tabs are not shown"};
    auto* tab = tabs->GetSpawned(step.argument);
    auto* widget = tab ? tab->Friend() : nullptr;
    auto* add = widget && widget->AddButton ? widget->AddButton->GetComponent<Engine::Button>() : nullptr;
    if (!add) throw StepFailed{"no chat tab of " + step.argument + " with an add button"};
    if (!widget->AddButton->ActiveInHierarchy()) throw StepFailed{step.argument + " is listed as a friend already"};
    add->Click();
    Frame();
}

}  // namespace AppHost
