#pragma once
// The engine: one object of everything a running game needs, handed to components through their scene.
// It runs 60 fixed steps a second; each step: input, starts, updates, routines and delayed calls, tweens,
// animation, sound and requests, then the frame's end (destruction and scene changes). Drawing follows when
// the draw list changed.
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween.h"

namespace wg {

namespace audio {
class Mixer;
}
namespace storage {
class Preferences;
}
namespace net {
class Http;
}
class Resources;
class BundleCache;
class Input;
class Renderer;
class Host;
class Camera;
class Drawable;

struct EngineConfig {
  std::filesystem::path builtinRoot;  // the built-in resources the content build made
  std::filesystem::path dataDir;      // persistent data folder
  bool soundDevice = true;
  uint32_t seed = 1;
  int windowWidth = 1280, windowHeight = 720;
  std::filesystem::path caFile;
  // On a hand-cranked clock, where seconds of play pass in a moment: a step that looks for work done in the
  // background (a bundle opened, a page drawn) waits for it, so that play sees it when a real clock would.
  bool awaitBackground = false;
};

// The engine's own components: cameras, anchors, sprites, rectangles, labels, colliders, touch items.
void RegisterEngineComponents(Registry& registry);

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& Config() const { return config_; }
  Registry& Types() { return registry_; }
  Scheduler& Time() { return scheduler_; }
  Tweens& Tweening() { return tweens_; }
  Resources& Assets() { return *resources_; }
  audio::Mixer& Sound() { return *mixer_; }
  storage::Preferences& Prefs() { return *prefs_; }
  net::Http& Requests() { return *http_; }
  BundleCache& Bundles() { return *bundles_; }
  Input& Touch() { return *input_; }
  Host& Platform() { return *host_; }
  Renderer* Draw() { return renderer_.get(); }
  std::mt19937& Random() { return random_; }
  float RandomRange(float low, float high);  // [low, high]
  int RandomInt(int low, int highInclusive);
  double Now() const { return scheduler_.Now(); }  // game seconds since start
  float timeScale = 1;

  // Scenes. A load waits for the frame's end; an unknown name logs an error and the scene stays.
  Scene* Current() const { return current_.get(); }
  bool HasScene(const std::string& name) const;
  std::vector<std::string> SceneNames() const;
  void LoadScene(const std::string& name);
  const std::string& PendingScene() const { return pendingScene_; }
  Event<const std::string&> sceneLoaded;
  // Fades hold the scene unsettled while they cover it; the headless player waits for a settled scene.
  void Unsettle(int delta) { unsettled_ += delta; }
  bool Settled() const { return unsettled_ <= 0; }
  // Objects kept across scene loads.
  const std::vector<std::unique_ptr<Object>>& Kept() const { return kept_; }

  // Life cycle, called by objects and scenes.
  void Activated(Object& object);    // object became active in the tree
  void Deactivated(Object& object);  // object became inactive in the tree
  void ComponentSwitched(Component& component);
  void QueueDestroy(Object& object, float delay);
  void QueueRemove(Component& component);
  void StartRoutine(Component& owner, Routine routine) { scheduler_.Start(owner, std::move(routine)); }

  // One fixed step of game time.
  void Step();
  // Runs the steps of `seconds` of game time.
  void Run(double seconds);
  bool QuitRequested() const { return quit_; }
  void Quit() { quit_ = true; }

  // The scene's active cameras in drawing order (kept until the tree changes shape).
  std::vector<Camera*> Cameras() const { return CamerasOf(current_.get()); }
  // Views of the cameras for the present window.
  View ViewFor(int layer) const;
  float PixelsPerUnit(int layer) const;
  bool IsUiLayer(int layer) const;
  glm::vec2 WindowSize() const;
  // Where an object is drawn: higher is nearer the viewer; -1 when not drawn. As of the last prepared frame
  // or RankDrawn(), which the touch path calls before each hit test, so that what a finger meets follows the
  // tree as it is and not whether a frame was prepared in between.
  int64_t DrawRank(const Object& object) const;
  void RankDrawn();
  const std::vector<DrawCommand>& DrawList() const { return drawList_; }

  void SetRenderer(std::unique_ptr<Renderer> renderer);
  // Builds the draw list; true when it changed since the last call.
  bool PrepareFrame();
  // Whether anything that is drawn may have changed since the last frame was prepared.
  bool DrawDirty() const { return drawDirty_; }
  void MarkDrawDirty() { drawDirty_ = true; }
  // The window lost what it showed (resized, exposed, restored): the next frame is drawn whole.
  void RedrawWhole() { drawDirty_ = redrawWhole_ = true; }
  // What the last prepared list changed against the one before it.
  const Damage& FrameDamage() const { return lastDamage_; }
  // Draws what changed since the last frame drawn.
  void DrawFrame();
  // Waits until every picture of the prepared list has its pixels (the first frame of a start shows all).
  void AwaitPictures();
  uint64_t FrameCount() const { return frames_; }

 private:
  friend class Scene;
  friend class Object;
  void RunStarts();
  void RunUpdates(float dt);
  void EndOfFrame();
  void SwitchScene(const std::string& name);
  void Wake(Object& object);
  void Sleep(Object& object);
  void DestroyNow(Object& object);
  EngineConfig config_;
  Registry registry_;
  Scheduler scheduler_;
  Tweens tweens_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<audio::Mixer> mixer_;
  std::unique_ptr<storage::Preferences> prefs_;
  std::unique_ptr<net::Http> http_;
  std::unique_ptr<BundleCache> bundles_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Renderer> renderer_;
  std::mt19937 random_;
  std::unique_ptr<Scene> current_;
  std::vector<std::unique_ptr<Object>> kept_;
  std::vector<Ref<Component>> pendingStarts_;
  struct Doomed {
    Ref<Object> object;
    double at;
  };
  std::vector<Doomed> doomed_;
  std::vector<Ref<Component>> removals_;
  std::string pendingScene_;
  bool quit_ = false;
  int unsettled_ = 0;
  bool building_ = false;
  uint64_t frames_ = 0;
  bool drawDirty_ = true;
  std::vector<DrawCommand> drawList_;
  std::vector<Camera*> CamerasOf(const Scene* scene) const;
  mutable uint64_t camerasShape_ = ~0ull;
  mutable std::vector<Ref<Camera>> cameras_;
  uint64_t updatesShape_ = ~0ull;
  std::vector<Ref<Component>> updates_;
  struct DrawCache {
    struct Item {
      int layer, order;
      size_t sequence;
      Drawable* drawable;
      Ref<Component> component;
      Id object;
    };
    uint64_t shape = ~0ull;
    std::vector<Item> items;
  };
  std::unordered_map<Id, DrawCache> drawCaches_;
  // The camera's drawables in drawing order.
  std::vector<DrawCache::Item> DrawOrder(Camera& camera);
  glm::vec4 clearColor_{0, 0, 0, 1};
  std::unordered_map<Id, int64_t> drawRanks_;
  DamageTracker damageTracker_;
  glm::vec4 trackedClear_{-1};
  bool redrawWhole_ = false;
  Damage lastDamage_;
  Damage damage_;       // what the renderer has still to draw again
  bool retry_ = false;  // the last frame left out pictures on their way
};

}  // namespace wg
