#include "framework/ResourcesAssetManager.h"

#include <chrono>
#include <future>
#include <thread>

#include "platform/Paths.h"
#include "platform/QuickWork.h"

namespace Quillo::Util {
namespace {

using Load = std::future<std::optional<std::string>>;

Engine::Routine WatchLoad(Load load, IAssetManager::ProgressCallback progress,
                          IAssetManager::TextCallback complete) {
    // A whole-file read has no partial progress to tell: 0 until it is done, then 1.
    do {
        if (progress)
            progress(0.0f);
        co_await Engine::NextFrame();
    } while (load.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    if (progress)
        progress(1.0f);
    if (complete)
        complete(load.get());
}

}  // namespace

ResourcesAssetManager::ResourcesAssetManager(ICoroutineManager* coroutineManager)
    : _coroutineManager(coroutineManager) {}

void ResourcesAssetManager::LoadResourceText(const std::string& name,
                                             ProgressCallback progressCallback,
                                             TextCallback completeCallback) {
    // The path is taken here, on the main thread; only the read runs on the worker. The read is
    // quick work: it ends once the text is in the future, not merely read.
    std::promise<std::optional<std::string>> text;
    Load load = text.get_future();
    Engine::QuickWork::Begin();
    std::thread([path = Engine::Resources::PathOf(name), text = std::move(text)]() mutable {
        text.set_value(Engine::ReadFileText(path));
        Engine::QuickWork::End();
    }).detach();
    _coroutineManager->Coroutine(
        WatchLoad(std::move(load), std::move(progressCallback), std::move(completeCallback)));
}

}  // namespace Quillo::Util
