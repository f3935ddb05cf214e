// The headless player's shots show the whole scene: its pictures are read on background threads, and a shot
// waits for them even where the player draws with a window's renderer, which otherwise leaves out what has
// not arrived.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/resources.h"

namespace wg::test {
namespace {
namespace fs = std::filesystem;

#if defined(WG_DRIVE)
TEST(HeadlessShot, ShowsThePicturesOfTheFirstFrame) {
  // The offscreen window is the renderer that does not wait by itself; where it cannot be made the player
  // draws in memory, and the shot must look the same. The player runs as a process of its own: the graphics
  // driver it loads keeps what it allocates until the process ends, so its leak check is off there, and
  // this process never checks for leaks while a driver is loaded or unloading.
  fs::path data = fs::temp_directory_path() / ("wg-shot-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  fs::path png = data / "card.png";
  std::string command = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 '" + std::string(WG_DRIVE) +
                        "' --scene A-Card1 --content-dir '" + WG_CONTENT_DIR + "' --data-dir '" +
                        data.string() + "' > '" + (data / "answers").string() + "'";
  FILE* player = ::popen(command.c_str(), "w");
  ASSERT_NE(player, nullptr);
  std::fputs(("wait 1\nshot " + png.string() + "\n").c_str(), player);
  int status = ::pclose(player);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the player ended with " << status;

  std::optional<PixelData> shot = DecodePicture(png);
  ASSERT_TRUE(shot) << "no shot was written";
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
#endif

}  // namespace
}  // namespace wg::test
