/*
 * Fetches web pictures one at a time into a counted pool and hands them to sprites. A loader gives
 * the shared manager an address and two callbacks; the request waits in a queue that one routine
 * works off, and it is answered from the pool or from the network. Each success counts one use of
 * the pooled picture, and a loader that shows it gives that use back when it changes its address
 * or is destroyed. The pool's clean-up drops unused pictures only.
 */
#include "promo/icon_cache.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace wg::promo {

namespace {
// Reads as null once the manager is gone: inst then makes a new one, and FreeExternal has no count
// to lower.
Ref<Net_IconManager> instance;
}

Net_IconManager& Net_IconManager::inst(Engine& engine) {
  if (Net_IconManager* found = instance.Get()) return *found;
  Object& object = engine.Current()->CreateObject("Net_IconManager");
  object.KeepAcrossScenes();
  Net_IconManager& manager = object.Add<Net_IconManager>();
  instance = Ref<Net_IconManager>(&manager);
  return manager;
}

void Net_IconManager::Awake() {
  GetEngine().StartRoutine(*this, IdlePass());
}

void Net_IconManager::LoadIcon(const std::string& url, std::function<void(Picture)> onSuccess,
                               std::function<void(const std::string&)> onFail) {
  _items.push_back({url, std::move(onSuccess), std::move(onFail)});
  // One Download runs at a time. Requests made while it waits, or from inside a callback, just
  // join the queue and its loop picks them up.
  if (!_started) {
    _started = true;
    GetEngine().StartRoutine(*this, Download());
  }
}

void Net_IconManager::Release(const std::string& url) {
  auto it = _pool.find(url);
  if (it != _pool.end() && it->second.refCount > 0) --it->second.refCount;
}

Routine Net_IconManager::Download() {
  _started = true;
  Engine& engine = GetEngine();
  while (!_items.empty()) {
    LoadItem item = std::move(_items.front());
    _items.pop_front();
    // Looked up when the request's turn comes, not when it was queued: if two requests for one
    // address wait and the first succeeds, the second finds the picture here and raises its count
    // to 2.
    auto pooled = _pool.find(item.url);
    if (pooled != _pool.end()) {
      ++pooled->second.refCount;
      if (item.onSuccess) item.onSuccess(pooled->second.picture);
      continue;
    }
    net::Request request;
    request.url = item.url;
    request.timeoutSeconds = kRequestSeconds;
    request.maxBytes = 4u << 20;
    request.keptAcrossScenes = true;  // the cache outlives the page that asked
    ++downloads;
    net::RequestId id = engine.Requests().Start(request);
    net::Http* http = &engine.Requests();
    co_await Until([http, id] { return http->Done(id); });
    std::optional<net::Response> response = http->Take(id);
    std::string error;
    std::optional<PixelData> pixels;
    if (!response || !response->answered) {
      error = response && !response->error.empty() ? response->error : "no answer";
    } else if (!response->Ok()) {
      error = "status " + std::to_string(response->status);
    } else {
      pixels = DecodePictureBytes(response->body, true);
      if (!pixels) error = "not a PNG picture";
    }
    if (!pixels) {
      if (item.onFail) item.onFail(error);
      continue;
    }
    // The size has to be read before the pixels are moved away.
    float w = float(pixels->width), h = float(pixels->height);
    Picture picture = MakePicture(item.url, std::move(*pixels), w, h);
    _pool[item.url] = {picture, 1};
    if (item.onSuccess) item.onSuccess(picture);
  }
  _started = false;
}

// Runs once per manager, started by Awake. Pictures are visited in address order: of 12 with 5
// unused, 4 are erased and 8 remain; with 3 unused, 9 remain. A pool of 10 or fewer is left alone.
Routine Net_IconManager::IdlePass() {
  co_await Seconds(POOL_CHECK_TIME);
  if (_pool.size() <= MAX_POOL_SIZE) co_return;
  size_t count = _pool.size();
  for (auto it = _pool.begin(); it != _pool.end() && count > kKeptAfterPass;) {
    if (it->second.refCount == 0) {
      it = _pool.erase(it);
      --count;
    } else {
      ++it;
    }
  }
}

// ---- the loader

void Net_GLoader::Describe(Schema<Net_GLoader>& s) {
  s.Field("url", &Net_GLoader::url);
  s.Field("errorPicture", &Net_GLoader::errorPicture);
}

void Net_GLoader::Awake() {
  if (Sprite* sprite = GetObject().Get<Sprite>(); sprite && errorPicture.empty())
    errorPicture = sprite->picture;
}

void Net_GLoader::Start() {
  started_ = true;
  if (!url.empty()) LoadExternal();
}

void Net_GLoader::OnDestroy() {
  FreeExternal();
}

void Net_GLoader::SetUrl(const std::string& address) {
  // Before Start an address is merely stored; Start then loads it.
  if (address == url && started_) return;
  FreeExternal();
  url = address;
  failed = false;
  if (Sprite* sprite = GetObject().Get<Sprite>()) sprite->SetPicture(Picture{});
  if (started_ && !url.empty()) LoadExternal();
}

void Net_GLoader::LoadExternal() {
  Ref<Net_GLoader> self(this);
  // The asked address travels with the request because url may change before the answer comes, and
  // the Ref covers a loader destroyed meanwhile.
  std::string asked = url;
  Net_IconManager::inst(GetEngine())
      .LoadIcon(
          url,
          [self, asked](Picture picture) {
            if (self) self->OnLoadSuccess(asked, std::move(picture));
          },
          [self](const std::string& error) {
            if (self) self->OnLoadFail(error);
          });
}

void Net_GLoader::FreeExternal() {
  if (shown_.empty()) return;
  if (Net_IconManager* manager = instance.Get()) manager->Release(shown_);
  shown_.clear();
}

void Net_GLoader::OnLoadSuccess(const std::string& forUrl, Picture picture) {
  // Cleared or pointed elsewhere while waiting: the picture is not shown.
  if (url.empty() || forUrl != url) return;
  // Records the use that the manager has already counted, so that FreeExternal gives back exactly
  // one.
  shown_ = url;
  if (Sprite* sprite = GetObject().Get<Sprite>()) sprite->SetPicture(std::move(picture));
}

void Net_GLoader::OnLoadFail(const std::string& error) {
  log::Warn("load " + url + " failed: " + error);
  failed = true;
  Sprite* sprite = GetObject().Get<Sprite>();
  if (sprite && shown_.empty() && !errorPicture.empty()) sprite->SetPicture(errorPicture);
}

}  // namespace wg::promo
