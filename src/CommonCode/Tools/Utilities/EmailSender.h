#pragma once
// Composes a support e-mail with device details and hands it to the platform's address opener as a
// "mailto:" address: "mailto:" + to + "?subject=" + subject + "&body=" + body, subject and body
// escaped with EscapeEmailURL.
// ApplyTracking(): a line break, then for each entry of Options in order its text and " | ":
//   None, Installer: nothing; OS: the operating system; Device: the device model; Version: the
//   application's version; RAM: "RAM:" + memory in MB; CPU: "CPU:" + processor + MHz + count;
//   GPU: "GPU:" + graphics device + graphics interface (no separators inside an entry).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Tools::Utilities {

class EmailSender : public Engine::Component {
public:
    enum class TrackingOptions { None = 0, OS = 1, Device = 2, Version = 3, Installer = 4, RAM = 5, CPU = 6, GPU = 7 };

    // Scene data.
    std::string email;
    std::string subject;
    std::string body;
    std::vector<TrackingOptions> Options;

    void SendEmail() const;
    std::string ApplyTracking() const;

    static void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    // application/x-www-form-urlencoded over UTF-8 (letters, digits and "*-._" stay, a blank is
    // "+", every other byte %XX), then every "+" replaced by "%20"; a "+" of the text stays "%2B".
    static std::string EscapeEmailURL(const std::string& text);
};

}  // namespace Tools::Utilities
