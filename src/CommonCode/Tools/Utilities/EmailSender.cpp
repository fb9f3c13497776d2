/*
 * Builds a mail address from the component's fields and the device details chosen in Options, then
 * passes it to the address opener. The member SendEmail appends the tracking text to the body and
 * forwards to the static overload, where subject and body are escaped.
 */
#include "CommonCode/Tools/Utilities/EmailSender.h"

#include "engine/device/SystemInfo.h"
#include "engine/io/AddressOpener.h"
#include "engine/io/App.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Utilities {

// Registers the component and its base under this name in the type registry.
ENGINE_TYPE(EmailSender, "Tools.Utilities.EmailSender").Base<Engine::Component>();

namespace {
std::string TrackingText(EmailSender::TrackingOptions option) {
    using O = EmailSender::TrackingOptions;
    const Engine::DeviceProfile device = Engine::SystemInfo::Profile();
    switch (option) {
        case O::OS: return device.operatingSystem;
        case O::Device: return device.deviceModel;
        case O::Version: return Engine::App::Version();
        case O::RAM: return "RAM:" + std::to_string(device.systemMemorySize);
        case O::CPU:
            // The three values run together: type "X", 2400 and 8 give "CPU:X24008".
            return "CPU:" + device.processorType + std::to_string(device.processorFrequency) +
                   std::to_string(device.processorCount);
        case O::GPU:
            return "GPU:" + device.graphicsDeviceName + Engine::TypeRegistry::EnumName(device.graphicsDeviceType);
        case O::None:
        case O::Installer: break;
    }
    return {};
}
}  // namespace

void EmailSender::SendEmail() const { SendEmail(email, subject, body + ApplyTracking()); }

std::string EmailSender::ApplyTracking() const {
    std::string text = "\n";
    // The separator follows every entry, so an option with an empty text still leaves its " | ".
    for (TrackingOptions option : Options) text += TrackingText(option) + " | ";
    return text;
}

void EmailSender::SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    // Escaping turns an "&" within the subject into %26, so it cannot end the field early.
    Engine::AddressOpener::Open("mailto:" + email + "?subject=" + EscapeEmailURL(subject) +
                                "&body=" + EscapeEmailURL(body));
}

std::string EmailSender::EscapeEmailURL(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // One byte grows to at most three characters, so the string does not reallocate.
    out.reserve(text.size() * 3);
    // Read as unsigned, so bytes above 127 give table indices of 0..15 below. The two UTF-8 bytes
    // C3 A9 become "%C3%A9", and a line break becomes "%0A".
    for (unsigned char c : text) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
                          c == '-' || c == '.' || c == '_';
        if (kept) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // the form's "+" for a blank, replaced at once
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace Tools::Utilities
