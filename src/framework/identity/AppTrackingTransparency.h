#pragma once
#include <functional>

namespace Quillo::ATT {

// The tracking-consent prompt of platforms that have one.
class IAppTrackingTransparencyManager {
public:
    using Callback = std::function<void()>;
    virtual ~IAppTrackingTransparencyManager() = default;

    virtual void RefreshStatus() = 0;
    virtual void Initialize(Callback callback) = 0;
    virtual bool IsDetermined() = 0;
    virtual bool IsEnabled() = 0;
    virtual bool IsDenied() = 0;
    virtual int CountUpToRequest() = 0;
    virtual void Request(Callback callback) = 0;
};

// For platforms without a consent prompt (a desktop): callbacks run at once, nothing is ever
// decided, and a request is always the first.
class MockUpAppTrackingTransparencyManager : public IAppTrackingTransparencyManager {
public:
    void RefreshStatus() override {}
    void Initialize(Callback callback) override;
    bool IsDetermined() override { return false; }
    bool IsEnabled() override { return false; }
    bool IsDenied() override { return false; }
    int CountUpToRequest() override { return 1; }
    void Request(Callback callback) override;
};

}  // namespace Quillo::ATT
