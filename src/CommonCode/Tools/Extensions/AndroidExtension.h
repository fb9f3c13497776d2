#pragma once
// The device's processor architecture, from the OS bridge's "os.arch" property.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace CommonCode::Tools::Extensions {

enum class AndroidArchitecture : std::int32_t { None = 0, ARM64v8 = 1, ARMv7 = 2, X86 = 3, X86_64 = 4 };
ENGINE_ENUM(AndroidArchitecture, "CommonCode.Tools.Extensions.AndroidArchitecture", None, ARM64v8, ARMv7, X86, X86_64);

class AndroidExtension {
public:
    static AndroidArchitecture SystemArchitecture();
    // "arm64-v8a", "armeabi-v7a", "x86", "x86_64"; any other text is None.
    static AndroidArchitecture Parse(const std::string& osArch);
};

}  // namespace CommonCode::Tools::Extensions
