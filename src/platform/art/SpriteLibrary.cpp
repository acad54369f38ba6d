#include "platform/art/SpriteLibrary.h"

namespace Engine::Art {

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::Register(std::string name, Maker make) { entries_[std::move(name)] = {std::move(make), std::nullopt}; }

bool SpriteLibrary::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

const Sprite* SpriteLibrary::Find(std::string_view name) {
    const auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    if (!it->second.made) it->second.made = it->second.make ? it->second.make() : Sprite{};
    return &*it->second.made;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

}  // namespace Engine::Art
