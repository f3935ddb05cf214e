#pragma once
// Stepwise routines as C++20 coroutines. A routine runs at once to its first wait; the engine resumes it when
// the wait is over, once a step at most. Waits are relative: `co_await Seconds(0.5f);`. A wait of 0 or less
// is one step. Each co_await is a statement of its own over numbers and named locals; awaiters return void.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace wg {

struct RoutineWait {
  enum class Kind { None, Seconds, Steps, Until, Routine } kind = Kind::None;
  double seconds = 0;
  int steps = 0;
  std::function<bool()> until;
  std::shared_ptr<bool> routineDone;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Done() const { return !handle_ || handle_.done(); }
  // Shared flag that another routine can wait on.
  std::shared_ptr<bool> DoneFlag() const {
    return handle_ ? handle_.promise().done : std::make_shared<bool>(true);
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits for game time to pass.
struct Seconds {
  float value;
  explicit Seconds(float seconds) : value(seconds) {}
  detail::WaitAwaiter operator co_await() const {
    return {RoutineWait{RoutineWait::Kind::Seconds, value, 0, {}, {}}};
  }
};

// Waits a number of steps (at least one).
struct Steps {
  int value;
  explicit Steps(int steps = 1) : value(steps) {}
  detail::WaitAwaiter operator co_await() const {
    return {RoutineWait{RoutineWait::Kind::Steps, 0, value, {}, {}}};
  }
};

// Waits until the predicate holds, tested once a step (first on the next step).
template <class F>
struct Until {
  static_assert(std::is_trivially_destructible_v<F>, "capture only this and plain values");
  F predicate;
  explicit Until(F f) : predicate(f) {}
  detail::WaitAwaiter operator co_await() const {
    return {RoutineWait{RoutineWait::Kind::Until, 0, 0, std::function<bool()>(predicate), {}}};
  }
};

// Waits until another routine has finished: `Routine r = Walk(); co_await Join(r);` (started elsewhere).
struct Join {
  std::shared_ptr<bool> flag;
  explicit Join(const std::shared_ptr<bool>& doneFlag) : flag(doneFlag) {}
  detail::WaitAwaiter operator co_await() const {
    return {RoutineWait{RoutineWait::Kind::Routine, 0, 0, {}, flag}};
  }
};

}  // namespace wg
