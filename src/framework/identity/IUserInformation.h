#pragma once
#include <string>

namespace Quillo::UserId {

// Who the player is, as the analytics client reports it: the game's user id and the device's id.
class IUserInformation {
public:
    virtual ~IUserInformation() = default;

    virtual const std::string& UserId() const = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual const std::string& PUserId() const = 0;
    virtual void SetPUserId(std::string pUserId) = 0;
    bool IsUserIdValid() const { return !UserId().empty(); }
    bool IsPUserIdValid() const { return !PUserId().empty(); }
};

}  // namespace Quillo::UserId
