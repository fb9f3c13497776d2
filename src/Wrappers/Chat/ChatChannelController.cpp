/*
 * Turns a channel's history into rich text and turns typed lines into client calls. SendMessage
 * offers each line to ProcessCommand first and sends it to the channel when that returns false.
 * The history itself belongs to the client: AdvancedChannel looks it up by name and keeps a weak
 * reference, and the methods that read or edit messages go through it and do nothing when it is
 * null. Senders and Messages are parallel lists, and an empty sender marks a line made locally, a
 * convention that SendLocalMessage, ClearSystem and ToStringMessages share.
 */
#include "Wrappers/Chat/ChatChannelController.h"

#include <charconv>
#include <vector>

#include "Wrappers/Chat/ChanelData.h"
#include "Wrappers/Chat/ChatController.h"
#include "engine/log/Debug.h"
#include "engine/render/TextDrawing.h"

namespace Wrappers::Chat {

namespace {

// Command words in the help's orange, arguments green.
std::string Cmd(const std::string& word) { return "<color=#E07B00>" + word + "</color>"; }
std::string Arg(const std::string& word) { return "<color=green>" + word + "</color>"; }

// Splits at blanks and commas, dropping empty pieces.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : text) {
        if (c == ' ' || c == ',') {
            if (!piece.empty()) out.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is cleared before the next piece
            // is collected.
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) out.push_back(std::move(piece));
    return out;
}

using Platform::Chat::MessageText;

// A message that is no text becomes its kind and length in brackets, so the history still has a
// line for it.
std::string MessageShown(const Platform::Chat::ChatMessage& message) {
    if (auto* text = MessageText(message)) return Engine::TextDrawing::EscapeLiteral(*text);
    return "[" + Platform::Chat::MessageKind(message) + ", " + std::to_string(Platform::Chat::MessageLength(message)) +
           "]";
}

}  // namespace

const std::string ChatChannelController::HelpText =
    "To subscribe to channel(s):\n\t" + Cmd("\\subscribe") + " " + Arg("<list of channelnames>") + "\n\tor\n\t" +
    Cmd("\\s") + " " + Arg("<list of channelnames>") + "\n\nTo leave channel(s):\n\t" + Cmd("\\unsubscribe") + " " +
    Arg("<list of channelnames>") + "\n\tor\n\t" + Cmd("\\u") + " " + Arg("<list of channelnames>") +
    "\n\nTo switch the active channel\n\t" + Cmd("\\join") + " " + Arg("<channelname>") + "\n\tor\n\t" + Cmd("\\j") +
    " " + Arg("<channelname>") + "\n\nTo send a private message:\n\t" + Cmd("\\msg") + " " + Arg("<username>") + " " +
    Arg("<message>") + "\n\nTo change status:\n\t" + Cmd("\\state") + " " + Arg("<stateIndex>") + " " +
    Arg("<message>") +
    "\n\t0 = Offline 1 = Invisible 2 = Online 3 = Away\n\t4 = Do not disturb 5 = Looking For Group 6 = Playing"
    "\n\nTo clear the current chat tab (private chats get closed):\n\t" +
    Cmd("\\clear");

std::shared_ptr<Platform::Chat::ChatChannel> ChatChannelController::AdvancedChannel() {
    // The weak reference does not keep the channel alive: once its owners let go, lock fails and
    // the channel is looked up by name again.
    if (auto cached = _channel.lock()) return cached;
    auto* chat = Chat.Get();
    std::shared_ptr<Platform::Chat::ChatChannel> found;
    if (chat && chat->HasClient() && Data) found = chat->ChatClient().TryGetChannel(Data->Name());
    if (!found) {
        if (Data && !Data->IsPrivate()) Engine::Debug::LogError("Failed to find AdvancedChannel: " + Data->Name());
        return nullptr;
    }
    // Just a successful lookup is stored, so a channel that appears later is found by a later
    // call.
    _channel = found;
    return found;
}

bool ChatChannelController::IsPrivate() const { return Data && Data->IsPrivate(); }

std::string ChatChannelController::ToStringMessages() {
    auto channel = AdvancedChannel();
    if (!channel) return {};
    const std::string& own = Chat ? Chat->ChatClient().UserId() : std::string();
    std::string text;
    // Stops at the shorter of the two lists, so a message without a matching sender is not read
    // out of range.
    for (std::size_t i = 0; i < channel->Messages.size() && i < channel->Senders.size(); ++i) {
        const std::string& sender = channel->Senders[i];
        // A local message is the game's own text (the help keeps its colours); anything a user sent is
        // escaped.
        std::string line = sender.empty() && MessageText(channel->Messages[i])
                               ? ": " + *MessageText(channel->Messages[i])
                               : Engine::TextDrawing::EscapeLiteral(sender) + ": " + MessageShown(channel->Messages[i]);
        // The check for an empty sender matters when the own id is empty too; without it local
        // lines would be coloured as the player's own.
        if (!sender.empty() && sender == own)
            text += "<color=lightblue>" + line + "</color>\n";
        else
            text += line + "\n";
    }
    return text;
}

// Drops the lines with an empty sender, such as the help, and keeps what users sent: senders "",
// "ann", "" leave the one message of "ann". Both lists are rebuilt in the same loop so that their
// indexes still pair up.
void ChatChannelController::ClearSystem() {
    auto channel = AdvancedChannel();
    if (!channel) return;
    std::vector<std::string> senders;
    std::vector<Platform::Chat::ChatMessage> messages;
    for (std::size_t i = 0; i < channel->Messages.size() && i < channel->Senders.size(); ++i) {
        if (channel->Senders[i].empty()) continue;
        senders.push_back(channel->Senders[i]);
        messages.push_back(channel->Messages[i]);
    }
    channel->Senders = std::move(senders);
    channel->Messages = std::move(messages);
}

void ChatChannelController::SendLocalMessage(const std::string& message) {
    // The channel's present LastMsgId is passed on, so a local line brings in no new id that could
    // count as an unread message.
    if (auto channel = AdvancedChannel()) channel->Add(std::string(), message, channel->LastMsgId);
}

void ChatChannelController::SendMessage(const std::string& inputLine) {
    if (inputLine.empty() || !Chat || !Data) return;
    std::string target;
    if (Data->IsPrivate()) target = Data->Receiver();
    if (ProcessCommand(inputLine)) return;
    auto& client = Chat->ChatClient();
    if (Data->IsPrivate())
        client.SendPrivateMessage(target, inputLine);
    else
        client.PublishMessage(Data->Name(), inputLine);
}

// Returns true when the line is used up, which includes unknown commands and those lacking
// arguments; false hands it back to SendMessage to be sent as text. Commands are matched exactly,
// in lower case.
bool ChatChannelController::ProcessCommand(const std::string& inputLine) {
    if (inputLine.empty() || inputLine[0] != '\\' || !Chat) return false;
    auto blank = inputLine.find(' ');
    std::string command = inputLine.substr(0, blank);
    // "\msg bob hi there" gives the command "\msg" and the argument "bob hi there". With a blank
    // at the very end, substr starts at the string's size, which is allowed and gives an empty
    // argument.
    std::string argument = blank == std::string::npos ? std::string() : inputLine.substr(blank + 1);
    auto& client = Chat->ChatClient();
    auto list = SplitList(argument);
    auto invalid = [&] { Engine::Debug::Log("The command '" + command + "' is invalid."); };

    if (command == "\\help") {
        // The help goes to the chat's current channel, which need not be the one this controller
        // stands for.
        if (auto current = Chat->Channel()) current->SendLocalMessage(HelpText);
        return true;
    }
    if (command == "\\state") {
        if (list.empty()) {
            invalid();
            return true;
        }
        int status = 0;
        auto [p, ec] = std::from_chars(list[0].data(), list[0].data() + list[0].size(), status);
        // Both tests are needed: "2x" parses as 2 but stops before the end, and a number too large
        // for int sets ec. Either way the command is used up and the status stays as it was.
        if (ec != std::errc() || p != list[0].data() + list[0].size()) return true;  // not a whole number
        std::vector<std::string> message = {"i am state " + std::to_string(0)};
        if (list.size() > 1) message.push_back(list[1]);
        client.SetOnlineStatus(status, message);
        return true;
    }
    if (command == "\\subscribe" || command == "\\s") {
        if (list.empty())
            invalid();
        else
            client.Subscribe(list);
        return true;
    }
    if (command == "\\unsubscribe" || command == "\\u") {
        if (list.empty())
            invalid();
        else
            client.Unsubscribe(list);
        return true;
    }
    if (command == "\\clear") {
        if (IsPrivate()) {
            client.RemovePrivateChannel(Data->Name());
            // Someone else may still hold the removed channel, and the weak reference would then
            // keep returning it; after the reset the next call asks the client again.
            _channel.reset();
        } else if (auto channel = AdvancedChannel()) {
            channel->ClearMessages();
        }
        return true;
    }
    if (command == "\\msg") {
        // Works on the raw argument rather than the list, so blanks and commas inside the message
        // survive. "bob hi there" splits at 3 into "bob" and "hi there"; "bob " also splits at 3
        // but leaves no message, since 4 is the argument's size.
        auto split = argument.find_first_of(" ,");
        if (argument.empty() || split == std::string::npos || split == 0 || split + 1 >= argument.size())
            return false;  // sent as ordinary text
        client.SendPrivateMessage(argument.substr(0, split), argument.substr(split + 1));
        return true;
    }
    if (command == "\\join" || command == "\\j") {
        if (list.empty())
            invalid();
        else
            client.Subscribe({list[0]});
        return true;
    }
    // An unknown command is logged and used up, so a mistyped one is not sent to the channel.
    invalid();
    return true;
}

}  // namespace Wrappers::Chat
