/*
 * Serves saved games from the files of one folder. Each request checks the sign-in first, does its
 * disk work inside the call and queues a closure with the finished result, so a reply tells the
 * state at the time of the call, not of its delivery. Pump moves the closures through two lists,
 * queued_ and then due_, and runs them from the second. Neither the lists nor the commit counters
 * have a lock, so requests and pumps belong on one thread.
 */
#include "platform/SavedGames/LocalSavedGames.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/io/Files.h"
#include "engine/log/Debug.h"
#include "platform/SignIn/ScriptedSignInBackend.h"

namespace Platform {

namespace {

// Temporary files of commits end so; the list never shows them.
constexpr const char* TempSuffix = ".tmp";

// The size test must come first: for "a" against ".tmp" the subtraction 1 - 4 would wrap around,
// and compare would throw for a start beyond the text.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

LocalSavedGames::LocalSavedGames(std::string folder) : folder_(std::move(folder)) {}

bool LocalSavedGames::IsReady() const {
    auto signIn = SignInPlatform::Current();
    return signIn && signIn->IsAuthenticated();
}

std::string LocalSavedGames::NameProblem(const std::string& name) {
    if (name.empty()) return "the name is empty";
    if (name.size() > MaxNameLength) return "the name is longer than " + std::to_string(MaxNameLength) + " bytes";
    if (name == "." || name == "..") return "the name is a folder reference";
    // Read as unsigned so that bytes from 0x80 up, as in UTF-8 names, are not taken for negative
    // values below 0x20 and refused.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\') return "the name holds a path separator";
        if (c < 0x20 || c == 0x7f) return "the name holds a control byte";
    }
    // The list filters with this same function, so a leftover temporary file stays out of it, and
    // no entry can be opened or committed under such a name.
    if (EndsWith(name, TempSuffix)) return "the name ends like a temporary file";
    return {};
}

std::string LocalSavedGames::PathOf(const std::string& name) const { return folder_ + "/" + name; }

SavedGameStatus LocalSavedGames::Check(const std::string& name, const char* what) const {
    // The sign-in is tested before the name, so a signed-out call with a bad name answers
    // NotSignedIn and logs nothing.
    if (!IsReady()) return SavedGameStatus::NotSignedIn;
    if (std::string problem = NameProblem(name); !problem.empty()) {
        Engine::Debug::LogError(std::string("[LocalSavedGames] ") + what + " refused: " + problem);
        return SavedGameStatus::BadInput;
    }
    return SavedGameStatus::Success;
}

void LocalSavedGames::Queue(std::function<void()> reply) { queued_.push_back(std::move(reply)); }

void LocalSavedGames::Pump() {
    // The due replies are moved to a local list before they run, because a reply may make a new
    // request; that one lands in queued_ and waits for later pumps instead of changing the list
    // being walked.
    auto due = std::move(due_);
    due_ = std::move(queued_);
    queued_.clear();
    for (auto& reply : due) reply();
}

int LocalSavedGames::Flush(int rounds) {
    // An open whose reply commits takes four pumps: the first makes the open due, the second runs
    // it and queues the commit's reply, the third makes that due and the fourth runs it. The round
    // limit stops replies that keep asking for more.
    for (int i = 0; i < rounds && PendingCount() > 0; ++i) Pump();
    return PendingCount();
}

void LocalSavedGames::FetchAllSavedGames(SavedGameSource, ListReply reply) {
    std::vector<SavedGameMetadata> games;
    SavedGameStatus status = IsReady() ? SavedGameStatus::Success : SavedGameStatus::NotSignedIn;
    // A folder that does not exist yet is no failure: the answer is Success with an empty list.
    if (status == SavedGameStatus::Success && Engine::Files::DirectoryExists(folder_)) {
        std::error_code ec;
        // Type and size lookups have their own error codes, so one unreadable entry does not end
        // the listing. Only `ec`, set by opening or advancing the iterator, does, and the partial
        // list is then dropped.
        for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            std::error_code typeError;
            if (!it->is_regular_file(typeError) || !NameProblem(name).empty()) continue;
            std::error_code sizeError;
            const auto size = it->file_size(sizeError);
            games.push_back({name, false, sizeError ? 0 : static_cast<std::int64_t>(size)});
        }
        if (ec) {
            Engine::Debug::LogError("[LocalSavedGames] Cannot list " + folder_ + ": " + ec.message());
            status = SavedGameStatus::Failed;
            games.clear();
        }
    }
    Queue([reply = std::move(reply), status, games = std::move(games)] {
        if (reply) reply(status, games);
    });
}

void LocalSavedGames::OpenWithAutomaticConflictResolution(const std::string& name, SavedGameSource, SavedGameConflict,
                                                          OpenReply reply) {
    // One copy per name here: there is never a conflict to resolve.
    const SavedGameStatus status = Check(name, "Open");
    SavedGameMetadata game{name, status == SavedGameStatus::Success, 0};
    if (game.IsOpen) {
        std::error_code ec;
        // For a new name this fails and Length stays 0. The open makes no file; the first commit
        // does.
        const auto size = std::filesystem::file_size(PathOf(name), ec);
        if (!ec) game.Length = static_cast<std::int64_t>(size);
    }
    Queue([reply = std::move(reply), status, game] {
        if (reply) reply(status, game);
    });
}

void LocalSavedGames::ReadBinaryData(const SavedGameMetadata& game, ReadReply reply) {
    SavedGameStatus status = Check(game.Name, "Read");
    SavedGameBytes bytes;
    if (status == SavedGameStatus::Success && !game.IsOpen) status = SavedGameStatus::BadInput;
    const std::string path = PathOf(game.Name);
    // With nothing at the path the status stays Success and the bytes stay empty, which is how a
    // newly opened game reads.
    if (status == SavedGameStatus::Success && Engine::Files::AnythingAt(path)) {
        std::error_code ec;
        const bool regular = std::filesystem::is_regular_file(path, ec);
        const auto size = regular ? std::filesystem::file_size(path, ec) : 0;
        std::string error;
        // The size is checked before reading, so an oversized file is not loaded, and again on the
        // bytes read, since the file may grow in between. In that second case `error` is empty and
        // the log says so in its own words.
        if (!regular || ec) {
            Engine::Debug::LogError("[LocalSavedGames] Cannot read " + path + ": not a readable file");
            status = SavedGameStatus::Failed;
        } else if (static_cast<std::int64_t>(size) > MaxEntryBytes) {
            Engine::Debug::LogError("[LocalSavedGames] Read refused: " + path + " holds more than " +
                                    std::to_string(MaxEntryBytes) + " bytes");
            status = SavedGameStatus::BadInput;
        } else if (auto read = Engine::Files::ReadAllBytes(path, &error);
                   read && static_cast<std::int64_t>(read->size()) <= MaxEntryBytes) {
            bytes = std::move(*read);
        } else {
            Engine::Debug::LogError("[LocalSavedGames] Cannot read " + path + ": " +
                                    (error.empty() ? "it grew past the limit" : error));
            status = SavedGameStatus::Failed;
        }
    }
    Queue([reply = std::move(reply), status, bytes = std::move(bytes)] {
        if (reply) reply(status, bytes);
    });
}

void LocalSavedGames::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate&,
                                   const SavedGameBytes& data, CommitReply reply) {
    SavedGameStatus status = Check(game.Name, "Commit");
    if (status == SavedGameStatus::Success && !game.IsOpen) status = SavedGameStatus::BadInput;
    if (status == SavedGameStatus::Success && static_cast<std::int64_t>(data.size()) > MaxEntryBytes) {
        Engine::Debug::LogError("[LocalSavedGames] Commit refused: " + game.Name + " would hold " +
                                std::to_string(data.size()) + " bytes");
        status = SavedGameStatus::BadInput;
    }
    // On a failure the reply carries the caller's metadata unchanged; only a written commit
    // updates Length and the counters.
    SavedGameMetadata after = game;
    if (status == SavedGameStatus::Success) {
        std::string error;
        const std::string path = PathOf(game.Name);
        // The folder is made here, at commit time, so opening and reading leave the disk as it
        // was.
        if (!Engine::Files::CreateDirectory(folder_, &error) ||
            !Engine::Files::WriteAtomic(path, data.data(), data.size(), &error)) {
            Engine::Debug::LogError("[LocalSavedGames] Cannot commit " + path + ": " + error);
            status = SavedGameStatus::Failed;
        } else {
            after.Length = static_cast<std::int64_t>(data.size());
            ++commits_;
            lastCommitName_ = game.Name;
            lastCommitBytes_ = data.size();
        }
    }
    Queue([reply = std::move(reply), status, after] {
        if (reply) reply(status, after);
    });
}

}  // namespace Platform
