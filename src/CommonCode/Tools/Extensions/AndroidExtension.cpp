/*
 * Maps the text of a system property to an enum value; SystemArchitecture fetches the text and
 * leaves the whole decision to Parse.
 */
#include "CommonCode/Tools/Extensions/AndroidExtension.h"

#include "platform/Core/AndroidBridge.h"

namespace CommonCode::Tools::Extensions {

AndroidArchitecture AndroidExtension::SystemArchitecture() {
    return Parse(Platform::AndroidBridge::GetSystemProperty("os.arch"));
}

AndroidArchitecture AndroidExtension::Parse(const std::string& osArch) {
    // Matching is exact and case-sensitive, so "X86" is not "x86" and ends as None.
    if (osArch == "arm64-v8a") return AndroidArchitecture::ARM64v8;
    if (osArch == "armeabi-v7a") return AndroidArchitecture::ARMv7;
    if (osArch == "x86") return AndroidArchitecture::X86;
    if (osArch == "x86_64") return AndroidArchitecture::X86_64;
    return AndroidArchitecture::None;
}

}  // namespace CommonCode::Tools::Extensions
