#pragma once
// The keyframe animator: named states, each playing a clip (looping or once, at a speed), triggers that
// move between states, and timed events. Its data is a JSON resource (`controller`):
//   {"start": "idle",
//    "states": [{"name": "idle", "clip": "Anim/bear_idle"},
//               {"name": "wave", "clip": "Anim/bear_wave", "loop": false, "speed": 1.5}],
//    "transitions": [{"from": "idle", "trigger": "wave", "to": "wave"},
//                    {"from": "wave", "onEnd": true, "to": "idle"}]}
// "from": "*" matches any state; a state's clip may also be written inline. A lone `clip` makes one looping
// state named "default". Events fire once per pass, in time order, even when a step jumps over several;
// a non-looping clip raises "end" (argument: the state's name) when it ends. Switching the animator off
// freezes the pose, also from inside an event: the rest of that step's events do not fire.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/registry.h"

namespace wg {

// The events of one animator, subscribed to by name ("*": every event).
class AnimationEvents {
 public:
  using Handler = std::function<void(const std::string& name, const std::string& argument)>;
  uint64_t Add(std::string name, std::function<void(const std::string& argument)> handler,
               const Lifetime* owner = nullptr);
  uint64_t AddAll(Handler handler, const Lifetime* owner = nullptr);
  void Remove(uint64_t key) { event_.Remove(key); }
  void Raise(const std::string& name, const std::string& argument) { event_.Raise(name, argument); }

 private:
  Event<const std::string&, const std::string&> event_;
};

class Animator : public Component {
 public:
  static constexpr const char* kTypeName = "Animator";
  static void Describe(Schema<Animator>& s);

  std::string controller;  // resource with states and transitions
  std::string clip;        // or one clip, looping, as the state "default"
  std::string state;       // the state to start in; empty: the controller's start (or its first state)
  bool playOnStart = true;
  float speed = 1;  // multiplies every state's speed
  // Handlers bound by event name: "step=Bear.Footstep" (the event's argument is passed) or
  // "step=Bear.Footstep:left" (that argument instead).
  std::vector<std::string> eventHandlers;
  AnimationEvents events;

  // Enters a state at its start and shows its first pose; an unknown name logs an error.
  void Play(const std::string& stateName);
  // Moves along the transition for this trigger from the current state; none: nothing happens.
  void SetTrigger(const std::string& trigger);
  const std::string& CurrentState() const;
  bool HasState(const std::string& name) const;
  float StateTime() const { return time_; }    // seconds into the current pass
  float NormalizedTime() const;                // 0..1 through the current pass
  bool Finished() const { return finished_; }  // a non-looping state that reached its end

  void Awake() override;
  void Update(float dt) override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const anim::Clip> clip;
    bool loop = true;
    float speed = 1;
  };
  struct Transition {
    std::string from, trigger, to;
    bool onEnd = false;
  };
  struct Binding {
    const anim::Track* track;
    Ref<Object> object;
    Ref<Component> component;  // the sprite or tinted component, for those properties
  };
  void Load();
  void BindHandlers();
  std::shared_ptr<const anim::Clip> LoadClip(const std::string& name);
  int Find(const std::string& name) const;
  int Next(const std::string& trigger, bool onEnd) const;
  void Enter(int index);
  void Apply(float time);
  void Advance(float dt);
  bool FireEvents(float to, bool inclusiveEnd, uint64_t serial);  // due events, up to `to`
  bool Live(uint64_t serial) const { return ActiveAndEnabled() && serial == serial_; }

  bool loaded_ = false;
  std::string start_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<Binding> bindings_;
  int current_ = -1;
  float time_ = 0;
  size_t nextEvent_ = 0;  // the events of the current pass before this one have fired
  bool finished_ = false;
  uint64_t serial_ = 0;  // counts state entries, so that an event handler's Play stops the old pass
};

}  // namespace wg
