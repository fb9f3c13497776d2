#pragma once
// The device preferences the game uses, over the current store.
//
// The default store is in memory. The app installs the file store at start with OpenDeviceStore()
// (and adds PrefsAutoSave so it is saved on focus loss, pause and quit); tests swap in their own store
// with SetStore.
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace Engine {

class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();

    static PrefsStore& Store();
    // Replaces the current store (null puts a fresh in-memory store); returns the previous one.
    static std::shared_ptr<PrefsStore> SetStore(std::shared_ptr<PrefsStore> store);
    // Installs a file store at Paths::PersistentFolder()/FilePrefsStore::DefaultFileName.
    static std::shared_ptr<PrefsStore> OpenDeviceStore();
};

}  // namespace Engine
