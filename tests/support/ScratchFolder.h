#pragma once
#include <filesystem>

#include "support/TempDir.h"

namespace TestSupport {

// A fresh temporary folder that stands in for one of the engine's folders for as long as it
// lives; the folder it replaced is back before it is removed.
class ScratchFolder : public TempDir {
public:
    enum class Role { PersistentData, AssetData };

    explicit ScratchFolder(Role role);
    ~ScratchFolder();

private:
    Role role_;
    std::filesystem::path replaced_;
};

}  // namespace TestSupport
