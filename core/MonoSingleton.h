#pragma once
// Base of the singletons that are scene components (the boot components, the
// panel manager, the stage behaviours). Main thread only.
//
// The first copy of T to wake becomes the instance and runs Init. A copy that
// wakes while another is live destroys itself - the component only: its object
// and the object's other components stay - and Init does not run. An instance
// whose component is destroyed (or being destroyed) counts as absent, so the
// next copy to wake registers and initialises anew. Nothing of the base runs
// on destruction: Release runs only where code calls it.
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

template <typename T>
class MonoSingleton : public plat::Behaviour {
 public:
  // The live instance, or null; never creates or searches for one.
  static T* Instance() {
    T* live = m_Instance.get();
    return live && !live->destroying() ? live : nullptr;
  }

  virtual void Init() = 0;
  virtual void Release() = 0;

  // Waking work of a singleton goes into Init, which only the instance runs.
  void Awake() final {
    T* live = Instance();
    if (!live) {
      m_Instance = static_cast<T*>(this);
      Init();
    } else if (live != this) {
      plat::Destroy(*this);
    }
  }

 protected:
  MonoSingleton() = default;
  MonoSingleton(const MonoSingleton& other) : plat::Behaviour(other) {}

 private:
  static inline plat::Ref<T> m_Instance;
};
