#pragma once
// What every screen about the maker's other apps shares: the checks on names and addresses that come with
// downloaded data, the store links built from an app's id, and the parent gate in front of every store link.
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/engine.h"

namespace wg::promo {

// Store settings of this edition: sample values that a publisher replaces (docs/promotion.md).
struct StoreSettings {
  inline static std::string appPageBase = "https://store.example.org/app/apple-store/id";
  inline static std::string developerPage = "https://store.example.org/developer/example-org";
  inline static std::string galleryBase = "https://gallery.example.org/app/#/app/C";
  inline static std::string marketBase = "market://details?id=";
  inline static std::string providerToken = "000000";
  inline static std::string mapCampaign = "wordgarden_appsmap";
  inline static std::string newAppCampaign = "wordgarden_newapp";
  inline static std::string categoryCampaign = "wordgarden_category";
};

// A file name from downloaded data: not empty, no "..", no folders, no drive or control characters.
bool PlainName(const std::string& name);
// The last segment of an address or path (after its last "/"), or the whole text.
std::string LastSegment(const std::string& address);
// True for an absolute http or https address with a host.
bool WebAddress(const std::string& address);
// A relative path under a content root: plain names joined by "/", nothing that leaves the root.
bool RelativePath(const std::string& path);
// An address taken from downloaded data: http and https as they are, a relative path under `root`; anything
// else is refused (empty).
std::string ResolveAddress(const std::string& address, const std::string& root);

// The store page of an app for a campaign (none: no query); the id is percent-encoded.
std::string AppPage(const std::string& storeId, const std::string& campaign = "");
// The page of a list entry: the gallery page on the gallery channel, else the market link.
std::string ListEntryPage(const std::string& appId, const std::string& hwID);

// The parent gate, then `address` goes to the opener. With no address nothing is asked.
void OpenBehindGate(Engine& engine, const std::string& address, bool speak = true);

// The text of a JSON member: strings as they are, numbers as written, anything else or missing: "".
std::string Member(const nlohmann::ordered_json& object, const std::string& key);

// A faded change to `scene` once the fade takes requests: one made while this scene is still being opened
// would be dropped. Started on `owner`.
void FadeTo(Component& owner, const std::string& scene);

// Whether the window counts as a 4:3 screen.
bool Screen4x3(Engine& engine);

}  // namespace wg::promo

namespace wg::promo {

// A label of the other-apps screens in both scripts: it shows the one of the chosen script.
class PromoText : public Component {
 public:
  static constexpr const char* kTypeName = "PromoText";
  static void Describe(Schema<PromoText>& s);
  std::string sc, tc;
  void Start() override;
};

}  // namespace wg::promo
