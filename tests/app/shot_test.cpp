// The headless player's shots show the whole scene: its pictures are read on background threads, and a shot
// waits for them even where the player draws with a window's renderer, which otherwise leaves out what has
// not arrived.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/app.h"
#include "app/driver.h"
#include "engine/assets/resources.h"

namespace wg::test {
namespace {
namespace fs = std::filesystem;

TEST(HeadlessShot, ShowsThePicturesOfTheFirstFrame) {
  // The offscreen window is the renderer that does not wait by itself; where it cannot be made the player
  // draws in memory, and the shot must look the same.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  fs::path data = fs::temp_directory_path() / ("wg-shot-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::path png = data / "card.png";
  {
#if defined(__SANITIZE_ADDRESS__)
    // The graphics driver keeps what it allocates for the window until the process ends.
    __lsan::ScopedDisabler driverAllocations;
#endif
    app::Options options;
    options.contentDir = WG_CONTENT_DIR;
    options.dataDir = data;
    options.scene = "A-Card1";
    app::App app(options, app::App::Mode::Headless);
    app.Start();
    app::Driver driver(app);
    driver.Execute("wait 1");
    ASSERT_TRUE(app.Shot(png));
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::optional<PixelData> shot = DecodePicture(png);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 1280);
  auto at = [&](int x, int y) {
    auto* c = reinterpret_cast<const uint8_t*>(&shot->rgba[size_t(y) * size_t(shot->width) + size_t(x)]);
    return std::array<int, 3>{c[0], c[1], c[2]};
  };
  // The meadow's grass at the bottom corners, where the bare sky colour would show if the backdrop were
  // left out; and the card's pale panel beside its picture.
  for (auto [x, y] : {std::pair{20, 700}, std::pair{1260, 700}}) {
    auto [r, g, b] = at(x, y);
    EXPECT_GT(g, b) << "no grass at " << x << "," << y;
  }
  auto [r, g, b] = at(420, 400);
  EXPECT_GT(r, 230) << "no card panel";
  EXPECT_GT(r, b);
  fs::remove_all(data);
}

}  // namespace
}  // namespace wg::test
