/*
 * Resolves package items by script and turns a Loader's address into what its object shows. A
 * package item becomes a child object, an http, https or file address goes to the scene's picture
 * cache and, if that declines, to a request polled in Update, and other addresses load as resource
 * pictures. Load first calls Clear, so only the latest address can have a request or a cache
 * answer pending.
 */
#include "engine/ui/ui_package.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace wg {

UiPackage::UiPackage(Scene& scene, std::string name, std::string script)
    : scene_(scene), name_(std::move(name)), script_(std::move(script)) {}

bool UiPackage::Exists(const std::string& templateName) const {
  return scene_.HasTemplate(templateName) || scene_.GetEngine().Assets().Exists(templateName);
}

std::string UiPackage::Resolve(const std::string& item) const {
  std::string base = name_ + "/" + item;
  // For package "Shop", item "Icon" and script "tc", "Shop/Icon-tc" is tried first, then
  // "Shop/Icon"; the result is empty when neither exists.
  if (script_ == "tc" || script_ == "sc")
    if (std::string branch = base + "-" + script_; Exists(branch)) return branch;
  return Exists(base) ? base : "";
}

Object* UiPackage::Create(const std::string& item, Object* parent) const {
  std::string found = Resolve(item);
  if (found.empty()) {
    log::Error("no item " + item + " in the package " + name_);
    return nullptr;
  }
  return scene_.Instantiate(found, parent);
}

Picture DecodePicture(const std::string& name, const std::string& bytes) {
  std::optional<PixelData> pixels = DecodePictureBytes(bytes, true);
  if (!pixels) return nullptr;
  // The size is read before the pixels are moved away in the next statement.
  float w = float(pixels->width), h = float(pixels->height);
  return MakePicture(name, std::move(*pixels), w, h);
}

void Loader::Describe(Schema<Loader>& s) {
  s.Field("url", &Loader::url);
  s.Field("script", &Loader::script);
  s.Field("errorPicture", &Loader::errorPicture);
  s.Field("size", &Loader::size);
  s.Handler("Load", &Loader::Load);
}

Sprite& Loader::Target() {
  if (auto* sprite = GetObject().Get<Sprite>()) return *sprite;
  return GetObject().Add<Sprite>();
}

void Loader::Awake() {
  Target();
}

void Loader::Start() {
  // Loads the url set as a field, unless a Load before Start has already left a request, content
  // or a picture.
  if (!url.empty() && !Loading() && !content_ && Target().picture.empty()) Load(url);
}

void Loader::Clear() {
  ++generation_;  // a late answer of the cache for an earlier address is dropped
  waiting_ = false;
  if (request_) GetEngine().Requests().Cancel(request_);
  request_ = 0;
  if (content_) content_->Destroy();
  content_ = {};
}

void Loader::Load(const std::string& address) {
  Clear();
  url = address;
  Sprite& sprite = Target();
  sprite.SetPicture(Picture{});
  if (address.empty()) return;
  if (address.starts_with("ui://")) {
    std::string rest = address.substr(5);
    size_t slash = rest.find('/');
    Object* made = slash == std::string::npos ? nullptr
                                              : UiPackage(GetScene(), rest.substr(0, slash), script)
                                                    .Create(rest.substr(slash + 1), &GetObject());
    if (made) {
      made->SetName("Content");
      content_ = made;
      loaded.Raise(true);
    } else {
      Show(nullptr);
    }
    return;
  }
  if (address.starts_with("http://") || address.starts_with("https://") || address.starts_with("file://")) {
    if (auto* cache = GetScene().FindComponent<UrlPictures>()) {
      Ref<Loader> self(this);
      uint64_t generation = generation_;
      // Set before Fetch because the cache may answer during the call, and the callback drops an
      // answer that comes while this is false.
      waiting_ = true;
      bool handled = cache->Fetch(address, [self, generation](Picture picture) {
        if (Loader* loader = self.Get(); loader && loader->generation_ == generation && loader->waiting_) {
          loader->waiting_ = false;
          loader->Show(std::move(picture));
        }
      });
      if (handled) return;
      waiting_ = false;
    }
    net::Request request;
    request.url = address;
    request.timeoutSeconds = 20;
    request.maxBytes = 16u << 20;
    request_ = GetEngine().Requests().Start(request);
    return;
  }
  Show(GetEngine().Assets().LoadPicture(address));
}

void Loader::Update(float) {
  if (!request_ || !GetEngine().Requests().Done(request_)) return;
  std::optional<net::Response> response = GetEngine().Requests().Take(request_);
  // Cleared before Show, so Loading() is already false for handlers of loaded, and a Load made
  // there has no finished request to cancel.
  request_ = 0;
  Picture picture;
  if (response && response->Ok()) {
    picture = DecodePicture(url, response->body);
    // The cache is given only bytes that decoded into a picture.
    if (picture)
      if (auto* cache = GetScene().FindComponent<UrlPictures>()) cache->Fetched(url, response->body);
  }
  if (!picture) log::Warn("picture cannot be had from " + url);
  Show(std::move(picture));
}

void Loader::Show(Picture picture) {
  Sprite& sprite = Target();
  // Taken before the fallback, so loaded reports false even when the error picture appears.
  bool ok = picture != nullptr;
  if (!picture && !errorPicture.empty()) picture = GetEngine().Assets().LoadPicture(errorPicture);
  sprite.SetPicture(std::move(picture));
  if (size.x > 0 && size.y > 0) sprite.size = size;
  // Raised last: a handler may call Load again without this call overwriting the new picture.
  loaded.Raise(ok);
}

void Loader::OnDestroy() {
  if (request_) GetEngine().Requests().Cancel(request_);
  request_ = 0;
}

}  // namespace wg
