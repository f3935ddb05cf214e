// The object tree's promises: life-cycle order, lifetimes of references, finds, copies and re-parenting.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <glm/glm.hpp>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "fixture.h"

namespace wg::test {
namespace {

// Records every life-cycle call as "name:Call".
std::vector<std::string> calls;

class Recorder : public Component {
 public:
  static constexpr const char* kTypeName = "Recorder";
  static void Describe(Schema<Recorder>& s) {
    s.Field("label", &Recorder::label);
    s.Field("other", &Recorder::other);
    s.Handler("Poke", &Recorder::Poke);
    s.Handler("Say", &Recorder::Say);
  }
  std::string label;
  Ref<Object> other;
  void Awake() override { calls.push_back(label + ":Awake"); }
  void Start() override { calls.push_back(label + ":Start"); }
  void OnEnable() override { calls.push_back(label + ":Enable"); }
  void OnDisable() override { calls.push_back(label + ":Disable"); }
  void OnDestroy() override { calls.push_back(label + ":Destroy"); }
  void Update(float) override {
    if (logUpdates) calls.push_back(label + ":Update");
  }
  // The label is a field of the schema, which a copy takes by itself; only the rest is copied here.
  void CopyFrom(const Component& o) override { logUpdates = static_cast<const Recorder&>(o).logUpdates; }
  void Poke() { calls.push_back(label + ":Poke"); }
  void Say(std::string what) { calls.push_back(label + ":" + what); }
  bool logUpdates = false;
};

class SceneTest : public EngineFixture {
 protected:
  Engine& Make() {
    calls.clear();
    Engine& e = MakeEngine();
    e.Types().Register<Recorder>();
    return e;
  }
};

TEST_F(SceneTest, LoadWakesAllThenStartsAllInAuthoredOrder) {
  WriteScene("S", R"({"objects": [
    {"name": "A", "components": [{"type": "Recorder", "label": "a"}],
     "children": [{"name": "A1", "components": [{"type": "Recorder", "label": "a1"}]}]},
    {"name": "B", "components": [{"type": "Recorder", "label": "b"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Recorder", "label": "h"}]}]})");
  Make();
  Open("S");
  std::vector<std::string> expected = {"a:Awake",  "a1:Awake", "b:Awake",  "a:Enable", "a1:Enable",
                                       "b:Enable", "a:Start",  "a1:Start", "b:Start"};
  EXPECT_EQ(calls, expected);
  // An inactive object wakes and starts when first shown.
  calls.clear();
  engine_->Current()->FindPath("Hidden")->SetActive(true);
  engine_->Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"h:Awake", "h:Enable", "h:Start"}));
}

TEST_F(SceneTest, CopyWakesInsideTheCallAndStartsBeforeItsFirstUpdate) {
  WriteScene("S", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}]}]})");
  Make();
  Scene& scene = Open("S");
  calls.clear();
  Object* copy = scene.Copy(*scene.FindPath("A"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:Enable"}));
  copy->Get<Recorder>()->logUpdates = true;
  engine_->Step();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[2], "a:Start");
  EXPECT_EQ(calls[3], "a:Update");
}

TEST_F(SceneTest, DestroyWaitsForTheFrameEndAndTakesTheSubtree) {
  WriteScene("S", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}],
    "children": [{"name": "A1", "components": [{"type": "Recorder", "label": "a1"}]}]}]})");
  Make();
  Scene& scene = Open("S");
  Ref<Object> a(scene.FindPath("A")), child(scene.FindPath("A/A1"));
  a->Destroy();
  EXPECT_TRUE(a);  // still there until the frame ends
  engine_->Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(child);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "a1:Destroy"), calls.end());
  // After a delay.
  Object& b = scene.CreateObject("B");
  Ref<Object> bref(&b);
  b.Destroy(0.5f);
  engine_->Run(0.4);
  EXPECT_TRUE(bref);
  engine_->Run(0.2);
  EXPECT_FALSE(bref);
}

TEST_F(SceneTest, FindsSeeActiveObjectsSceneWideAndInactiveChildren) {
  WriteScene("S", R"({"objects": [{"name": "Root", "children": [
    {"name": "Off", "active": false, "children": [{"name": "Deep"}]}, {"name": "Twin"}, {"name": "Twin"}]}]})");
  Make();
  Scene& scene = Open("S");
  Object* root = scene.FindPath("Root");
  EXPECT_EQ(scene.Find("Off"), nullptr);
  EXPECT_NE(root->Find("Off"), nullptr);
  EXPECT_NE(root->Find("Off/Deep"), nullptr);
  EXPECT_EQ(root->Find("Twin"), root->Child(1));  // oldest first
  root->Child(2)->SetName("Renamed");
  EXPECT_EQ(scene.Find("Renamed"), root->Child(2));
}

TEST_F(SceneTest, ReparentKeepsTheWorldPoseAndZeroScaleIsSafe) {
  WriteScene(
      "S", R"({"objects": [{"name": "P", "pos": [2, 1], "rot": 90, "scale": 2}, {"name": "C", "pos": [3, 3]},
    {"name": "Z", "scale": [0, 1], "children": [{"name": "Zc", "pos": [1, 1]}]}]})");
  Make();
  Scene& scene = Open("S");
  Object* c = scene.FindPath("C");
  c->SetParent(scene.FindPath("P"));
  EXPECT_NEAR(c->Position().x, 3, 1e-4);
  EXPECT_NEAR(c->Position().y, 3, 1e-4);
  Object* zc = scene.FindPath("Z/Zc");
  glm::vec2 p = zc->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  zc->SetPosition({5, 5});  // no NaN from the inverse of a zero scale
  EXPECT_TRUE(std::isfinite(zc->LocalPosition().x));
}

TEST_F(SceneTest, ReferencesAndHandlersAreBoundByName) {
  WriteScene("S", R"({"objects": [
    {"name": "Button", "components": [{"type": "TouchItem", "onClick": ["Recorder.Poke", "Recorder.Say:hello"]}]},
    {"name": "Target", "components": [{"type": "Recorder", "label": "t", "other": "Button"}]}]})");
  Make().Types().Register<Recorder>();  // registering twice must not bind twice
  Scene& scene = Open("S");
  EXPECT_EQ(scene.FindPath("Target")->Get<Recorder>()->other.Get(), scene.FindPath("Button"));
  calls.clear();
  scene.FindPath("Button")->Get<TouchItem>()->onClick.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"t:Poke", "t:hello"}));
}

TEST_F(SceneTest, UnknownNamesAreErrorsAndTheSceneStays) {
  WriteScene("S", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  Make();
  Open("S");
  EXPECT_FALSE(log::TakeErrors().empty());
  engine_->LoadScene("Missing");
  engine_->Step();
  EXPECT_EQ(engine_->Current()->Name(), "S");
  EXPECT_FALSE(log::TakeErrors().empty());
}

TEST_F(SceneTest, EventsRunOverASnapshotAndEndWithTheirSubscriber) {
  Make();
  Event<int> event;
  std::vector<int> seen;
  auto owner = std::make_unique<Object>("owner");
  event.Add([&](int v) {
    seen.push_back(v);
    event.Add([&](int w) { seen.push_back(100 + w); });  // added during a raise: next time only
  });
  event.Add([&](int v) { seen.push_back(10 + v); }, owner.get());
  event.Add([](int) { throw std::runtime_error("boom"); });
  event.Raise(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 11}));
  EXPECT_EQ(log::TakeErrors().size(), 1u);  // the exception is logged and ends that handler only
  owner.reset();
  seen.clear();
  event.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 102}));

  // An event that is never raised lets go of a gone subscriber's handler at the next subscription.
  Event<> quiet;
  auto held = std::make_shared<int>(1);
  std::weak_ptr<int> watch = held;
  auto short_lived = std::make_unique<Object>("short");
  quiet.Add([held] {}, short_lived.get());
  held.reset();
  short_lived.reset();
  EXPECT_FALSE(watch.expired());
  quiet.Add([] {});
  EXPECT_TRUE(watch.expired());
}

TEST_F(SceneTest, KeptObjectsSurviveSceneLoadsAndAreFound) {
  WriteScene("S", R"({"objects": [{"name": "Keeper", "components": [{"type": "Recorder", "label": "k"}]}]})");
  WriteScene("T", R"({"objects": [{"name": "Other"}]})");
  Make();
  Scene& s = Open("S");
  s.FindPath("Keeper")->KeepAcrossScenes();
  Scene& t = Open("T");
  EXPECT_EQ(t.Name(), "T");
  ASSERT_NE(t.Find("Keeper"), nullptr);
  EXPECT_NE(t.FindComponent<Recorder>(), nullptr);
}

// A scene's shown pictures are read as it loads; hidden and off-screen ones wait until they are needed, and a
// missing one is reported once, when it is drawn, as before.
// A 4 x 2 picture of one colour at builtin/P/NAME.png.
void WritePng(const std::filesystem::path& root, const std::string& name, uint32_t colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, colour);
  std::filesystem::create_directories(root / "builtin" / "P");
  ASSERT_EQ(IMG_SavePNG(s, (root / "builtin" / "P" / (name + ".png")).c_str()), 0);
  SDL_FreeSurface(s);
}

TEST_F(SceneTest, LoadingReadsTheShownPicturesAndLeavesTheRest) {
  auto png = [&](const std::string& name, uint32_t colour) { WritePng(root_, name, colour); };
  png("a", 0xff0000ff);
  png("b", 0xff00ff00);
  png("hidden", 0xffff0000);
  png("far", 0xffffff00);
  png("edge", 0xff00ffff);
  WriteScene("S", R"({"objects": [
    {"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "A", "components": [{"type": "Sprite", "picture": "P/a"}]},
    {"name": "Far", "pos": [40, 0], "components": [{"type": "Sprite", "picture": "P/far", "size": [2, 2]}]},
    {"name": "Edge", "pos": [7.5, 0], "components": [{"type": "Sprite", "picture": "P/edge", "size": [2, 2]}]},
    {"name": "B", "components": [{"type": "Sprite", "picture": "P/b"}]},
    {"name": "Off", "active": false, "children": [{"name": "H", "components": [{"type": "Sprite", "picture": "P/hidden"}]}]},
    {"name": "Gone", "components": [{"type": "Sprite", "picture": "P/none"}]}]})");
  Make();
  Open("S");
  EXPECT_TRUE(log::TakeErrors().empty());
  // Off screen is not drawn; half in view is.
  engine_->PrepareFrame();
  auto drawn = [&](const std::string& picture) {
    return std::any_of(engine_->DrawList().begin(), engine_->DrawList().end(),
                       [&](const DrawCommand& c) { return c.picture && c.picture->name == picture; });
  };
  EXPECT_FALSE(drawn("P/far"));
  EXPECT_TRUE(drawn("P/edge"));
  EXPECT_EQ(log::TakeErrors().size(), 1u);  // the missing one, drawn
  // The files go: what was read at the load is still there, what was not has to be read and cannot be.
  std::filesystem::remove_all(root_ / "builtin" / "P");
  Picture a = engine_->Assets().LoadPicture("P/a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Pixels().width, 4);
  EXPECT_EQ(a->Pixels().rgba[0], 0xff0000ffu);
  ASSERT_TRUE(engine_->Assets().LoadPicture("P/b"));
  EXPECT_FALSE(engine_->Assets().LoadPicture("P/hidden"));
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  EXPECT_FALSE(engine_->Assets().LoadPicture("P/far"));
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  EXPECT_FALSE(engine_->Assets().LoadPicture("P/none"));
  EXPECT_EQ(log::TakeErrors().size(), 1u);
}

// What a scene used goes with it: a picture or a sound that only the cache still held is read again in the
// next scene, and one that something still holds (a kept object, a voice) stays as it is.
TEST_F(SceneTest, ASceneChangeLetsGoOfWhatOnlyTheCacheHeld) {
  WritePng(root_, "a", 0xff0000ff);
  WritePng(root_, "b", 0xff00ff00);
  std::vector<float> samples(2205, 0.25f);
  std::filesystem::create_directories(root_ / "builtin" / "S");
  ASSERT_TRUE(audio::Clip::FromSamples(samples, 22050, 1, "a").WriteWav(root_ / "builtin" / "S" / "a.wav"));
  ASSERT_TRUE(audio::Clip::FromSamples(samples, 22050, 1, "b").WriteWav(root_ / "builtin" / "S" / "b.wav"));
  WriteScene("S", R"({"objects": [
    {"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "A", "components": [{"type": "Sprite", "picture": "P/a"}]},
    {"name": "B", "components": [{"type": "Sprite", "picture": "P/b"}]}]})");
  WriteScene("T", R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]}]})");
  Make();
  Open("S");
  Resources& assets = engine_->Assets();
  std::weak_ptr<PictureData> gone = assets.LoadPicture("P/a");
  Picture kept = assets.LoadPicture("P/b");
  std::weak_ptr<const audio::ClipData> goneSound = assets.LoadClip("S/a").Data();
  audio::Clip keptSound = assets.LoadClip("S/b");
  std::shared_ptr<const audio::ClipData> keptSamples = keptSound.Data();
  ASSERT_FALSE(gone.expired());
  ASSERT_FALSE(goneSound.expired());
  Open("T");
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(goneSound.expired());
  EXPECT_EQ(assets.LoadPicture("P/b"), kept);
  EXPECT_EQ(assets.LoadClip("S/b").Data(), keptSamples);
  // Read again, whole.
  Picture again = assets.LoadPicture("P/a");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Pixels().rgba[0], 0xff0000ffu);
  EXPECT_GT(assets.LoadClip("S/a").Length(), 0.09f);
  // The samples alone, as a voice holds them, keep the clip too.
  keptSound = {};
  Open("S");
  EXPECT_EQ(assets.LoadClip("S/b").Data(), keptSamples);
  EXPECT_TRUE(log::TakeErrors().empty());
}

// Pictures whose size the index gives are laid out at once and read in the background: the pixels come
// whole, a damaged file is reported within a few steps, and a window frame that had to leave a picture out
// is drawn again although nothing else changed.
class CountingRenderer : public Renderer {
 public:
  glm::ivec2 OutputSize() const override { return {64, 64}; }
  bool Render(const glm::vec4&, const std::vector<DrawCommand>&, const Damage&) override {
    ++frames;
    return frames > waitingFrames;
  }
  bool Capture(PixelData&) override { return false; }
  int frames = 0, waitingFrames = 1;
};

TEST_F(SceneTest, IndexedPicturesAreReadInTheBackground) {
  std::filesystem::create_directories(root_ / "builtin" / "P");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_FillRect(s, nullptr, 0xff0000ff);
  ASSERT_EQ(IMG_SavePNG(s, (root_ / "builtin" / "P" / "a.png").c_str()), 0);
  SDL_FreeSurface(s);
  std::ofstream(root_ / "builtin" / "P" / "bad.png") << "not a picture";
  std::ofstream(root_ / "builtin" / "index.json") << R"({"entries": [
    {"path": "P/a", "file": "P/a.png", "w": 40, "h": 20},
    {"path": "P/bad", "file": "P/bad.png", "w": 10, "h": 10},
    {"path": "Scenes/S", "file": "Scenes/S.json"}]})";
  WriteScene("S", R"({"objects": [
    {"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "A", "components": [{"type": "Sprite", "picture": "P/a"}]}]})");
  Make();
  Open("S");
  Picture a = engine_->Assets().LoadPicture("P/a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->designWidth, 40);
  EXPECT_EQ(a->Pixels().width, 4);
  EXPECT_EQ(a->Pixels().rgba[7], 0xff0000ffu);
  Picture bad = engine_->Assets().LoadPicture("P/bad");
  ASSERT_TRUE(bad);
  std::vector<std::string> errors;
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       errors.empty() && std::chrono::steady_clock::now() < until;) {
    engine_->Step();
    errors = log::TakeErrors();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("P/bad"), std::string::npos);

  auto renderer = std::make_unique<CountingRenderer>();
  CountingRenderer& counting = *renderer;
  engine_->SetRenderer(std::move(renderer));
  engine_->MarkDrawDirty();
  ASSERT_TRUE(engine_->PrepareFrame());
  engine_->DrawFrame();  // left a picture out
  EXPECT_TRUE(engine_->DrawDirty());
  EXPECT_TRUE(engine_->PrepareFrame());
  engine_->DrawFrame();  // whole
  EXPECT_EQ(counting.frames, 2);
  engine_->MarkDrawDirty();
  EXPECT_FALSE(engine_->PrepareFrame());
}

}  // namespace
}  // namespace wg::test
