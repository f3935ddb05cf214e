#pragma once
// An emitter of textured particles (reward bursts, sparkles, splashes). Particles live in the space of the
// object's layer (world units, or UI pixels y down), so they stay behind when the emitter moves; gravity and
// speeds are in that space's units a second. Random values come from the engine's seeded source, and all
// particles of one emitter draw in one command.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace wg {

class Particles : public Component, public Drawable {
 public:
  static constexpr const char* kTypeName = "Particles";
  static void Describe(Schema<Particles>& s);

  std::string picture;  // empty: flat squares
  int order = 0;
  int burst = 10;      // particles at each start of a pass
  float rate = 0;      // particles a second while a pass runs
  float duration = 1;  // seconds of a pass
  bool loop = false;   // passes repeat until Stop()
  bool playOnStart = true;
  int maxCount = 100;
  glm::vec2 lifetime{0.6f, 1.0f};  // seconds, min and max
  glm::vec2 speed{1, 3};           // min and max
  float angle = 90;                // direction in degrees from +x towards +y, turned with the object
  float spread = 360;              // degrees around the direction
  glm::vec2 area{0, 0};            // a box around the object where particles appear
  glm::vec2 gravity{0, 0};
  float startSize = 0.2f, endSize = 0.05f;  // the width of a particle; the picture keeps its shape
  glm::vec4 startColor{1, 1, 1, 1};
  glm::vec4 endColor{1, 1, 1, 0};
  glm::vec2 spin{0, 0};  // degrees a second, min and max

  void Play();   // starts a pass (a burst at once), keeping the particles that live
  void Stop();   // no more particles; the living ones end their lives
  void Clear();  // removes every particle at once
  // Until the last particle has died after the emission stopped.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  bool Emitting() const { return emitting_; }
  size_t Count() const { return particles_.size(); }

  void Start() override;
  void Update(float dt) override;
  int Order() const override { return order; }
  void AddTo(std::vector<DrawCommand>& out, const View& view, float pixelsPerUnit) override;
  bool LocalBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const override;

 private:
  struct Particle {
    glm::vec2 position, velocity;
    float age, life, rotation, spin;
  };
  void Emit(int count);
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float passTime_ = 0;
  float owed_ = 0;  // fractional particles of the rate not yet emitted
  Picture loaded_;
  std::string loadedName_;
};

}  // namespace wg
