#pragma once
// Stands in for the phone OS bridge's system properties. This build reports "os.arch" as "x86_64";
// tests set other values. Safe from any thread.
#include <string>

namespace Platform {

class AndroidBridge {
public:
    // Empty for a property that is not set.
    static std::string GetSystemProperty(const std::string& name);
    static void SetSystemProperty(const std::string& name, const std::string& value);
    // Back to this build's values.
    static void Reset();
};

}  // namespace Platform
