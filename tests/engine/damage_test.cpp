// A frame draws again only what changed: the rectangles come from the items that moved, changed, came, went
// or changed places; many collapse into a few; most of the window, a new size or the first frame is drawn
// whole; and a frame drawn in parts, over kept layers or not, has the pixels of the same frame drawn whole.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/render/damage.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/clip.h"
#include "fixture.h"

namespace wg::test {
namespace {

struct Item {
  uint64_t key;
  PixelRect bounds;
  uint64_t look = 0;
};

constexpr glm::ivec2 kWindow{1000, 800};

Damage Between(const std::vector<Item>& before, const std::vector<Item>& after) {
  DamageTracker tracker;
  for (const Item& i : before) tracker.Add(i.key, i.bounds, i.look);
  tracker.Finish(kWindow, false);
  for (const Item& i : after) tracker.Add(i.key, i.bounds, i.look);
  return tracker.Finish(kWindow, false);
}

std::vector<PixelRect> Sorted(std::vector<PixelRect> rects) {
  std::sort(rects.begin(), rects.end(),
            [](const PixelRect& a, const PixelRect& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
  return rects;
}

TEST(DamageTrackerTest, RectanglesComeFromTheItemsThatChanged) {
  const PixelRect a{10, 10, 50, 50}, b{200, 10, 50, 50}, c{30, 30, 100, 100}, far{600, 500, 20, 20};
  const Item back{1, {0, 0, 1000, 800}}, first{2, a}, second{3, c}, third{4, far};
  struct Case {
    const char* what;
    std::vector<Item> before, after;
    std::vector<PixelRect> expected;
  } cases[] = {
      {"nothing changed", {back, first, second}, {back, first, second}, {}},
      {"moved: old and new place", {back, first}, {back, {2, b}}, {a, b}},
      {"changed its look in place", {back, first, third}, {back, {2, a, 9}, third}, {a}},
      {"came", {back, first}, {back, first, third}, {far}},
      {"went", {back, first, third}, {back, first}, {far}},
      {"one came between two that kept their order", {back, first, third}, {back, first, second, third}, {c}},
      {"two that overlap changed places: one is drawn again, the others stay",
       {back, first, second, third},
       {back, second, first, third},
       {c}},
      {"two changes that overlap join", {back, first, second}, {back, {2, a, 5}, {3, c, 5}}, {a.United(c)}},
      {"outside the window: nothing to draw", {back, {5, {-300, -300, 50, 50}}}, {back}, {}},
  };
  for (const Case& test : cases) {
    Damage damage = Between(test.before, test.after);
    EXPECT_FALSE(damage.whole) << test.what;
    EXPECT_EQ(Sorted(damage.rects), Sorted(test.expected)) << test.what;
  }
}

TEST(DamageTrackerTest, TheWholeWindowWhenNothingIsKnownMostChangedOrTheSizeChanged) {
  DamageTracker tracker;
  tracker.Add(1, {0, 0, 10, 10}, 0);
  EXPECT_TRUE(tracker.Finish(kWindow, false).whole) << "the first frame";
  tracker.Add(1, {0, 0, 10, 10}, 0);
  EXPECT_TRUE(tracker.Finish(kWindow, true).whole) << "asked for";
  tracker.Add(1, {0, 0, 10, 10}, 0);
  EXPECT_TRUE(tracker.Finish({1200, 800}, false).whole) << "a new size";
  tracker.Add(1, {0, 0, 10, 10}, 0);
  EXPECT_TRUE(tracker.Finish({1200, 800}, false).Unchanged());
  tracker.Add(1, {0, 0, 10, 10}, 0);
  tracker.Add(2, {0, 0, 1000, 600}, 0);
  EXPECT_TRUE(tracker.Finish({1200, 800}, false).whole) << "more than half the window";
}

TEST(DamageTrackerTest, ManyRectanglesCollapseIntoAFewThatCoverThemAndDoNotOverlap) {
  std::vector<PixelRect> many;
  many.reserve(42);
  for (int i = 0; i < 40; ++i) many.push_back({(i * 97) % 400, (i * 61) % 300, 12, 9});
  many.push_back({100, 100, 30, 30});
  many.push_back({110, 110, 30, 30});  // overlaps the one before
  Damage damage = DamageTracker::Collapse(many, kWindow);
  ASSERT_FALSE(damage.whole);
  EXPECT_LE(damage.rects.size(), DamageTracker::kMaxRects);
  for (const PixelRect& r : many)
    EXPECT_TRUE(std::any_of(damage.rects.begin(), damage.rects.end(),
                            [&](const PixelRect& d) { return d.Intersected(r) == r; }))
        << r.x << "," << r.y;
  for (size_t i = 0; i < damage.rects.size(); ++i)
    for (size_t j = i + 1; j < damage.rects.size(); ++j) EXPECT_FALSE(damage.rects[i].Meets(damage.rects[j]));
  // Two frames' worth for a renderer that missed one: both, and whole stays whole.
  Damage one = DamageTracker::Collapse({{0, 0, 10, 10}}, kWindow);
  one.Add(DamageTracker::Collapse({{500, 500, 10, 10}}, kWindow), kWindow);
  EXPECT_EQ(Sorted(one.rects), Sorted({{0, 0, 10, 10}, {500, 500, 10, 10}}));
  one.Add(Damage{}, kWindow);
  EXPECT_TRUE(one.whole);
}

// A UI scene of flat rectangles and a picture: a background, overlapping ones to move, shade, reorder and
// hide, and one inside a clip.
class PartialFrameTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A 2 x 2 picture of four colours, so that its filtering shows in every pixel it covers.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    auto* p = static_cast<uint32_t*>(s->pixels);
    p[0] = 0xff0000ff, p[1] = 0x8000ff00, p[s->pitch / 4] = 0xffff0000, p[s->pitch / 4 + 1] = 0xff00ffff;
    std::filesystem::create_directories(root_ / "builtin" / "P");
    IMG_SavePNG(s, (root_ / "builtin" / "P" / "quad.png").c_str());
    SDL_FreeSurface(s);
    // 16 x 16, wholly transparent but for a band of 10 x 3 along the top (its hidden colour is not black).
    s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ABGR8888);
    p = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        p[y * s->pitch / 4 + x] = x >= 2 && x < 12 && y >= 1 && y < 4 ? 0xff2040e0 : 0x00ffffff;
    IMG_SavePNG(s, (root_ / "builtin" / "P" / "corner.png").c_str());
    SDL_FreeSurface(s);
    WriteScene("S", R"({"objects": [
      {"name": "Camera", "layer": 1, "components": [{"type": "Camera", "layers": [1], "ui": true,
        "safeArea": [1280, 720], "background": [0.2, 0.4, 0.6, 1]}]},
      {"name": "Ground", "layer": 1, "pos": [640, 600], "components": [{"type": "Rect", "size": [1280, 240],
        "color": [0.3, 0.7, 0.2, 1]}]},
      {"name": "Low", "layer": 1, "pos": [300, 300], "components": [{"type": "Rect", "size": [200, 150],
        "color": [1, 0, 0, 0.6], "order": 1}]},
      {"name": "High", "layer": 1, "pos": [380, 340], "components": [{"type": "Rect", "size": [200, 150],
        "color": [0, 0, 1, 0.6], "order": 2}]},
      {"name": "Mover", "layer": 1, "pos": [900, 200], "components": [{"type": "Sprite", "picture": "P/quad",
        "size": [90.5, 61.25], "color": [1, 1, 1, 0.8], "order": 3}]},
      {"name": "Gone", "layer": 1, "pos": [1000, 500], "components": [{"type": "Rect", "size": [60, 60],
        "color": [1, 1, 0, 1], "order": 3}]},
      {"name": "Pane", "layer": 1, "pos": [640, 150], "components": [{"type": "Clip", "size": [120, 80]}],
        "children": [{"name": "Inside", "components": [{"type": "Rect", "size": [300, 30],
          "color": [1, 1, 1, 0.9]}]}]},
      {"name": "Pulse", "layer": 1, "pos": [330, 330], "components": [{"type": "Sprite", "picture": "P/quad",
        "size": [70, 70], "color": [1, 1, 1, 0.7], "order": 5}]},
      {"name": "Cover", "layer": 1, "pos": [360, 350], "components": [{"type": "Rect", "size": [60, 60],
        "color": [0.5, 0, 0.5, 0.5], "order": 6}]},
      {"name": "Probe", "layer": 1, "active": false, "pos": [100, 650], "components": [{"type": "Rect", "size": [6, 6],
        "color": [1, 1, 0, 1], "order": 7}]},
      {"name": "Corner", "layer": 1, "active": false, "pos": [900, 500], "rot": 90, "components": [{"type": "Sprite",
        "picture": "P/corner", "size": [160, 160], "order": 8}]}
    ]})");
    MakeEngine();
    Open("S");
    engine_->SetRenderer(MakeSoftwareRenderer(1280, 720));
    engine_->PrepareFrame();
    engine_->AwaitPictures();
    engine_->DrawFrame();
  }
  Object& Find(const std::string& path) { return *engine_->Current()->FindPath(path); }
  PixelData Shown() {
    PixelData pixels;
    EXPECT_TRUE(engine_->Draw()->Capture(pixels));
    return pixels;
  }
  static size_t Differing(const PixelData& a, const PixelData& b) {
    if (a.rgba.size() != b.rgba.size()) return std::max(a.rgba.size(), b.rgba.size());
    size_t differ = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) differ += a.rgba[i] != b.rgba[i];
    return differ;
  }
  // Draws the frame just prepared, in parts, and then the same frame whole: the pixels that differ.
  size_t DifferFromWhole() {
    engine_->DrawFrame();
    PixelData parts = Shown();
    engine_->RedrawWhole();
    engine_->PrepareFrame();
    EXPECT_TRUE(engine_->FrameDamage().whole);
    engine_->DrawFrame();
    return Differing(parts, Shown());
  }
  // A frame in which the pulse moves on, after `change`, drawn in parts and compared with the same list drawn
  // whole by a renderer of its own; answers the number of commands taken from the kept layers.
  size_t Pulse(
      const std::string& what, const std::function<void()>& change = [] {}) {
    if (!reference_) reference_ = MakeSoftwareRenderer(1280, 720);
    change();
    Find("Pulse").SetPosition(Find("Pulse").Position() + glm::vec2(0.37f, 0.21f));
    engine_->MarkDrawDirty();
    EXPECT_TRUE(engine_->PrepareFrame()) << what;
    EXPECT_FALSE(engine_->FrameDamage().whole) << what;
    engine_->DrawFrame();
    PixelData parts = Shown(), whole;
    reference_->Render(engine_->Cameras().front()->background, engine_->DrawList(), Damage{});
    EXPECT_TRUE(reference_->Capture(whole));
    EXPECT_EQ(Differing(parts, whole), 0u) << what << ", frame " << pulses_;
    ++pulses_;
    return engine_->Draw()->KeptCommands();
  }

 private:
  std::unique_ptr<Renderer> reference_;
  int pulses_ = 0;
};

TEST_F(PartialFrameTest, AFrameDrawnInPartsEqualsTheSameFrameDrawnWhole) {
  struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"a picture moves by a fraction of a pixel and more",
       [&] { Find("Mover").SetPosition(Find("Mover").Position() + glm::vec2(37.3f, 11.7f)); }},
      {"a translucent rectangle changes its colour",
       [&] {
         Find("Low").Get<Rect>()->SetColor({0, 1, 0, 0.3f});
       }},
      {"two that overlap change places",
       [&] { Find("Low").Get<Rect>()->order = 2, Find("High").Get<Rect>()->order = 1; }},
      {"one goes", [&] { Find("Gone").SetActive(false); }},
      {"one moves inside a clip",
       [&] {
         Find("Pane/Inside").SetLocalPosition({33.5f, 12});
       }},
      {"one moves under another's edge",
       [&] { Find("High").SetPosition(Find("High").Position() + glm::vec2(-0.4f, 250)); }},
  };
  for (const Change& change : changes) {
    change.make();
    engine_->MarkDrawDirty();
    ASSERT_TRUE(engine_->PrepareFrame()) << change.what;
    const Damage& damage = engine_->FrameDamage();
    EXPECT_FALSE(damage.whole) << change.what;
    EXPECT_LT(damage.Area({1280, 720}), 1280 * 720 / 5) << change.what;
    EXPECT_EQ(DifferFromWhole(), 0u) << change.what;
  }
  // Nothing changed: nothing is drawn.
  engine_->MarkDrawDirty();
  EXPECT_FALSE(engine_->PrepareFrame());
}

// A picture that is mostly transparent, turned a quarter and scaled, over a small square that moves about
// under it: in its ink at either end, across the ink's edge, and where it shows nothing. Each frame drawn in
// parts shows what the same frame shows drawn whole.
TEST_F(PartialFrameTest, APictureIsDrawnInPartsWhereverItsInkReaches) {
  Object& corner = Find("Corner");
  corner.SetActive(true);
  Find("Probe").SetActive(true);
  // Window pixels of a point of the picture, in texels from its top left; 10 pixels a texel.
  auto at = [&](float tx, float ty) {
    const glm::vec2 local = (glm::vec2(tx, ty) - 8.0f) * 10.0f;
    const float turn = glm::radians(corner.Rotation());
    return corner.Position() + glm::vec2(local.x * std::cos(turn) - local.y * std::sin(turn),
                                         local.x * std::sin(turn) + local.y * std::cos(turn));
  };
  const struct {
    const char* what;
    glm::vec2 where;
  } spots[] = {
      {"in the ink at its far end", at(11, 2.5f)},      {"in the ink at its near end", at(2.5f, 2)},
      {"in the ink by its far edge", at(11.75f, 2.5f)}, {"across the ink's far edge", at(12.1f, 2.5f)},
      {"across the ink's lower edge", at(7, 4.2f)},     {"where it shows nothing", at(8, 12)},
  };
  for (const auto& spot : spots) {
    Find("Probe").SetPosition(spot.where);
    engine_->MarkDrawDirty();
    ASSERT_TRUE(engine_->PrepareFrame()) << spot.what;
    EXPECT_FALSE(engine_->FrameDamage().whole) << spot.what;
    EXPECT_EQ(DifferFromWhole(), 0u) << spot.what;
  }
}

// One item pulses in every frame, over the others and under one: what lies under it is kept as one picture
// and copied into the changed rectangles. Each frame, and each change above, at or below that line, shows the
// pixels of the same list drawn whole by a renderer of its own.
TEST_F(PartialFrameTest, FramesOverKeptLayersEqualTheSameFramesDrawnWhole) {
  // Settles: a few frames drawn in parts, and the layers under the pulse are kept.
  auto settle = [&](const char* what) {
    size_t kept = 0;
    for (int i = 0; i < 10; ++i) kept = Pulse(what);
    return kept;
  };
  const size_t line = settle("the pulse alone");
  // Every command under the pulse's own is kept, the clipped pane's just below it too: the pulse is the last
  // picture of the list (the cover over it is flat).
  size_t pulseCommand = 0;
  for (size_t i = 0; i < engine_->DrawList().size(); ++i)
    if (engine_->DrawList()[i].picture) pulseCommand = i;
  EXPECT_EQ(line, pulseCommand);
  struct Change {
    const char* what;
    std::function<void()> make;
    bool keepsLayers;
  } changes[] = {
      {"nothing else changes", [] {}, true},
      {"one above the pulse changes its colour",
       [&] {
         Find("Cover").Get<Rect>()->SetColor({0, 0.5f, 0.5f, 0.4f});
       },
       true},
      {"a picture under the pulse moves by a fraction of a pixel",
       [&] { Find("Mover").SetPosition(Find("Mover").Position() + glm::vec2(-400.3f, 120.6f)); }, false},
      {"the ground changes its colour",
       [&] {
         Find("Ground").Get<Rect>()->SetColor({0.6f, 0.5f, 0.1f, 1});
       },
       false},
      {"two under the pulse change places",
       [&] { Find("Low").Get<Rect>()->order = 2, Find("High").Get<Rect>()->order = 1; }, false},
      {"one under the pulse goes", [&] { Find("Gone").SetActive(false); }, false},
      {"it comes back, over the layers kept without it", [&] { Find("Gone").SetActive(true); }, true},
      {"one moves inside a clip",
       [&] {
         Find("Pane/Inside").SetLocalPosition({-20.5f, 7});
       },
       false},
      {"one under the pulse rises over it", [&] { Find("Low").Get<Rect>()->order = 7; }, false},
  };
  for (const Change& change : changes) {
    settle(change.what);
    size_t before = engine_->Draw()->KeptCommands();
    ASSERT_GT(before, 0u) << change.what;
    size_t kept = Pulse(change.what, change.make);
    if (change.keepsLayers)
      EXPECT_EQ(kept, before) << change.what;
    else
      EXPECT_EQ(kept, 0u) << change.what;
    EXPECT_GT(settle(change.what), 0u) << change.what << ": kept again once it settled";
  }
}

// One under the pulse comes and goes, as an eye blinks. Gone, it lets the layers go; back, it is drawn over
// the layers kept without it; gone again, it lets them go at the same line, and from then on the layers are
// kept under that line and stay kept through every blink, where they would be raised over it and let go at
// every other one.
TEST_F(PartialFrameTest, ABlinkUnderThePulseKeepsTheLayersUnderIt) {
  for (int i = 0; i < 10; ++i) Pulse("settling");
  const size_t overIt = engine_->Draw()->KeptCommands();
  ASSERT_GT(overIt, 0u);
  size_t underIt = 0;
  for (int blink = 0; blink < 8; ++blink) {
    const bool gone = blink % 2 == 0;
    const std::string what = "blink " + std::to_string(blink) + (gone ? ", gone" : ", back");
    const size_t kept = Pulse(what, [&] { Find("Gone").SetActive(!gone); });
    if (blink == 0 || blink == 2) {
      EXPECT_EQ(kept, 0u) << what << ": the layers over it go";
    } else if (blink > 2) {
      EXPECT_EQ(kept, underIt) << what << ": the layers under it stay";
    }
    for (int i = 0; i < 12; ++i) Pulse(what);
    if (blink == 2) underIt = engine_->Draw()->KeptCommands();
  }
  EXPECT_GT(underIt, 0u);
  EXPECT_LT(underIt, overIt);
}

}  // namespace
}  // namespace wg::test
