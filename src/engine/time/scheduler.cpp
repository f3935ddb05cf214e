/*
 * Keeps suspended coroutines and delayed calls in two lists and moves both on by whole steps.
 * Start takes over a routine that has already run to its first wait, and Arm turns that wait into
 * a wake step. Advance resumes what is due, arms it again, then fires the due calls. Listed
 * coroutine frames belong to the scheduler: Kill frees one and leaves a null handle for a later
 * sweep.
 */
#include "engine/time/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace wg {

// Rethrowing recovers the exception's type. The routine then reaches final_suspend, so its done
// flag is set and a Join on it ends as after a normal finish.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    ReportHandlerException("routine", e);
  } catch (...) {
    log::Error("routine ended by an unknown exception");
  }
}

Scheduler::~Scheduler() {
  for (Running& r : routines_) Kill(r);
}

// Rounds up but forgives float noise: 0.1f times 60 is a hair over 6 and gives 6 steps, not 7. NaN
// gives 1, like zero.
int64_t Scheduler::ToSteps(double seconds) {
  if (!(seconds > 0)) return 1;
  return std::max<int64_t>(1, int64_t(std::ceil(seconds * kStepsPerSecond - 1e-6)));
}

// Wake steps count from the current step: Seconds(0.5f) armed at step 100 wakes at 130.
bool Scheduler::Arm(Running& running) {
  if (running.handle.done()) return false;
  RoutineWait& wait = running.handle.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::Seconds:
      running.wakeStep = step_ + ToSteps(wait.seconds);
      break;
    case RoutineWait::Kind::Steps:
      running.wakeStep = step_ + std::max(1, wait.steps);
      break;
    default:
      running.wakeStep = step_ + 1;
      break;
  }
  return true;
}

void Scheduler::Kill(Running& running) {
  if (running.handle) running.handle.destroy();
  running.handle = {};
}

// Take DoneFlag() before handing a routine over: once moved from, it returns a new flag that is
// already true. A routine that ended without waiting is freed here and never listed.
void Scheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return;
  Running running{owner.GetId(), owner.GetObject().GetId(), owner.Token(), handle, 0};
  if (!Arm(running)) {
    handle.destroy();
    return;
  }
  routines_.push_back(running);
}

void Scheduler::StopRoutines(const Component& owner) {
  for (Running& r : routines_)
    if (r.owner == owner.GetId()) Kill(r);
  std::erase_if(routines_, [](const Running& r) { return !r.handle; });
}

void Scheduler::StopRoutinesOf(const Object& object) {
  std::vector<Id> ids;
  std::function<void(const Object&)> collect = [&](const Object& o) {
    ids.push_back(o.GetId());
    for (const auto& child : o.Children()) collect(*child);
  };
  collect(object);
  for (Running& r : routines_)
    if (std::find(ids.begin(), ids.end(), r.object) != ids.end()) Kill(r);
  std::erase_if(routines_, [](const Running& r) { return !r.handle; });
}

// At step 100, a delay of 0.25 with a repeat of 1 fires at 115, 175, 235. A name may be pending
// more than once; Cancel removes them all.
void Scheduler::Invoke(Component& owner, std::string name, double delay, std::function<void()> call,
                       double repeat) {
  int64_t due = step_ + (delay > 0 ? ToSteps(delay) : 1);
  int64_t repeatSteps = repeat > 0 ? ToSteps(repeat) : 0;
  calls_.push_back(
      Call{owner.GetId(), owner.Token(), std::move(name), due, repeatSteps, ++sequence_, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, const std::string& name) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == owner.GetId() && c.name == name; });
}

void Scheduler::CancelAll(const Component& owner) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == owner.GetId(); });
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.owner == owner.GetId() && c.name == name; });
}

void Scheduler::Advance() {
  ++step_;
  // Routines: a snapshot, so routines started now wait for the next step.
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    Running& r = routines_[i];
    if (!r.handle) continue;
    auto* object = static_cast<Object*>(live::Find(r.object));
    // Hiding the object ends the routine for good; showing it again does not resume it.
    if (r.alive.expired() || !object || !object->Active()) {
      Kill(r);
      continue;
    }
    RoutineWait& wait = r.handle.promise().wait;
    bool ready = false;
    switch (wait.kind) {
      case RoutineWait::Kind::Until:
        ready = step_ >= r.wakeStep && wait.until && wait.until();
        break;
      // No wake step is tested here, so a waiter listed after the routine it joins goes on in the
      // same step that one finishes.
      case RoutineWait::Kind::Routine:
        ready = !wait.routineDone || *wait.routineDone;
        break;
      default:
        ready = step_ >= r.wakeStep;
    }
    if (!ready) continue;
    // Copied first, because r may dangle once the resumed routine has started another.
    Routine::Handle handle = r.handle;
    handle.resume();
    // The vector may have grown while resuming; find our entry again by handle.
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [&](const Running& x) { return x.handle == handle; });
    if (it == routines_.end()) continue;
    if (!Arm(*it)) Kill(*it);
  }
  std::erase_if(routines_, [](const Running& r) { return !r.handle; });

  // Delayed calls due now, in due order, then scheduling order; one cancelled by an earlier call does not
  // fire.
  std::vector<std::pair<int64_t, uint64_t>> due;
  // Calls are noted by key, not by iterator, since a firing call may add or cancel others. Those
  // it adds are due next step at the earliest.
  for (const Call& c : calls_)
    if (c.dueStep <= step_) due.emplace_back(c.dueStep, c.sequence);
  std::sort(due.begin(), due.end());
  for (const auto& [dueStep, sequence] : due) {
    auto it =
        std::find_if(calls_.begin(), calls_.end(), [&](const Call& x) { return x.sequence == sequence; });
    if (it == calls_.end()) continue;
    // The copy and the list update come before the call runs, so it can cancel itself. Repeats
    // count from the due step and do not drift.
    Call call = *it;
    if (call.repeatSteps > 0)
      it->dueStep += call.repeatSteps;
    else
      calls_.erase(it);
    if (call.alive.expired()) continue;
    try {
      call.call();
    } catch (const std::exception& e) {
      ReportHandlerException("delayed call " + call.name, e);
    }
  }
}

// Being kept is inherited: one kept ancestor is enough.
void Scheduler::DropSceneWork() {
  for (Running& r : routines_) {
    auto* object = static_cast<Object*>(live::Find(r.object));
    bool kept = false;
    for (Object* o = object; o; o = o->Parent())
      if (o->KeptAcrossScenes()) kept = true;
    if (!kept) Kill(r);
  }
  std::erase_if(routines_, [](const Running& r) { return !r.handle; });
  std::erase_if(calls_, [](const Call& c) {
    auto* component = static_cast<Component*>(live::Find(c.owner));
    if (!component) return true;
    for (Object* o = &component->GetObject(); o; o = o->Parent())
      if (o->KeptAcrossScenes()) return false;
    return true;
  });
}

}  // namespace wg
