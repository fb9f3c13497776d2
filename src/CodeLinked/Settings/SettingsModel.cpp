/*
 * Rejects records and state updates alike with one shared exception text; nothing assigns the
 * private record, so Data() returns a null pointer.
 */
#include "CodeLinked/Settings/SettingsModel.h"

#include "Architecture/Common/Exceptions.h"

namespace CodeLinked::Settings {

namespace {
constexpr const char* kNotImplemented = "The method or operation is not implemented.";
}

void SettingsModel::InjectData(std::shared_ptr<SettingsData>) {
    throw Architecture::NotImplementedException(kNotImplemented);
}
void SettingsModel::StateUpdated() { throw Architecture::NotImplementedException(kNotImplemented); }

}  // namespace CodeLinked::Settings
