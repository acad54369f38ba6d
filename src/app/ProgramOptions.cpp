#include "app/ProgramOptions.h"

#include "platform/Paths.h"
#include "platform/Random.h"

namespace App {

void ProgramOptions::Apply() const {
    if (!assetsDir.empty())
        Engine::Paths::SetAssetData(assetsDir);
    if (!dataDir.empty())
        Engine::Paths::SetPersistentData(dataDir);
    if (seed)
        Engine::Random::SeedProcess(*seed);
}

}  // namespace App
