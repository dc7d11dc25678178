#pragma once
// Timed routines as C++20 coroutines:
//
//   Routine Fader::fade() {
//     co_await wait(0.5f);          // game time: stretched by the time scale, frozen at 0
//     co_await waitRealtime(0.1f);  // real time
//     co_await nextFrame();
//     co_await waitUntil([this] { return done; });
//     co_await otherRoutine();      // runs a nested routine to its end
//   }
//
// A component starts one with startRoutine(); the engine resumes it once per
// frame after update. Every wait lasts at least until the next frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tarvolo {

class Component;
class Time;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  // Awaiting a routine runs it nested, inside the awaiting routine's run.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  Handle release() { Handle h = handle_; handle_ = {}; return h; }

 private:
  Handle handle_;
};

enum class WaitKind { None, GameTime, RealTime, NextFrame, Condition };

// One started routine, from start until it ends or is stopped.
struct RoutineState {
  Routine::Handle top;
  std::coroutine_handle<> current;  // innermost suspended coroutine
  Component* owner = nullptr;
  std::weak_ptr<void> ownerAlive;
  const Time* time = nullptr;
  WaitKind waitKind = WaitKind::None;
  double until = 0;
  std::uint64_t suspendFrame = 0;
  std::function<bool()> condition;
  bool finished = false;
  bool stopRequested = false;
  bool running = false;

  void suspendOn(std::coroutine_handle<> h, WaitKind kind);
  bool ready(std::uint64_t frame) const;
};

// Refers to a started routine; reads as not running once it ends or stops.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopRequested;
  }
  std::shared_ptr<RoutineState> lock() const { return state_.lock(); }
  void reset() { state_.reset(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Waits.
struct WaitGameTime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitRealTime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitCondition {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

inline WaitGameTime wait(float seconds) { return {seconds}; }
inline WaitRealTime waitRealtime(float seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitCondition waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

// Owns the started routines of one engine.
class RoutineRunner {
 public:
  explicit RoutineRunner(const Time& time) : time_(time) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle start(Component& owner, Routine routine);
  void stop(const RoutineHandle& handle);
  void stopOwnedBy(const Component& owner);
  // Resumes every routine whose wait is over (routines started meanwhile
  // wait for the next pass).
  void resumeReady();
  size_t activeCount() const { return states_.size(); }

 private:
  void run(RoutineState& s);
  void finish(RoutineState& s);
  void prune();
  const Time& time_;
  std::vector<std::shared_ptr<RoutineState>> states_;
  bool pruneNeeded_ = false;
};

}  // namespace tarvolo
