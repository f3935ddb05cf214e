#include "engine/engine.h"

#include <malloc.h>

#include <nlohmann/json.hpp>

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/label.h"
#include "engine/render/particles.h"
#include "engine/render/polyline.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/clip.h"
#include "engine/ui/group.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_package.h"
#include "engine/ui/web_view.h"
#include "engine/ui/window.h"

namespace wg {
using Json = nlohmann::ordered_json;

namespace {

// Whether a drawable lies wholly outside the window, by its rough bounds: it is then neither drawn nor read,
// so that a long strip of cards costs only the ones in view.
bool OffScreen(const Drawable& drawable, const Object& object, const View& view, float pixelsPerUnit) {
  glm::vec2 lo, hi;
  if (!drawable.RoughBounds(lo, hi, pixelsPerUnit)) return false;
  if (view.ui) {
    // UI pivots count y from the bottom: take the box either way up.
    float top = std::min(lo.y, -hi.y), bottom = std::max(hi.y, -lo.y);
    lo.y = top, hi.y = bottom;
  }
  Pose pose = object.WorldPose();
  glm::vec2 first = view.ToScreen(pose.Apply(lo)), least = first, most = first;
  for (glm::vec2 corner : {glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
    glm::vec2 p = view.ToScreen(pose.Apply(corner));
    least = glm::min(least, p), most = glm::max(most, p);
  }
  constexpr float kMargin = 2;  // window pixels
  return most.x < -kMargin || most.y < -kMargin || least.x > view.window.x + kMargin ||
         least.y > view.window.y + kMargin;
}

// Hands the tracker one item: the vertices that it added to the list, from vertex `firstVertex` of the
// command before `firstCommand` (a quad joins the last command when it draws the same picture) to the end.
// Its bounds take a margin for the pixels that an edge touches; its look is everything that it draws. The
// commands before `start` were whole before the item came.
void TrackItem(DamageTracker& tracker, uint64_t key, const std::vector<DrawCommand>& list, size_t start,
               size_t firstCommand, size_t firstVertex) {
  uint64_t look = 1469598103934665603ull;
  auto mixIn = [&](uint64_t v) { look = (look ^ v) * 1099511628211ull; };
  auto bits = [](float f) { return uint64_t(std::bit_cast<uint32_t>(f)); };
  glm::vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
  bool any = false;
  for (size_t c = firstCommand == 0 ? 0 : firstCommand - 1; c < list.size(); ++c) {
    const DrawCommand& command = list[c];
    size_t from = c + 1 == firstCommand ? firstVertex : 0;
    if (from >= command.vertices.size()) continue;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    mixIn(command.picture ? command.picture->serial : 0);
    mixIn(bits(command.clip.x) << 32 | bits(command.clip.y));
    mixIn(bits(command.clip.z) << 32 | bits(command.clip.w));
    mixIn(command.vertices.size() - from);
    for (size_t v = from; v < command.vertices.size(); ++v) {
      const Vertex& vertex = command.vertices[v];
      mixIn(bits(vertex.position.x) << 32 | bits(vertex.position.y));
      mixIn(bits(vertex.color.r) << 32 | bits(vertex.color.g));
      mixIn(bits(vertex.color.b) << 32 | bits(vertex.color.a));
      mixIn(bits(vertex.uv.x) << 32 | bits(vertex.uv.y));
      lo = glm::min(lo, vertex.position), hi = glm::max(hi, vertex.position);
    }
    if (c >= firstCommand)
      for (int i : command.indices) mixIn(uint64_t(i));
    if (command.clip.z >= 0) {
      glm::vec2 clipLo(std::round(command.clip.x), std::round(command.clip.y));
      lo = glm::max(lo, clipLo);
      hi = glm::min(hi, clipLo + glm::vec2(std::round(command.clip.z), std::round(command.clip.w)));
      if (command.clip.z < 0.5f || command.clip.w < 0.5f) continue;  // drawn nowhere
    }
    if (lo.x > hi.x || lo.y > hi.y) continue;
    least = glm::min(least, lo), most = glm::max(most, hi);
    any = true;
  }
  if (!any) return;
  constexpr float kEdge = 2;  // window pixels beyond the vertices that filtering and rounding may touch
  glm::vec2 lo = glm::floor(least - kEdge), hi = glm::ceil(most + kEdge);
  constexpr float kFar = 1 << 20;  // keeps a picture far out of view in the range of an int
  lo = glm::clamp(lo, -kFar, kFar), hi = glm::clamp(hi, -kFar, kFar);
  tracker.Add(key, PixelRect{int(lo.x), int(lo.y), int(hi.x - lo.x), int(hi.y - lo.y)}, look, start);
}

}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      resources_(std::make_unique<Resources>(config_.builtinRoot)),
      mixer_(std::make_unique<audio::Mixer>(config_.soundDevice)),
      prefs_(std::make_unique<storage::Preferences>(
          config_.dataDir.empty() ? storage::Preferences::InMemory()
                                  : storage::Preferences::Open(config_.dataDir / "preferences.sqlite"))),
      http_(std::make_unique<net::Http>(net::HttpConfig{config_.caFile})),
      bundles_(std::make_unique<BundleCache>(
          (config_.dataDir.empty() ? std::filesystem::temp_directory_path() / "wordgarden-cache"
                                   : config_.dataDir) /
              "cache" / "bundles",
          *http_, config_.awaitBackground)),
      input_(std::make_unique<Input>(*this)),
      host_(std::make_unique<Host>(*this)),
      random_(config_.seed) {
  RegisterEngineComponents(registry_);
  if (!prefs_->Problem().empty()) log::Warn(prefs_->Problem());
  // An empty scene until the first load, so that survivors can be made before it.
  current_ = std::make_unique<Scene>(*this, "");
  current_->loaded_ = true;
}

void RegisterEngineComponents(Registry& registry) {
  registry.Register<Camera>();
  registry.Register<Anchor>();
  registry.Register<Sprite>();
  registry.Register<Rect>();
  registry.Register<Label>();
  registry.Register<Collider>();
  registry.Register<TouchItem>();
  registry.Register<Button>();
  registry.Register<WebView>();
  registry.Register<Clip>();
  registry.Register<Loader>();
  registry.Register<Group>();
  registry.Register<RichText>();
  registry.Register<TextInput>();
  registry.Register<ScrollPane>();
  registry.Register<List>();
  registry.Register<LoopingList>();
  registry.Register<Window>();
  registry.Register<ModalWait>();
  registry.Register<Animator>();
  registry.Register<Particles>();
  registry.Register<Polyline>();
}

Engine::~Engine() {
  current_.reset();
  kept_.clear();
}

float Engine::RandomRange(float low, float high) {
  std::uniform_real_distribution<float> d(low, high);
  return d(random_);
}
int Engine::RandomInt(int low, int high) {
  std::uniform_int_distribution<int> d(low, std::max(low, high));
  return d(random_);
}

bool Engine::HasScene(const std::string& name) const {
  return resources_->Exists("Scenes/" + name);
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const std::string& path : resources_->List("Scenes")) names.push_back(path.substr(path.find('/') + 1));
  return names;
}

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    log::Error("no scene named " + name);
    return;
  }
  pendingScene_ = name;
}

void Engine::SetRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = std::move(renderer);
  damage_ = Damage{};  // a new renderer has no frame yet
}

glm::vec2 Engine::WindowSize() const {
  if (renderer_) return glm::vec2(renderer_->OutputSize());
  return {float(config_.windowWidth), float(config_.windowHeight)};
}

std::vector<Camera*> Engine::CamerasOf(const Scene* scene) const {
  if (camerasShape_ != live::Shape()) {
    camerasShape_ = live::Shape();
    cameras_.clear();
    if (scene)
      for (Camera* c : scene->FindComponents<Camera>())
        if (c->ActiveAndEnabled()) cameras_.push_back(c);
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
  }
  std::vector<Camera*> cameras;
  for (const Ref<Camera>& c : cameras_)
    if (c) cameras.push_back(c.Get());
  return cameras;
}

View Engine::ViewFor(int layer) const {
  for (Camera* c : CamerasOf(current_.get()))
    if (c->DrawsLayer(layer)) return c->MakeView(WindowSize());
  View view;
  view.window = WindowSize();
  view.scale = std::min(view.window.x / 13.66f, view.window.y / 7.68f);
  return view;
}

float Engine::PixelsPerUnit(int layer) const {
  for (Camera* c : CamerasOf(current_.get()))
    if (c->DrawsLayer(layer)) return c->ui ? 1.0f : c->pixelsPerUnit;
  return 100;
}

bool Engine::IsUiLayer(int layer) const {
  for (Camera* c : CamerasOf(current_.get()))
    if (c->DrawsLayer(layer)) return c->ui;
  return false;
}

int64_t Engine::DrawRank(const Object& object) const {
  auto it = drawRanks_.find(object.GetId());
  if (it != drawRanks_.end()) return it->second;
  int64_t best = -1;
  for (const auto& child : object.Children())
    if (child->Active()) best = std::max(best, DrawRank(*child));
  return best;
}

// ---- life cycle

void Engine::Wake(Object& object) {
  if (!object.ActiveSelf() || object.Destroying()) return;
  // Components may be added while waking; index, not iterators.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.awoken_) {
      c.awoken_ = true;
      try {
        c.Awake();
      } catch (const std::exception& e) {
        ReportHandlerException(c.TypeName() + ".Awake", e);
      }
    }
  }
  for (size_t i = 0; i < object.children_.size(); ++i) Wake(*object.children_[i]);
}

void Engine::Activated(Object& object) {
  if (building_) return;
  Wake(object);
  std::function<void(Object&)> enable = [&](Object& o) {
    if (!o.ActiveSelf() || o.Destroying()) return;
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
      if (c.enabled_ && !c.enabledNotified_) {
        c.enabledNotified_ = true;
        try {
          c.OnEnable();
        } catch (const std::exception& e) {
          ReportHandlerException(c.TypeName() + ".OnEnable", e);
        }
      }
      if (!c.started_) pendingStarts_.push_back(Ref<Component>(&c));
    }
    for (size_t i = 0; i < o.children_.size(); ++i) enable(*o.children_[i]);
  };
  enable(object);
  drawDirty_ = true;
}

void Engine::Deactivated(Object& object) {
  scheduler_.StopRoutinesOf(object);
  std::function<void(Object&)> disable = [&](Object& o) {
    for (auto& c : o.components_)
      if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        try {
          c->OnDisable();
        } catch (const std::exception& e) {
          ReportHandlerException(c->TypeName() + ".OnDisable", e);
        }
      }
    for (auto& child : o.children_) disable(*child);
  };
  disable(object);
  drawDirty_ = true;
}

void Engine::ComponentSwitched(Component& c) {
  if (!c.object_->Active()) return;
  if (c.enabled_ && !c.enabledNotified_) {
    if (!c.awoken_) c.awoken_ = true, c.Awake();
    c.enabledNotified_ = true;
    c.OnEnable();
    if (!c.started_) pendingStarts_.push_back(Ref<Component>(&c));
  } else if (!c.enabled_ && c.enabledNotified_) {
    c.enabledNotified_ = false;
    c.OnDisable();
  }
  drawDirty_ = true;
}

void Engine::QueueDestroy(Object& object, float delay) {
  doomed_.push_back({Ref<Object>(&object), Now() + std::max(0.0f, delay)});
  if (delay <= 0) object.destroying_ = true;
}

void Engine::QueueRemove(Component& component) {
  removals_.push_back(Ref<Component>(&component));
}

void Engine::RunStarts() {
  // Starts run in the order components became ready; a start may make more ready.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].Get();
    if (!c || c->started_ || !c->ActiveAndEnabled()) continue;
    c->started_ = true;
    live::Reshaped();
    try {
      c->Start();
    } catch (const std::exception& e) {
      ReportHandlerException(c->TypeName() + ".Start", e);
    }
  }
  // What could not start now (hidden, or switched off) is asked again when it is shown or switched on.
  pendingStarts_.clear();
}

void Engine::RunUpdates(float dt) {
  // The list is made again only when the tree changed shape (a start counts as a change).
  if (updatesShape_ != live::Shape()) {
    updatesShape_ = live::Shape();
    updates_.clear();
    if (current_)
      current_->ForEach([&](Object& o) {
        for (auto& c : o.components_)
          if (c->enabled_ && c->started_ && c->needsUpdate_) updates_.push_back(Ref<Component>(c.get()));
      });
  }
  std::vector<Ref<Component>> active = updates_;
  for (const Ref<Component>& ref : active) {
    Component* c = ref.Get();
    if (!c || !c->ActiveAndEnabled()) continue;
    try {
      c->Update(dt);
      if (!c->needsUpdate_) updatesShape_ = ~0ull;  // it had nothing to do: make the list again without it
    } catch (const std::exception& e) {
      ReportHandlerException(c->TypeName() + ".Update", e);
    }
  }
}

void Engine::DestroyNow(Object& object) {
  if (object.Active()) Deactivated(object);
  std::function<void(Object&)> notify = [&](Object& o) {
    for (auto& child : o.children_) notify(*child);
    for (auto& c : o.components_) try {
        c->OnDestroy();
      } catch (const std::exception& e) {
        ReportHandlerException(c->TypeName() + ".OnDestroy", e);
      }
  };
  notify(object);
  tweens_.KillTarget(object);
  auto& list = object.parent_ ? object.parent_->children_ : (object.kept_ ? kept_ : current_->roots_);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it != list.end()) list.erase(it);
  drawDirty_ = true;
}

void Engine::EndOfFrame() {
  for (const Ref<Component>& ref : removals_) {
    Component* c = ref.Get();
    if (!c) continue;
    Object& o = *c->object_;
    if (c->enabledNotified_) c->OnDisable();
    c->OnDestroy();
    std::erase_if(o.components_, [&](const auto& p) { return p.get() == c; });
  }
  removals_.clear();
  double now = Now();
  std::vector<Ref<Object>> due;
  for (const Doomed& d : doomed_)
    if (d.at <= now) due.push_back(d.object);
  std::erase_if(doomed_, [&](const Doomed& d) { return d.at <= now; });
  for (const Ref<Object>& ref : due)
    if (Object* o = ref.Get()) DestroyNow(*o);
  if (!pendingScene_.empty()) {
    std::string name = std::exchange(pendingScene_, "");
    SwitchScene(name);
  }
}

void Engine::SwitchScene(const std::string& name) {
  std::optional<Json> spec = resources_->LoadJson("Scenes/" + name);
  if (!spec) {
    log::Error("scene cannot be read: " + name);
    return;
  }
  log::Trace("scene " + name);
  // The old scene's work ends with it.
  scheduler_.DropSceneWork();
  tweens_.DropSceneWork();
  mixer_->StopLooped();
  bundles_->ReleaseAll();
  http_->CancelSceneRequests();
  host_->DropSceneWork();
  input_->Clear();
  if (current_) {
    for (auto& root : current_->roots_)
      if (root->Active()) Deactivated(*root);
    std::function<void(Object&)> notify = [&](Object& o) {
      for (auto& child : o.children_) notify(*child);
      for (auto& c : o.components_) c->OnDestroy();
    };
    for (auto& root : current_->roots_) notify(*root);
  }
  // Survivors that have not started yet still start in the new scene.
  std::erase_if(pendingStarts_, [](const Ref<Component>& r) {
    Component* c = r.Get();
    if (!c) return true;
    for (Object* o = &c->GetObject(); o; o = o->Parent())
      if (o->KeptAcrossScenes()) return false;
    return true;
  });
  doomed_.clear();
  unsettled_ = 0;
  current_.reset();
  resources_->LetGoUnused();
  // What the old scene held goes back to the system, also from the arenas of the threads that read pictures.
  malloc_trim(0);
  current_ = std::make_unique<Scene>(*this, name);
  for (auto& kept : kept_) kept->SetSceneRecursive(current_.get());
  building_ = true;
  current_->BuildFrom(*spec);
  building_ = false;
  current_->loaded_ = true;
  // Anchors are placed before anything wakes.
  current_->ForEach([](Object& o) {
    for (Anchor* a : o.GetAll<Anchor>()) a->Place();
  });
  // Wake all, then enable all, then start all, in authored order.
  for (size_t i = 0; i < current_->roots_.size(); ++i) Wake(*current_->roots_[i]);
  for (size_t i = 0; i < current_->roots_.size(); ++i) {
    Object& root = *current_->roots_[i];
    if (root.ActiveSelf()) Activated(root);
  }
  RunStarts();
  // What the scene shows first is read side by side, not one picture after another at the first draw.
  // What lies off screen waits until it comes into view.
  std::vector<std::string> shown;
  current_->ForEach([&](Object& o) {
    for (Sprite* s : o.GetAll<Sprite>())
      if (s->PictureToRead() && !OffScreen(*s, o, ViewFor(o.Layer()), PixelsPerUnit(o.Layer())))
        shown.push_back(s->picture);
  });
  resources_->PrefetchPictures(shown);
  drawDirty_ = true;
  sceneLoaded.Raise(name);
}

void Engine::Step() {
  const float dt = 1.0f / Scheduler::kStepsPerSecond;
  input_->Dispatch();
  RunStarts();
  RunUpdates(dt * timeScale);
  scheduler_.Advance();
  RunStarts();
  tweens_.Advance(dt * timeScale);
  mixer_->Advance(dt);
  http_->Poll();
  bundles_->Poll();
  resources_->CollectDecoded();
  host_->Update();
  EndOfFrame();
}

void Engine::Run(double seconds) {
  int64_t steps = std::llround(seconds * Scheduler::kStepsPerSecond);
  for (int64_t i = 0; i < steps && !quit_; ++i) Step();
}

std::vector<Engine::DrawCache::Item> Engine::DrawOrder(Camera& camera) {
  // What the camera draws is looked up again only when the tree changed shape; orders are read each time.
  DrawCache& cache = drawCaches_[camera.GetId()];
  if (cache.shape != live::Shape()) {
    cache.shape = live::Shape();
    cache.items.clear();
    size_t sequence = 0;
    current_->ForEach([&](Object& o) {
      if (!camera.DrawsLayer(o.Layer())) return;
      for (auto& c : o.components_)
        if (auto* d = dynamic_cast<Drawable*>(c.get()); d && c->enabled_)
          cache.items.push_back({o.Layer(), 0, sequence++, d, Ref<Component>(c.get()), o.GetId()});
    });
  }
  std::vector<DrawCache::Item> items;
  items.reserve(cache.items.size());
  for (DrawCache::Item item : cache.items) {
    if (!item.component) continue;
    item.order = item.drawable->Order();
    items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end(), [](const DrawCache::Item& a, const DrawCache::Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  return items;
}

void Engine::RankDrawn() {
  drawRanks_.clear();
  int64_t rank = 0;
  for (Camera* camera : CamerasOf(current_.get()))
    for (const DrawCache::Item& item : DrawOrder(*camera)) drawRanks_[item.object] = rank++;
}

bool Engine::PrepareFrame() {
  std::vector<DrawCommand> list;
  drawRanks_.clear();
  int64_t rank = 0;
  glm::vec2 window = WindowSize();
  std::vector<Camera*> cameras = CamerasOf(current_.get());
  clearColor_ = cameras.empty() ? glm::vec4(0, 0, 0, 1) : cameras.front()->background;
  // The lists of cameras that are gone (with their scene) go too.
  std::erase_if(drawCaches_, [&](const auto& entry) {
    return std::none_of(cameras.begin(), cameras.end(), [&](Camera* c) { return c->GetId() == entry.first; });
  });
  for (size_t cameraIndex = 0; cameraIndex < cameras.size(); ++cameraIndex) {
    Camera* camera = cameras[cameraIndex];
    View view = camera->MakeView(window);
    float ppu = camera->ui ? 1.0f : camera->pixelsPerUnit;
    std::vector<DrawCache::Item> items = DrawOrder(*camera);
    for (const DrawCache::Item& item : items) {
      Object& object = dynamic_cast<Component*>(item.drawable)->GetObject();
      if (OffScreen(*item.drawable, object, view, ppu)) {
        drawRanks_[item.object] = rank++;
        continue;
      }
      // A clipped run starts with an empty command so that no earlier quad of the same picture joins it.
      glm::vec4 clip = Clip::Of(object);
      if (list.empty() ? clip.z >= 0 : list.back().clip != clip)
        list.push_back(DrawCommand{nullptr, {}, {}, clip});
      size_t first = list.empty() ? 0 : list.size() - 1;
      size_t firstCommand = list.size(), firstVertex = list.empty() ? 0 : list.back().vertices.size();
      item.drawable->AddTo(list, view, ppu);
      for (size_t i = first; i < list.size(); ++i) list[i].clip = clip;
      // The item may have joined the last command before it, never one before that.
      bool joined = firstCommand > 0 && list[firstCommand - 1].vertices.size() > firstVertex;
      size_t start = joined ? firstCommand - 1 : firstCommand;
      // Drawables live at distinct addresses, and no address has its lowest bits to itself.
      TrackItem(damageTracker_,
                (uint64_t(reinterpret_cast<uintptr_t>(item.drawable)) << 8) | (cameraIndex & 0xff), list,
                start, firstCommand, firstVertex);
      drawRanks_[item.object] = rank++;
    }
  }
  size_t overlayCommand = list.size(), overlayVertex = list.empty() ? 0 : list.back().vertices.size();
  host_->AddOverlay(list);
  TrackItem(damageTracker_, ~0ull, list, overlayCommand == 0 ? 0 : overlayCommand - 1, overlayCommand,
            overlayVertex);
  // Compare with the last list: what shows the same is not drawn again.
  glm::ivec2 size(window);
  lastDamage_ = damageTracker_.Finish(size, redrawWhole_ || clearColor_ != trackedClear_);
  redrawWhole_ = false;
  trackedClear_ = clearColor_;
  damage_.Add(lastDamage_, size);
  // Until a frame has been drawn, whatever is prepared is new (the list may have been made ahead of the
  // window).
  bool changed = !lastDamage_.Unchanged() || frames_ == 0 || retry_;
  retry_ = false;
  drawList_ = std::move(list);
  drawDirty_ = false;
  return changed;
}

void Engine::DrawFrame() {
  if (!renderer_) return;
  if (renderer_->Render(clearColor_, drawList_, damage_)) {
    damage_ = Damage::None();
  } else {
    // Pictures still on their way: what was to be drawn is drawn again at the next step.
    drawDirty_ = true;
    retry_ = true;
  }
  ++frames_;
}

void Engine::AwaitPictures() {
  for (const DrawCommand& c : drawList_)
    if (c.picture) c.picture->Pixels();
}

}  // namespace wg
