#pragma once
// The platform's address opener: hands a web ("https://...") or mail ("mailto:...") address to the
// device. Headless, nothing is opened: each address is logged at information level ("[AddressOpener]
// Open <address>") and recorded in order, so a session or a test can tell what the game asked for.
// An empty address is refused with a warning and not recorded.
#include <string>
#include <vector>

namespace Engine {

class AddressOpener {
public:
    static void Open(const std::string& address);
    static std::vector<std::string> Opened();
    // Forgets the recorded addresses (tests).
    static void Reset();
};

}  // namespace Engine
