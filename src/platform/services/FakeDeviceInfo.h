/*
 * Answers each device question from a public field, so a test can change a fact at any moment and
 * the next call returns it.
 */
#pragma once
#include <string>

#include "platform/services/IDeviceInfo.h"

namespace Engine {

// Device facts a test sets as it likes.
class FakeDeviceInfo : public IDeviceInfo {
public:
    std::string DeviceUniqueIdentifier() override { return deviceUniqueIdentifier; }
    std::string PlatformName() const override { return platformName; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string ApplicationVersion() const override { return applicationVersion; }
    std::string ApplicationIdentifier() const override { return applicationIdentifier; }
    AppSetIdAnswer AppSetId() override {
        // Counted so that a test can tell whether, and how often, the identifier was asked for.
        ++appSetIdReads;
        return appSetId;
    }

    std::string deviceUniqueIdentifier = "device-0001";
    std::string platformName = "Linux";
    std::string operatingSystem = "Test OS 1.0";
    std::string applicationVersion = "1.2.3";
    std::string applicationIdentifier = "com.zentile.viredodeza";
    // By default there is no id, as on a desktop; a test sets Id to play a platform that has one.
    AppSetIdAnswer appSetId{std::nullopt, "NotSupported", "no app-set identifier in tests"};
    int appSetIdReads = 0;
};

}  // namespace Engine
