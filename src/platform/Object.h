#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Liveness.h"
#include "platform/Math.h"

namespace Engine {

class Scene;
class World;

// The rectangle transform of user-interface objects, relative to the parent's rectangle.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
    // Objects draw in hierarchy order; an object that overrides sorting draws, with its subtree,
    // at this order among the other sorted layers.
    bool overrideSorting = false;
    int sortingOrder = 0;
};

// A node of the scene tree: a name, an active flag, a parent, children and components.
class Object {
public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and SetParent: the frame loop asks it of every component.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Object* Parent() const { return parent_; }
    // Moves the object under `parent` (nullptr: a root of its scene), keeping its components.
    void SetParent(Object* parent);
    std::size_t ChildCount() const { return children_.size(); }
    Object* Child(std::size_t index) const { return children_[index].get(); }
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetSiblingIndex(int index);
    // A child by a path of names separated by '/', as "Panel/Score"; nullptr if absent.
    Object* Find(std::string_view path) const;

    RectTransform& Rect() { return rect_; }
    const RectTransform& Rect() const { return rect_; }

    Scene* GetScene() const;
    World& GetWorld() const { return world_; }
    bool IsDestroying() const { return destroying_; }
    // Liveness token: expires when this object is destroyed.
    std::weak_ptr<const void> Token() const { return liveness_.Token(); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->destroyed_)
                continue;
            if (T* typed = As<T>(component.get()))
                return typed;
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (const auto& component : components_) {
            if (component->destroyed_)
                continue;
            if (T* typed = As<T>(component.get()))
                out.push_back(typed);
        }
        for (const auto& child : children_)
            child->GetComponentsInChildren<T>(out, includeInactive);
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const Object* node = this; node; node = node->parent_) {
            if (T* found = node->GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Scene;
    friend class Component;

    // The component as a T, or nullptr. For a final T the exact type answers that, which costs
    // far less than a cast's search of the class tree; layouts ask it of every root.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    static constexpr std::size_t kTypicalComponentCount = 4;

    Object(World& world, Scene* scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> DetachFromParentOrScene();
    // Recomputes the cached hierarchy state of this object and, where it changed, its subtree.
    void RefreshActiveInHierarchy();

    World& world_;
    Scene* scene_;  // the scene of a root object; children take their root's
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // activeSelf_ of this object and all its parents
    bool destroying_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
    Liveness liveness_;
};

}  // namespace Engine
