/*
 * Runs coroutines that suspend themselves on a wait and are resumed by a per-frame pass. A started
 * routine and those it awaits share one RoutineState: each wait records there which coroutine
 * suspended and what ends the wait, and resumeReady() resumes that coroutine once ready() agrees.
 * Endings go through finish(), which destroys the outermost frame, while the list entry stays
 * until prune() at the end of a pass.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <exception>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace tarvolo {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
  // A nested routine hands control straight back to the one awaiting it; only the outermost marks
  // the state finished and returns to run().
  if (auto c = h.promise().continuation) return c;
  if (h.promise().state) h.promise().state->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::error("A timed routine stopped on an error: {}", e.what());
  } catch (...) {
    log::error("A timed routine stopped on an unknown error");
  }
  // Makes run() finish the whole routine once control returns to it.
  if (state) state->stopRequested = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  handle_.promise().continuation = parent;
  // Sharing the parent's state lets waits inside the nested routine register themselves as the
  // coroutine to resume. Returning handle_ starts it at once.
  handle_.promise().state = parent.promise().state;
  return handle_;
}

void RoutineState::suspendOn(std::coroutine_handle<> h, WaitKind kind) {
  current = h;
  waitKind = kind;
  suspendFrame = time->frameCount();
}

bool RoutineState::ready(std::uint64_t frame) const {
  if (frame <= suspendFrame) return false;  // every wait lasts into the next frame
  // Absorbs rounding in the summed times, so a wait does not slip a frame by a tiny fraction.
  constexpr double kEpsilon = 1e-9;
  switch (waitKind) {
    case WaitKind::GameTime: return time->time() + kEpsilon >= until;
    case WaitKind::RealTime: return time->realtimeSinceStartup() + kEpsilon >= until;
    case WaitKind::NextFrame: return true;
    // An empty condition counts as met, so such a wait ends on the next frame.
    case WaitKind::Condition: return !condition || condition();
    case WaitKind::None: return true;
  }
  return true;
}

void WaitGameTime::await_suspend(Routine::Handle h) const noexcept {
  RoutineState* s = h.promise().state;
  s->suspendOn(h, WaitKind::GameTime);
  // Game time 2.0 with a 0.5 second wait gives 2.5; while the time scale is 0, game time stands
  // still and so does the wait.
  s->until = s->time->time() + seconds;
}

void WaitRealTime::await_suspend(Routine::Handle h) const noexcept {
  RoutineState* s = h.promise().state;
  s->suspendOn(h, WaitKind::RealTime);
  s->until = s->time->realtimeSinceStartup() + seconds;
}

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().state->suspendOn(h, WaitKind::NextFrame);
}

void WaitCondition::await_suspend(Routine::Handle h) noexcept {
  RoutineState* s = h.promise().state;
  s->suspendOn(h, WaitKind::Condition);
  s->condition = std::move(condition);
}

RoutineRunner::~RoutineRunner() {
  for (auto& s : states_) {
    if (s->top) s->top.destroy();
    s->top = {};
    s->finished = true;
  }
}

// Takes the frame over from the Routine, so finish() or the runner's destructor must destroy it.
// An empty Routine gives an empty handle.
RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  auto state = std::make_shared<RoutineState>();
  state->top = h;
  state->current = h;
  state->owner = &owner;
  state->ownerAlive = owner.lifeToken();
  state->time = &time_;
  // Must be set before run(), because the waits reach the state through the promise.
  h.promise().state = state.get();
  states_.push_back(state);
  run(*state);  // runs to its first wait right away
  return RoutineHandle(state);
}

void RoutineRunner::run(RoutineState& s) {
  s.running = true;
  s.waitKind = WaitKind::None;
  s.current.resume();
  s.running = false;
  if (s.finished || s.stopRequested) finish(s);
}

void RoutineRunner::finish(RoutineState& s) {
  // Destroying a coroutine's frame while it executes is undefined, so this only sets the flag;
  // run() calls finish() again after control returns.
  if (s.running) {  // a routine that stops itself ends when it next suspends
    s.stopRequested = true;
    return;
  }
  // Nested routines live in the frame of the one awaiting them, so destroying the top frees them
  // too.
  if (s.top) s.top.destroy();
  s.top = {};
  s.current = {};
  s.condition = nullptr;
  s.finished = true;
  pruneNeeded_ = true;
}

void RoutineRunner::stop(const RoutineHandle& handle) {
  if (auto s = handle.lock(); s && !s->finished) {
    s->stopRequested = true;
    finish(*s);
  }
}

void RoutineRunner::stopOwnedBy(const Component& owner) {
  for (size_t i = 0; i < states_.size(); ++i) {
    auto s = states_[i];
    if (s->owner == &owner && !s->finished) {
      s->stopRequested = true;
      finish(*s);
    }
  }
}

void RoutineRunner::resumeReady() {
  const std::uint64_t frame = time_.frameCount();
  // Fixed before the loop because resumed routines may start others, which are appended to the
  // list and left for the next pass.
  const size_t count = states_.size();
  for (size_t i = 0; i < count; ++i) {
    auto s = states_[i];  // keep alive while it runs
    if (s->finished || s->stopRequested) continue;
    if (s->ownerAlive.expired()) {
      finish(*s);
      continue;
    }
    if (s->ready(frame)) run(*s);
  }
  prune();
}

void RoutineRunner::prune() {
  if (!pruneNeeded_) return;
  std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
  pruneNeeded_ = false;
}

}  // namespace tarvolo
