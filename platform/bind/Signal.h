#pragma once
// Signal: callbacks called in subscription order; Subscription: the handle that
// keeps one callback connected and disconnects it when it goes.
//
// Safe against the usual trouble of notification: a callback may disconnect
// itself or any other one (a disconnected callback is not called again, even
// later in the same pass), may subscribe new ones (called from the next pass
// on), and may destroy the object that owns the signal (the pass then stops).
// A subscription outliving its signal is harmless. A callback that throws is
// logged and the pass goes on with the next one.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace plat::bind {

namespace detail {
class SignalCore {
 public:
  virtual ~SignalCore() = default;
  virtual void disconnect(std::uint64_t id) noexcept = 0;
};

// Logs a callback's failure; the pass continues.
void reportCallbackFailure(const std::exception& failure);
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SignalCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
  ~Subscription() { reset(); }
  Subscription(Subscription&& other) noexcept : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      core_ = std::move(other.core_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Disconnects now; does nothing when already disconnected or the signal is gone.
  void reset() noexcept {
    if (std::shared_ptr<detail::SignalCore> core = core_.lock()) core->disconnect(id_);
    core_.reset();
    id_ = 0;
  }
  // Still attached to a living signal.
  bool connected() const { return id_ != 0 && !core_.expired(); }

 private:
  std::weak_ptr<detail::SignalCore> core_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() : state_(std::make_shared<State>()) {}
  ~Signal() { state_->closed = true; }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Subscription connect(Callback callback) {
    auto slot = std::make_shared<Slot>();
    slot->id = state_->nextId++;
    slot->callback = std::move(callback);
    state_->slots.push_back(slot);
    return Subscription(state_, slot->id);
  }

  // Arguments must not refer into the owner: it may die during the pass.
  void emit(const Args&... args) const {
    std::shared_ptr<State> state = state_;
    // The pass is the slots as they were when it began; one slot needs no list of its own.
    if (state->slots.size() == 1) {
      const std::shared_ptr<Slot> only = state->slots.front();
      deliver(*state, *only, args...);
      return;
    }
    const std::vector<std::shared_ptr<Slot>> pass = state->slots;
    for (const std::shared_ptr<Slot>& slot : pass) {
      if (!deliver(*state, *slot, args...)) return;
    }
  }

  std::size_t size() const { return state_->slots.size(); }

 private:
  struct Slot {
    std::uint64_t id = 0;
    Callback callback;
    bool connected = true;
  };
  struct State;
  // False once the signal was closed.
  static bool deliver(const State& state, const Slot& slot, const Args&... args) {
    if (state.closed) return false;
    if (!slot.connected || !slot.callback) return true;
    try {
      slot.callback(args...);
    } catch (const std::exception& failure) {
      detail::reportCallbackFailure(failure);
    }
    return true;
  }
  struct State final : detail::SignalCore {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t nextId = 1;
    bool closed = false;

    void disconnect(std::uint64_t id) noexcept override {
      for (auto it = slots.begin(); it != slots.end(); ++it) {
        if ((*it)->id != id) continue;
        (*it)->connected = false;
        slots.erase(it);
        return;
      }
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace plat::bind
