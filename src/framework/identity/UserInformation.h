#pragma once
#include <string>

#include "framework/identity/IUserInformation.h"

namespace Quillo::UserId {

// The ids it was given.
class UserInformation : public IUserInformation {
public:
    UserInformation() = default;
    UserInformation(std::string userId, std::string pUserId);

    const std::string& UserId() const override { return userId_; }
    void SetUserId(std::string userId) override { userId_ = std::move(userId); }
    const std::string& PUserId() const override { return pUserId_; }
    void SetPUserId(std::string pUserId) override { pUserId_ = std::move(pUserId); }

private:
    std::string userId_;
    std::string pUserId_;
};

// Both ids are the device's unique identifier, read when it is made.
class DefaultUserInformation : public UserInformation {
public:
    DefaultUserInformation();
};

}  // namespace Quillo::UserId
