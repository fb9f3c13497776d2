// The session's UI operations over the UI driver and its checks of what the screens show.
#include <cstdint>
#include <functional>
#include <string>

#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"

namespace AppHost {

namespace {

// Runs one driver operation; on a refusal the driver's own reason (its last "[UIDriver]" line) is
// the step's.
std::string DriverRefusal(const std::function<bool()>& operation) {
    std::string reason;
    // Listens only while the operation runs. Each matching line overwrites the one before, so the
    // last is kept, and the lambda writes to a local, so it has to be removed before this function
    // returns.
    const std::uint64_t token = Engine::Debug::AddListener([&reason](const Engine::LogMessage& m) {
        // rfind with position 0 tests the prefix alone. The tag has 10 characters and substr(11)
        // also drops the space after it: "[UIDriver] no such path" becomes "no such path".
        if (m.text.rfind("[UIDriver]", 0) == 0) reason = m.text.substr(11);
    });
    const bool ok = operation();
    Engine::Debug::RemoveListener(token);
    // Success discards whatever was captured, so a driver line logged by an operation that worked
    // does not fail the step.
    if (ok) return {};
    return reason.empty() ? std::string("the UI driver refused") : reason;
}

// The text on the object, or on its first active descendant with one.
const Engine::Text* ShownText(const Engine::SceneObject& object) {
    if (auto* text = object.GetComponent<Engine::Text>()) return text;
    return object.GetComponentInChildren<Engine::Text>();
}

// Keeps a failure message on one line by writing a line break as a backslash and an n, the same
// spelling Expect reads. Existing backslashes are not doubled.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace

void SessionRunner::DoubleClickPath(const SessionStep& step) {
    const std::string why = DriverRefusal([&] { return driver_.DoubleClick(step.argument); });
    if (!why.empty()) throw StepFailed{why};
}

void SessionRunner::HoldPath(const SessionStep& step) {
    const std::string why =
        DriverRefusal([&] { return driver_.Hold(step.argument, static_cast<float>(step.seconds)); });
    if (!why.empty()) throw StepFailed{why};
}

void SessionRunner::DragPath(const SessionStep& step) {
    const std::string why = DriverRefusal([&] {
        return driver_.Drag(step.argument, step.second, {{8.0f, 0.0f}, {8.0f, 0.0f}});
    });
    if (!why.empty()) throw StepFailed{why};
}

void SessionRunner::TogglePath(const SessionStep& step) {
    // A count of 1 switches the toggle on; other values switch it off.
    const std::string why = DriverRefusal([&] { return driver_.SetToggle(step.argument, step.count == 1); });
    if (!why.empty()) throw StepFailed{why};
}

void SessionRunner::SlidePath(const SessionStep& step) {
    const std::string why = DriverRefusal([&] { return driver_.SetSlider(step.argument, step.x); });
    if (!why.empty()) throw StepFailed{why};
}

void SessionRunner::TypePath(const SessionStep& step) {
    const std::string why = DriverRefusal([&] { return driver_.Type(step.argument, step.second, true); });
    if (!why.empty()) throw StepFailed{why};
}

void SessionRunner::Expect(const SessionStep& step) {
    // Looked up once, without waiting or stepping a frame, so the screen must have settled in an
    // earlier step.
    Engine::SceneObject* object = runtime_.FindByPath(step.argument);
    const bool shown = object && object->ActiveInHierarchy();
    if (step.kind == SessionStep::Kind::ExpectShown) {
        if (!shown) throw StepFailed{object ? "is hidden" : "nothing is at the path"};
        return;
    }
    if (step.kind == SessionStep::Kind::ExpectHidden) {
        // A path with no object at all passes as hidden too.
        if (shown) throw StepFailed{"is shown"};
        return;
    }
    if (!object) throw StepFailed{"nothing is at the path"};
    // The text check does not require the object to be shown: text on an inactive object itself is
    // still compared.
    const Engine::Text* text = ShownText(*object);
    if (!text) throw StepFailed{"shows no text"};
    std::string expected;
    for (std::size_t i = 0; i < step.second.size(); ++i) {
        // Decodes a typed backslash and n into one line break, the extra ++i skipping the n: the
        // four characters a\nb become three. Other backslashes, including one at the very end,
        // stay as they are.
        if (step.second[i] == '\\' && i + 1 < step.second.size() && step.second[i + 1] == 'n') {
            expected += '\n';
            ++i;
        } else {
            expected += step.second[i];
        }
    }
    if (text->GetText() != expected) throw StepFailed{"shows \"" + Escaped(text->GetText()) + "\""};
}

}  // namespace AppHost
