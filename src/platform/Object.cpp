/*
 * Keeps the scene tree consistent while nodes are switched on and off, moved, reordered and looked
 * up. A node is owned by one vector, its parent's children_ or its scene's roots_, so a move takes
 * the unique_ptr out and puts it back elsewhere. The cached activeInHierarchy_ flags are brought
 * up to date first; then World activates or deactivates the subtree, unless construction is in
 * progress.
 */
#include "platform/Object.h"

#include <algorithm>
#include <iterator>

#include "platform/World.h"

namespace Engine {

Object::Object(World& world, Scene* scene, std::string name)
    : world_(world), scene_(scene), name_(std::move(name)) {}

Object::~Object() = default;

void Object::RefreshActiveInHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Stopping here relies on the caches below already matching this value. A child whose own flag
    // is off stays inactive either way, so its subtree is skipped too.
    if (active == activeInHierarchy_)
        return;  // the subtree already agrees
    activeInHierarchy_ = active;
    for (const auto& child : children_)
        child->RefreshActiveInHierarchy();
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active || destroying_)
        return;
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    // Under an inactive parent only the own flag changes: the object was and stays inactive in the
    // hierarchy.
    if (!parentActive || world_.constructionDepth_ > 0)
        return;
    if (active) {
        world_.ActivateTree(*this);
    } else {
        world_.DeactivateTree(*this);
    }
}

Scene* Object::GetScene() const {
    const Object* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->scene_;
}

// Requires the object to be in its owner's vector. The caller must hold the returned pointer, or
// the object is destroyed, and must update parent_ and scene_ itself.
std::unique_ptr<Object> Object::DetachFromParentOrScene() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    // Searched from the end: what goes is most often what came last (a board's 64 cells come
    // first, the bricks dropped on it after them).
    const auto found = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [this](const auto& node) { return node.get() == this; });
    // base() of a reverse iterator points one past its element: for the last of 3 it is index 3,
    // so prev gives index 2.
    const auto it = std::prev(found.base());
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void Object::SetParent(Object* parent) {
    if (parent == parent_ || parent == this)
        return;
    for (const Object* node = parent; node; node = node->parent_) {
        if (node == this)
            return;  // would make a cycle
    }
    const bool wasActive = ActiveInHierarchy();
    // Read while the old parent links stand, because a child finds its scene only through its
    // root.
    Scene* scene = GetScene();
    std::unique_ptr<Object> self = DetachFromParentOrScene();
    if (parent) {
        parent_ = parent;
        scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        scene_ = scene ? scene : world_.ActiveScene();
        scene_->roots_.push_back(std::move(self));
    }
    RefreshActiveInHierarchy();
    const bool isActive = ActiveInHierarchy();
    if (wasActive != isActive && world_.constructionDepth_ == 0) {
        if (isActive) {
            world_.ActivateTree(*this);
        } else {
            world_.DeactivateTree(*this);
        }
    }
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int current = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == index)
        return;
    auto self = std::move(siblings[current]);
    // With A, B, C, D, moving A to 2 leaves B, C, D and then gives B, C, A, D, so index is the
    // final position.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

// An empty path gives this object, and "Panel/" gives the same as "Panel". The first child with a
// matching name is taken, without going back to try a later namesake.
Object* Object::Find(std::string_view path) const {
    const Object* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(node);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Set before World hears of the component, so its object is already known there.
    added.object_ = this;
    if (components_.empty())
        components_.reserve(kTypicalComponentCount);  // one allocation instead of a growth per add
    components_.push_back(std::move(component));
    world_.OnComponentAttached(added);
}

}  // namespace Engine
