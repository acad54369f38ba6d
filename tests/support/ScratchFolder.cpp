/*
 * Points one of the engine's folders at a temporary one and remembers the old path.
 */
#include "support/ScratchFolder.h"

#include "platform/Paths.h"

namespace TestSupport {

ScratchFolder::ScratchFolder(Role role) : role_(role) {
    if (role_ == Role::PersistentData) {
        replaced_ = Engine::Paths::PersistentData();
        Engine::Paths::SetPersistentData(Path());
    } else {
        replaced_ = Engine::Paths::AssetData();
        Engine::Paths::SetAssetData(Path());
    }
}

// Runs before the base class's destructor, so the engine never points at a deleted folder.
ScratchFolder::~ScratchFolder() {
    if (role_ == Role::PersistentData)
        Engine::Paths::SetPersistentData(replaced_);
    else
        Engine::Paths::SetAssetData(replaced_);
}

}  // namespace TestSupport
