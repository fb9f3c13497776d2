#include "Architecture/Providers/State/FileDataStorage.h"

#include "engine/prefs/Prefs.h"

namespace Architecture::State::Providers {

FileDataStorage::FileDataStorage(std::string directoryPath, std::string folder, std::string extension)
    : directoryPath_(std::move(directoryPath)), folder_(std::move(folder)), extension_(std::move(extension)) {}

void FileDataStorage::SetString(const std::string& key, const std::string& value) {
    Engine::Prefs::SetString(key, value);
}

std::string FileDataStorage::GetString(const std::string& key, const std::string& defaultValue) {
    return Engine::Prefs::GetString(key, defaultValue);
}

}  // namespace Architecture::State::Providers
