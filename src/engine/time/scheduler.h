#pragma once
// Runs routines and delayed calls on the engine's fixed steps. Both belong to a component: routines end when
// its object is hidden or destroyed (not when only the component is disabled); delayed calls end with the
// component.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace wg {

class Scheduler {
 public:
  static constexpr int kStepsPerSecond = 60;
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  int64_t Step() const { return step_; }
  double Now() const { return double(step_) / kStepsPerSecond; }
  static int64_t ToSteps(double seconds);  // at least 1

  // Routines
  void Start(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void StopRoutinesOf(const Object& object);  // and its subtree
  size_t RoutineCount() const { return routines_.size(); }

  // Delayed calls. A repeat of 0 or less fires once. Calls fire in scheduling order within a step.
  void Invoke(Component& owner, std::string name, double delay, std::function<void()> call,
              double repeat = 0);
  void Cancel(const Component& owner, const std::string& name);
  void CancelAll(const Component& owner);
  bool IsInvoking(const Component& owner, const std::string& name) const;

  // One fixed step: time advances, due routines resume, due calls fire.
  void Advance();
  // Drops everything (scene changes), except what belongs to objects kept across scenes.
  void DropSceneWork();

 private:
  struct Running {
    Id owner;
    Id object;
    std::weak_ptr<bool> alive;
    Routine::Handle handle;
    int64_t wakeStep = 0;
  };
  struct Call {
    Id owner;
    std::weak_ptr<bool> alive;
    std::string name;
    int64_t dueStep;
    int64_t repeatSteps;
    uint64_t sequence;
    std::function<void()> call;
  };
  bool Arm(Running& running);  // false when the routine has finished
  void Kill(Running& running);
  int64_t step_ = 0;
  uint64_t sequence_ = 0;
  std::vector<Running> routines_;
  std::vector<Call> calls_;
};

}  // namespace wg
