#pragma once
// Pictures of the other-apps pages that live on a web server. One process-wide cache fetches one address at a
// time, shares each picture between all loaders that show it by counting their uses, and frees unused
// pictures once, after a while, when it has grown past its limit. Only a success reply that decodes as PNG is
// kept; a failed address is fetched again on its next request.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/resources.h"
#include "engine/net/http.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::promo {

struct LoadItem {
  std::string url;
  std::function<void(Picture)> onSuccess;
  std::function<void(const std::string&)> onFail;
};

class Net_IconManager : public Component {
 public:
  static constexpr const char* kTypeName = "Net_IconManager";
  static void Describe(Schema<Net_IconManager>&) {}
  static constexpr float POOL_CHECK_TIME = 30;
  static constexpr size_t MAX_POOL_SIZE = 10;
  static constexpr size_t kKeptAfterPass = 8;
  static constexpr double kRequestSeconds = 15;

  struct Pooled {
    Picture picture;
    int refCount = 0;
  };

  // The manager, made on first use on an object of its own that survives scene loads.
  static Net_IconManager& inst(Engine& engine);
  void LoadIcon(const std::string& url, std::function<void(Picture)> onSuccess,
                std::function<void(const std::string&)> onFail);
  // One use of the picture of `url` ends; the picture stays in the pool.
  void Release(const std::string& url);

  void Awake() override;
  const std::map<std::string, Pooled>& Pool() const { return _pool; }
  bool Started() const { return _started; }
  int downloads = 0;  // requests sent, for the tests

 private:
  Routine Download();
  Routine IdlePass();
  std::deque<LoadItem> _items;
  std::map<std::string, Pooled> _pool;
  bool _started = false;
};

// A picture that a sprite of the same object shows from a web address through the cache. Cleared before its
// picture arrives, it shows nothing; when the picture cannot be had it shows its error picture.
class Net_GLoader : public Component {
 public:
  static constexpr const char* kTypeName = "Net_GLoader";
  static void Describe(Schema<Net_GLoader>& s);
  std::string url;
  std::string errorPicture;  // empty: the picture the sprite was authored with
  bool failed = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SetUrl(const std::string& address);
  void LoadExternal();
  void FreeExternal();
  void OnLoadSuccess(const std::string& forUrl, Picture picture);
  void OnLoadFail(const std::string& error);

 private:
  std::string shown_;  // the address whose picture is shown, holding one use
  bool started_ = false;
};

}  // namespace wg::promo
