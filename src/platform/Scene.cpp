/*
 * Finds a scene's root objects by name; the first match in list order wins.
 */
#include "platform/Scene.h"

#include "platform/Object.h"

namespace Engine {

// Defined here because destroying the roots needs the complete Object type.
Scene::~Scene() = default;

Object* Scene::FindRoot(const std::string& name) const {
    for (const auto& root : roots_) {
        if (root->Name() == name)
            return root.get();
    }
    return nullptr;
}

}  // namespace Engine
