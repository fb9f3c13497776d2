#pragma once
// What the engine reports of the device: the graphics interface, memory, processor, model and
// operating system. MachineDefaults() reads what the host can tell (memory, processor, model,
// operating system) and fills the rest with fixed values; a headless run has no graphics interface
// (GraphicsDeviceType::Null). Tests and the command line override single fields with Set().
#include <string>
#include <string_view>

#include "engine/types/TypeRegistry.h"

namespace Engine {

// The graphics interfaces the game can tell apart. OpenGLES2 is the weakest it runs on.
enum class GraphicsDeviceType { Null, OpenGLES2, OpenGLES3, OpenGLCore, Vulkan };
ENGINE_ENUM(GraphicsDeviceType, "Engine.GraphicsDeviceType", Null, OpenGLES2, OpenGLES3, OpenGLCore, Vulkan);

struct DeviceProfile {
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
    std::string graphicsDeviceVersion = "Null";  // the interface's name and version, e.g. "OpenGL ES 3.2"
    std::string graphicsDeviceName = "Null Device";
    int systemMemorySize = 4096;  // MB
    std::string processorType = "Unknown";
    int processorFrequency = 0;  // MHz, 0 when unknown
    int processorCount = 1;
    std::string deviceModel = "PC";
    std::string operatingSystem = "Linux";
    std::string deviceName = "Unknown";  // the user-given name of the device; not read from the host

    // The fixed values above, replaced by what this machine reports where it can tell.
    static DeviceProfile MachineDefaults();

    // Sets one field from its command-line form "name=value". Names: graphics-type (a
    // GraphicsDeviceType member, any letter case), graphics-version, graphics-device, memory (MB),
    // processor, processor-mhz, processor-count, model, os, name. Answers an empty text, or why the
    // setting was refused (nothing changes then).
    std::string Set(std::string_view setting);
    std::string Set(std::string_view name, std::string_view value);

    // The names Set() knows, for usage texts.
    static const char* SettingNames();
};

}  // namespace Engine
