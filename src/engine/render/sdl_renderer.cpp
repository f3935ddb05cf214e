#include <SDL2/SDL.h>

#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/render/renderer.h"

namespace wg {
namespace {

// A colour channel from 0..1 to 0..255, rounded to the nearest.
Uint8 Channel(float c) {
  return Uint8(std::lround(c * 255));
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

// One SDL_Renderer, on a window or on a memory surface. Textures are cached by picture and dropped when
// unused for a while.
class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, std::unique_ptr<SDL_Surface, SurfaceDeleter> surface)
      : renderer_(renderer), surface_(std::move(surface)) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  }

  glm::ivec2 OutputSize() const override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {w, h};
  }

  bool Render(const glm::vec4& clear, const std::vector<DrawCommand>& commands, const Damage&) override {
    ++frame_;
    waiting_ = false;
    SDL_SetRenderDrawColor(renderer_.get(), Uint8(clear.r * 255), Uint8(clear.g * 255), Uint8(clear.b * 255),
                           255);
    SDL_RenderClear(renderer_.get());
    std::vector<SDL_Vertex> vertices;
    glm::vec4 clip{0, 0, -1, -1};
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    for (const DrawCommand& command : commands) {
      if (command.vertices.empty()) continue;
      if (command.clip.z >= 0 && (command.clip.z < 0.5f || command.clip.w < 0.5f)) continue;  // all clipped
      if (command.clip != clip) {
        clip = command.clip;
        SDL_Rect rect{int(std::lround(clip.x)), int(std::lround(clip.y)), int(std::lround(clip.z)),
                      int(std::lround(clip.w))};
        SDL_RenderSetClipRect(renderer_.get(), clip.z < 0 ? nullptr : &rect);
      }
      SDL_Texture* texture = command.picture ? TextureFor(*command.picture) : nullptr;
      if (command.picture && !texture) continue;  // not read yet, or cannot be drawn: nothing in its place
      vertices.clear();
      for (const Vertex& v : command.vertices)
        vertices.push_back(
            SDL_Vertex{{v.position.x, v.position.y},
                       {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                       {v.uv.x, v.uv.y}});
      SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), int(vertices.size()),
                         command.indices.data(), int(command.indices.size()));
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    if (!surface_) SDL_RenderPresent(renderer_.get());
    // Forget textures unused for ten seconds of frames.
    std::erase_if(textures_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > 600; });
    return !waiting_;
  }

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
  };

  SDL_Texture* TextureFor(const PictureData& picture) {
    auto it = textures_.find(picture.serial);
    if (it == textures_.end()) {
      auto& mutablePicture = const_cast<PictureData&>(picture);
      // A window does not wait for pixels on their way: the frame goes without them and comes again. Drawing
      // into memory (screenshots) waits.
      if (!surface_ && !mutablePicture.Ready()) {
        mutablePicture.DecodeAhead();
        waiting_ = true;
        return nullptr;
      }
      const PixelData& p = mutablePicture.Pixels();
      SDL_Texture* texture = p.width > 0 && p.height > 0
                                 ? SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ABGR8888,
                                                     SDL_TEXTUREACCESS_STATIC, p.width, p.height)
                                 : nullptr;
      if (!texture) {
        // Once: the empty entry stands until the picture has gone unused for a while.
        log::Error("texture cannot be made for " + picture.name + ": " +
                   (p.width > 0 ? SDL_GetError() : "no pixels"));
        textures_.emplace(picture.serial, Cached{nullptr, frame_});
        return nullptr;
      }
      SDL_UpdateTexture(texture, nullptr, p.rgba.data(), p.width * 4);
      // A picture that can read its pixels again lets them go: the texture holds them now.
      if (mutablePicture.reload) mutablePicture.pixels.reset();
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      it = textures_.emplace(picture.serial, Cached{std::unique_ptr<SDL_Texture, TextureDeleter>(texture), 0})
               .first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture.get();
  }

  // Textures must go before the renderer that made them.
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
  std::map<uint64_t, Cached> textures_;
  uint64_t frame_ = 0;
  bool waiting_ = false;  // this frame left out a picture still on its way

 public:
  ~SdlRenderer() override { textures_.clear(); }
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
  return std::make_unique<SdlRenderer>(renderer, nullptr);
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
