/*
 * Fills a device profile from the host and applies text overrides to it. Each probe of the host
 * replaces a default only when it gives a usable answer, so a failed one leaves the fixed value.
 * Overrides are split at the equals sign, matched by name and checked before they are stored, and
 * errors come back as text, not exceptions.
 */
#include "engine/device/DeviceProfile.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <thread>

#include "engine/text/Invariant.h"

namespace Engine {

namespace {

// Blank text gives an empty string. In " a b\n" the first and last kept characters are at 1 and 3,
// so the length is 3.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The value of the first "key : value" line of /proc/cpuinfo, empty when there is none.
std::string CpuInfo(std::string_view key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    // If the file cannot be opened, the first read fails and the answer is empty.
    while (std::getline(in, line)) {
        // Splits at the first colon, so a value may contain more of them.
        const auto colon = line.find(':');
        if (colon != std::string::npos && Trim(std::string_view(line).substr(0, colon)) == key)
            return Trim(std::string_view(line).substr(colon + 1));
    }
    return {};
}

// A missing or unreadable file gives an empty string, which the caller takes as no answer.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// The minimum itself is accepted. The field is written only after both checks, so a refused value
// leaves it unchanged.
std::string SetInt(int& field, std::string_view name, std::string_view value, int min) {
    const auto parsed = Invariant::ParseInt32(value);
    if (!parsed || *parsed < min)
        return std::string(name) + " needs a whole number of at least " + std::to_string(min) + ", not \"" +
               std::string(value) + "\"";
    field = *parsed;
    return {};
}

}  // namespace

DeviceProfile DeviceProfile::MachineDefaults() {
    DeviceProfile p;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 on failure. The product is widened before multiplying, as bytes can
    // exceed a 32-bit long: 2097152 pages of 4096 bytes give 8192 MB.
    if (pages > 0 && pageSize > 0)
        p.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    // Zero means the count is unknown, and the default of 1 stays.
    if (const unsigned n = std::thread::hardware_concurrency(); n > 0) p.processorCount = static_cast<int>(n);
    if (std::string model = CpuInfo("model name"); !model.empty()) p.processorType = std::move(model);
    // Infinity would pass the test above zero, so it is turned away before rounding.
    if (const auto mhz = Invariant::ParseDouble(CpuInfo("cpu MHz")); mhz && *mhz > 0 && std::isfinite(*mhz))
        p.processorFrequency = Invariant::RoundToInt(*mhz);
    if (std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name"); !product.empty())
        p.deviceModel = std::move(product);
    if (utsname u{}; uname(&u) == 0) p.operatingSystem = std::string(u.sysname) + " " + u.release;
    return p;
}

const char* DeviceProfile::SettingNames() {
    return "graphics-type, graphics-version, graphics-device, memory, processor, processor-mhz, processor-count, "
           "model, os, name";
}

std::string DeviceProfile::Set(std::string_view setting) {
    const auto eq = setting.find('=');
    // Refuses an empty name but lets an empty value through. Only the first equals sign splits, so
    // "name=a=b" sets the value "a=b".
    if (eq == std::string_view::npos || eq == 0)
        return "a device setting looks like name=value (" + std::string(SettingNames()) + "), not \"" +
               std::string(setting) + "\"";
    return Set(setting.substr(0, eq), setting.substr(eq + 1));
}

std::string DeviceProfile::Set(std::string_view name, std::string_view value) {
    if (name == "graphics-type") {
        // Parsed into a local first, so an unknown member leaves the old type in place.
        const auto type = TypeRegistry::EnumParse<GraphicsDeviceType>(value, true);
        if (!type)
            return "graphics-type needs Null, OpenGLES2, OpenGLES3, OpenGLCore or Vulkan, not \"" + std::string(value) +
                   "\"";
        graphicsDeviceType = *type;
        return {};
    }
    if (name == "memory") return SetInt(systemMemorySize, name, value, 0);
    if (name == "processor-mhz") return SetInt(processorFrequency, name, value, 0);
    // Zero is allowed for memory and frequency, but the processor count starts at 1.
    if (name == "processor-count") return SetInt(processorCount, name, value, 1);
    // The remaining names map to text fields, which take any value, even an empty one; a null
    // pointer marks an unknown name.
    std::string* text = name == "graphics-version"  ? &graphicsDeviceVersion
                        : name == "graphics-device" ? &graphicsDeviceName
                        : name == "processor"       ? &processorType
                        : name == "model"           ? &deviceModel
                        : name == "os"              ? &operatingSystem
                        : name == "name"            ? &deviceName
                                                    : nullptr;
    if (!text) return "unknown device setting \"" + std::string(name) + "\" (" + SettingNames() + ")";
    *text = std::string(value);
    return {};
}

}  // namespace Engine
