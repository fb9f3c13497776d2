/*
 * Coroutines that start a download, wait for it frame by frame and hand the result to callbacks.
 * Await is the shared waiting step, and each caller checks the error only after it returns.
 * Strings and callbacks are taken by value because the routine outlives the call that made it; the
 * RepeatedLog is a raw pointer and must stay alive until the routine ends.
 */
#include "CommonCode/Patterns/Base.h"

#include "engine/log/Debug.h"
#include "engine/web/Download.h"

namespace Patterns {

namespace {
// Polls the download once now and then once per frame, reporting progress.
Engine::Routine Await(std::shared_ptr<Engine::Download> d, Base::ProgressFn progress) {
    // A download that is already done skips the loop, so it reports no progress from here.
    while (!d->IsDone()) {
        if (progress) progress(d->Progress());
        co_await Engine::NextFrame{};
    }
}

void LogFailure(const std::string& url, const std::string& error, Engine::RepeatedLog* repeats = nullptr) {
    if (repeats)
        repeats->Write(Engine::LogLevel::Error, url + " " + error);
    else
        Engine::Debug::LogError(url + " " + error);
}
}  // namespace

Engine::Routine Base::WrappedWWWLoad(std::string url, ProgressFn progress, TextFn error, TextFn data,
                                     Engine::RepeatedLog* repeats) {
    auto d = Engine::Download::Start(url);
    co_await Await(d, progress);
    if (!d->Error().empty()) {
        if (error) {
            LogFailure(url, d->Error(), repeats);
            error(d->Error());
        }
    } else {
        // Await stops reporting once the download is done, so the final 1 is sent here, before the
        // data.
        if (progress) progress(1.0f);
        if (data)
            data(d->Text());
        else
            Engine::Debug::LogError("[Base] -> WrappedWWWLoad " + url + ": no data callback");
    }
    // Disposal comes last because the callbacks above are fed from the download.
    d->Dispose();
}

Engine::Routine Base::WWWLoad(std::string url, ProgressFn progress, TextFn error, BytesFn data,
                              Engine::RepeatedLog* repeats) {
    auto d = Engine::Download::Start(url);
    co_await Await(d, progress);
    if (!d->Error().empty()) {
        LogFailure(url, d->Error(), repeats);
        if (error) error(d->Error());
    } else {
        if (progress) progress(1.0f);
        if (data)
            data(d->Bytes());
        else
            Engine::Debug::LogError("[Base] -> WWWLoad " + url + ": no data callback");
    }
    d->Dispose();
}

Engine::Routine Base::WWWLoad(std::string url, ProgressFn progress, TextFn error, TextureFn texture) {
    auto d = Engine::Download::Start(url);
    co_await Await(d, progress);
    // Transport and decoding errors share this one string, so both take the same failure branch
    // below.
    std::string failure = d->Error();
    std::shared_ptr<Engine::Texture> decoded;
    if (failure.empty()) {
        // Decoding is tried only when the transfer succeeded, which keeps the original error text.
        decoded = Engine::Texture::Decode(d->Bytes(), url);
        if (!decoded) failure = "Cannot decode the image";
    }
    if (!failure.empty()) {
        LogFailure(url, failure);
        if (error) error(failure);
    } else {
        if (progress) progress(1.0f);
        if (texture)
            texture(decoded);
        else
            Engine::Debug::LogError("[Base] -> WWWLoad " + url + ": no texture callback");
    }
    d->Dispose();
}

Engine::Routine Base::GetFileInStreamingAssets(std::string path, TextFn callback) {
    auto d = Engine::Download::Start(path);
    // The empty braces pass no progress callback.
    co_await Await(d, {});
    if (!d->Error().empty()) LogFailure(path, d->Error());
    // Runs after a failure too, so the callback cannot tell a failed read from an empty file.
    if (callback) callback(d->Text());
    co_await Engine::NextFrame{};
}

Engine::Routine Base::GetFileInStreamingAssets(std::string path, BytesFn callback) {
    auto d = Engine::Download::Start(path);
    co_await Await(d, {});
    if (!d->Error().empty()) LogFailure(path, d->Error());
    if (callback) callback(d->Bytes());
    co_await Engine::NextFrame{};
}

Engine::Routine Base::DelayedAction(float time, std::function<void()> action) {
    // The wait comes first, so the action runs after DelayedAction has returned its routine, even
    // for a time of zero.
    co_await Engine::WaitSeconds{time};
    if (action) action();
}

}  // namespace Patterns
