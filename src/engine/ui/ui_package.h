#pragma once
// UI packages and the loader that shows their items and pictures.
// A package is a set of component templates named "<Package>/<Item>"; an item may have a branch
// "<Item>-tc" for Traditional script and "<Item>-sc" for Simplified, taken instead when the script is that
// one.
#include <functional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/net/http.h"
#include "engine/scene/registry.h"

namespace wg {

class Sprite;

class UiPackage {
 public:
  UiPackage(Scene& scene, std::string name, std::string script = "latin");  // script: latin, sc, tc
  // The template that stands for an item under the script, or empty when there is none.
  std::string Resolve(const std::string& item) const;
  Object* Create(const std::string& item, Object* parent = nullptr) const;

 private:
  bool Exists(const std::string& templateName) const;
  Scene& scene_;
  std::string name_, script_;
};

// The app's cache in front of pictures from addresses: a component of this kind in the scene is asked first.
class UrlPictures : public Component {
 public:
  // Answers through `done` (now or later; null when the picture cannot be had), or returns false to let the
  // loader fetch it.
  virtual bool Fetch(const std::string& url, std::function<void(Picture)> done) = 0;
  // The bytes the loader fetched itself, to be kept.
  virtual void Fetched(const std::string& /*url*/, const std::string& /*bytes*/) {}
};

// Shows, on its object's Sprite, a package item ("ui://Package/Item", made as the child "Content"), a
// resource picture ("Look/star"), or a picture from an address (http, https, file), with the error picture
// when it cannot.
class Loader : public Component {
 public:
  static constexpr const char* kTypeName = "Loader";
  static void Describe(Schema<Loader>& s);
  std::string url;
  std::string script = "latin";  // for package items
  std::string errorPicture = "Look/cross";
  glm::vec2 size{0, 0};  // units; 0: the picture's own size
  Event<bool> loaded;    // true when it shows what was asked for

  void Load(const std::string& address);
  bool Loading() const { return request_ != 0 || waiting_; }
  Object* Content() const { return content_.Get(); }

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void Show(Picture picture);
  void Clear();
  Sprite& Target();
  net::RequestId request_ = 0;
  bool waiting_ = false;  // on the app's cache
  uint64_t generation_ = 0;
  Ref<Object> content_;
};

// Decodes a PNG from outside held in memory; null when it cannot, or when it is past the pixel limit.
Picture DecodePicture(const std::string& name, const std::string& bytes);

}  // namespace wg
