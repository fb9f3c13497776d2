#pragma once
// Slot databases as bytes, and a cloud back-end held in memory, for the cloud copy tests.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Game/Core/DataBase/GameTables.h"
#include "Packages/Cloud/ICloudBehaviour.h"
#include "engine/io/Files.h"
#include "engine/sql/SQLiteConnection.h"
#include "engine/sql/TableMapping.h"

namespace CloudTests {

using Bytes = std::vector<std::uint8_t>;

// A slot database that was played: every game table, and `marker` under the key "Marker".
inline Bytes SlotBytes(const std::string& scratch, const std::string& marker = "cloud") {
    Engine::Files::Delete(scratch);
    {
        Engine::Sql::SQLiteConnection db(scratch);
        for (const auto& entry : Game::DataBase::GameTables::Entries())
            if (entry.rowClass)
                if (const auto* mapping = Engine::Sql::TableMapping::Find(*entry.rowClass)) db.CreateTable(*mapping);
        db.Execute("insert into UltimateKeyValue (Key, Value) values ('IsLaunched', 'True'), ('Marker', ?)", {marker});
    }
    auto bytes = Engine::Files::ReadAllBytes(scratch);
    Engine::Files::Delete(scratch);
    return bytes ? *bytes : Bytes{};
}

// The text under `key` in the database held by the bytes; empty when there is none.
inline std::string KeyIn(const Bytes& bytes, const std::string& scratch, const std::string& key) {
    if (!Engine::Files::WriteAllBytes(scratch, bytes)) return {};
    std::string value;
    {
        Engine::Sql::SQLiteConnection db(scratch, Engine::Sql::ReadOnly);
        auto& query = db.Prepare("select Value from UltimateKeyValue where Key = '" + key + "'");
        if (query.Step()) value = std::string(query.Text(0));
    }
    Engine::Files::Delete(scratch);
    return value;
}

// Answers loads from `stored` (a missing name: an empty saved game; a name in `unreadable`: no
// answer), at once or when Answer() is called; records loads and saves.
class FakeCloud : public Packages::Cloud::ICloudBehaviour {
public:
    bool ready = true;
    bool hold = false;
    std::map<std::string, Bytes> stored;
    std::vector<std::string> unreadable;
    std::vector<std::string> loads;
    std::vector<std::pair<std::string, Bytes>> saves;

    bool IsReady() const override { return ready; }
    bool IsLoading() const override { return !pending_.empty(); }
    Engine::Event<bool>& OnStateChanged() override { return state_; }
    void SaveData(const std::string& key, const std::vector<std::uint8_t>& data) override {
        saves.emplace_back(key, data);
    }
    void LoadData(const std::string& key, std::function<void(Packages::Cloud::CloudResultData)> callback) override {
        loads.push_back(key);
        pending_.push_back([this, key, callback] {
            for (const auto& name : unreadable)
                if (name == key) return;
            auto it = stored.find(key);
            callback(Packages::Cloud::CloudResultData(key, it == stored.end() ? Bytes{} : it->second));
        });
        if (!hold) Answer();
    }
    void Answer() {
        while (!pending_.empty()) {
            auto next = std::move(pending_.front());
            pending_.erase(pending_.begin());
            next();
        }
    }

private:
    Engine::Event<bool> state_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace CloudTests
