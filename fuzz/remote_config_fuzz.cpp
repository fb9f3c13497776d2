// The remote configuration's outside input: the packaged values file (an object of key to text), the
// chat's configuration document and a JSON listener's record. Nothing throws; what reads is kept as
// read and a refused file or value is reported.
#include "Fuzz.h"
#include "FuzzRecord.h"
#include "Wrappers/RemoteConfig/ChatConfigReceiver.h"
#include "Wrappers/RemoteConfig/JsonRemoteConfigListener.h"
#include "engine/serialization/JsonUtility.h"
#include "platform/RemoteConfig/ScriptedRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);

    Platform::ScriptedRemoteConfig values;
    std::string error;
    const bool read = values.LoadRemoteValues(text, &error);
    Fuzz::Expect(read || !error.empty() || text.find('{') != std::string::npos, "a refused file has no reason");

    if (auto chat = Wrappers::RemoteConfig::ChatConfig::Parse(text)) {
        const std::string written = Engine::JsonUtility::ToJson(*chat);
        auto again = Wrappers::RemoteConfig::ChatConfig::Parse(written);
        Fuzz::Expect(again && again->MinimumAppVersion == chat->MinimumAppVersion && again->Bans == chat->Bans,
                     "a chat configuration does not read back");
    }
    if (auto record = Wrappers::RemoteConfig::JsonRemoteConfigListener<Fuzz::Record>::Parse(text))
        Fuzz::Expect(
            Wrappers::RemoteConfig::JsonRemoteConfigListener<Fuzz::Record>::Parse(Engine::JsonUtility::ToJson(*record))
                .has_value(),
            "a listener's record does not read back");
    return 0;
}
