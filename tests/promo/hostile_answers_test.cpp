// What a hostile content server can answer for the promotion files: pictures far past the pixel limit, a
// configuration nested without end or of many megabytes. Each is refused, nothing of it is kept, and the
// good answer is taken once it is back.
#include <zlib.h>

#include <filesystem>

#include "core/global_variable.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "promo/icon_cache.h"
#include "promo_play.h"

namespace wg::test {
namespace {

// A whole 1-bit PNG of `width` x `height`, all black: tiny on the wire, huge once decoded.
std::string OneBitPng(uint32_t width, uint32_t height) {
  auto be32 = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
  };
  auto chunk = [&](const std::string& type, const std::string& data) {
    std::string body = type + data;
    uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
    return be32(uint32_t(data.size())) + body + be32(crc);
  };
  z_stream z{};
  deflateInit(&z, 9);
  std::string row(1 + (width + 7) / 8, '\0'), packed;
  std::vector<unsigned char> out(1 << 16);
  for (uint32_t y = 0; y <= height; ++y) {
    z.next_in = reinterpret_cast<Bytef*>(row.data());
    z.avail_in = y < height ? uInt(row.size()) : 0;
    int flush = y < height ? Z_NO_FLUSH : Z_FINISH;
    do {
      z.next_out = out.data();
      z.avail_out = uInt(out.size());
      deflate(&z, flush);
      packed.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  std::string ihdr = be32(width) + be32(height) + std::string("\x01\x00\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", packed) +
         chunk("IEND", "");
}

class HostileAnswers : public PromoPlay {};

TEST_F(HostileAnswers, ABannerPastThePixelLimitIsRefusedAndTheBuiltInOneShows) {
  std::string huge = OneBitPng(60000, 60000);
  ContentServer server;
  server.Reply("/promo/banner.png", 200, huge);
  Launch("Flashcard_Map", server.Url());
  Do("wait 2.5");
  EXPECT_EQ(Object("OurAdsHomeItem/Picture").value("sprite", ""), "assets/banner");
  EXPECT_FALSE(std::filesystem::exists(Data() / "assets" / "banner.png"));
  // The icon cache refuses it by the same check.
  server.Reply("/promo/icons/music.png", 200, huge);
  Launch("AppCategory", server.Url());
  wg::Object& o = GetEngine().Current()->CreateObject("Icon");
  o.Add<Sprite>().picture = "Look/cross";
  auto& loader = o.Add<promo::Net_GLoader>();
  loader.url = server.Url() + "promo/icons/music.png";
  Do("wait 1");
  EXPECT_TRUE(loader.failed);
  EXPECT_EQ(o.Get<Sprite>()->picture, "Look/cross");
  // A good banner, once it is back, is shown and kept.
  Fresh();
  ContentServer good;
  Launch("Flashcard_Map", good.Url());
  Do("wait 2.5");
  EXPECT_EQ(Object("OurAdsHomeItem/Picture").value("sprite", ""), "banner:banner.png");
  EXPECT_TRUE(std::filesystem::exists(Data() / "assets" / "banner.png"));
}

TEST_F(HostileAnswers, APromotionConfigurationTooDeepOrTooLargeIsNotStored) {
  const std::string& content = core::GlobalVariable::AdsConfig_Content;
  std::string padding = "[";
  while (padding.size() < (2u << 20)) padding += "\"a few words of padding\",";
  padding += "0]";
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"nested 200000 deep",
       R"({"get": {"t": "30"}, "ver": )" + std::string(200000, '[') + std::string(200000, ']') + "}"},
      {"2 MB", R"({"ver": "9", "get": {"t": "30"}, "x": )" + padding + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    ContentServer server;
    server.Reply("/AND/hw_alst_v1.json", 200, c.body);
    Launch("Flashcard_Map", server.Url());
    Do("wait 1.5");
    EXPECT_NE(Pref(core::GlobalVariable::AdsConfig_Ver), "9");
    Json stored = Pref(content);
    EXPECT_TRUE(stored.is_null() || stored.get<std::string>().size() < 4096);
    // The pages that read the configuration open as ever.
    Launch("ParentsZone-Phone", server.Url());
    Tap("Btn_MoreApps");
    EXPECT_TRUE(Do("until AppList_V1")["ok"].get<bool>());
  }
  // A stored one of the same kind (an older run, a damaged data folder) is read as no configuration.
  GetEngine().Prefs().SetString(content, cases[0].body);
  Launch("ParentsZone-Phone", Offline());
  Tap("Btn_MoreApps");
  EXPECT_TRUE(Do("until AppList_V1")["ok"].get<bool>());
  // The good one is taken once it is back.
  Fresh();
  ContentServer good;
  Launch("Flashcard_Map", good.Url());
  Do("wait 1.5");
  EXPECT_FALSE(Pref(core::GlobalVariable::AdsConfig_Ver).is_null());
  EXPECT_FALSE(Pref(content).is_null());
}

}  // namespace
}  // namespace wg::test
