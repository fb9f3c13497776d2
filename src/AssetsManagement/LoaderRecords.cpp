// Type registrations of the loader configuration records (JSON field names as declared).
#include "AssetsManagement/BalanceConfig.h"
#include "AssetsManagement/BundlesConfig.h"
#include "AssetsManagement/LoginData.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Loaders {

// A member function, so that it can name the pair's non-public fields. They are inherited from
// Pair, which gives &PairStringString::_key a base-class pointer type; the casts turn it into a
// pointer to a member of this class.
Engine::TypeRegistration PairStringString::Register() {
    return Engine::TypeRegistry::Define<PairStringString>("Patterns.Loaders.PairStringString")
        .NonPublicField("_key", static_cast<std::string PairStringString::*>(&PairStringString::_key))
        .With(Engine::SerializeFieldAttribute{})
        .NonPublicField("_value", static_cast<std::string PairStringString::*>(&PairStringString::_value))
        .With(Engine::SerializeFieldAttribute{});
}

// Initialising this constant runs the registration at program start; nothing reads it afterwards.
[[maybe_unused]] const Engine::TypeRegistration pairStringStringRegistration = PairStringString::Register();

}  // namespace Patterns::Loaders

using namespace Patterns::Loaders;

// The quoted names are the keys looked up in the JSON, so renaming one stops existing
// configurations from filling that field.
ENGINE_TYPE(BalanceConfig, "Patterns.Loaders.BalanceConfig")
    .Field("version", &BalanceConfig::version)
    .Field("BalanceFiles", &BalanceConfig::BalanceFiles);
// PossibleScenes holds PairStringString elements, so it relies on the registration above.
ENGINE_TYPE(BundlesConfig, "Patterns.Loaders.BundlesConfig")
    .Field("version", &BundlesConfig::version)
    .Field("ManifestBundlesName", &BundlesConfig::ManifestBundlesName)
    .Field("Size", &BundlesConfig::Size)
    .Field("BaseBundles", &BundlesConfig::BaseBundles)
    .Field("PossibleScenes", &BundlesConfig::PossibleScenes);
// Lets BundlesLoader read a storage error reply with ParceXML.
ENGINE_TYPE(AmazonError, "AmazonError")
    .Field("Code", &AmazonError::Code)
    .Field("Message", &AmazonError::Message)
    .Field("RequestId", &AmazonError::RequestId)
    .Field("HostId", &AmazonError::HostId);
// "AwalibleVersions" is spelled as in the data and must stay that way to match.
ENGINE_TYPE(LoginData, "Patterns.Loaders.LoginData")
    .Field("version", &LoginData::version)
    .Field("AppControl", &LoginData::AppControl)
    .Field("AwalibleVersions", &LoginData::AwalibleVersions)
    .Field("LoginInformation", &LoginData::LoginInformation);
