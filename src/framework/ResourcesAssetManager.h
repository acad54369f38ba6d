#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/CoroutineManager.h"

namespace Quillo::Util {

// Loads named assets over the coming frames.
class IAssetManager {
public:
    using ProgressCallback = std::function<void(float progress)>;
    using TextCallback = std::function<void(std::optional<std::string> text)>;

    virtual ~IAssetManager() = default;

    // Reports the progress (0 to 1) while loading and once more at the end, then hands over the
    // resource's text, or nothing when there is no such resource. Never completes within the call.
    virtual void LoadResourceText(const std::string& name, ProgressCallback progressCallback,
                                  TextCallback completeCallback) = 0;

    // The asset as a T, made by T::FromResourceText(text); null when missing or not a T.
    template <class T>
    void LoadAsset(const std::string& name, ProgressCallback progressCallback,
                   std::function<void(std::shared_ptr<T>)> completeCallback) {
        LoadResourceText(name, std::move(progressCallback),
                         [complete = std::move(completeCallback)](std::optional<std::string> text) {
                             if (complete)
                                 complete(text ? T::FromResourceText(*text) : nullptr);
                         });
    }
};

// Loads from the engine's resources (Engine::Resources) on a worker thread; a routine on the
// given routine service watches the load once per frame and reports back on the main thread.
class ResourcesAssetManager : public IAssetManager {
public:
    explicit ResourcesAssetManager(ICoroutineManager* coroutineManager);

    void LoadResourceText(const std::string& name, ProgressCallback progressCallback,
                          TextCallback completeCallback) override;

private:
    ICoroutineManager* _coroutineManager;
};

}  // namespace Quillo::Util
