#pragma once
// A first-in first-out pool of copies of one template (the chat bubbles of the friends
// screen). Waiting copies are inactive children of an empty object named after the pool;
// a rented copy is put under the caller's parent, still inactive. An empty queue grows by
// CapcityStepCount copies. Returning an object that is already waiting is ignored with a
// warning, so it cannot be handed out twice. Main thread only.
#include <deque>
#include <string>

#include "platform/core/Ref.h"

namespace plat {
class GameObject;
}

class FriendObjectPool {
 public:
  static constexpr int CapcityStepCount = 5;

  FriendObjectPool(std::string name, plat::Ref<plat::GameObject> templateObject, int capacity);
  ~FriendObjectPool();
  FriendObjectPool(const FriendObjectPool&) = delete;
  FriendObjectPool& operator=(const FriendObjectPool&) = delete;

  // A copy under `parent` (the scene root when null); null when the template is gone.
  plat::GameObject* Alloc(plat::GameObject* parent);
  void Free(plat::GameObject& object);

  int Capcity() const { return m_capcity; }
  const std::string& Name() const { return m_Name; }
  int Usage() const { return m_usage; }
  int Available() const { return static_cast<int>(m_Pool.size()); }
  plat::GameObject* parentObject() const { return m_Parent.get(); }

 private:
  void makeCopies(int count);

  int m_capcity = 0;
  int m_usage = 0;
  std::string m_Name;
  std::deque<plat::Ref<plat::GameObject>> m_Pool;
  plat::Ref<plat::GameObject> m_Template;
  plat::Ref<plat::GameObject> m_Parent;
};
