#pragma once
// Routines: C++20 coroutines owned by a behaviour and resumed by the frame.
//
//   plat::Routine Scan() {
//     for (;;) { ...; co_await plat::WaitForSeconds{0.1f}; }
//   }
//   StartRoutine("Scan", Scan());
//
// The first segment runs inside StartRoutine. Each co_await names where the frame
// resumes the routine (see Wait points in platform/README.md). A routine ends when its
// body returns, when it is stopped, when its owner stops being active in the hierarchy
// and when its owner is destroyed; it never resumes after that.
//
// g++ 12 copies the temporaries of a co_await expression bit for bit and destroys both
// copies, so every operand of co_await here is trivially copyable: a wait that carries
// state (a predicate holding a shared_ptr, a request) is a named object in the routine.
//   auto loaded = [load] { return load->isDone(); };
//   co_await plat::WaitUntil(loaded);
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace plat {

class Behaviour;
class Engine;

// A wait of a new kind (a web request, a loading operation): polled after Update once
// per frame, from the frame after the wait began, until Ready gives true.
class Wait {
 public:
  virtual ~Wait() = default;
  virtual bool Ready(Engine& engine) = 0;
};

namespace detail {

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Until, Custom, FixedStep, EndOfFrame };

struct RoutineState {
  std::coroutine_handle<> handle;
  Behaviour* owner = nullptr;
  Engine* engine = nullptr;
  std::string name;
  WaitKind kind = WaitKind::None;
  std::int64_t frameQueued = 0;
  std::int64_t untilMicros = 0;
  std::int64_t secondsBeganMicros = 0;  // when its wait of seconds began
  std::function<bool()> until;
  Wait* custom = nullptr;  // lives in the routine's frame
  std::exception_ptr failure;
  bool running = false;
  bool finished = false;  // body returned, failed or was stopped

  ~RoutineState();
  void destroyFrame();
};

void beginWait(RoutineState& state, WaitKind kind);
void beginSeconds(RoutineState& state, float seconds);

}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept {
      if (state) state->failure = std::current_exception();
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Gives the coroutine up to the scheduler.
  Handle release() noexcept { return std::exchange(handle_, nullptr); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// The routine as seen from outside: whether it still runs; it does not keep it alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
  bool running() const;
  const std::weak_ptr<detail::RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {
template <WaitKind Kind>
struct PlainWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { beginWait(*h.promise().state, Kind); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after Update of the next frame.
using NextFrame = detail::PlainWait<detail::WaitKind::NextFrame>;
// Resumes after the next fixed step's FixedUpdate.
using WaitForFixedStep = detail::PlainWait<detail::WaitKind::FixedStep>;
// Resumes at the end of this frame (after LateUpdate and the render point).
using WaitForEndOfFrame = detail::PlainWait<detail::WaitKind::EndOfFrame>;

// Resumes after Update of the first later frame whose game time has reached start + seconds.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::beginSeconds(*h.promise().state, seconds); }
  void await_resume() const noexcept {}
};

// Resumes after Update of the first later frame on which the predicate gives true. The
// predicate is copied when the wait begins. A temporary one is kept by value and must be
// trivially copyable (capturing only pointers, references and numbers); any other is
// named in the routine and kept by reference.
template <class F>
class WaitUntil {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_copyable_v<F>,
                "a temporary predicate of a co_await must be trivially copyable; name it in the routine");
  using Stored = std::conditional_t<std::is_lvalue_reference_v<F>, std::remove_reference_t<F>*, F>;

 public:
  explicit WaitUntil(F&& predicate) : predicate_(keep(predicate)) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    if constexpr (std::is_lvalue_reference_v<F>) {
      h.promise().state->until = *predicate_;
    } else {
      h.promise().state->until = predicate_;
    }
    detail::beginWait(*h.promise().state, detail::WaitKind::Until);
  }
  void await_resume() const noexcept {}

 private:
  static Stored keep(std::remove_reference_t<F>& predicate) {
    if constexpr (std::is_lvalue_reference_v<F>) {
      return std::addressof(predicate);
    } else {
      return predicate;
    }
  }
  Stored predicate_;
};
template <class F>
WaitUntil(F&&) -> WaitUntil<F>;

// Resumes once a wait of another kind is ready. The wait object must outlive the co_await:
// declare it in the routine.
class WaitFor {
 public:
  explicit WaitFor(Wait& wait) : wait_(&wait) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().state->custom = wait_;
    detail::beginWait(*h.promise().state, detail::WaitKind::Custom);
  }
  void await_resume() const noexcept {}

 private:
  Wait* wait_;
};

}  // namespace plat
