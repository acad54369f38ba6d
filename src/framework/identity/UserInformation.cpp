/*
 * Moves the given strings into the fields; the default form asks the device for its identifier
 * once per id, and either id can be replaced later on its own.
 */
#include "framework/identity/UserInformation.h"

#include "platform/services/DeviceInfo.h"

namespace Quillo::UserId {

UserInformation::UserInformation(std::string userId, std::string pUserId)
    : userId_(std::move(userId)), pUserId_(std::move(pUserId)) {}

DefaultUserInformation::DefaultUserInformation()
    : UserInformation(Engine::DeviceInfo::Current().DeviceUniqueIdentifier(),
                      Engine::DeviceInfo::Current().DeviceUniqueIdentifier()) {}

}  // namespace Quillo::UserId
