/*
 * Checks that the machine's own profile is usable, that settings given as name=value text change a
 * profile or are refused with a reason, and that SystemInfo reports a profile until it is reset.
 * Set answers with an empty string on success and an explanation otherwise. The profile in
 * SystemInfo is shared by the whole process, so a test that replaces it has to reset it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/SystemInfo.h"

using Engine::DeviceProfile;
using Engine::GraphicsDeviceType;
using Engine::SystemInfo;

TEST(DeviceProfile, MachineDefaultsAreUsable) {
    const DeviceProfile p = DeviceProfile::MachineDefaults();
    EXPECT_GT(p.systemMemorySize, 0);
    EXPECT_GE(p.processorCount, 1);
    // A frequency of 0 is accepted here, while memory must be above 0 and there must be at least
    // one processor.
    EXPECT_GE(p.processorFrequency, 0);
    EXPECT_FALSE(p.processorType.empty());
    EXPECT_FALSE(p.deviceModel.empty());
    EXPECT_FALSE(p.operatingSystem.empty());
    // A headless run has no graphics interface.
    EXPECT_EQ(p.graphicsDeviceType, GraphicsDeviceType::Null);
}

TEST(DeviceProfile, SettingsByNameChangeOneFieldOrAreRefused) {
    // All settings go into one profile, so one that overwrote another's field would show in the
    // checks below. Values may contain spaces.
    DeviceProfile p;
    for (const char* setting :
         {"graphics-type=opengles2", "graphics-version=OpenGL ES 2.0", "graphics-device=Tile GPU", "memory=1024",
          "processor=ARMv7 VFPv3", "processor-mhz=1400", "processor-count=4", "model=Phone X1", "os=Android OS 9"})
        EXPECT_EQ(p.Set(setting), "") << setting;
    EXPECT_EQ(p.graphicsDeviceType, GraphicsDeviceType::OpenGLES2);
    EXPECT_EQ(p.graphicsDeviceVersion, "OpenGL ES 2.0");
    EXPECT_EQ(p.graphicsDeviceName, "Tile GPU");
    EXPECT_EQ(p.systemMemorySize, 1024);
    EXPECT_EQ(p.processorType, "ARMv7 VFPv3");
    EXPECT_EQ(p.processorFrequency, 1400);
    EXPECT_EQ(p.processorCount, 4);
    EXPECT_EQ(p.deviceModel, "Phone X1");
    EXPECT_EQ(p.operatingSystem, "Android OS 9");

    // A copy of the accepted values, to compare with after the refusals.
    const DeviceProfile before = p;
    struct Bad {
        const char* setting;
        const char* why;
    };
    // Covers a missing equals sign, an empty name, text for a number, numbers just below the
    // minimum (0 for memory, 1 for processors), an unknown graphics type and an unknown name.
    for (const Bad bad : {Bad{"memory", "looks like name=value"}, Bad{"=5", "looks like name=value"},
                          Bad{"memory=lots", "memory needs a whole number"}, Bad{"memory=-1", "at least 0"},
                          Bad{"processor-count=0", "at least 1"}, Bad{"graphics-type=DirectX", "graphics-type needs"},
                          Bad{"colour=blue", "unknown device setting \"colour\""}}) {
        const std::string why = p.Set(bad.setting);
        // Only a part of each message is looked for, so the wording around it can change.
        EXPECT_NE(why.find(bad.why), std::string::npos) << bad.setting << ": " << why;
    }
    // A refused value must not be stored first and checked later: memory is still 1024 and the
    // processor count still 4.
    EXPECT_EQ(p.systemMemorySize, before.systemMemorySize);
    EXPECT_EQ(p.processorCount, before.processorCount);
    EXPECT_EQ(p.graphicsDeviceType, before.graphicsDeviceType);
}

TEST(SystemInfo, ReportsTheProfileSetAndThenTheMachineAgain) {
    DeviceProfile p;
    p.graphicsDeviceType = GraphicsDeviceType::Vulkan;
    p.systemMemorySize = 3000;
    p.deviceModel = "Tablet";
    SystemInfo::SetProfile(p);
    EXPECT_EQ(SystemInfo::Profile().graphicsDeviceType, GraphicsDeviceType::Vulkan);
    EXPECT_EQ(SystemInfo::Profile().systemMemorySize, 3000);
    EXPECT_EQ(SystemInfo::Profile().deviceModel, "Tablet");
    // Without this, later tests in the same process would still see the tablet.
    SystemInfo::ResetProfile();
    EXPECT_EQ(SystemInfo::Profile().systemMemorySize, DeviceProfile::MachineDefaults().systemMemorySize);
    EXPECT_EQ(SystemInfo::Profile().graphicsDeviceType, GraphicsDeviceType::Null);
}
