#pragma once
// The versioned bundle cache under the data folder. A load is served from the cache when the URL is cached
// under the same version; otherwise the bundle is fetched (http, https, or file for a copy inside the app),
// checked against its CRC when one is given, checked whole (Bundle::CheckWhole), and kept. A CRC only guards
// against accidents: a server can make any file match. A cached bundle whose CRC or check fails is dropped
// and fetched again; a failed, cut or bad download leaves nothing in the cache. Checking and opening a bundle
// file is done on a background thread; the load is done at the step after.
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/net/http.h"

namespace wg {

class BundleCache {
 public:
  using LoadId = uint64_t;
  // What checking and opening a file found: the bundle, or why not; `stale` when a cached copy failed its
  // check and has to be fetched again.
  struct Opened {
    std::shared_ptr<Bundle> bundle;
    std::string error;
    bool stale = false;
  };
  // `await`: a poll waits for the files being checked and opened (for a hand-cranked clock).
  BundleCache(std::filesystem::path folder, net::Http& http, bool await = false);

  bool Ready() const { return true; }
  bool IsCached(const std::string& url, int version) const;
  LoadId Load(const std::string& url, int version, std::optional<uint32_t> crc = std::nullopt);
  bool Done(LoadId id) const;
  float Progress(LoadId id) const;
  std::string Error(LoadId id) const;  // empty when fine
  std::shared_ptr<Bundle> Result(LoadId id) const;
  void Release(LoadId id);
  void ClearAll();
  void ReleaseAll();  // scene changes end the old scene's loads
  void Poll();        // once a step
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  struct Load_ {
    std::string url;
    int version;
    std::optional<uint32_t> crc;
    net::RequestId request = 0;
    std::filesystem::path downloadTo;  // this load's own file while it downloads
    std::future<Opened> opening;
    bool done = false;
    std::string error;
    std::shared_ptr<Bundle> bundle;
  };
  std::filesystem::path FileFor(const std::string& url, int version) const;
  void Fetch(LoadId id, Load_& load);
  void Finish(LoadId id, Load_& load, Opened opened);
  std::filesystem::path folder_;
  net::Http& http_;
  bool await_;
  std::map<LoadId, Load_> loads_;
  LoadId next_ = 0;
};

}  // namespace wg
