// A nine patch is drawn in one piece: wherever it stands and however it is stretched, no pixel line of the
// window behind shows between its patches.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <glm/glm.hpp>

#include <cmath>
#include <fstream>

#include "engine/render/sprite.h"
#include "fixture.h"

namespace wg::test {
namespace {

class NinePatchTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // An opaque white picture of 30 x 30 with insets of 10, drawn at 1.5 times as the content build does.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 45, 45, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, 0xffffffff);
    std::filesystem::create_directories(root_ / "builtin" / "P");
    IMG_SavePNG(s, (root_ / "builtin" / "P" / "panel.png").c_str());
    SDL_FreeSurface(s);
    std::ofstream(root_ / "builtin" / "index.json") << R"({"entries": [
      {"path": "P/panel", "file": "P/panel.png", "w": 30, "h": 30, "slices": [10, 10, 10, 10]},
      {"path": "Scenes/S", "file": "Scenes/S.json"}]})";
    WriteScene("S", R"({"objects": [
      {"name": "Camera", "layer": 1, "components": [{"type": "Camera", "layers": [1], "ui": true,
        "safeArea": [1280, 720], "background": [0, 0, 1, 1]}]},
      {"name": "Panel", "layer": 1, "pos": [400, 300], "components": [{"type": "Sprite", "picture": "P/panel",
        "mode": "sliced", "size": [200, 150]}]}]})");
    MakeEngine();
    Open("S");
    engine_->SetRenderer(MakeSoftwareRenderer(1280, 720));
  }
};

TEST_F(NinePatchTest, NoLineOfTheBackgroundShowsBetweenItsPatches) {
  Object& panel = *engine_->Current()->FindPath("Panel");
  Sprite& sprite = *panel.Get<Sprite>();
  // Fractions of a pixel in place and size, in both directions: each puts some patch edge on another part of
  // a pixel.
  const glm::vec2 sizes[] = {{200, 150}, {200.4f, 150.7f}, {123.35f, 61.9f}, {77.77f, 333.33f}};
  for (glm::vec2 size : sizes)
    for (int fx = 0; fx < 10; ++fx)
      for (int fy = 0; fy < 10; ++fy) {
        glm::vec2 centre{400 + 0.1f * float(fx), 300 + 0.13f * float(fy)};
        panel.SetPosition(centre);
        sprite.size = size;
        engine_->RedrawWhole();
        engine_->PrepareFrame();
        engine_->AwaitPictures();
        engine_->DrawFrame();
        PixelData pixels;
        ASSERT_TRUE(engine_->Draw()->Capture(pixels));
        // Inside the outer edges, whose partly covered pixels may take either side.
        glm::ivec2 lo = glm::ivec2(glm::ceil(centre - size / 2.0f)) + 1;
        glm::ivec2 hi = glm::ivec2(glm::floor(centre + size / 2.0f)) - 2;
        int here = 0;
        for (int y = lo.y; y <= hi.y; ++y)
          for (int x = lo.x; x <= hi.x; ++x)
            here += pixels.rgba[size_t(y) * size_t(pixels.width) + size_t(x)] != 0xffffffffu;
        EXPECT_EQ(here, 0) << "size " << size.x << " x " << size.y << " at " << centre.x << ", " << centre.y;
        if (here) return;  // one placement tells it
      }
}

}  // namespace
}  // namespace wg::test
