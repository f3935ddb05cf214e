/*
 * Checks names and addresses, builds store links from ids and carries out the two ways off a page:
 * opening an address after the parent gate and fading to another scene. The address checks build
 * on each other, from a single name to a relative path to ResolveAddress, and refuse by returning
 * false or an empty text. OpenBehindGate ignores an empty address, so a refusal can be passed
 * straight on to it.
 */
#include "promo/links.h"

#include <nlohmann/json.hpp>

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/scene_components.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/net/http.h"
#include "engine/render/label.h"

namespace wg::promo {

bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 200 || name.find("..") != std::string::npos) return false;
  // Bytes are compared unsigned, so the bytes of UTF-8 letters, 0x80 and up, do not count as
  // control characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

std::string LastSegment(const std::string& address) {
  size_t slash = address.find_last_of('/');
  return slash == std::string::npos ? address : address.substr(slash + 1);
}

bool WebAddress(const std::string& address) {
  for (const char* scheme : {"http://", "https://"}) {
    std::string s = scheme;
    // Something must follow the scheme, which is matched in lower case only.
    if (address.size() > s.size() && address.compare(0, s.size(), s) == 0) {
      char first = address[s.size()];
      if (first == '/' || first == '?' || first == '#') return false;
      for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f || c == '\\') return false;
      return true;
    }
  }
  return false;
}

bool RelativePath(const std::string& path) {
  if (path.empty()) return false;
  size_t start = 0;
  // The test is <= so that a trailing slash gives one more, empty part: "a/" is refused like "/a"
  // and "a//b", while "a/b.png" passes.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!PlainName(part)) return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

std::string ResolveAddress(const std::string& address, const std::string& root) {
  if (WebAddress(address)) return address;
  // Root and path are joined as they are, so the root has to end in "/".
  if (RelativePath(address)) return root + address;
  return "";
}

std::string AppPage(const std::string& storeId, const std::string& campaign) {
  std::string link = StoreSettings::appPageBase + net::Escape(storeId);
  if (!campaign.empty())
    link += "?pt=" + net::Escape(StoreSettings::providerToken) + "&ct=" + net::Escape(campaign) + "&mt=8";
  return link;
}

std::string ListEntryPage(const std::string& appId, const std::string& hwID) {
  if (core::GlobalVariable_Android::IsHuawei()) return StoreSettings::galleryBase + net::Escape(hwID);
  return StoreSettings::marketBase + net::Escape(appId);
}

void OpenBehindGate(Engine& engine, const std::string& address, bool speak) {
  if (address.empty()) return;
  Engine* at = &engine;
  // The address is captured by value because the gate is answered after this call has returned.
  core::ParentGate::Ask(
      engine, core::ParentGate::Form::Localised,
      [at, address] {
        log::Trace("open " + address);
        at->Platform().Open(address);
      },
      speak);
}

std::string Member(const nlohmann::ordered_json& object, const std::string& key) {
  if (!object.is_object()) return "";
  auto it = object.find(key);
  if (it == object.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  // An id may be written as 123 or "123"; both read as "123".
  if (it->is_number()) return it->dump();
  return "";
}

namespace {
// The scene name is taken by value, since the routine outlives the caller's reference. The wait
// also ends when the fade object is gone.
Routine Leave(Engine* engine, std::string scene) {
  Ref<core::GameEnvironment> fade(core::GameEnvironment::Instance(*engine));
  co_await Until([fade] {
    return !fade || (fade->GetPhase() != core::GameEnvironment::Phase::Loading &&
                     fade->GetPhase() != core::GameEnvironment::Phase::FadingOut);
  });
  core::GameUtility::GoToSceneName_NotAddSuffix(*engine, scene, true);
}
}  // namespace

void FadeTo(Component& owner, const std::string& scene) {
  owner.GetEngine().StartRoutine(owner, Leave(&owner.GetEngine(), scene));
}

bool Screen4x3(Engine& engine) {
  return core::AspectRatioClass(engine.WindowSize()) == "4:3";
}

}  // namespace wg::promo

namespace wg::promo {

void PromoText::Describe(Schema<PromoText>& s) {
  s.Field("sc", &PromoText::sc);
  s.Field("tc", &PromoText::tc);
}

void PromoText::Start() {
  // Has to come first: it settles the language that the next line reads.
  core::GlobalVariable::CheckUserOSLanguage(GetEngine());
  bool traditional = core::GlobalVariable::osLanguage == core::GlobalVariable::OSLanguage::TraditionalChinese;
  if (auto* label = GetObject().Get<Label>()) {
    label->script = traditional ? "tc" : "sc";
    label->SetText(traditional ? tc : sc);
  }
}

}  // namespace wg::promo
