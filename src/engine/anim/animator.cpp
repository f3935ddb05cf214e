/*
 * Plays keyframe clips on an object and its descendants by stepping a clock through the current
 * state. Load turns the fields and the JSON into states and transitions, Enter resolves the clip's
 * tracks to live objects, and Update hands each time step to Advance. Advance lets FireEvents
 * raise the events that fall due, poses the targets through Apply and follows onEnd transitions.
 * Handlers run in the middle of a step and may call Play or switch the animator off, so after each
 * raise the step compares its saved serial with serial_ and stops if they differ.
 */
#include "engine/anim/animator.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/tinted.h"

namespace wg {

using Json = nlohmann::ordered_json;

namespace {
// A step that jumps over more passes than this (a tiny looping clip after a stall) drops the rest.
constexpr int kMaxPasses = 64;
}  // namespace

// All subscriptions share one event, and the name is compared on each raise. The handler gets only
// the argument, so a "*" subscriber that also needs the name has to use AddAll.
uint64_t AnimationEvents::Add(std::string name, std::function<void(const std::string&)> handler,
                              const Lifetime* owner) {
  return event_.Add(
      [name = std::move(name), handler = std::move(handler)](const std::string& raised,
                                                             const std::string& arg) {
        if (raised == name || name == "*") handler(arg);
      },
      owner);
}

uint64_t AnimationEvents::AddAll(Handler handler, const Lifetime* owner) {
  return event_.Add(std::move(handler), owner);
}

void Animator::Describe(Schema<Animator>& s) {
  s.Field("controller", &Animator::controller);
  s.Field("clip", &Animator::clip);
  s.Field("state", &Animator::state);
  s.Field("playOnStart", &Animator::playOnStart);
  s.Field("speed", &Animator::speed);
  s.Field("eventHandlers", &Animator::eventHandlers);
  s.Handler("Play", &Animator::Play);
  s.Handler("SetTrigger", &Animator::SetTrigger);
}

// Returns null after logging when the resource is absent or does not parse; the callers then leave
// the state out.
std::shared_ptr<const anim::Clip> Animator::LoadClip(const std::string& name) {
  std::optional<Json> json = GetEngine().Assets().LoadJson(name);
  if (!json) {
    log::Error("no clip named " + name + " (animator on " + GetObject().Path() + ")");
    return nullptr;
  }
  std::string error;
  std::optional<anim::Clip> parsed = anim::ParseClip(*json, name, error);
  if (!parsed) {
    log::Error("bad clip " + error);
    return nullptr;
  }
  return std::make_shared<const anim::Clip>(std::move(*parsed));
}

// Runs once, on the first use or in Awake. The flag is set before any work, so a failed load is
// not retried and later changes to controller or clip have no effect.
void Animator::Load() {
  if (loaded_) return;
  loaded_ = true;
  // The lone clip goes in first, so it is the fallback start state. It also wins over a controller
  // state named "default", because Find returns the first match.
  if (!clip.empty())
    if (auto c = LoadClip(clip)) states_.push_back({"default", c, c->loop, 1});
  if (controller.empty()) return;
  std::optional<Json> json = GetEngine().Assets().LoadJson(controller);
  std::string where = controller + " (animator on " + GetObject().Path() + ")";
  if (!json || !json->is_object()) {
    log::Error("no animator data named " + where);
    return;
  }
  // A missing key or a wrong type throws and ends the loading there. States and transitions
  // already added stay usable.
  try {
    start_ = json->value("start", "");
    for (const Json& s : json->value("states", Json::array())) {
      State st;
      st.name = s.at("name").get<std::string>();
      const Json& c = s.at("clip");
      if (c.is_string()) {
        st.clip = LoadClip(c.get<std::string>());
      } else {
        std::string error;
        std::optional<anim::Clip> parsed = anim::ParseClip(c, controller + "/" + st.name, error);
        if (parsed)
          st.clip = std::make_shared<const anim::Clip>(std::move(*parsed));
        else
          log::Error("bad clip " + error);
      }
      // A state whose clip failed is dropped, so every entry in states_ has a clip and the rest of
      // the code dereferences it unchecked.
      if (!st.clip) continue;
      st.loop = s.value("loop", st.clip->loop);
      st.speed = s.value("speed", 1.0f);
      states_.push_back(std::move(st));
    }
    // Read after the states, since each target is looked up among them.
    for (const Json& t : json->value("transitions", Json::array())) {
      Transition tr{t.value("from", "*"), t.value("trigger", ""), t.at("to").get<std::string>(),
                    t.value("onEnd", false)};
      if (tr.trigger.empty() && !tr.onEnd) log::Error("a transition needs a trigger or onEnd: " + t.dump());
      if (Find(tr.to) < 0) log::Error("a transition goes to an unknown state " + tr.to + " in " + where);
      transitions_.push_back(std::move(tr));
    }
  } catch (const std::exception& e) {
    log::Error("bad animator data " + where + ": " + e.what());
  }
}

// Resolves each binding text to a component and a method once, during Awake. A bad binding is
// logged and skipped, and the others still bind.
void Animator::BindHandlers() {
  for (const std::string& binding : eventHandlers) {
    size_t equals = binding.find('=');
    // The search starts at the equals sign, so a dot inside the event name does no harm. For
    // "step=Bear.Footstep:left", equals is 4 and dot is 9, which gives name "step", type "Bear"
    // and method "Footstep:left".
    size_t dot = binding.find('.', equals == std::string::npos ? 0 : equals);
    if (equals == std::string::npos || dot == std::string::npos) {
      log::Error("an animator event handler is event=Type.Method: " + binding);
      continue;
    }
    std::string name = binding.substr(0, equals);
    std::string type = binding.substr(equals + 1, dot - equals - 1);
    std::string method = binding.substr(dot + 1);
    std::string fixed;
    bool hasArgument = false;
    // Splits "Footstep:left" into the method "Footstep" and the fixed argument "left". A colon
    // with nothing after it still counts, and passes an empty argument.
    if (size_t colon = method.find(':'); colon != std::string::npos)
      fixed = method.substr(colon + 1), method.resize(colon), hasArgument = true;
    const TypeInfo* info = GetEngine().Types().Find(type);
    auto found = info ? info->methods.find(method) : decltype(info->methods.end()){};
    // The null test must come first: without a type, found is a default iterator that may not be
    // compared with end().
    if (!info || found == info->methods.end()) {
      log::Error("unknown handler " + type + "." + method + " on " + GetObject().Path());
      continue;
    }
    // A component on the animator's own object takes precedence over one elsewhere in the scene.
    Component* target = GetObject().GetByTypeName(type);
    if (!target) target = GetScene().FindComponentByType(type);
    if (!target) {
      log::Error("no " + type + " in the scene for " + binding);
      continue;
    }
    Ref<Component> ref(target);
    MethodCall call = found->second;
    events.Add(
        name,
        [ref, call, fixed, hasArgument](const std::string& argument) {
          if (Component* c = ref.Get()) call(*c, hasArgument ? fixed : argument);
        },
        this);
  }
}

void Animator::Awake() {
  Load();
  BindHandlers();
  // A state entered by an earlier Play is kept. The first non-empty name is used, and if it is
  // unknown Play logs it and nothing starts; there is no fallback to the next choice.
  if (playOnStart && current_ < 0 && !states_.empty()) {
    std::string first = !state.empty() ? state : !start_.empty() ? start_ : states_.front().name;
    Play(first);
  }
}

int Animator::Find(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

bool Animator::HasState(const std::string& name) const {
  // Loads on demand, so the question can be asked before Awake.
  const_cast<Animator*>(this)->Load();
  return Find(name) >= 0;
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return current_ < 0 ? none : states_[size_t(current_)].name;
}

float Animator::NormalizedTime() const {
  if (current_ < 0) return 0;
  float length = states_[size_t(current_)].clip->length;
  // A clip of zero length counts as complete.
  return length > 0 ? std::clamp(time_ / length, 0.0f, 1.0f) : 1.0f;
}

void Animator::Play(const std::string& stateName) {
  Load();
  int index = Find(stateName);
  if (index < 0) {
    log::Error("no animator state " + stateName + " on " + GetObject().Path());
    return;
  }
  Enter(index);
}

// The first matching transition in file order decides, so a "*" entry placed early hides later
// specific ones. If its target is unknown the result is -1, the same as no match.
int Animator::Next(const std::string& trigger, bool onEnd) const {
  const std::string& from = CurrentState();
  for (const Transition& t : transitions_)
    if ((t.from == "*" || t.from == from) && (onEnd ? t.onEnd : t.trigger == trigger)) return Find(t.to);
  return -1;
}

void Animator::SetTrigger(const std::string& trigger) {
  Load();
  if (current_ < 0) return;
  int next = Next(trigger, false);
  if (next >= 0) Enter(next);
}

// Starts a state from time zero, also when it is already the current one. Raising serial_ is what
// tells a step in progress that its pass is over.
void Animator::Enter(int index) {
  ++serial_;
  current_ = index;
  time_ = 0;
  nextEvent_ = 0;
  finished_ = false;
  bindings_.clear();
  const anim::Clip& c = *states_[size_t(index)].clip;
  // Bindings point at tracks inside the clip, which the state keeps alive. Targets are looked up
  // only here, so an object added under the path later is not picked up until the next entry.
  for (const anim::Track& track : c.tracks) {
    Object* target = track.path.empty() ? &GetObject() : GetObject().Find(track.path);
    if (!target) {
      log::Error("clip " + c.name + " animates " + track.path + ", which " + GetObject().Path() + " lacks");
      // Only this track is lost; the rest of the clip still plays.
      continue;
    }
    Binding b{&track, Ref<Object>(target), {}};
    if (track.property == anim::Property::Picture) {
      b.component = Ref<Component>(target->Get<Sprite>());
    } else if (track.property == anim::Property::Alpha || track.property == anim::Property::Color) {
      for (const auto& component : target->Components())
        if (dynamic_cast<Tinted*>(component.get())) {
          b.component = Ref<Component>(component.get());
          break;
        }
    }
    bool needsComponent = track.property == anim::Property::Picture ||
                          track.property == anim::Property::Alpha || track.property == anim::Property::Color;
    if (needsComponent && !b.component) {
      log::Error("clip " + c.name + " colours or pictures " + target->Path() + ", which has nothing to show");
      continue;
    }
    bindings_.push_back(b);
  }
  // Shows the first pose at once. Events at time 0 are not raised here but in the next Advance.
  Apply(0);
}

// Writes the pose for one moment. Position, rotation, scale, active state and picture are set only
// when they differ from the present value, so a still pose makes no setter calls for them.
void Animator::Apply(float time) {
  using anim::Property;
  for (const Binding& b : bindings_) {
    Object* o = b.object.Get();
    if (!o) continue;
    const anim::Track& track = *b.track;
    if (track.property == Property::Picture) {
      // The cast holds because Enter binds a picture track only to the result of Get<Sprite>.
      auto* sprite = static_cast<Sprite*>(b.component.Get());
      const std::string& picture = track.KeyAt(time).text;
      if (sprite && sprite->picture != picture) sprite->SetPicture(picture);
      continue;
    }
    // Single-number properties carry their value in x, which is why Y and ScaleY read v.x too.
    glm::vec4 v = track.Sample(time);
    switch (track.property) {
      case Property::X:
        if (o->LocalPosition().x != v.x) o->SetLocalPosition({v.x, o->LocalPosition().y});
        break;
      case Property::Y:
        if (o->LocalPosition().y != v.x) o->SetLocalPosition({o->LocalPosition().x, v.x});
        break;
      case Property::Rotation:
        if (o->Rotation() != v.x) o->SetRotation(v.x);
        break;
      case Property::ScaleX:
        if (o->LocalScale().x != v.x) o->SetLocalScale(glm::vec2{v.x, o->LocalScale().y});
        break;
      case Property::ScaleY:
        if (o->LocalScale().y != v.x) o->SetLocalScale(glm::vec2{o->LocalScale().x, v.x});
        break;
      case Property::Active:
        if (o->ActiveSelf() != (v.x != 0)) o->SetActive(v.x != 0);
        break;
      case Property::Alpha:
      case Property::Color:
        if (auto* tinted = dynamic_cast<Tinted*>(b.component.Get())) {
          // Starts from the present colour, so an alpha track leaves the rgb alone and a colour
          // track with negative w leaves the alpha alone. Both can then animate the same
          // component.
          glm::vec4 c = tinted->GetColor();
          if (track.property == Property::Alpha)
            c.a = v.x;
          else
            c = {v.x, v.y, v.z, v.w < 0 ? c.a : v.w};
          tinted->SetColor(c);
        }
        break;
      case Property::Picture:
        break;
    }
  }
}

// Raises the events up to `to` and returns false when a handler ended the pass. An event exactly
// at `to` waits for the next step, unless the clip ends there, because a new pass would reset
// nextEvent_ and lose it.
bool Animator::FireEvents(float to, bool inclusiveEnd, uint64_t serial) {
  const anim::Clip& c = *states_[size_t(current_)].clip;
  while (nextEvent_ < c.events.size()) {
    const anim::TimedEvent& next = c.events[nextEvent_];
    if (next.time > to || (next.time == to && !inclusiveEnd)) break;
    ++nextEvent_;  // before the handler, which may switch the animator off or enter another state
    // The pose at the event's moment, so that switching off inside it freezes there.
    time_ = std::max(time_, next.time);
    Apply(time_);
    anim::TimedEvent event = next;
    events.Raise(event.name, event.argument);
    if (!Live(serial)) return false;
  }
  return true;
}

// Spends the step in pieces, one for each pass or state it crosses.
void Animator::Advance(float seconds) {
  uint64_t serial = serial_;
  for (int pass = 0; pass < kMaxPasses && seconds > 0 && !finished_; ++pass) {
    const State& s = states_[size_t(current_)];
    float rate = speed * s.speed;
    // Zero speed holds the pose, and a negative speed does not play backwards.
    if (rate <= 0) return;
    float length = s.clip->length;
    float to = time_ + seconds * rate;
    bool reachesEnd = to >= length;
    if (!FireEvents(reachesEnd ? length : to, reachesEnd, serial)) return;
    if (!reachesEnd) {
      time_ = to;
      Apply(time_);
      return;
    }
    // Converted back to unscaled seconds, as the next state may run at another speed. With length
    // 2, time 1.5, rate 2 and a step of 1 s, to is 3.5 and 0.75 s remain, which puts a looping
    // clip at 1.5 in its next pass.
    seconds = (to - length) / rate;  // what is left for the next pass or state
    if (s.loop) {
      time_ = 0;
      nextEvent_ = 0;
      // Without length the remaining time would never shrink, so such a clip gets one pass per
      // step.
      if (length <= 0) break;
      continue;
    }
    time_ = length;
    Apply(length);
    finished_ = true;
    std::string name = s.name;
    events.Raise("end", name);
    // A handler of "end" that called Play has already chosen the next state, so the onEnd
    // transition must not override it.
    if (!Live(serial)) return;
    int next = Next("", true);
    if (next < 0) return;
    Enter(next);
    // The entry was this step's own, so the new serial is adopted and the time left runs on in the
    // new state.
    serial = serial_;
  }
  // Reached when the step stops exactly at a loop's end or the passes run out, where the new pass
  // has not been posed yet.
  if (!finished_) Apply(time_);
}

void Animator::Update(float dt) {
  if (current_ >= 0 && dt > 0) Advance(dt);
}

}  // namespace wg
