#include "engine/assets/bundle_cache.h"

#include <fmt/format.h>
#include <zlib.h>

#include "engine/base/log.h"

namespace wg {
namespace fs = std::filesystem;

BundleCache::BundleCache(fs::path folder, net::Http& http) : folder_(std::move(folder)), http_(http) {}

fs::path BundleCache::FileFor(const std::string& url, int version) const {
  // One file per URL and version; the URL's hash keeps names plain whatever the address holds.
  uint32_t hash = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(url.data()), uInt(url.size())));
  uint32_t hash2 = uint32_t(adler32(1, reinterpret_cast<const Bytef*>(url.data()), uInt(url.size())));
  return folder_ / fmt::format("{:08x}{:08x}-v{}.bundle", hash, hash2, version);
}

bool BundleCache::IsCached(const std::string& url, int version) const {
  std::error_code ec;
  return !url.empty() && fs::exists(FileFor(url, version), ec);
}

BundleCache::LoadId BundleCache::Load(const std::string& url, int version, std::optional<uint32_t> crc) {
  LoadId id = ++next_;
  Load_& load = loads_[id];
  load.url = url;
  load.version = version;
  load.crc = crc;
  fs::path file = FileFor(url, version);
  std::error_code ec;
  if (url.empty()) {
    load.done = true;
    load.error = "no address";
    return id;
  }
  if (fs::exists(file, ec)) {
    if (!crc || FileCrc32(file) == *crc) {
      Finish(load, file, true);
      return id;
    }
    log::Warn("cached bundle fails its check and is fetched again");
    fs::remove(file, ec);
  }
  fs::create_directories(folder_, ec);
  net::Request request;
  request.url = url;
  request.saveTo = file.string() + ".download";
  request.timeoutSeconds = 120;
  load.request = http_.Start(request);
  return id;
}

void BundleCache::Finish(Load_& load, const fs::path& file, bool fromCache) {
  load.done = true;
  std::string error;
  load.bundle = Bundle::Open(file, error);
  if (!load.bundle) {
    load.error = "damaged bundle: " + error;
    std::error_code ec;
    if (fromCache) fs::remove(file, ec);
  }
}

void BundleCache::Poll() {
  for (auto& [id, load] : loads_) {
    if (load.done || !load.request || !http_.Done(load.request)) continue;
    std::optional<net::Response> response = http_.Take(load.request);
    load.request = 0;
    fs::path file = FileFor(load.url, load.version);
    fs::path downloaded = file.string() + ".download";
    std::error_code ec;
    if (!response || !response->Ok()) {
      load.done = true;
      load.error = response && !response->error.empty() ? response->error
                   : response                           ? "HTTP " + std::to_string(response->status)
                                                        : "no answer";
      fs::remove(downloaded, ec);
      continue;
    }
    if (load.crc && FileCrc32(downloaded) != *load.crc) {
      load.done = true;
      load.error = "CRC mismatch";
      fs::remove(downloaded, ec);
      continue;
    }
    std::string error;
    if (!Bundle::Open(downloaded, error)) {
      load.done = true;
      load.error = "damaged bundle: " + error;
      fs::remove(downloaded, ec);
      continue;
    }
    fs::rename(downloaded, file, ec);
    if (ec) {
      load.done = true;
      load.error = "cannot keep the bundle: " + ec.message();
      fs::remove(downloaded, ec);
      continue;
    }
    Finish(load, file, false);
  }
}

bool BundleCache::Done(LoadId id) const {
  auto it = loads_.find(id);
  return it == loads_.end() || it->second.done;
}

float BundleCache::Progress(LoadId id) const {
  auto it = loads_.find(id);
  if (it == loads_.end() || it->second.done) return 1;
  return it->second.request ? http_.Progress(it->second.request) : 0;
}

std::string BundleCache::Error(LoadId id) const {
  auto it = loads_.find(id);
  return it == loads_.end() ? "unknown load" : it->second.error;
}

std::shared_ptr<Bundle> BundleCache::Result(LoadId id) const {
  auto it = loads_.find(id);
  return it == loads_.end() ? nullptr : it->second.bundle;
}

void BundleCache::Release(LoadId id) {
  auto it = loads_.find(id);
  if (it == loads_.end()) return;
  if (it->second.request) http_.Cancel(it->second.request);
  loads_.erase(it);
}

void BundleCache::ReleaseAll() {
  for (auto& [id, load] : loads_)
    if (load.request) http_.Cancel(load.request);
  loads_.clear();
}

void BundleCache::ClearAll() {
  std::error_code ec;
  for (auto& [id, load] : loads_)
    if (load.request) http_.Cancel(load.request), load.request = 0;
  for (const auto& entry : fs::directory_iterator(folder_, ec))
    if (entry.path().extension() == ".bundle" || entry.path().extension() == ".download")
      fs::remove(entry.path(), ec);
}

}  // namespace wg
