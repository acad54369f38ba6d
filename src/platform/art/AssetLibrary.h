#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Art {

// Assets our code makes (sprites, sounds) by name, each made by its function the first time it
// is wanted and kept from then on.
template <class Asset>
class AssetLibrary {
public:
    using Maker = std::function<Asset()>;

    // Replaces any asset of that name (and forgets a made one).
    void Register(std::string name, Maker make) {
        entries_[std::move(name)] = {std::move(make), nullptr};
    }
    bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    // The asset, made now if needed; nullptr for an unknown name.
    const Asset* Find(std::string_view name) { return Share(name).get(); }
    // The same, shared: a user that keeps it (a renderer) draws from the library's own pixels
    // rather than from a copy, and keeps them even when the name is given another asset.
    std::shared_ptr<const Asset> Share(std::string_view name) {
        const auto it = entries_.find(name);
        if (it == entries_.end())
            return nullptr;
        if (!it->second.made)
            it->second.made =
                std::make_shared<const Asset>(it->second.make ? it->second.make() : Asset{});
        return it->second.made;
    }
    bool IsMade(std::string_view name) const {
        const auto it = entries_.find(name);
        return it != entries_.end() && it->second.made != nullptr;
    }
    // The function that makes the asset, to run elsewhere (a worker thread); empty when unknown.
    Maker MakerOf(std::string_view name) const {
        const auto it = entries_.find(name);
        return it == entries_.end() ? Maker{} : it->second.make;
    }
    // Keeps an asset made elsewhere by the asset's own function.
    void Store(std::string_view name, Asset asset) {
        const auto it = entries_.find(name);
        if (it != entries_.end())
            it->second.made = std::make_shared<const Asset>(std::move(asset));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : entries_)
            names.push_back(name);
        return names;
    }

private:
    struct Entry {
        Maker make;
        std::shared_ptr<const Asset> made;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Engine::Art
