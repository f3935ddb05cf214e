// The icon cache of the lists: one download a picture while it is shared, uses counted, a failed address
// asked again, and the single pass that trims a grown pool.
#include "promo/icon_cache.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "promo_play.h"

namespace wg::test {
namespace {

class IconCache : public PromoPlay {
 protected:
  promo::Net_GLoader& Loader(const std::string& name, const std::string& url) {
    wg::Object& o = GetEngine().Current()->CreateObject(name);
    o.Add<Sprite>().picture = "Look/cross";
    auto& loader = o.Add<promo::Net_GLoader>();
    loader.url = url;
    return loader;
  }
  promo::Net_IconManager& Manager() { return promo::Net_IconManager::inst(GetEngine()); }
};

TEST_F(IconCache, SharesOnePictureAndAsksAgainOnlyForAFailure) {
  ContentServer server;
  Launch("AppCategory", server.Url());
  std::string icon = server.Url() + "promo/icons/music.png", missing = server.Url() + "promo/icons/none.png";
  Loader("a", icon);
  Loader("b", icon);
  auto& lost = Loader("c", "");
  lost.SetUrl(missing);  // as the lists do: the placeholder goes while the picture is on its way
  Do("wait 0.5");
  EXPECT_EQ(server.Hits("/promo/icons/music.png"), 1);
  ASSERT_TRUE(Manager().Pool().count(icon));
  EXPECT_EQ(Manager().Pool().at(icon).refCount, 2);
  EXPECT_TRUE(lost.failed);
  EXPECT_FALSE(Manager().Pool().count(missing));
  EXPECT_EQ(lost.GetObject().Get<Sprite>()->picture, "Look/cross");  // its error picture, not a blank
  // A loader that lets go gives back its use; the picture stays for the next one, which needs no download.
  GetEngine().Current()->Find("a")->Destroy();
  Do("wait 0.1");
  EXPECT_EQ(Manager().Pool().at(icon).refCount, 1);
  Loader("d", icon);
  Loader("e", missing);
  Do("wait 0.5");
  EXPECT_EQ(server.Hits("/promo/icons/music.png"), 1);
  EXPECT_EQ(server.Hits("/promo/icons/none.png"), 2);
  EXPECT_EQ(Manager().Pool().at(icon).refCount, 2);
}

TEST_F(IconCache, TheIdlePassTrimsOnlyAPoolThatGrewPastItsLimit) {
  for (int pictures : {12, 10}) {
    Fresh();
    ContentServer server;
    for (int k = 0; k < pictures; ++k) {
      std::ifstream in(std::filesystem::path(WG_CONTENT_DIR) / "root/promo/icons/music.png",
                       std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      server.Reply("/p" + std::to_string(k) + ".png", 200, bytes.str());
    }
    Launch("AppCategory", server.Url());
    for (int k = 0; k < pictures; ++k)
      Loader("l" + std::to_string(k), server.Url() + "p" + std::to_string(k) + ".png");
    Do("wait 1");
    ASSERT_EQ(Manager().Pool().size(), size_t(pictures));
    for (int k = 0; k < pictures; ++k) GetEngine().Current()->Find("l" + std::to_string(k))->Destroy();
    Do("wait 30");
    EXPECT_EQ(Manager().Pool().size(), pictures > 10 ? 8u : size_t(pictures)) << pictures;
  }
}

}  // namespace
}  // namespace wg::test
