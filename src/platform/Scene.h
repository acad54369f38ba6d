#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;

// A loaded scene: a name and its root objects. The world also keeps one scene of objects that
// survive scene loads.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    std::size_t RootCount() const { return roots_.size(); }
    Object* Root(std::size_t index) const { return roots_[index].get(); }
    // A root object by name; nullptr if absent.
    Object* FindRoot(const std::string& name) const;

private:
    friend class Object;
    friend class World;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
};

// Builds a scene's objects; registered by name and run when the scene loads.
using SceneBuilder = std::function<void(Scene&)>;

// A template ("prefab"): a function that fills a freshly made root object with its components and
// children. Components made while a template runs wake up only once the whole tree is built.
struct Template {
    std::string name;
    std::function<void(Object&)> build;
};

}  // namespace Engine
