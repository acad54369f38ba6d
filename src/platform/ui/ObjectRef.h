#pragma once
#include <memory>

#include "platform/Object.h"

namespace Engine::UI {

// A plain pointer to an object that reads as nullptr once the object is gone.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Object* object)
        : object_(object), token_(object ? object->Token() : std::weak_ptr<const void>{}) {}
    Object* Get() const { return token_.expired() ? nullptr : object_; }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }

private:
    Object* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace Engine::UI
