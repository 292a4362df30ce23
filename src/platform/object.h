#pragma once
// Base of everything that lives in the world (game objects and components),
// and weak handles to them.
//
// Every live object owns a slot in one process-wide table; a slot's
// generation changes when its object is freed, so a handle to a freed object
// reads as empty with one comparison and never dangles.
#include <cstdint>
#include <string>
#include <vector>

namespace rift {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object;

namespace ObjectRegistry {
ObjectId Acquire(Object* object);
void Release(ObjectId id);
bool IsAlive(ObjectId id);
std::size_t LiveCount();
}  // namespace ObjectRegistry

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId instanceId() const { return id_; }
  // True from creation until the object is freed at the end of the frame in
  // which it was destroyed.
  bool alive() const { return ObjectRegistry::IsAlive(id_); }

 private:
  ObjectId id_;
};

// A weak reference. `get()` is nullptr once the object has been freed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : ptr_(object), id_(object ? object->instanceId() : ObjectId{}) {}
  template <class U>
  Handle(const Handle<U>& other) : ptr_(other.get()), id_(ptr_ ? ptr_->instanceId() : ObjectId{}) {}

  T* get() const { return ptr_ && ObjectRegistry::IsAlive(id_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_ = nullptr; id_ = {}; }

 private:
  T* ptr_ = nullptr;
  ObjectId id_;
};

}  // namespace rift
