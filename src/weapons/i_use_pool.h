#pragma once
// Every pooled object knows the pool that made it and goes back to it when
// it is deactivated.
#include "platform/simple_object_pool.h"

namespace rift {

class GameObject;
using ObjectPool = SimpleObjectPool<GameObject*>;

class IUsePool {
 public:
  virtual ~IUsePool() = default;
  virtual ObjectPool* Pool() const = 0;
  virtual void Pool(ObjectPool* pool) = 0;
};

}  // namespace rift
