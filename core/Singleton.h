#pragma once
// Base of plain-object singletons: the instance is made with T's default
// constructor on first use and lives for the process. Main thread only.
#include <memory>

template <typename T>
class Singleton {
 public:
  static T& Instance() {
    if (!m_instance) m_instance.reset(new T());
    return *m_instance;
  }
  // Runs only where code calls it; the instance stays.
  virtual void Release() = 0;

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 private:
  friend struct std::default_delete<T>;
  static inline std::unique_ptr<T> m_instance;
};
