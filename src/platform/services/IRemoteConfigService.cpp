/*
 * Turns a fetch status into the name of its enumerator; a value outside the four enumerators falls
 * past the switch and reads "Unknown".
 */
#include "platform/services/IRemoteConfigService.h"

namespace Engine {

const char* ToString(RemoteFetchStatus status) {
    switch (status) {
        case RemoteFetchStatus::NoFetchYet:
            return "NoFetchYet";
        case RemoteFetchStatus::Pending:
            return "Pending";
        case RemoteFetchStatus::Success:
            return "Success";
        case RemoteFetchStatus::Failure:
            return "Failure";
    }
    return "Unknown";
}

}  // namespace Engine
