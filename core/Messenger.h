#pragma once
// Process-wide, synchronous event bus keyed by EGameEvent. Main thread only.
//
// Listeners take zero to four arguments and are called in the order added.
// All listeners of one event share one signature: the exact list of decayed
// argument types. Listeners receive their arguments as const references; a
// record meant to be changed by listeners travels as a pointer. A broadcast
// of a text literal is typed std::string.
//
// Identity. Each listener carries a key, and two listeners are equal when
// their keys are:
//   - a bound member function: (object, member function);
//   - a free function: the function;
//   - any other callable: the (owner, tag) pair given to Listener's
//     constructor, e.g. (this, "OnLevel").
// Equality drives the duplicate record and RemoveListener. AddListener also
// returns a Handle naming that one registration; removing by handle never
// throws, so it is safe from a destructor, and Subscription does it when it
// goes. A listener removed while a broadcast is running is not called by it
// any more.
//
// Marks. A mark stands between registrations: BroadcastAfter reaches only the
// listeners registered after it. BroadcastMark is the mark taken when the
// innermost running broadcast of an event began, so a listener can pass the
// event on to the listeners that broadcast did not reach (those added since),
// and none hears it twice.
//
// The duplicate record: the listener added while an event had no record is
// recorded, and adding it again is refused; other repeats are accepted and
// then called once per registration. Cleanup removes every listener of the
// events not marked permanent, together with their records.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"

// Refused add or remove.
class ListenerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Broadcast whose argument types differ from the event's listeners.
class BroadcastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace messenger_detail {

struct Signature {
  std::type_index type;
  std::string name;
};
std::string DescribeSignature(const std::type_info& type);

template <typename... Args>
const Signature& SignatureOf() {
  static const Signature signature{std::type_index(typeid(void(Args...))),
                                   DescribeSignature(typeid(void(Args...)))};
  return signature;
}

struct ListenerKey {
  const void* object = nullptr;
  std::string operation;
  bool operator==(const ListenerKey&) const = default;
};

template <typename Pointer>
std::string OperationBytes(char kind, Pointer pointer) {
  std::string bytes(1 + sizeof(Pointer), '\0');
  bytes[0] = kind;
  std::memcpy(bytes.data() + 1, &pointer, sizeof(Pointer));
  return bytes;
}

struct Node {
  Node(ListenerKey k, const Signature& s) : key(std::move(k)), signature(&s) {}
  virtual ~Node() = default;
  ListenerKey key;
  const Signature* signature;
  bool removed = false;
  // Registration order across all events.
  std::uint64_t serial = 0;
};

template <typename... Args>
struct TypedNode final : Node {
  TypedNode(ListenerKey k, std::function<void(const Args&...)> f)
      : Node(std::move(k), SignatureOf<Args...>()), call(std::move(f)) {}
  std::function<void(const Args&...)> call;
};

struct Chain {
  const Signature* signature = nullptr;
  std::vector<std::shared_ptr<Node>> nodes;
};

// Text literals and C strings broadcast as std::string.
template <typename T>
using ArgType = std::conditional_t<
    std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>, std::string,
    std::decay_t<T>>;

}  // namespace messenger_detail

template <typename... Args>
class Listener {
  static_assert(sizeof...(Args) <= 4, "a listener takes at most four arguments");
  static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...), "name argument types without const or &");

 public:
  using Function = std::function<void(const Args&...)>;

  // A callable identified by its owner's address and a tag.
  Listener(const void* owner, std::string_view tag, Function function)
      : key_{owner, std::string("t") + std::string(tag)}, function_(std::move(function)) {}

  template <typename C, typename... P>
  static Listener Bind(C* object, void (C::*method)(P...)) {
    return Listener(messenger_detail::ListenerKey{object, messenger_detail::OperationBytes('m', method)},
                    [object, method](const Args&... a) { (object->*method)(a...); });
  }
  template <typename C, typename... P>
  static Listener Bind(const C* object, void (C::*method)(P...) const) {
    return Listener(messenger_detail::ListenerKey{object, messenger_detail::OperationBytes('c', method)},
                    [object, method](const Args&... a) { (object->*method)(a...); });
  }
  template <typename... P>
  static Listener Bind(void (*function)(P...)) {
    return Listener(messenger_detail::ListenerKey{nullptr, messenger_detail::OperationBytes('f', function)},
                    [function](const Args&... a) { function(a...); });
  }

  const messenger_detail::ListenerKey& key() const { return key_; }
  Function& function() { return function_; }

 private:
  Listener(messenger_detail::ListenerKey key, Function function)
      : key_(std::move(key)), function_(std::move(function)) {}

  messenger_detail::ListenerKey key_;
  Function function_;
};

class Messenger {
 public:
  // Names one registration; copyable, non-owning.
  class Handle {
   public:
    Handle() = default;
    bool expired() const { return node_.expired(); }

   private:
    friend class Messenger;
    Handle(EGameEvent event, std::weak_ptr<messenger_detail::Node> node) : event_(event), node_(std::move(node)) {}
    EGameEvent event_{};
    std::weak_ptr<messenger_detail::Node> node_;
  };

  // Removes its registration when destroyed or reset.
  class Subscription {
   public:
    Subscription() = default;
    explicit Subscription(Handle handle) : handle_(std::move(handle)) {}
    Subscription(Subscription&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
    Subscription& operator=(Subscription&& other) noexcept {
      if (this != &other) {
        reset();
        handle_ = std::exchange(other.handle_, Handle{});
      }
      return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() noexcept {
      RemoveListener(handle_);
      handle_ = Handle{};
    }

   private:
    Handle handle_;
  };

  // Registrations with a serial at or above a mark come after it.
  using Mark = std::uint64_t;

  Messenger() = delete;

  // Appends the listener to the event's chain. Throws ListenerException when
  // it equals the event's recorded listener or its signature differs from
  // the chain's; a refused add changes nothing.
  template <typename... Args>
  static Handle AddListener(EGameEvent event, Listener<Args...> listener) {
    auto node = std::make_shared<messenger_detail::TypedNode<Args...>>(listener.key(), std::move(listener.function()));
    return Add(event, std::move(node));
  }
  template <typename C, typename... P>
  static Handle AddListener(EGameEvent event, C* object, void (C::*method)(P...)) {
    return AddListener(event, Listener<std::decay_t<P>...>::Bind(object, method));
  }
  template <typename C, typename... P>
  static Handle AddListener(EGameEvent event, const C* object, void (C::*method)(P...) const) {
    return AddListener(event, Listener<std::decay_t<P>...>::Bind(object, method));
  }
  template <typename... P>
  static Handle AddListener(EGameEvent event, void (*function)(P...)) {
    return AddListener(event, Listener<std::decay_t<P>...>::Bind(function));
  }

  // Removes the last registration equal to the listener; silent when there is
  // none. Throws ListenerException when the event's listeners have another
  // signature.
  template <typename... Args>
  static void RemoveListener(EGameEvent event, const Listener<Args...>& listener) {
    Remove(event, listener.key(), messenger_detail::SignatureOf<Args...>());
  }
  template <typename C, typename... P>
  static void RemoveListener(EGameEvent event, C* object, void (C::*method)(P...)) {
    RemoveListener(event, Listener<std::decay_t<P>...>::Bind(object, method));
  }
  template <typename C, typename... P>
  static void RemoveListener(EGameEvent event, const C* object, void (C::*method)(P...) const) {
    RemoveListener(event, Listener<std::decay_t<P>...>::Bind(object, method));
  }
  template <typename... P>
  static void RemoveListener(EGameEvent event, void (*function)(P...)) {
    RemoveListener(event, Listener<std::decay_t<P>...>::Bind(function));
  }
  // Removes exactly that registration; silent when it is already gone.
  static void RemoveListener(const Handle& handle) noexcept;

  // Calls the event's listeners in order; does nothing when the event has no
  // listeners. Throws BroadcastException when the argument types differ from
  // the listeners'. An error thrown by a listener ends the broadcast and
  // reaches the caller.
  template <typename... Values>
  static void Broadcast(EGameEvent event, Values&&... values) {
    Deliver<messenger_detail::ArgType<Values>...>(event, Mark{0}, values...);
  }
  // Broadcast to the listeners registered after the mark only.
  template <typename... Values>
  static void BroadcastAfter(Mark mark, EGameEvent event, Values&&... values) {
    Deliver<messenger_detail::ArgType<Values>...>(event, mark, values...);
  }
  // The mark of now: every later registration comes after it.
  static Mark CurrentMark();
  // The mark taken when the innermost running broadcast of the event began;
  // CurrentMark when none runs.
  static Mark BroadcastMark(EGameEvent event);

  // Removes the listeners and records of every event not marked permanent.
  static void Cleanup();
  static void MarkAsPermanent(EGameEvent event);

  // Registrations of the event (0 when it has no entry).
  static std::size_t ListenerCount(EGameEvent event);
  static bool HasEntry(EGameEvent event);

  // Back to process start: no listeners, records or permanent events. For tests.
  static void ResetForTests();

 private:
  // Records a running broadcast's mark for its length.
  class Running {
   public:
    explicit Running(EGameEvent event);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
  };

  template <typename... Args>
  static void Deliver(EGameEvent event, Mark after, const Args&... values) {
    std::shared_ptr<const messenger_detail::Chain> chain =
        ChainForBroadcast(event, messenger_detail::SignatureOf<Args...>());
    if (!chain) return;
    const Running running(event);
    for (const auto& node : chain->nodes) {
      if (node->removed || node->serial < after) continue;
      static_cast<const messenger_detail::TypedNode<Args...>&>(*node).call(values...);
    }
  }

  static Handle Add(EGameEvent event, std::shared_ptr<messenger_detail::Node> node);
  static void Remove(EGameEvent event, const messenger_detail::ListenerKey& key,
                     const messenger_detail::Signature& signature);
  static std::shared_ptr<const messenger_detail::Chain> ChainForBroadcast(EGameEvent event,
                                                                          const messenger_detail::Signature& signature);
};
