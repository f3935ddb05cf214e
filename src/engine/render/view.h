#pragma once
// Cameras: each scene sets its own. A world camera keeps a safe area always in view (13.66 x 7.68 units in
// most scenes) and shows more of the scene on wider or taller windows; the UI camera is in design pixels, y
// down.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/scene/registry.h"

namespace wg {

// The mapping of one camera for the present window.
struct View {
  bool ui = false;
  glm::vec2 center{0, 0};  // world point at the window's centre (UI: design pixels)
  float scale = 1;         // window pixels per unit
  glm::vec2 window{1280, 720};
  glm::vec2 ToScreen(glm::vec2 p) const;
  glm::vec2 ToWorld(glm::vec2 screen) const;
  // The visible rectangle in world units: min and max corners.
  glm::vec2 Min() const;
  glm::vec2 Max() const;
};

class Camera : public Component {
 public:
  static constexpr const char* kTypeName = "Camera";
  static void Describe(Schema<Camera>& s);

  std::vector<float> layers{0};  // layers this camera draws
  int depth = 0;                 // cameras draw in ascending depth
  bool ui = false;               // design pixels, y down
  glm::vec2 safeArea{13.66f, 7.68f};
  glm::vec4 background{0.55f, 0.8f, 1, 1};
  float pixelsPerUnit = 100;  // design pixels of a picture per unit

  View MakeView(glm::vec2 window) const;
  bool DrawsLayer(int layer) const;
};

// Places its object at a corner or edge of the visible area of its layer's camera, every step.
class Anchor : public Component {
 public:
  static constexpr const char* kTypeName = "Anchor";
  static void Describe(Schema<Anchor>& s);
  std::string at = "UpperLeft";  // UpperLeft ... LowerRight, Center
  glm::vec2 offset{0, 0};        // units (UI: pixels), towards the inside
  void Start() override { Place(); }
  void Update(float) override { Place(); }
  void Place();
};

}  // namespace wg
