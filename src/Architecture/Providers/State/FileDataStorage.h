#pragma once
// A text storage that names a folder and an extension but keeps its texts in the engine's
// preference store (no file is touched); the three path texts are only kept and reported.
#include "Architecture/Providers/State/AbstractDataStorage.h"
#include "Architecture/Providers/State/IFileDataHandler.h"

namespace Architecture::State::Providers {

class FileDataStorage : public AbstractDataStorage, public IFileDataHandler {
public:
    FileDataStorage(std::string directoryPath, std::string folder, std::string extension);

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    std::string DirectoryPath() const override { return directoryPath_; }
    std::string Folder() const override { return folder_; }
    std::string Extension() const override { return extension_; }
    // The type's full name.
    std::string GetName(const DataType& type) const override { return type.FullName(); }

private:
    std::string directoryPath_;
    std::string folder_;
    std::string extension_;
};

}  // namespace Architecture::State::Providers
