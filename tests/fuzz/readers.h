#pragma once
// The readers of downloaded data, driven by one input: its first byte picks a bundle, a zip package or an
// object template; the rest is the data. Shared by the fuzz target and the test that replays its findings.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/assets/zip_archive.h"
#include "engine/base/json_text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::fuzz {

inline void ReadBundle(std::string bytes) {
  BundleLimits limits;
  limits.maxTotalBytes = 8 << 20;
  limits.maxEntryBytes = 4 << 20;
  limits.maxPixels = 512 * 512;
  std::string error;
  std::shared_ptr<Bundle> bundle = Bundle::FromMemory(std::move(bytes), error, limits);
  if (!bundle) return;
  bundle->CheckWhole(error);
  for (const Bundle::Asset& asset : bundle->Assets()) {
    if (asset.kind == "sprite") bundle->LoadPicture(asset.name);
    if (asset.kind == "audio") bundle->LoadClip(asset.name);
    if (asset.kind == "text" || asset.kind == "template" || asset.kind == "anim")
      bundle->LoadText(asset.name, asset.kind);
  }
  bundle->Unload();
}

// Unpacks into `folder`/unzip; true when nothing was written beside it.
inline bool ReadPackage(const std::string& bytes, const std::filesystem::path& folder) {
  zip::UnpackOptions options;
  options.limits.maxTotalBytes = 8 << 20;
  options.limits.maxEntries = 256;
  std::string error;
  zip::UnpackMemory(bytes, folder / "unzip", {}, error, options);
  std::error_code ec;
  size_t beside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    beside += entry.path().filename() != "unzip";
  std::filesystem::remove_all(folder / "unzip", ec);
  return beside == 0;
}

// A template as a loader takes it from a bundle: checked, then made into an object of the current scene.
inline void ReadTemplate(const std::string& text, Engine& engine) {
  nlohmann::ordered_json authored = ParseJson(text);
  std::string why;
  Scene* scene = engine.Current();
  if (authored.is_discarded() || !TemplateShapeOk(authored, why) || !scene) return;
  scene->AddTemplate("t", authored);
  if (Object* made = scene->Instantiate("t")) made->Destroy();
  engine.Step();
}

// Answers false when a package wrote outside its folder.
inline bool ReadOne(const uint8_t* data, size_t size, Engine& engine, const std::filesystem::path& scratch) {
  if (size < 1) return true;
  std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      ReadBundle(std::move(rest));
      return true;
    case 1:
      return ReadPackage(rest, scratch);
    default:
      ReadTemplate(rest, engine);
      return true;
  }
}

}  // namespace wg::fuzz
