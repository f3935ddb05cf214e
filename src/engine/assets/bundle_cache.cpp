#include "engine/assets/bundle_cache.h"

#include <fmt/format.h>
#include <zlib.h>

#include "engine/base/log.h"
#include "engine/base/parallel.h"

namespace wg {
namespace fs = std::filesystem;

BundleCache::BundleCache(fs::path folder, net::Http& http, bool await)
    : folder_(std::move(folder)), http_(http), await_(await) {
  // Downloads that an earlier run left half-made are of no use.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec))
    if (entry.path().extension() == ".download" || entry.path().extension() == ".part")
      fs::remove(entry.path(), ec);
}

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

namespace {

// Opens a cached copy: one that fails its CRC or its check is removed, to be fetched again.
BundleCache::Opened OpenCached(const fs::path& file, std::optional<uint32_t> crc);

}  // namespace

BundleCache::LoadId BundleCache::Load(const std::string& url, int version, std::optional<uint32_t> crc) {
  LoadId id = ++next_;
  Load_& load = loads_[id];
  load.url = url;
  load.version = version;
  load.crc = crc;
  if (url.empty()) {
    load.done = true;
    load.error = "no address";
    return id;
  }
  fs::path file = FileFor(url, version);
  std::error_code ec;
  if (fs::exists(file, ec))
    load.opening = InBackground(std::function<Opened()>([file, crc] { return OpenCached(file, crc); }));
  else
    Fetch(id, load);
  return id;
}

void BundleCache::Fetch(LoadId id, Load_& load) {
  fs::path file = FileFor(load.url, load.version);
  std::error_code ec;
  fs::create_directories(folder_, ec);
  net::Request request;
  request.url = load.url;
  // Each load downloads to a file of its own: two loads of one bundle, or one left behind by a scene change
  // that is still being written, never write into the same file.
  load.downloadTo = fmt::format("{}.{}.download", file.string(), id);
  request.saveTo = load.downloadTo;
  request.maxBytes = BundleLimits{}.maxTotalBytes;  // a larger one would not open
  request.timeoutSeconds = 120;
  load.request = http_.Start(request);
}

void BundleCache::Finish(LoadId id, Load_& load, Opened opened) {
  if (opened.stale) {
    log::Warn("cached bundle fails its check and is fetched again");
    Fetch(id, load);
    return;
  }
  load.done = true;
  load.bundle = std::move(opened.bundle);
  load.error = std::move(opened.error);
}

namespace {

BundleCache::Opened OpenCached(const fs::path& file, std::optional<uint32_t> crc) {
  BundleCache::Opened opened;
  std::error_code ec;
  if (crc && FileCrc32(file) != *crc) {
    fs::remove(file, ec);
    opened.stale = true;
    return opened;
  }
  std::string error;
  opened.bundle = Bundle::Open(file, error);
  if (!opened.bundle || !opened.bundle->CheckWhole(error)) {
    log::Warn("cached bundle is damaged: " + error);
    opened.bundle.reset();
    fs::remove(file, ec);
    opened.stale = true;
  }
  return opened;
}

// Checks a finished download, keeps it under its cache name and opens it; what fails leaves nothing behind.
BundleCache::Opened KeepDownload(const fs::path& downloaded, const fs::path& file,
                                 std::optional<uint32_t> crc) {
  BundleCache::Opened opened;
  std::error_code ec;
  if (crc && FileCrc32(downloaded) != *crc) {
    opened.error = "CRC mismatch";
    fs::remove(downloaded, ec);
    return opened;
  }
  std::string error;
  std::shared_ptr<Bundle> bundle = Bundle::Open(downloaded, error);
  if (!bundle || !bundle->CheckWhole(error)) {
    opened.error = "damaged bundle: " + error;
    fs::remove(downloaded, ec);
    return opened;
  }
  fs::rename(downloaded, file, ec);
  if (ec) {
    opened.error = "cannot keep the bundle: " + ec.message();
    fs::remove(downloaded, ec);
    return opened;
  }
  opened.bundle = std::move(bundle);
  return opened;
}

}  // namespace

namespace {

// What the background check found; a fault it threw is a damaged bundle, never the caller's.
BundleCache::Opened Outcome(std::future<BundleCache::Opened>& opening) {
  try {
    return opening.get();
  } catch (const std::exception& e) {
    BundleCache::Opened opened;
    opened.error = std::string("damaged bundle: ") + e.what();
    return opened;
  }
}

}  // namespace

void BundleCache::Poll() {
  for (auto& [id, load] : loads_) {
    if (load.done) continue;
    if (load.opening.valid()) {
      if (await_ || load.opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Finish(id, load, Outcome(load.opening));
      continue;
    }
    if (!load.request || !http_.Done(load.request)) continue;
    std::optional<net::Response> response = http_.Take(load.request);
    load.request = 0;
    fs::path file = FileFor(load.url, load.version);
    fs::path downloaded = load.downloadTo;
    if (!response || !response->Ok()) {
      load.done = true;
      load.error = response && !response->error.empty() ? response->error
                   : response                           ? "HTTP " + std::to_string(response->status)
                                                        : "no answer";
      std::error_code ec;
      fs::remove(downloaded, ec);
      continue;
    }
    std::optional<uint32_t> crc = load.crc;
    load.opening = InBackground(
        std::function<Opened()>([downloaded, file, crc] { return KeepDownload(downloaded, file, crc); }));
    if (await_) Finish(id, load, Outcome(load.opening));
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
  for (auto& [id, load] : loads_) {
    if (load.request) http_.Cancel(load.request), load.request = 0;
    if (load.opening.valid()) load.opening.wait();  // a file being kept is kept before the clearing
  }
  for (const auto& entry : fs::directory_iterator(folder_, ec))
    if (entry.path().extension() == ".bundle" || entry.path().extension() == ".download")
      fs::remove(entry.path(), ec);
}

}  // namespace wg
