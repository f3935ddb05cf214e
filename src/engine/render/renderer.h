#pragma once
// Drawing: a back end takes textured triangles in window pixels. The engine builds the draw list from the
// cameras and renderers of the scene, and draws again only the part of a frame whose list changed; what lies
// under the lowest command that changes may be kept as one picture.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/render/damage.h"

namespace wg {

struct Vertex {
  glm::vec2 position;  // window pixels, y down
  glm::vec4 color;     // 0..1
  glm::vec2 uv;
};

struct DrawCommand {
  Picture picture;  // null: flat colour
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  glm::vec4 clip{0, 0, -1, -1};  // window pixels: x, y, width, height; a negative size draws unclipped
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual glm::ivec2 OutputSize() const = 0;
  // Draws the list where `damage` says the frame changed since the last one drawn; a renderer that cannot
  // keep its last frame draws it whole. False when a picture still on its way was left out, so that the same
  // part must be drawn again.
  virtual bool Render(const glm::vec4& clear, const std::vector<DrawCommand>& commands,
                      const Damage& damage) = 0;
  // Reads back the last frame (for screenshots); false when it cannot.
  virtual bool Capture(PixelData& out) = 0;
  // How many of the list's first commands the last frame took from a picture of them kept from before.
  virtual size_t KeptCommands() const { return 0; }
};

// Draws through SDL_Renderer (OpenGL when available). Owns no window.
std::unique_ptr<Renderer> MakeSdlRenderer(void* sdlWindow);
// Software drawing into memory, for the headless player and tests.
std::unique_ptr<Renderer> MakeSoftwareRenderer(int width, int height);

}  // namespace wg
