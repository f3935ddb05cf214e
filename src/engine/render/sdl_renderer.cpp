#include <SDL2/SDL.h>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/render/renderer.h"

#include <SDL2/SDL_opengl.h>

// Last: the X headers under it define short macros (None, Status) that would
// reach into the others.
#include <SDL2/SDL_syswm.h>

namespace wg {
namespace {

// A colour channel from 0..1 to 0..255, rounded to the nearest.
Uint8 Channel(float c) {
  return Uint8(std::lround(c * 255));
}
// The same, cut off as the background colour always was.
Uint8 Truncated(float c) {
  return Uint8(c * 255);
}

// The texels of a picture that show: the bounds of those not wholly transparent (empty: none).
PixelRect InkedTexels(const PixelData& p) {
  auto inked = [&](int x, int y) { return (p.rgba[size_t(y) * size_t(p.width) + size_t(x)] >> 24) != 0; };
  int top = 0, bottom = p.height, left = 0, right = p.width;
  auto rowInked = [&](int y) {
    for (int x = 0; x < p.width; ++x)
      if (inked(x, y)) return true;
    return false;
  };
  auto columnInked = [&](int x) {
    for (int y = top; y < bottom; ++y)
      if (inked(x, y)) return true;
    return false;
  };
  while (top < bottom && !rowInked(top)) ++top;
  if (top == bottom) return {};
  while (!rowInked(bottom - 1)) --bottom;
  while (!columnInked(left)) ++left;  // the top row has ink, so both stop within the picture
  while (!columnInked(right - 1)) --right;
  return {left, top, right - left, bottom - top};
}

// Where in the window a picture drawn blended by `command` can change a pixel: the bounds of its inked
// texels, and one texel around them that filtering reaches, as the command maps them; elsewhere every texel
// it reads is wholly transparent and the pixel stays as it was. Only for a command that maps the whole of its
// picture's part by one affine map (a quad, turned or not); none for any other.
std::optional<PixelRect> InkedReach(const DrawCommand& command, const PixelRect& inked, glm::ivec2 texels) {
  const std::vector<Vertex>& v = command.vertices;
  if (inked.Empty()) return PixelRect{};
  if (v.size() < 3 || texels.x <= 0 || texels.y <= 0) return std::nullopt;
  for (const Vertex& vertex : v)
    if (vertex.uv.x < 0 || vertex.uv.x > 1 || vertex.uv.y < 0 || vertex.uv.y > 1) return std::nullopt;
  // position = origin + m * (uv - uv0), from the first three vertices, and every vertex on it.
  const glm::vec2 du1 = v[1].uv - v[0].uv, du2 = v[2].uv - v[0].uv;
  const float det = du1.x * du2.y - du1.y * du2.x;
  if (std::abs(det) < 1e-9f) return std::nullopt;
  const glm::vec2 dp1 = v[1].position - v[0].position, dp2 = v[2].position - v[0].position;
  // The columns of m: how far a step of u and a step of v move in the window.
  const glm::vec2 alongU = (dp1 * du2.y - dp2 * du1.y) / det, alongV = (dp2 * du1.x - dp1 * du2.x) / det;
  auto map = [&](glm::vec2 uv) {
    return v[0].position + alongU * (uv.x - v[0].uv.x) + alongV * (uv.y - v[0].uv.y);
  };
  for (const Vertex& vertex : v)
    if (glm::any(glm::greaterThan(glm::abs(map(vertex.uv) - vertex.position), glm::vec2(0.01f))))
      return std::nullopt;
  const glm::vec2 size(texels);
  const glm::vec2 lo = glm::clamp(glm::vec2(inked.x - 1, inked.y - 1) / size, 0.0f, 1.0f);
  const glm::vec2 hi = glm::clamp(glm::vec2(inked.x + inked.w + 1, inked.y + inked.h + 1) / size, 0.0f, 1.0f);
  glm::vec2 min = map(lo), max = min;
  for (glm::vec2 corner : {glm::vec2(hi.x, lo.y), glm::vec2(lo.x, hi.y), hi})
    min = glm::min(min, map(corner)), max = glm::max(max, map(corner));
  constexpr float kEdge = 2;  // pixels that rounding may add
  min = glm::clamp(glm::floor(min - kEdge), -1e6f, 1e6f),
  max = glm::clamp(glm::ceil(max + kEdge), -1e6f, 1e6f);
  return PixelRect{int(min.x), int(min.y), int(max.x - min.x), int(max.y - min.y)};
}

// Presents only the changed rectangles of a window, where the window's OpenGL
// is Mesa's on X (the back buffer is never swapped, so it keeps the whole frame
// to draw the next one into).
class SubBuffer {
 public:
  static std::optional<SubBuffer> Find(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
      return std::nullopt;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return std::nullopt;
    SDL_RenderFlush(renderer);  // makes the renderer's context current
    auto current = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    auto extensions =
        reinterpret_cast<const char* (*)(Display*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!current || !extensions || !copy || !current()) return std::nullopt;  // not GLX
    const char* names = extensions(wm.info.x11.display, DefaultScreen(wm.info.x11.display));
    if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return std::nullopt;
    return SubBuffer(wm.info.x11.display, wm.info.x11.window, copy);
  }

  // Rectangles in window pixels, y down, of a window `height` pixels high.
  void Present(const std::vector<PixelRect>& rects, int height) const {
    for (const PixelRect& r : rects) copy_(display_, window_, r.x, height - r.y - r.h, r.w, r.h);
  }

 private:
  using CopyFunction = void (*)(Display*, XID, int, int, int, int);
  SubBuffer(Display* display, XID window, CopyFunction copy)
      : display_(display), window_(window), copy_(copy) {}
  Display* display_;
  XID window_;
  CopyFunction copy_;
};

// The kept layers of a window drawn with OpenGL, in a texture of their own,
// copied from the window's back buffer and back with glBlitFramebuffer: one to
// one, unclipped and unblended, which Mesa does as a copy of memory where a
// textured quad would run a shader over every pixel. For that the texture has
// the back buffer's own layout (BGRA) and holds the window upside down: Mesa
// keeps a window's rows top first and a texture's bottom first, and a copy that
// flipped one to the other would be drawn. Works only once the renderer's
// queued draws have gone to OpenGL, and leaves the bindings and the scissor as
// the renderer had them.
class GlLayers {
 public:
  static std::optional<GlLayers> Find(SDL_Renderer* renderer) {
    SDL_RenderFlush(renderer);  // makes the renderer's context current
    // Framebuffer objects and their blits came with OpenGL 3.0; below it the
    // names may be found and still not work.
    auto getString =
        reinterpret_cast<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const char* version = getString ? reinterpret_cast<const char*>(getString(GL_VERSION)) : nullptr;
    if (!version || std::atoi(version) < 3) return std::nullopt;
    GlLayers gl;
    auto get = [](auto& f, const char* name) {
      f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(SDL_GL_GetProcAddress(name));
      return f != nullptr;
    };
    if (!get(gl.genFramebuffers_, "glGenFramebuffers") ||
        !get(gl.deleteFramebuffers_, "glDeleteFramebuffers") ||
        !get(gl.bindFramebuffer_, "glBindFramebuffer") ||
        !get(gl.framebufferTexture2D_, "glFramebufferTexture2D") ||
        !get(gl.checkFramebufferStatus_, "glCheckFramebufferStatus") ||
        !get(gl.blitFramebuffer_, "glBlitFramebuffer") || !get(gl.genTextures_, "glGenTextures") ||
        !get(gl.deleteTextures_, "glDeleteTextures") || !get(gl.bindTexture_, "glBindTexture") ||
        !get(gl.texImage2D_, "glTexImage2D") || !get(gl.isEnabled_, "glIsEnabled") ||
        !get(gl.enable_, "glEnable") || !get(gl.disable_, "glDisable") ||
        !get(gl.getIntegerv_, "glGetIntegerv"))
      return std::nullopt;
    return gl;
  }

  // Keeps the back buffer as it is now; false if it cannot.
  bool Keep(glm::ivec2 size) {
    Drop();
    GLint bound = 0;
    getIntegerv_(GL_TEXTURE_BINDING_2D, &bound);
    genTextures_(1, &texture_);
    bindTexture_(GL_TEXTURE_2D, texture_);
    texImage2D_(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    bindTexture_(GL_TEXTURE_2D, GLuint(bound));
    genFramebuffers_(1, &framebuffer_);
    size_ = size;
    bool made = false;
    Unclipped([&] {
      bindFramebuffer_(GL_DRAW_FRAMEBUFFER, framebuffer_);
      framebufferTexture2D_(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
      made = checkFramebufferStatus_(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
      if (!made) return;
      bindFramebuffer_(GL_READ_FRAMEBUFFER, 0);
      blitFramebuffer_(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    });
    if (!made) Drop();
    return made;
  }

  // Copies a rectangle of the kept layers (window pixels, y down) to the back buffer.
  void CopyTo(const PixelRect& r) {
    Unclipped([&] {
      bindFramebuffer_(GL_READ_FRAMEBUFFER, framebuffer_);
      bindFramebuffer_(GL_DRAW_FRAMEBUFFER, 0);
      const int y = size_.y - r.y - r.h;  // from the bottom, in the window
      blitFramebuffer_(r.x, r.y, r.x + r.w, r.y + r.h, r.x, y + r.h, r.x + r.w, y, GL_COLOR_BUFFER_BIT,
                       GL_NEAREST);
    });
  }

  void Drop() {
    if (framebuffer_) deleteFramebuffers_(1, &framebuffer_);
    if (texture_) deleteTextures_(1, &texture_);
    framebuffer_ = texture_ = 0;
  }

  bool Kept() const { return framebuffer_ != 0; }

 private:
  GlLayers() = default;

  // Runs `f` without the scissor, and puts the framebuffers and the scissor back after it.
  template <class F>
  void Unclipped(F f) {
    GLint read = 0, draw = 0;
    getIntegerv_(GL_READ_FRAMEBUFFER_BINDING, &read);
    getIntegerv_(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    const bool scissor = isEnabled_(GL_SCISSOR_TEST);
    if (scissor) disable_(GL_SCISSOR_TEST);
    f();
    bindFramebuffer_(GL_READ_FRAMEBUFFER, GLuint(read));
    bindFramebuffer_(GL_DRAW_FRAMEBUFFER, GLuint(draw));
    if (scissor) enable_(GL_SCISSOR_TEST);
  }

  PFNGLGENFRAMEBUFFERSPROC genFramebuffers_ = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers_ = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer_ = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D_ = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus_ = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer_ = nullptr;
  void(APIENTRY* genTextures_)(GLsizei, GLuint*) = nullptr;
  void(APIENTRY* deleteTextures_)(GLsizei, const GLuint*) = nullptr;
  void(APIENTRY* bindTexture_)(GLenum, GLuint) = nullptr;
  void(APIENTRY* texImage2D_)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                              const void*) = nullptr;
  GLboolean(APIENTRY* isEnabled_)(GLenum) = nullptr;
  void(APIENTRY* enable_)(GLenum) = nullptr;
  void(APIENTRY* disable_)(GLenum) = nullptr;
  void(APIENTRY* getIntegerv_)(GLenum, GLint*) = nullptr;
  GLuint framebuffer_ = 0, texture_ = 0;
  glm::ivec2 size_{0, 0};
};

// SDL's software renderer draws an upright textured quad as a rectangle, and cuts its corner and its size
// to whole pixels each on its own, so two quads that share an edge (the patches of a nine patch) can leave
// a line of pixels between them. Here the line goes to the inner quad of a row, the stretched middle of a
// nine patch, and the quads at either end are drawn as SDL would draw them.
void CloseSeams(std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  struct Span {
    float lo, hi;
  };
  struct Quad {
    int corners[4];
    Span x, y;
  };
  std::vector<Quad> quads;
  for (size_t i = 0; i + 6 <= indices.size(); i += 6) {
    const int* k = &indices[i];
    if (k[3] != k[0] || k[4] != k[2]) continue;
    if (std::any_of(k, k + 6, [&](int n) { return n < 0 || size_t(n) >= vertices.size(); })) return;
    // Corners in the order the sprites give them: top left, top right, bottom right, bottom left.
    const SDL_FPoint &a = vertices[k[0]].position, &b = vertices[k[1]].position, &c = vertices[k[2]].position,
                     &d = vertices[k[5]].position;
    if (a.y != b.y || b.x != c.x || c.y != d.y || d.x != a.x || !(a.x < b.x) || !(a.y < d.y)) continue;
    quads.push_back(Quad{{k[0], k[1], k[2], k[5]}, {a.x, b.x}, {a.y, d.y}});
  }
  if (quads.size() < 2) return;
  auto cut = [](float v) { return float(int(v)); };  // as SDL cuts
  auto end = [&](Span s) { return cut(s.lo) + cut(s.hi - s.lo); };
  auto overlap = [](Span a, Span b) { return a.lo < b.hi && b.lo < a.hi; };
  // Where each quad's pixels begin and end along one axis (x or y).
  auto place = [&](Span Quad::*along, Span Quad::*across) {
    const size_t n = quads.size();
    std::vector<int> previous(n, -1);
    std::vector<bool> next(n, false);
    for (size_t i = 0; i < n; ++i)
      for (size_t j = 0; j < n; ++j)
        if ((quads[j].*along).hi == (quads[i].*along).lo && overlap(quads[j].*across, quads[i].*across))
          previous[i] = int(j), next[j] = true;
    std::vector<Span> placed(n);
    for (size_t i = 0; i < n; ++i) {
      Span s = quads[i].*along;
      int p = previous[i];
      placed[i].lo = p >= 0 && previous[size_t(p)] < 0 ? end(quads[size_t(p)].*along) : cut(s.lo);
      placed[i].hi = p >= 0 && next[i] ? cut(s.hi) : end(s);
    }
    return placed;
  };
  std::vector<Span> xs = place(&Quad::x, &Quad::y), ys = place(&Quad::y, &Quad::x);
  for (size_t i = 0; i < quads.size(); ++i)
    for (int corner : quads[i].corners) {
      SDL_FPoint& p = vertices[corner].position;
      p.x = p.x == quads[i].x.lo ? xs[i].lo : xs[i].hi;
      p.y = p.y == quads[i].y.lo ? ys[i].lo : ys[i].hi;
    }
}

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// One SDL_Renderer, on a window or on a memory surface. Textures are cached by
// picture and dropped when unused for a while.
class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<SDL_Surface, SurfaceDeleter> surface,
              std::optional<SubBuffer> subBuffer = std::nullopt,
              std::optional<GlLayers> glLayers = std::nullopt)
      : renderer_(renderer), surface_(std::move(surface)), subBuffer_(subBuffer), glLayers_(glLayers) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
      software_ = info.flags & SDL_RENDERER_SOFTWARE;
      openGl_ = std::strcmp(info.name, "opengl") == 0;
    }
  }

  glm::ivec2 OutputSize() const override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {w, h};
  }

  bool Render(const glm::vec4& clear, const std::vector<DrawCommand>& commands,
              const Damage& damage) override {
    ++frame_;
    waiting_ = false;
    glm::ivec2 size = OutputSize();
    // Only a frame that stays where it was drawn (in memory, or a window
    // presented in parts) is drawn in parts.
    bool partial = (surface_ || subBuffer_) && size == drawnSize_ && !damage.whole;
    drawnSize_ = size;
    size_t hold = 0;
    if (partial) {
      hold = LayersToKeep(commands, damage.keptCommands);
    } else {
      DropLayers();
      ForgetLines();
      settled_ = 0;
    }
    if (hold > 0) {
      DrawKeepingLayers(clear, commands, hold, size);
      partial = false;
    } else if (partial) {
      DrawParts(clear, commands, damage.rects, size);
    } else {
      ClearWith(clear);
      DrawRange(commands, 0, commands.size());
    }
    if (subBuffer_) {
      SDL_RenderFlush(renderer_.get());
      subBuffer_->Present(partial ? damage.rects : std::vector<PixelRect>{{0, 0, size.x, size.y}}, size.y);
    } else if (!surface_) {
      SDL_RenderPresent(renderer_.get());
    }
    // Forget textures unused for ten seconds of frames; a picture still in view
    // counts as used.
    if (partial)
      for (const DrawCommand& command : commands)
        if (command.picture)
          if (auto it = textures_.find(command.picture->serial); it != textures_.end())
            it->second.lastUsed = frame_;
    std::erase_if(textures_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > 600; });
    return !waiting_;
  }

  size_t KeptCommands() const override { return HasLayers() ? layersHold_ : 0; }

  bool Capture(PixelData& out) override {
    glm::ivec2 size = OutputSize();
    out.width = size.x;
    out.height = size.y;
    out.rgba.assign(size_t(size.x) * size_t(size.y), 0);
    return SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(),
                                size.x * 4) == 0;
  }

 private:
  struct Cached {
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    uint64_t lastUsed = 0;
    PixelRect inked;  // texels not wholly transparent
    glm::ivec2 texels{0, 0};
  };

  static SDL_Rect Rounded(const glm::vec4& clip) {
    return SDL_Rect{int(std::lround(clip.x)), int(std::lround(clip.y)), int(std::lround(clip.z)),
                    int(std::lround(clip.w))};
  }

  void Draw(const DrawCommand& command) {
    SDL_Texture* texture = command.picture ? TextureFor(*command.picture) : nullptr;
    if (command.picture && !texture) return;  // not read yet, or cannot be drawn: nothing in its place
    if (texture) BeforeTexture();
    vertices_.clear();
    for (const Vertex& v : command.vertices)
      vertices_.push_back(
          SDL_Vertex{{v.position.x, v.position.y},
                     {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                     {v.uv.x, v.uv.y}});
    if (software_) CloseSeams(vertices_, command.indices);
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), int(vertices_.size()),
                       command.indices.data(), int(command.indices.size()));
  }

  // SDL's OpenGL renderer without shaders switches texturing off at once when it makes a texture or sets
  // one's filter, while the state it remembers still has it on: every textured draw that OpenGL runs after
  // it, even one asked for before, would come out as a flat quad of its vertex colour, up to the first draw
  // without a picture. So the draws asked for go to OpenGL before, and after it a draw of nothing without a
  // picture goes before the next textured one, for which SDL then switches texturing on again.
  void BeforeTextureChange() {
    if (openGl_) SDL_RenderFlush(renderer_.get());
  }
  void TexturesChanged() { texturesChanged_ = openGl_; }
  void BeforeTexture() {
    if (!texturesChanged_) return;
    texturesChanged_ = false;
    const SDL_Vertex nothing{{-1, -1}, {0, 0, 0, 0}, {0, 0}};
    const std::array<SDL_Vertex, 3> point{nothing, nothing, nothing};
    SDL_RenderGeometry(renderer_.get(), nullptr, point.data(), int(point.size()), nullptr, 0);
  }

  // Draws commands [begin, end) over the whole target, each with its clip.
  void DrawRange(const std::vector<DrawCommand>& commands, size_t begin, size_t end) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    glm::vec4 clip{0, 0, -1, -1};
    for (size_t i = begin; i < end; ++i) {
      const DrawCommand& command = commands[i];
      if (command.vertices.empty()) continue;
      if (command.clip.z >= 0 && (command.clip.z < 0.5f || command.clip.w < 0.5f)) continue;  // all clipped
      if (command.clip != clip) {
        clip = command.clip;
        SDL_Rect rect = Rounded(clip);
        SDL_RenderSetClipRect(renderer_.get(), clip.z < 0 ? nullptr : &rect);
      }
      Draw(command);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
  }

  void ClearWith(const glm::vec4& clear) {
    SDL_SetRenderDrawColor(renderer_.get(), Truncated(clear.r), Truncated(clear.g), Truncated(clear.b), 255);
    SDL_RenderClear(renderer_.get());
  }

  // The layers: the background and the list's first commands as one picture.
  // Once the first commands have stayed the same for a few frames in a row, a
  // frame drawn in parts copies them from it in one piece and draws only the
  // commands above; a change among them lets it go. A change that comes back
  // to the line it let the layers go at (a blink) keeps them under that line
  // from then on, while changes still reach down to it: else each time it
  // came, the layers kept over it would go again and be drawn whole anew.
  // Answers how many commands to keep anew in this frame (0: none).
  size_t LayersToKeep(const std::vector<DrawCommand>& commands, size_t kept) {
    kept = std::min(kept, commands.size());
    if (HasLayers() && kept < layersHold_) {
      if (kept > 0 && kept == droppedAt_ && frame_ - droppedFrame_ <= kRecallFrames) recalled_ = kept;
      droppedAt_ = kept;
      droppedFrame_ = frame_;
      DropLayers();
      settled_ = 0;
    }
    if (recalled_ > 0 && kept <= recalled_) recalledFrame_ = frame_;
    if (frame_ - recalledFrame_ > kRecallFrames) recalled_ = 0;
    recentKept_[settled_ % kSettleFrames] = kept;
    if (++settled_ < kSettleFrames) return 0;
    size_t hold = *std::min_element(recentKept_.begin(), recentKept_.end());
    if (recalled_ > 0) hold = std::min(hold, recalled_);
    return hold > layersHold_ ? hold : 0;
  }

  void ForgetLines() { droppedAt_ = recalled_ = 0; }

  // Draws the frame whole and keeps a copy of the window as it is once its
  // first `hold` commands are drawn: read back from where they were drawn,
  // its pixels are theirs to the bit.
  void DrawKeepingLayers(const glm::vec4& clear, const std::vector<DrawCommand>& commands, size_t hold,
                         glm::ivec2 size) {
    DropLayers();
    ClearWith(clear);
    DrawRange(commands, 0, hold);
    if (!waiting_ && glLayers_) {
      SDL_RenderFlush(renderer_.get());
      if (glLayers_->Keep(size)) layersHold_ = hold;
    } else if (!waiting_) {  // else a picture on its way is missing from them
      std::vector<uint32_t> pixels(size_t(size.x) * size_t(size.y));
      BeforeTextureChange();
      std::unique_ptr<SDL_Texture, TextureDeleter> layers(SDL_CreateTexture(
          renderer_.get(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
      if (layers &&
          SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                               size.x * 4) == 0 &&
          SDL_UpdateTexture(layers.get(), nullptr, pixels.data(), size.x * 4) == 0) {
        // Copied one to one as they are.
        SDL_SetTextureBlendMode(layers.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layers.get(), SDL_ScaleModeNearest);
        TexturesChanged();
        layers_ = std::move(layers);
        layersHold_ = hold;
      }
    }
    DrawRange(commands, hold, commands.size());
  }

  bool HasLayers() const { return layers_ || (glLayers_ && glLayers_->Kept()); }

  void DropLayers() {
    layers_.reset();
    if (glLayers_) glLayers_->Drop();
    layersHold_ = 0;
  }

  // Draws each rectangle anew: the background and the kept layers, then every
  // command above them that reaches into it, in order, clipped to it. The
  // pixels inside come out as a whole frame would draw them. In memory, SDL
  // stretches a picture that a clip cuts from other source pixels than the
  // whole picture, so there each part is drawn on a scratch picture with the
  // commands uncut, and only the part is copied from it.
  void DrawParts(const glm::vec4& clear, const std::vector<DrawCommand>& commands,
                 const std::vector<PixelRect>& parts, glm::ivec2 size) {
    reach_.clear();
    for (const DrawCommand& command : commands) {
      PixelRect reach;
      if (!command.vertices.empty() &&
          !(command.clip.z >= 0 && (command.clip.z < 0.5f || command.clip.w < 0.5f))) {
        glm::vec2 lo = command.vertices.front().position, hi = lo;
        for (const Vertex& v : command.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        constexpr float kEdge = 2;  // pixels beyond the vertices that filtering
                                    // and rounding may touch
        lo = glm::clamp(glm::floor(lo - kEdge), -1e6f, 1e6f),
        hi = glm::clamp(glm::ceil(hi + kEdge), -1e6f, 1e6f);
        reach = PixelRect{int(lo.x), int(lo.y), int(hi.x - lo.x), int(hi.y - lo.y)};
        if (command.clip.z >= 0) {
          SDL_Rect c = Rounded(command.clip);
          reach = reach.Intersected(PixelRect{c.x, c.y, c.w, c.h});
        }
      }
      reach_.push_back(reach);
    }
    inked_.assign(commands.size(), std::nullopt);
    inkedKnown_.assign(commands.size(), false);
    const size_t above = HasLayers() ? layersHold_ : 0;
    if (surface_ && (!scratch_ || size != scratchSize_)) {
      scratch_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                       size.x, size.y));
      if (scratch_) SDL_SetTextureBlendMode(scratch_.get(), SDL_BLENDMODE_NONE);
      scratchSize_ = size;
    }
    SDL_Texture* scratch = surface_ ? scratch_.get() : nullptr;
    const PixelRect screen{0, 0, size.x, size.y};
    // The layers go back into every rectangle before anything is drawn over them: a copy into the window
    // after a draw would wait for the draw to be done. The rectangles do not overlap.
    const bool blitted = glLayers_ && glLayers_->Kept();
    if (blitted) {
      SDL_RenderFlush(renderer_.get());
      for (const PixelRect& part : parts) glLayers_->CopyTo(part);
    }
    for (const PixelRect& part : parts) {
      SDL_Rect area{part.x, part.y, part.w, part.h};
      if (scratch) SDL_SetRenderTarget(renderer_.get(), scratch);
      SDL_RenderSetClipRect(renderer_.get(), &area);
      if (layers_) {
        BeforeTexture();
        SDL_RenderCopy(renderer_.get(), layers_.get(), &area, &area);
      } else if (!blitted) {
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_.get(), Truncated(clear.r), Truncated(clear.g), Truncated(clear.b),
                               255);
        SDL_RenderFillRect(renderer_.get(), &area);
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
      }
      PixelRect clip = part;
      for (size_t i = above; i < commands.size(); ++i) {
        PixelRect here = reach_[i].Intersected(part);
        if (here.Empty()) continue;
        // A picture changes no pixel beyond its inked texels: it is left out where it shows none, and drawn
        // clipped to them where that leaves out more of the rectangle than a draw of its own costs (a clip
        // of its own parts it from the draws beside it, which would go to OpenGL as one).
        if (!inkedKnown_[i]) {
          inked_[i] = InkedReachOf(commands[i]);
          inkedKnown_[i] = true;
        }
        if (inked_[i]) here = here.Intersected(*inked_[i]);
        if (here.Empty()) continue;
        PixelRect wanted = scratch                                                 ? screen
                           : inked_[i] && part.Area() - here.Area() >= kWorthAClip ? here
                                                                                   : part;
        if (commands[i].clip.z >= 0) {
          SDL_Rect c = Rounded(commands[i].clip);
          wanted = wanted.Intersected(PixelRect{c.x, c.y, c.w, c.h});
        }
        if (!(wanted == clip)) {
          clip = wanted;
          SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
          SDL_RenderSetClipRect(renderer_.get(), &rect);
        }
        Draw(commands[i]);
      }
      if (scratch) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), scratch, &area, &area);
      }
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
  }

  // Where the command's picture may change a pixel, when that is known (see InkedReach).
  std::optional<PixelRect> InkedReachOf(const DrawCommand& command) {
    if (!command.picture || !TextureFor(*command.picture)) return std::nullopt;
    const Cached& cached = textures_.at(command.picture->serial);
    return InkedReach(command, cached.inked, cached.texels);
  }

  SDL_Texture* TextureFor(const PictureData& picture) {
    auto it = textures_.find(picture.serial);
    if (it == textures_.end()) {
      auto& mutablePicture = const_cast<PictureData&>(picture);
      // A window does not wait for pixels on their way: the frame goes without
      // them and comes again. Drawing into memory (screenshots) waits.
      if (!surface_ && !mutablePicture.Ready()) {
        mutablePicture.DecodeAhead();
        waiting_ = true;
        return nullptr;
      }
      const PixelData& p = mutablePicture.Pixels();
      BeforeTextureChange();
      SDL_Texture* texture = p.width > 0 && p.height > 0
                                 ? SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ABGR8888,
                                                     SDL_TEXTUREACCESS_STATIC, p.width, p.height)
                                 : nullptr;
      if (!texture) {
        // Once: the empty entry stands until the picture has gone unused for a
        // while.
        log::Error("texture cannot be made for " + picture.name + ": " +
                   (p.width > 0 ? SDL_GetError() : "no pixels"));
        textures_.emplace(picture.serial, Cached{nullptr, frame_});
        return nullptr;
      }
      SDL_UpdateTexture(texture, nullptr, p.rgba.data(), p.width * 4);
      const PixelRect inked = InkedTexels(p);
      const glm::ivec2 texels{p.width, p.height};
      // A picture that can read its pixels again lets them go: the texture
      // holds them now.
      if (mutablePicture.reload) mutablePicture.pixels.reset();
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      TexturesChanged();
      it = textures_
               .emplace(picture.serial,
                        Cached{std::unique_ptr<SDL_Texture, TextureDeleter>(texture), 0, inked, texels})
               .first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
  }

  // Textures must go before the renderer that made them.
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
  std::optional<SubBuffer> subBuffer_;
  std::optional<GlLayers> glLayers_;  // where the kept layers are blitted
  std::map<uint64_t, Cached> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<PixelRect> reach_;  // of each command, in window pixels
  // Of each command, where its picture may change a pixel (see InkedReach), once it is asked for in a frame.
  std::vector<std::optional<PixelRect>> inked_;
  std::vector<bool> inkedKnown_;
  // Pixels that a draw clipped to its ink must leave out to pay for its own clip.
  static constexpr int64_t kWorthAClip = 2048;
  glm::ivec2 drawnSize_{0, 0};  // of the frame last drawn
  // Frames drawn in parts in a row before the layers are kept: a change that
  // goes on for a moment does not pay for a picture of the whole window.
  static constexpr size_t kSettleFrames = 8;
  std::unique_ptr<SDL_Texture, TextureDeleter> layers_;
  std::unique_ptr<SDL_Texture, TextureDeleter> scratch_;  // in memory: where parts are drawn
  glm::ivec2 scratchSize_{0, 0};
  size_t layersHold_ = 0;  // the commands drawn in layers_
  std::array<size_t, kSettleFrames> recentKept_{};
  size_t settled_ = 0;  // frames drawn in parts since the last drawn whole
  // A line that a change let the layers go at, and one that it came back to within kRecallFrames.
  static constexpr uint64_t kRecallFrames = 600;
  size_t droppedAt_ = 0, recalled_ = 0;
  uint64_t droppedFrame_ = 0, recalledFrame_ = 0;
  uint64_t frame_ = 0;
  bool waiting_ = false;          // this frame left out a picture still on its way
  bool software_ = false;         // SDL's own drawing, which has seams to close
  bool openGl_ = false;           // SDL's OpenGL renderer, which may draw without shaders
  bool texturesChanged_ = false;  // since the last textured draw: texturing may be off

 public:
  ~SdlRenderer() override {
    textures_.clear();
    layers_.reset();
    if (glLayers_) glLayers_->Drop();
    scratch_.reset();
  }
};

}  // namespace

std::unique_ptr<Renderer> MakeSdlRenderer(void* sdlWindow) {
  auto* window = static_cast<SDL_Window*>(sdlWindow);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log::Error(std::string("no renderer: ") + SDL_GetError());
    return nullptr;
  }
  std::optional<SubBuffer> subBuffer = SubBuffer::Find(window, renderer);
  if (subBuffer) log::Trace("presenting the changed parts of each frame");
  std::optional<GlLayers> glLayers = subBuffer ? GlLayers::Find(renderer) : std::nullopt;
  return std::make_unique<SdlRenderer>(renderer, nullptr, subBuffer, glLayers);
}

std::unique_ptr<Renderer> MakeSoftwareRenderer(int width, int height) {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
  if (!surface) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  if (!renderer) return nullptr;
  return std::make_unique<SdlRenderer>(renderer, std::move(surface));
}

}  // namespace wg
