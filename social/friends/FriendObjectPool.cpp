#include "social/friends/FriendObjectPool.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace {

void resetLocalPose(plat::GameObject& object) {
  plat::Transform& t = object.transform();
  t.setLocalPosition({0.0f, 0.0f, 0.0f});
  t.setLocalRotation(plat::Quaternion::identity);
  t.setLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace

FriendObjectPool::FriendObjectPool(std::string name, plat::Ref<plat::GameObject> templateObject, int capacity)
    : m_capcity(std::max(capacity, 0)), m_Name(std::move(name)), m_Template(std::move(templateObject)) {
  if (plat::GameObject* original = m_Template.get()) original->SetActive(false);
  m_Parent = plat::Ref<plat::GameObject>(plat::Engine::current().CreateObject(m_Name));
  makeCopies(m_capcity);
}

FriendObjectPool::~FriendObjectPool() {
  m_Pool.clear();
  if (plat::GameObject* parent = m_Parent.get()) plat::Destroy(*parent);
}

void FriendObjectPool::makeCopies(int count) {
  plat::GameObject* original = m_Template.get();
  plat::GameObject* parent = m_Parent.get();
  if (!original || !parent) return;
  for (int i = 0; i < count; ++i) {
    plat::GameObject& copy = plat::Engine::current().Instantiate(*original, parent);
    resetLocalPose(copy);
    m_Pool.emplace_back(copy);
  }
}

plat::GameObject* FriendObjectPool::Alloc(plat::GameObject* parent) {
  // Copies destroyed from outside are dropped, not handed out (each when it comes to
  // the front, so a rent costs the same however many wait).
  while (!m_Pool.empty() && !m_Pool.front()) m_Pool.pop_front();
  if (m_Pool.empty()) {
    m_capcity += CapcityStepCount;
    makeCopies(CapcityStepCount);
  }
  if (m_Pool.empty()) {
    plat::log::warning("FriendObjectPool " + m_Name + ": the template is gone; nothing to rent");
    return nullptr;
  }
  plat::GameObject& object = *m_Pool.front();
  m_Pool.pop_front();
  object.SetParent(parent, false);
  resetLocalPose(object);
  ++m_usage;
  return &object;
}

void FriendObjectPool::Free(plat::GameObject& object) {
  // Waiting copies, and only they, sit under the pool's own object.
  if (object.parent() != nullptr && object.parent() == m_Parent.get()) {
    plat::log::warning("FriendObjectPool " + m_Name + ": \"" + object.name() + "\" is already waiting; ignored");
    return;
  }
  object.SetActive(false);
  object.SetParent(m_Parent.get(), false);
  resetLocalPose(object);
  --m_usage;
  m_Pool.emplace_back(object);
}
