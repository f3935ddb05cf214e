/*
 * Keeps a pool of particles in world space, moves them each update and draws them as textured
 * quads in one draw command. Play starts a pass and emits its burst; Update then ages and removes
 * particles before it emits new ones at the set rate, until the pass runs out or loops. AddTo only
 * reads the pool, working out size and colour from each particle's age. Changes to the pool are
 * signalled by writing the object's scale back to itself.
 */
#include "engine/render/particles.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace wg {

void Particles::Describe(Schema<Particles>& s) {
  s.Field("picture", &Particles::picture);
  s.Field("order", &Particles::order);
  s.Field("burst", &Particles::burst);
  s.Field("rate", &Particles::rate);
  s.Field("duration", &Particles::duration);
  s.Field("loop", &Particles::loop);
  s.Field("playOnStart", &Particles::playOnStart);
  s.Field("maxCount", &Particles::maxCount);
  s.Field("lifetime", &Particles::lifetime);
  s.Field("speed", &Particles::speed);
  s.Field("angle", &Particles::angle);
  s.Field("spread", &Particles::spread);
  s.Field("area", &Particles::area);
  s.Field("gravity", &Particles::gravity);
  s.Field("startSize", &Particles::startSize);
  s.Field("endSize", &Particles::endSize);
  s.Field("startColor", &Particles::startColor);
  s.Field("endColor", &Particles::endColor);
  s.Field("spin", &Particles::spin);
  s.Handler("Play", &Particles::Play);
  s.Handler("Stop", &Particles::Stop);
  s.Handler("Clear", &Particles::Clear);
}

void Particles::Start() {
  if (playOnStart) Play();
}

// Restarts the pass but leaves live particles in place, so repeated calls pile up bursts until
// maxCount.
void Particles::Play() {
  emitting_ = true;
  passTime_ = 0;
  owed_ = 0;
  Emit(burst);
  if (rate <= 0 && !loop) emitting_ = false;  // a lone burst is all there is to emit
}

// Ends emission only; particles already out live on through Update.
void Particles::Stop() {
  emitting_ = false;
}

void Particles::Clear() {
  particles_.clear();
  GetObject().SetLocalScale(GetObject().LocalScale());  // marks the frame as changed
}

void Particles::Emit(int count) {
  Engine& engine = GetEngine();
  Pose pose = GetObject().WorldPose();
  float turn = pose.Rotation();
  for (int i = 0; i < count && int(particles_.size()) < maxCount; ++i) {
    Particle p{};
    glm::vec2 offset{engine.RandomRange(-0.5f, 0.5f) * area.x, engine.RandomRange(-0.5f, 0.5f) * area.y};
    // The pose is applied once, at birth, so a particle does not follow the object afterwards.
    p.position = pose.Apply(offset);
    // With angle 90, spread 30 and an unturned object, directions fall between 75 and 105 degrees.
    float degrees = angle + turn + engine.RandomRange(-0.5f, 0.5f) * spread;
    float radians = glm::radians(degrees);
    p.velocity = glm::vec2(std::cos(radians), std::sin(radians)) * engine.RandomRange(speed.x, speed.y);
    p.life = engine.RandomRange(lifetime.x, std::max(lifetime.x, lifetime.y));
    p.spin = engine.RandomRange(spin.x, std::max(spin.x, spin.y));
    p.rotation = p.spin != 0 ? engine.RandomRange(0, 360) : 0;
    particles_.push_back(p);
  }
}

void Particles::Update(float dt) {
  // Taken before the removal, so that the update in which the last particle dies still marks the
  // frame as changed.
  bool had = !particles_.empty();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (emitting_) {
    // Only the time left in the pass earns particles: at 0.95 of a 1 second pass, a step of 0.1
    // counts as 0.05.
    float running = std::min(dt, std::max(0.0f, duration - passTime_));
    owed_ += rate * running;
    int due = int(owed_);
    // The fraction carries over: at rate 20 and steps of 0.016, owed_ grows by 0.32, so the fourth
    // update emits one and keeps 0.28. Particles refused by maxCount are not owed again.
    owed_ -= float(due);
    Emit(due);
    passTime_ += dt;
    if (passTime_ >= duration) {
      // A looping pass of zero length ends here instead of bursting on every update.
      if (loop && duration > 0) {
        passTime_ -= duration;
        Emit(burst);
      } else {
        emitting_ = false;
      }
    }
  }
  if (had || !particles_.empty()) GetObject().SetLocalScale(GetObject().LocalScale());
}

void Particles::AddTo(std::vector<DrawCommand>& out, const View& view, float /*pixelsPerUnit*/) {
  if (particles_.empty()) return;
  if (loadedName_ != picture) {
    loadedName_ = picture;
    loaded_ = picture.empty() ? nullptr : GetEngine().Assets().LoadPicture(picture);
  }
  float aspect = loaded_ && loaded_->designWidth > 0 ? loaded_->designHeight / loaded_->designWidth : 1.0f;
  DrawCommand command;
  command.picture = loaded_;
  command.vertices.reserve(particles_.size() * 4);
  command.indices.reserve(particles_.size() * 6);
  // Corners from the top left, as in sprites; UI space is y down.
  const glm::vec2 corners[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Particle& p : particles_) {
    float f = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
    float half = (startSize + (endSize - startSize) * f) / 2;
    glm::vec4 color = startColor + (endColor - startColor) * f;
    float r = glm::radians(p.rotation);
    glm::vec2 x{std::cos(r) * half, std::sin(r) * half};
    // The x half-axis turned a quarter and scaled: size is the width, so a 200 by 100 picture at
    // size 2 is drawn 2 wide and 1 high.
    glm::vec2 y{-x.y * aspect, x.x * aspect};
    int base = int(command.vertices.size());
    for (int i = 0; i < 4; ++i) {
      glm::vec2 c = view.ui ? glm::vec2{corners[i].x, -corners[i].y} : corners[i];
      command.vertices.push_back(Vertex{view.ToScreen(p.position + x * c.x + y * c.y), color, uvs[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) command.indices.push_back(base + i);
  }
  out.push_back(std::move(command));
}

bool Particles::LocalBounds(glm::vec2& /*min*/, glm::vec2& /*max*/, float /*pixelsPerUnit*/) const {
  return false;  // particles fly free of the object and are never touched
}

}  // namespace wg
