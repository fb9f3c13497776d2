/*
 * Turns the address of a file's metadata into a download address, and passes the chosen save slot
 * on to SaveController. Both public download calls end in MetadataDownload, which loads the text
 * and hands it to OnMetadata; that parses it and gives the caller the link built by DownloadLink.
 * The slot is not kept here: Initialize writes it to SaveController and IsInited reads it from
 * there.
 */
#include "CodeLinked/ApplicationLoaders/ServerManager.h"

#include "CodeLinked/ApplicationLoaders/StorageObjectMetadata.h"
#include "CommonCode/Patterns/Base.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/io/Paths.h"
#include "engine/serialization/JsonUtility.h"

namespace CodeLinked::ApplicationLoaders {

namespace {
// Keeps ASCII letters, digits and - _ . ~ and writes each other byte as % with two hex digits, so
// the text cannot end the query value early: "a&b" becomes "a%26b".
std::string EscapeQueryValue(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a signed byte from 0x80 up would be negative, and c >> 4 would
    // index before the start of hex.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

// Failures found here go to the log and not to the caller's error callback, which is handed to the
// request alone.
void OnMetadata(const std::string& filePath, const std::string& text,
                const std::function<void(const std::string&)>& onFinalPath) {
    if (text.empty()) {
        Engine::Debug::LogError("[BundlesLoader] -> Data Lost!");
        return;
    }
    auto meta = Engine::JsonUtility::FromJson<StorageObjectMetadata>(text);
    if (!meta.Ok()) {
        Engine::Debug::LogError("[BundlesLoader] -> Data damaged! \n" + text);
        return;
    }
    // The try block also covers the caller's callback, so a std::exception thrown there is logged
    // with the reply and does not travel up into the download.
    try {
        if (onFinalPath) onFinalPath(ServerManager::DownloadLink(filePath, meta.Value().downloadTokens));
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[BundlesLoader] -> Data damaged! \n" + text);
        Engine::Debug::LogException(e);
    }
}
}  // namespace

std::string ServerManager::ApplicationSpecifiedPath() { return Engine::Paths::ContentBase(); }

std::string ServerManager::ActiveServer() { return Engine::Paths::ContentBase(); }

bool ServerManager::IsInited() {
    return !ActiveServer().empty() &&
           Patterns::SaveSystems::SaveController::GlobalSaveId() != Patterns::SaveSystems::SaveController::NoSaveId;
}

void ServerManager::Initialize(int id) { Patterns::SaveSystems::SaveController::SetGlobalSaveId(id); }

void ServerManager::ToConsole() const {
    Engine::Debug::Log(std::string("[ServerManager] IsInitialized ") + (IsInited() ? "True" : "False"), this);
    Engine::Debug::Log("[ServerManager] ActiveServer " + ActiveServer(), this);
}

Engine::Routine ServerManager::GetDownloadingUrlEnum(std::string filePath,
                                                     std::function<void(const std::string&)> OnFinalPath,
                                                     std::function<void(float)> progress,
                                                     std::function<void(const std::string&)> error) {
    co_await MetadataDownload(std::move(filePath), std::move(OnFinalPath), std::move(progress), std::move(error));
}

// Parameters are taken by value because a coroutine keeps them in its frame; a reference could
// dangle once the routine is suspended and the caller has moved on.
Engine::Routine ServerManager::MetadataDownload(std::string filePath,
                                                std::function<void(const std::string&)> OnFinalPath,
                                                std::function<void(float)> progress,
                                                std::function<void(const std::string&)> error) {
    // Without a caller's error callback a failed request is still logged, never silent.
    if (!error)
        error = [filePath](const std::string& text) {
            Engine::Debug::LogError(text);
            Engine::Debug::LogError(filePath);
        };
    auto onData = [filePath, OnFinalPath](const std::string& text) { OnMetadata(filePath, text, OnFinalPath); };
    co_await Patterns::Base::WrappedWWWLoad(filePath, std::move(progress), std::move(error), onData);
}

// Only the token is escaped, so filePath must already be a valid address. With the token "a b",
// "x?v=1" gives "x?v=1&alt=media&token=a%20b".
std::string ServerManager::DownloadLink(const std::string& filePath, const std::string& token) {
    const char joint = filePath.find('?') == std::string::npos ? '?' : '&';
    return filePath + joint + "alt=media&token=" + EscapeQueryValue(token);
}

void ServerManager::GetDownloadingURLAsync(const std::string& filePath,
                                           std::function<void(const std::string&)> OnFinalPath,
                                           std::function<void(float)> progress,
                                           std::function<void(const std::string&)> error) {
    // The singleton hosts the routine. Without one, neither callback is called and the log line is
    // the only sign.
    ServerManager* host = Instance();
    if (!host) {
        Engine::Debug::LogError("[ServerManager] -> No ServerManager in the scene: cannot resolve " + filePath);
        return;
    }
    Engine::StartRoutine(host,
                         MetadataDownload(filePath, std::move(OnFinalPath), std::move(progress), std::move(error)));
}

}  // namespace CodeLinked::ApplicationLoaders
