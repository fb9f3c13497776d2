/*
 * Adds the object that reacts to the advertising switch to the game scene, and builds two lines of
 * status text from the live services. The text is read afresh on each call and nothing is stored
 * here. Each line copes with a service that is absent or not connected by stopping early, so a
 * summary is available at any stage of start-up.
 */
#include "RemoteConfigSceneContent.h"

#include <algorithm>

#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "Wrappers/RemoteConfig/RemoteConfigManager.h"
#include "Wrappers/RemoteConfig/RemoteConfigReaction.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"
#include "platform/RemoteConfig/ScriptedRemoteConfig.h"
#include "platform/SignIn/ScriptedSignInBackend.h"

namespace Content::Scenes {

using Wrappers::RemoteConfig::RemoteConfigManager;

void RemoteConfigSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    auto* object = Engine::SceneObject::Create("RemoteConfigReaction");
    object->AddComponent<Wrappers::RemoteConfig::RemoteConfigReaction>()->Key =
        RemoteConfigManager::AdvertiseEnabledKey;
}

namespace {
std::string SignInLine(Services::Core::ServicesManager& services) {
    using namespace Services::ConcreteServices::Native::Authentication;
    auto auth = services.GetService<AuthenticationManager>();
    if (!auth) return "  sign-in: no service\n";
    // The stored choice is printed whether or not the player is connected; the display name is
    // asked for only with a connection, and an empty one shortens the text to "signed in".
    std::string line = "  sign-in: " + Engine::TypeRegistry::EnumName(auth->Data()->IsIncognito);
    if (auth->IsConnected()) {
        const std::string name = Platform::SignInPlatform::Current()->PlayerDisplayName();
        line += name.empty() ? ", signed in" : ", signed in as " + name;
    }
    return line + "\n";
}

const char* SourceName(Platform::ConfigValueSource source) {
    switch (source) {
        case Platform::ConfigValueSource::Remote: return "remote";
        case Platform::ConfigValueSource::Default: return "default";
        case Platform::ConfigValueSource::Static: break;
    }
    // Reached by Static through its break, and also by a value outside the enumeration.
    return "static";
}

std::string RemoteConfigLine() {
    const bool connected = Services::ConcreteServices::AppBackend::AppBackendService::IsConnected();
    std::string line = std::string("  remote config: ") + (connected ? "connected" : "not connected") + ", " +
                       (RemoteConfigManager::FetchesReceived() > 0 ? "fetch True" : "no fetch");
    // Without a connection the line ends after the fetch state and no keys are read.
    if (!connected) return line + "\n";
    struct Entry {
        std::string key;
        Platform::ConfigValue value;
    };
    std::vector<Entry> entries;
    for (const std::string& key : Platform::RemoteConfigPlatform::Current()->Keys())
        entries.push_back({key, RemoteConfigManager::GetValue(key)});
    // Descending order of the enumeration's numeric values, so the grouping depends on how
    // ConfigValueSource is numbered. The stable sort keeps the order of Keys() within a group.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.value.Source > b.value.Source; });
    // The first entry follows "; " and later ones ", ". With no keys at all neither is written.
    const char* separator = "; ";
    for (const Entry& e : entries) {
        line += separator + e.key;
        separator = ", ";
        if (e.key == RemoteConfigManager::AdvertiseEnabledKey) line += e.value.BooleanValue() ? " True" : " False";
        line += std::string(" (") + SourceName(e.value.Source);
        // The advertising switch shows its value; for other keys only the size of a remote value
        // is given, so the content stays out of the line.
        if (e.key != RemoteConfigManager::AdvertiseEnabledKey && e.value.Source == Platform::ConfigValueSource::Remote)
            line += ", " + std::to_string(e.value.Data.size()) + " bytes";
        line += ")";
    }
    return line + "\n";
}
}  // namespace

std::string RemoteConfigSceneContent::Summary() {
    auto* services = Services::Core::CurrentServicesManager();
    if (!services) return {};
    return SignInLine(*services) + RemoteConfigLine();
}

}  // namespace Content::Scenes
