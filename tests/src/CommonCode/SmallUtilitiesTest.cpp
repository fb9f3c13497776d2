// The support e-mail (tracking details, escaping, the "mailto:" address), big-endian conversions with
// their range errors, the address opener, the key event and the firefly pulse.
#include <gtest/gtest.h>

#include <stdexcept>

#include "CommonCode/Tools/Firefly/EmissionComponent.h"
#include "CommonCode/Tools/Utilities/ConversionRules.h"
#include "CommonCode/Tools/Utilities/EmailSender.h"
#include "CommonCode/Tools/Utilities/OpenURLCaller.h"
#include "engine/core/SceneObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/io/AddressOpener.h"
#include "engine/render/Shader.h"
#include "support/EngineFixture.h"

using Tools::Utilities::ConversionRules;
using Tools::Utilities::EmailSender;

namespace {

// Gives each test a known device and an empty list of opened addresses. Both are global, so the
// destructor puts them back for tests that run later.
class SmallUtilities : public Testing::EngineFixture {
protected:
    SmallUtilities() {
        Engine::AddressOpener::Reset();
        Engine::DeviceProfile device;
        device.systemMemorySize = 2048;
        device.processorType = "ARM";
        device.processorFrequency = 1800;
        device.processorCount = 8;
        device.graphicsDeviceName = "Mali";
        device.graphicsDeviceType = Engine::GraphicsDeviceType::Vulkan;
        Engine::SystemInfo::SetProfile(device);
    }
    ~SmallUtilities() override {
        Engine::SystemInfo::ResetProfile();
        Engine::AddressOpener::Reset();
    }
};

TEST_F(SmallUtilities, TrackingAppendsALineBreakAndEachOptionsTextWithItsSeparator) {
    using O = EmailSender::TrackingOptions;
    struct Case {
        std::vector<O> options;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{O::RAM, O::None}, "\nRAM:2048 |  | "},
        {{}, "\n"},
        {{O::CPU, O::GPU, O::Installer}, "\nCPU:ARM18008 | GPU:MaliVulkan |  | "},
    };
    auto* sender = Engine::SceneObject::Create("Mail")->AddComponent<EmailSender>();
    // One sender serves all cases, so the text has to be built afresh from Options on each call;
    // leftovers from the case before would break the match.
    for (const Case& c : cases) {
        sender->Options = c.options;
        EXPECT_EQ(sender->ApplyTracking(), c.text);
    }
}

TEST_F(SmallUtilities, EscapingTurnsBlanksIntoPercentTwentyAndKeepsAPlusEncoded) {
    EXPECT_EQ(EmailSender::EscapeEmailURL("Bug report"), "Bug%20report");
    // A real plus has to become %2B, because form-style decoders read a bare plus as a blank.
    EXPECT_EQ(EmailSender::EscapeEmailURL("1+1 = 2"), "1%2B1%20%3D%202");
    EXPECT_EQ(EmailSender::EscapeEmailURL("a.b-c_d*"), "a.b-c_d*");
    EXPECT_EQ(EmailSender::EscapeEmailURL("\xC3\xA9\n"), "%C3%A9%0A");  // UTF-8 bytes, a line break
    auto* sender = Engine::SceneObject::Create("Mail")->AddComponent<EmailSender>();
    sender->email = "help@example.org";
    sender->subject = "Hi there";
    sender->body = "It broke";
    sender->Options = {EmailSender::TrackingOptions::RAM};
    sender->SendEmail();
    // Subject and body are escaped, while the address and the ? and & that separate the fields
    // stay as they are. The RAM text follows the body after a line break, so "\nRAM:2048 | "
    // becomes %0ARAM%3A2048%20%7C%20.
    EXPECT_EQ(
        Engine::AddressOpener::Opened(),
        std::vector<std::string>{"mailto:help@example.org?subject=Hi%20there&body=It%20broke%0ARAM%3A2048%20%7C%20"});
    auto* caller = sender->Owner()->AddComponent<Tools::Utilities::OpenURLCaller>();
    caller->url = "https://example.org/help";
    caller->OnClick();
    caller->OnClick("");  // refused with a warning
    EXPECT_EQ(Engine::AddressOpener::Opened().back(), "https://example.org/help");
    // The two entries are the mail and the first click. The second click adds none and does not
    // fall back to url.
    EXPECT_EQ(Engine::AddressOpener::Opened().size(), 2u);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[AddressOpener] No address to open"));
}

TEST_F(SmallUtilities, ConversionsAreBigEndian) {
    using Bytes = ConversionRules::Bytes;
    EXPECT_EQ(ConversionRules::IntToBytes(1), (Bytes{0, 0, 0, 1}));
    // 0xFFFE has its top bit set and must be read as signed, giving -2 and not 65534.
    EXPECT_EQ(ConversionRules::BytesToShort(Bytes{0xFF, 0xFE}), -2);
    EXPECT_EQ(ConversionRules::ShortToBytes(-2), (Bytes{0xFF, 0xFE}));
    EXPECT_EQ(ConversionRules::BytesToInt(ConversionRules::IntToBytes(-123456789)), -123456789);
    // The value does not fit in 32 bits, so a shift done in int on either side would spoil the
    // round trip.
    EXPECT_EQ(ConversionRules::BytesToLong(ConversionRules::LongToBytes(-5000000000LL)), -5000000000LL);
    EXPECT_EQ(ConversionRules::LongToBytes(0x0102030405060708LL), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    // Reading starts at offset 1 and takes 0, 0, 1, 0, which is 1 * 256. The leading 9 must not
    // count.
    EXPECT_EQ(ConversionRules::GetIntFromBytes(Bytes{9, 0, 0, 1, 0}, 1), 256);
    EXPECT_EQ(ConversionRules::GetShortFromBytes(Bytes{9, 9, 0x80, 0x00}, 2), -32768);
    // One length byte comes before the characters. From offset 3 the length is 2, then "Ok"
    // follows, and the offset moves by 1 + 2 to 6, just past the string, ready for the next read.
    const Bytes text{7, 7, 7, 2, 'O', 'k', 7};
    int offset = 3;
    EXPECT_EQ(ConversionRules::GetShortStringFromBytes(text, offset), "Ok");
    EXPECT_EQ(offset, 6);
}

TEST_F(SmallUtilities, AShortBufferIsARangeErrorAndNothingIsReadPastItsEnd) {
    using Bytes = ConversionRules::Bytes;
    EXPECT_THROW(ConversionRules::BytesToLong(Bytes{1, 2, 3, 4, 5, 6, 7}), std::out_of_range);
    EXPECT_THROW(ConversionRules::BytesToInt(Bytes{1, 2, 3}), std::out_of_range);
    EXPECT_THROW(ConversionRules::BytesToShort(Bytes{1}), std::out_of_range);
    // The buffer holds four bytes, but only three remain after offset 1, so the check has to
    // include the offset.
    EXPECT_THROW(ConversionRules::GetIntFromBytes(Bytes{1, 2, 3, 4}, 1), std::out_of_range);
    EXPECT_THROW(ConversionRules::GetShortFromBytes(Bytes{1, 2}, -1), std::out_of_range);
    // An offset past the end needs its own check: in unsigned arithmetic 2 - 5 wraps to a huge
    // number of remaining bytes.
    EXPECT_THROW(ConversionRules::GetShortFromBytes(Bytes{1, 2}, 5), std::out_of_range);
    // Three ways to run short in a buffer of six: at 3 the length 5 exceeds the two bytes left, at
    // 4 the letter 'a' is read as length 97, and 9 lies beyond the end.
    for (int start : {3, 4, 9}) {
        int offset = start;
        EXPECT_THROW(ConversionRules::GetShortStringFromBytes(Bytes{0, 0, 0, 5, 'a', 'b'}, offset), std::out_of_range)
            << start;
        // A failed read leaves the caller's offset where it was, so it never points into a
        // half-read string.
        EXPECT_EQ(offset, start);
    }
    try {
        ConversionRules::BytesToInt(Bytes{1, 2});
    } catch (const std::out_of_range& e) {
        // The message names GetIntFromBytes because BytesToInt reads through it at offset 0.
        EXPECT_STREQ(e.what(), "[ConversionRules] GetIntFromBytes needs 4 bytes at offset 0, the buffer holds 2");
    }
}

TEST_F(SmallUtilities, TheFireflyPulseBlendsFromOpaqueBlackTowardTheTargetsAlongTheCurve) {
    auto* emission = Engine::SceneObject::Create("Firefly")->AddComponent<Tools::Firefly::EmissionComponent>();
    auto shader = Engine::Shader::Find("Standard");
    emission->material = std::make_shared<Engine::Material>(shader);
    // The two materials share a shader but are separate objects, so each keeps its own emission
    // colour and target.
    emission->trailMaterial = std::make_shared<Engine::Material>(shader);
    emission->material->SetColor("_EmissionColor", Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    emission->trailMaterial->SetColor("_EmissionColor", Engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    emission->curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);  // a = 2p, clamped to 1
    // The targets and the curve are set before Init. The pulse then overwrites the same material
    // colours, so the targets must be remembered and not read back from the materials.
    emission->Init();
    Frames(30);  // 0.5 s into a cycle of 2 s: p = 0.25, a = 0.5
    emission->UpdateDisable();
    const Engine::Color body = emission->material->GetColor("_EmissionColor");
    // Halfway between black and the target gives 0.5 * 1.0 for red and 0.5 * 0.5 for green. One
    // frame changes a by about 0.017, so the tolerance of 0.02 allows for being one frame off.
    EXPECT_NEAR(body.r, 0.5f, 0.02f);
    EXPECT_NEAR(body.g, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(body.a, 1.0f);
    EXPECT_NEAR(emission->trailMaterial->GetColor("_EmissionColor").b, 0.5f, 0.02f);
    Frames(45);  // 1.25 s: p = 0.625, a = 1 (clamped)
    emission->UpdateDisable();
    // Reaching the full 1.0 shows that the blend still aims at the original target, not at the 0.5
    // written by the call before. The clamp makes the result independent of the exact frame, hence
    // the tight tolerance.
    EXPECT_NEAR(emission->trailMaterial->GetColor("_EmissionColor").b, 1.0f, 1e-5f);
}

}  // namespace
