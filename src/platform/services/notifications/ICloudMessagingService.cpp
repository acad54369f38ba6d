/*
 * Gives the messaging enums readable names, as string literals the caller must not free.
 */
#include "platform/services/notifications/ICloudMessagingService.h"

namespace Engine {

const char* ToString(MessagingDependencyStatus status) {
    switch (status) {
        case MessagingDependencyStatus::Available:
            return "Available";
        case MessagingDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case MessagingDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    // Leaving out a default case lets compilers warn about an enumerator added later.
    return "Unknown";
}

const char* ToString(MessagingAuthorization authorization) {
    switch (authorization) {
        case MessagingAuthorization::Authorized:
            return "Authorized";
        case MessagingAuthorization::Denied:
            return "Denied";
        case MessagingAuthorization::NotDetermined:
            return "NotDetermined";
    }
    return "Unknown";
}

}  // namespace Engine
