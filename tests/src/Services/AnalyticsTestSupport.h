/*
 * Captures analytics traffic at two separate levels so that tests can compare it as plain strings.
 * One type puts its own recorders in place of the current ones while it lives, and its readers
 * turn the kept events into texts on request. The other implements the behaviour interface itself
 * and appends a text to a list at the moment of each recorded call, so the list keeps call order.
 * The two share no state, and either works without the other.
 */
#pragma once
// Analytics test doubles: fresh SDK stand-ins for the life of the object (with the app back-end's
// connection flag set as asked and put back afterwards), their records as short texts, and a
// behaviour that writes every call as a text.
#include <memory>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Analytics/IAnalyticsBehaviour.h"
#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "engine/text/Invariant.h"
#include "platform/Analytics/AnalyticsRecorder.h"
#include "platform/Analytics/CustomAnalyticsRecorder.h"

namespace AnalyticsTests {

// The recorders and the connection flag are reached through static functions, so this object
// changes state that outlives it. Each object remembers what it replaced; nested objects therefore
// have to end in reverse order of creation, which block scope gives by itself.
struct SdkStandIns {
    // The old flag is read in the initialiser list, before the body sets the new one. Read any
    // later, it would hold the value asked for here and the destructor would put back the wrong
    // state.
    explicit SdkStandIns(bool connected = true)
        : wasConnected(Services::ConcreteServices::AppBackend::AppBackendService::IsConnected()) {
        // The new recorder already exists here, because default member initialisers run before the
        // constructor body. SetCurrent hands back the recorder it replaces, which is kept for the
        // destructor.
        previousMobile = Platform::AnalyticsRecorder::SetCurrent(mobile);
        previousEngine = Platform::CustomAnalyticsRecorder::SetCurrent(engine);
        Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(connected);
    }
    // Runs on early exits too, such as a failed ASSERT that returns from the test, so the next
    // test finds the recorders and the flag as they were.
    ~SdkStandIns() {
        Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(wasConnected);
        Platform::AnalyticsRecorder::SetCurrent(previousMobile);
        Platform::CustomAnalyticsRecorder::SetCurrent(previousEngine);
    }
    // Switches the flag in the middle of a test. The value saved at construction is left alone, so
    // the destructor still restores the state from before the object.
    void Connect(bool on) { Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(on); }

    // "name{param=value,...}" per kept event, oldest first.
    std::vector<std::string> Mobile() const {
        // Built afresh from the recorder on each call, so a result taken earlier does not grow
        // when more events arrive. An event A with b=c and d=e reads "A{b=c,d=e}", and one without
        // parameters reads "A{}".
        std::vector<std::string> out;
        for (const auto& e : mobile->Events()) {
            std::string text = e.name + "{";
            for (std::size_t i = 0; i < e.parameters.size(); ++i)
                text += (i ? "," : "") + e.parameters[i].first + "=" + e.parameters[i].second;
            out.push_back(text + "}");
        }
        return out;
    }
    // Same layout as Mobile, but the values here are typed and pass through Text. A whole number 4
    // under n reads "A{n=4L}", while the text 4 reads "A{n="4"}", so a value sent with the wrong
    // kind fails the comparison.
    std::vector<std::string> Engine() const {
        std::vector<std::string> out;
        for (const auto& e : engine->Events()) {
            std::string text = e.name + "{";
            for (std::size_t i = 0; i < e.parameters.size(); ++i)
                text += (i ? "," : "") + e.parameters[i].first + "=" + Text(e.parameters[i].second);
            out.push_back(text + "}");
        }
        return out;
    }
    // Values with their kind: "text", 4L, 0.5D, TrueB.
    static std::string Text(const Platform::CustomAnalyticsValue& value) {
        // std::visit needs an overload for each kind the variant can hold, so a kind added to
        // CustomAnalyticsValue needs one here. Each stored type matches its own overload exactly,
        // and a bool is not written as a number.
        struct V {
            std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
            std::string operator()(std::int64_t v) const { return ::Engine::Invariant::FormatInt(v) + "L"; }
            std::string operator()(double v) const { return ::Engine::Invariant::FormatDouble(v) + "D"; }
            std::string operator()(bool v) const { return ::Engine::Invariant::FormatBool(v) + "B"; }
        };
        return std::visit(V{}, value);
    }

    std::shared_ptr<Platform::AnalyticsRecorder> mobile = std::make_shared<Platform::AnalyticsRecorder>();
    std::shared_ptr<Platform::CustomAnalyticsRecorder> engine = std::make_shared<Platform::CustomAnalyticsRecorder>();
    // Shared ownership keeps the replaced recorder alive while it is not the current one.
    std::shared_ptr<Platform::AnalyticsRecorder> previousMobile;
    std::shared_ptr<Platform::CustomAnalyticsRecorder> previousEngine;
    bool wasConnected;
};

// Every call as one text: "PushEvent A", "PushEvent A b=c", "PushEvent A {p:v,...}", "LevelUp 4",
// "SendInApp id type amount price currency", "SendPayment id price name code",
// "CurrencyAccrual amount name type source", "User key=value".
class RecordingBehaviour : public Services::ConcreteServices::Analytics::IAnalyticsBehaviour {
public:
    using AnalyticsParam = Services::ConcreteServices::Analytics::AnalyticsParam;
    using IAnalyticsBehaviour::SetUserProperty;
    // In call order, oldest first. Initialize completes at once and leaves no text here.
    std::vector<std::string> calls;

    ::Engine::Task<void> Initialize(Services::Core::ServicesManager*) override { return ::Engine::CompletedTask(); }
    void PushEvent(const std::string& name) override { calls.push_back("PushEvent " + name); }
    void PushEvent(const std::string& name, const std::string& p, const std::string& v) override {
        calls.push_back("PushEvent " + name + " " + p + "=" + v);
    }
    // Pairs are joined with a colon here and with an equals sign in the single-parameter overload,
    // so the text shows which overload was called. An empty list gives "PushEvent A {}", distinct
    // from the plain "PushEvent A".
    void PushEvent(const std::string& name, const std::vector<AnalyticsParam>& parameters) override {
        std::string text = "PushEvent " + name + " {";
        for (std::size_t i = 0; i < parameters.size(); ++i)
            text += (i ? "," : "") + parameters[i].Name() + ":" + parameters[i].ValueText();
        calls.push_back(text + "}");
    }
    // Only the name is kept. The different prefix shows that the list overload was used, but its
    // parameters can't be checked from the text.
    void PushEvent(const std::string& name, const Services::ConcreteServices::Analytics::AnalyticsParamList&) override {
        calls.push_back("PushEventList " + name);
    }
    // The map is reduced to its size: level 4 with two currencies gives "LevelUp 4 (2
    // currencies)".
    void LevelUp(int level, const std::map<std::string, std::int64_t>& currencies) override {
        calls.push_back("LevelUp " + std::to_string(level) + " (" + std::to_string(currencies.size()) + " currencies)");
    }
    void SendInApp(const std::string& id, const std::string& type, int amount, int price,
                   const std::string& currency) override {
        calls.push_back("SendInApp " + id + " " + type + " " + std::to_string(amount) + " " + std::to_string(price) +
                        " " + currency);
    }
    // The price map is reduced to its size as well, so "(1 resources)" after the amount marks this
    // overload, where the other one writes price and currency.
    void SendInApp(const std::string& id, const std::string& type, int amount,
                   const std::map<std::string, int>& resources) override {
        calls.push_back("SendInApp " + id + " " + type + " " + std::to_string(amount) + " (" +
                        std::to_string(resources.size()) + " resources)");
    }
    void SendPayment(const std::string& id, float price, const std::string& name, const std::string& code) override {
        calls.push_back("SendPayment " + id + " " + ::Engine::Invariant::FormatFloat(price) + " " + name + " " + code);
    }
    void CurrencyAccrual(int amount, const std::string& name, Services::ConcreteServices::Analytics::AccrualType type,
                         const std::string& source) override {
        calls.push_back("CurrencyAccrual " + std::to_string(amount) + " " + name + " " +
                        ::Engine::TypeRegistry::EnumName(type) + " " + source);
    }
    // Overriding a name hides the base overloads of that name; the using declaration at the top of
    // the class keeps the ones not overridden here callable on this type.
    void SetUserProperty(const std::string& key, const std::string& value) override {
        calls.push_back("User " + key + "=" + value);
    }
    void SetUserProperty(const std::string& key, bool value) override {
        calls.push_back("User " + key + "=" + ::Engine::Invariant::FormatBool(value));
    }
};

}  // namespace AnalyticsTests
