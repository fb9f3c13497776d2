/*
 * Forwards each preference call to whichever store is current. g_mutex guards only the pointer to
 * that store; the entries have the store's own lock. Get hands each call its own shared_ptr, so a
 * store swapped out by SetStore in the meantime lives until the call returns.
 */
#include "engine/prefs/Prefs.h"

#include <mutex>

#include "engine/io/Paths.h"
#include "engine/prefs/FilePrefsStore.h"

namespace Engine {

namespace {
std::mutex g_mutex;
std::shared_ptr<PrefsStore>& Current() {
    // Built on first use, so calls work before OpenDeviceStore has run, but values set by then
    // aren't carried over to the new store.
    static std::shared_ptr<PrefsStore> store = std::make_shared<MemoryPrefsStore>();
    return store;
}
std::shared_ptr<PrefsStore> Get() {
    std::lock_guard lock(g_mutex);
    return Current();
}
}  // namespace

int Prefs::GetInt(const std::string& key, int d) { return Get()->GetInt(key, d); }
float Prefs::GetFloat(const std::string& key, float d) { return Get()->GetFloat(key, d); }
std::string Prefs::GetString(const std::string& key, const std::string& d) { return Get()->GetString(key, d); }
void Prefs::SetInt(const std::string& key, int v) { Get()->SetInt(key, v); }
void Prefs::SetFloat(const std::string& key, float v) { Get()->SetFloat(key, v); }
void Prefs::SetString(const std::string& key, const std::string& v) { Get()->SetString(key, v); }
bool Prefs::HasKey(const std::string& key) { return Get()->HasKey(key); }
void Prefs::DeleteKey(const std::string& key) { Get()->DeleteKey(key); }
void Prefs::DeleteAll() { Get()->DeleteAll(); }
bool Prefs::Save() { return Get()->Save(); }

PrefsStore& Prefs::Store() {
    std::lock_guard lock(g_mutex);
    // The reference doesn't keep the store alive; it holds only while something else owns the
    // store.
    return *Current();
}

std::shared_ptr<PrefsStore> Prefs::SetStore(std::shared_ptr<PrefsStore> store) {
    if (!store) store = std::make_shared<MemoryPrefsStore>();
    std::lock_guard lock(g_mutex);
    auto previous = Current();
    Current() = std::move(store);
    return previous;
}

std::shared_ptr<PrefsStore> Prefs::OpenDeviceStore() {
    auto store =
        std::make_shared<FilePrefsStore>(Paths::Join(Paths::PersistentFolder(), FilePrefsStore::DefaultFileName));
    SetStore(store);
    return store;
}

}  // namespace Engine
