/*
 * Keeps the game templates in one process-wide map, looked up by name.
 */
#include "screens/ingame/GameTemplateRegistry.h"

#include <map>

namespace {

// Built on the first call, so a template can be registered during static initialisation, whatever
// the order of the files.
std::map<std::string, Engine::Template>& Templates() {
    static std::map<std::string, Engine::Template> templates;
    return templates;
}

}  // namespace

void GameTemplateRegistry::Register(const std::string& name, Engine::Template gameTemplate) {
    Templates()[name] = std::move(gameTemplate);
}

void GameTemplateRegistry::Unregister(const std::string& name) {
    Templates().erase(name);
}

// The pointer stays good while other names come and go, but not after Unregister of this name.
const Engine::Template* GameTemplateRegistry::Find(const std::string& name) {
    const auto entry = Templates().find(name);
    return entry == Templates().end() ? nullptr : &entry->second;
}
