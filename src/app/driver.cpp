/*
 * Carries out one text command on the running app and reports the outcome as one JSON object.
 * Execute picks a branch by the first word: some branches send touches or dialog input and step
 * the game clock, others only read state into the answer. Whichever branch ran, the closing part
 * adds the scene, the time, sounds and errors, so a failed command reports them too. BoxOf gives
 * an object's place in window pixels, and taps by name, the tree and the state listing all rely on
 * it, so a listed centre is where a tap lands.
 */
#include "app/driver.h"

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"

namespace wg::app {
using Json = nlohmann::ordered_json;

namespace {

// Sets how many moves a drag is cut into: 600 pixels take about half a second of game time.
constexpr float kFingerSpeed = 1200;  // window pixels a second along a drag
constexpr int kTapSteps = 4;          // a tap holds the finger down this many steps

// An axis-aligned box in window pixels. While ok is false nothing was measured, and min and max
// are just zeros.
struct ScreenBox {
  bool ok = false;
  glm::vec2 min{0}, max{0};
};

// A collider's outline wins over the picture, since that is the shape a touch meets. Without one,
// or with an empty outline, the first drawable component that can tell its bounds is used. With
// neither, ok stays false.
ScreenBox BoxOf(Engine& engine, Object& object) {
  ScreenBox box;
  View view = engine.ViewFor(object.Layer());
  float ppu = engine.PixelsPerUnit(object.Layer());
  auto take = [&](glm::vec2 lo, glm::vec2 hi) {
    // In a UI view the y axis is turned over. The swap comes before the negation so that lo stays
    // the smaller: y from 2 to 5 becomes -5 to -2.
    if (view.ui) std::swap(lo.y, hi.y), lo.y = -lo.y, hi.y = -hi.y;
    Pose pose = object.WorldPose();
    // All four corners are needed, because under a rotated pose the extremes may lie on any of
    // them.
    for (glm::vec2 corner : {lo, hi, glm::vec2{lo.x, hi.y}, glm::vec2{hi.x, lo.y}}) {
      glm::vec2 s = view.ToScreen(pose.Apply(corner));
      if (!box.ok) box.min = box.max = s, box.ok = true;
      box.min = glm::min(box.min, s), box.max = glm::max(box.max, s);
    }
  };
  if (auto* collider = object.Get<Collider>()) {
    // These points are already in world space, so the object's pose must not be applied again.
    for (glm::vec2 p : collider->WorldPolygon()) {
      glm::vec2 s = view.ToScreen(p);
      if (!box.ok) box.min = box.max = s, box.ok = true;
      box.min = glm::min(box.min, s), box.max = glm::max(box.max, s);
    }
    if (box.ok) return box;
  }
  glm::vec2 lo, hi;
  for (const auto& c : object.Components())
    if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->LocalBounds(lo, hi, ppu)) {
      take(lo, hi);
      break;
    }
  return box;
}

// A box that is partly inside the window counts; one that only touches an edge, or was never
// measured, does not.
bool OnScreen(Engine& engine, const ScreenBox& b) {
  glm::vec2 w = engine.WindowSize();
  return b.ok && b.max.x > 0 && b.max.y > 0 && b.min.x < w.x && b.min.y < w.y;
}

}  // namespace

// Branches report trouble through fail, which clears ok and keeps the reason; the common answer is
// still built at the end. An empty line runs no branch and answers just the common fields.
std::string Driver::Execute(const std::string& line) {
  Engine& engine = app_.GetEngine();
  std::istringstream in(line);
  std::string command;
  in >> command;
  Json answer;
  bool ok = true;
  std::string why;
  auto fail = [&](std::string reason) { ok = false, why = std::move(reason); };
  // The finger stays down for kTapSteps steps, and one more step runs after the release, so the
  // game has handled it before the answer is built.
  auto tapAt = [&](glm::vec2 p) {
    engine.Touch().Down(99, p);
    app_.Advance(double(kTapSteps) / Scheduler::kStepsPerSecond);
    engine.Touch().Up(99, p);
    app_.Advance(1.0 / Scheduler::kStepsPerSecond);
  };

  if (command == "wait") {
    double seconds = 0;
    if (!(in >> seconds) || seconds < 0)
      fail("wait SECONDS");
    else
      app_.Advance(seconds);
  } else if (command == "until") {
    std::string scene;
    // Stays 60 when the line ends after the scene name, because reading at the end of the stream
    // leaves the variable alone.
    double limit = 60;
    in >> scene >> limit;
    double waited = 0;
    auto done = [&] {
      // Current and faded in: no fade cover is still on its way out.
      return engine.Current() && engine.Current()->Name() == scene && engine.PendingScene().empty() &&
             engine.Settled();
    };
    // Tested before the first step, so a scene already reached costs no game time. A request to
    // quit ends the wait early.
    while (!done() && waited < limit && !engine.QuitRequested()) {
      app_.Advance(0.1);
      waited += 0.1;
    }
    if (!done()) fail("scene " + scene + " not reached in " + std::to_string(limit) + " s");
  } else if (command == "tap") {
    std::string first;
    in >> first;
    float x = 0, y = 0;
    std::istringstream number(first);
    // Two numbers make a point; anything else is a name. "tap 40 60" goes to the point, while "tap
    // 7" finds no second number and looks for an object called 7.
    if (number >> x && in >> y) {
      tapAt({x, y});
    } else {
      TouchItem* found = nullptr;
      // The loop runs to the end, so among visible objects of the same name the last one listed is
      // tapped.
      for (TouchItem* t : engine.Touch().Touchables())
        if (t->GetObject().Name() == first && OnScreen(engine, BoxOf(engine, t->GetObject()))) found = t;
      if (!found)
        fail("nothing touchable named " + first);
      else {
        ScreenBox b = BoxOf(engine, found->GetObject());
        tapAt((b.min + b.max) / 2.0f);
      }
    }
  } else if (command == "drag") {
    std::vector<glm::vec2> points;
    // Numbers are taken in pairs; a leftover x without its y is dropped.
    float x, y;
    while (in >> x >> y) points.push_back({x, y});
    if (points.size() < 2) {
      fail("drag X1 Y1 X2 Y2 [X Y ...]");
    } else {
      engine.Touch().Down(98, points[0]);
      app_.Advance(1.0 / Scheduler::kStepsPerSecond);
      glm::vec2 at = points[0];
      for (size_t i = 1; i < points.size(); ++i) {
        float length = glm::length(points[i] - at);
        // At least one step, so that even two equal points send a move and no division by zero
        // follows.
        int steps = std::max(1, int(length / (kFingerSpeed / Scheduler::kStepsPerSecond)));
        glm::vec2 from = at;
        for (int k = 1; k <= steps; ++k) {
          // Worked out from the segment's start instead of added up, so rounding does not gather
          // and the last step lands on the point.
          at = from + (points[i] - from) * (float(k) / float(steps));
          engine.Touch().Move(98, at);
          app_.Advance(1.0 / Scheduler::kStepsPerSecond);
        }
      }
      engine.Touch().Up(98, at);
      app_.Advance(1.0 / Scheduler::kStepsPerSecond);
    }
  } else if (command == "type") {
    std::string text;
    // Takes the rest of the line, so the text may contain spaces; only those before it are
    // skipped.
    std::getline(in >> std::ws, text);
    if (!engine.Platform().Type(text)) fail("no prompt to type into");
  } else if (command == "press") {
    std::string label;
    std::getline(in >> std::ws, label);
    if (!engine.Platform().Press(label)) fail("no dialog button " + label);
    app_.Advance(1.0 / Scheduler::kStepsPerSecond);
  } else if (command == "back") {
    engine.Touch().Back();
    app_.Advance(1.0 / Scheduler::kStepsPerSecond);
  } else if (command == "shot") {
    std::string file;
    in >> file;
    if (file.empty() || !app_.Shot(file)) fail("shot FILE.png");
  } else if (command == "pref") {
    std::string key;
    in >> key;
    storage::Preferences& prefs = engine.Prefs();
    if (!prefs.HasKey(key)) {
      answer["value"] = nullptr;
    } else {
      // The value's type is not known, so it is asked for as an int, then as a float. Getting back
      // the unlikely default means "not this type", and the string is the last resort.
      const int noInt = -2147483647;
      int i = prefs.GetInt(key, noInt);
      float f = prefs.GetFloat(key, -3.4e38f);
      if (i != noInt)
        answer["value"] = i;
      else if (f != -3.4e38f)
        answer["value"] = f;
      else
        answer["value"] = prefs.GetString(key, "");
    }
  } else if (command == "scenes") {
    answer["scenes"] = engine.SceneNames();
  } else if (command == "tree") {
    Json objects = Json::array();
    if (engine.Current())
      engine.Current()->ForEach([&](Object& o) {
        // Objects without a box are still listed, with zeros for place and size; inactive ones are
        // left out.
        if (!o.Active()) return;
        ScreenBox b = BoxOf(engine, o);
        Json e = {{"path", o.Path()}};
        e["x"] = b.ok ? (b.min.x + b.max.x) / 2 : 0;
        e["y"] = b.ok ? (b.min.y + b.max.y) / 2 : 0;
        e["w"] = b.ok ? b.max.x - b.min.x : 0;
        e["h"] = b.ok ? b.max.y - b.min.y : 0;
        auto* sprite = o.Get<Sprite>();
        auto* label = o.Get<Label>();
        e["sprite"] = sprite && sprite->Enabled() ? Json(sprite->picture) : Json(nullptr);
        e["text"] = label && label->Enabled() ? Json(label->text) : Json(nullptr);
        e["collider"] = o.Get<Collider>() != nullptr;
        objects.push_back(e);
      });
    answer["objects"] = objects;
  } else if (command == "state") {
    Json touchables = Json::array(), texts = Json::array();
    // While a dialog is open the touchables list stays empty, whereas the texts below are still
    // gathered.
    if (!engine.Platform().AnyDialog())
      for (TouchItem* t : engine.Touch().Touchables()) {
        ScreenBox b = BoxOf(engine, t->GetObject());
        glm::vec2 centre = (b.min + b.max) / 2.0f;
        // Scrolled out of a clipped view, it is drawn nowhere and a tap at its centre misses it.
        if (!OnScreen(engine, b) || !Input::Reachable(t->GetObject(), &centre)) continue;
        touchables.push_back({{"name", t->GetObject().Name()},
                              {"x", centre.x},
                              {"y", centre.y},
                              {"w", b.max.x - b.min.x},
                              {"h", b.max.y - b.min.y},
                              {"draggable", t->draggable}});
      }
    if (engine.Current())
      engine.Current()->ForEach([&](Object& o) {
        // Only text that can be seen is listed: an enabled label, not empty, not fully transparent
        // and at least partly in the window.
        if (auto* label = o.Get<Label>(); label && label->Enabled() && !label->text.empty() &&
                                          label->color.a > 0 && OnScreen(engine, BoxOf(engine, o)))
          texts.push_back(label->text);
      });
    answer["touchables"] = touchables;
    answer["texts"] = texts;
    if (const Dialog* d = engine.Platform().Top())
      answer["dialog"] = {{"title", d->title},
                          {"message", d->message},
                          {"buttons", d->buttons},
                          {"prompt", d->prompt ? Json(engine.Platform().TypedText()) : Json(nullptr)}};
    else
      answer["dialog"] = nullptr;
  } else if (!command.empty()) {
    fail("unknown command " + command);
  }

  Json out;
  out["ok"] = ok;
  if (!ok) out["why"] = why;
  out["scene"] = engine.Current() ? engine.Current()->Name() : "";
  out["time"] = engine.Now();
  // A command that set nothing leaves answer null, which has no items. The branches' keys differ
  // from the common ones, so nothing is overwritten.
  for (auto& [key, value] : answer.items()) out[key] = value;
  out["sounds"] = Json::array();
  out["volumes"] = Json::array();
  // Both arrays grow together: the volume at an index belongs to the sound at the same index.
  for (const audio::Mixer::Started& started : engine.Sound().TakeStarted()) {
    out["sounds"].push_back(started.name);
    out["volumes"].push_back(started.volume);
  }
  out["opened"] = engine.Platform().TakeOpened();
  out["errors"] = log::TakeErrors();
  if (engine.QuitRequested()) out["quit"] = true;
  return out.dump();
}

}  // namespace wg::app
