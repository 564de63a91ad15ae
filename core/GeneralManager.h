#pragma once
// Registry of the feature managers and the table binding each reply id to its
// handler. Process-wide, main thread only.
//
// The 45 managers are created in one fixed order, which is also the order of
// every walk. Core knows their names; the folder that implements a manager sets
// its factory with SetFactory before InitManager runs, and a manager with no
// factory (its library not linked) is left out. GetManager<T>() finds an
// instance by its dynamic type.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/IManager.h"

namespace Corvane::Net {
class ByteBuffer;
}

// Called with the reply id and the message buffer positioned after the id.
using NetMessageHandler = std::function<void(int16_t replyId, Corvane::Net::ByteBuffer& buffer)>;

// A lookup of a manager class that the registry does not hold.
class ManagerNotFound : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class GeneralManager {
 public:
  using Factory = std::function<std::unique_ptr<IManager>()>;

  GeneralManager() = delete;

  // The manager names in creation order.
  static const std::vector<std::string_view>& ManagerOrder();

  // Replaces the factory of one manager. Returns false and logs an error when
  // the name is not one of the 45, the factory is empty, or InitManager has
  // already run (the registry is filled once).
  static bool SetFactory(std::string_view name, Factory factory);

  // Creates every manager in order; does nothing when the registry is filled.
  // A factory that throws or returns null leaves the registry empty and the
  // error reaches the caller.
  static void InitManager();

  // Walks the managers in creation order. A manager that throws does not stop
  // the walk: every manager is called, each failure is logged, and the first
  // one is rethrown afterwards.
  static void RegistNetHandler();
  static void Initialize();
  static void UnInitialize();

  // Stores the handler under the reply id; the last registration wins.
  // An empty handler removes the entry.
  static void RegistProtocal(int16_t protocal, NetMessageHandler handler);
  // The stored handler, or an empty function. A copy, so a handler may
  // re-register its own id while it runs.
  static NetMessageHandler FindHandler(int16_t replyId);

  // The registered instance of T. Throws ManagerNotFound when no manager of
  // that exact class is registered (also before InitManager).
  template <typename T>
  static T& GetManager() {
    return static_cast<T&>(Lookup(typeid(T)));
  }
  // The instance by name, or null when not registered.
  static IManager* FindManager(std::string_view name);

  // Drops managers, handlers and replaced factories, back to process start.
  // For tests only.
  static void ResetForTests();

 private:
  static IManager& Lookup(const std::type_info& type);
};
