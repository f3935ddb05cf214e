/*
 * Opens policy pages in web views, in two independent ways. PZ_Webview creates its view on demand,
 * styles it, reveals it on the page-finished event and hides it when the view asks to close.
 * ParentZone_PrivacyPage instead finds a view among its children and picks an address by policy
 * type, relying on the config that Awake read. In both, the spinner starts before the load, and
 * handlers are attached once per view.
 */
#include "parents/policies.h"

#include <algorithm>
#include <optional>

#include "core/global_variable.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/web_view.h"

namespace wg::parents {

namespace {

constexpr float kQuietChipAlpha = 0.2f;  // a tab that is not the one shown

// Expects "#" and then hex digits, since the first character is skipped unread and std::stoul
// throws when no digit follows. "#2882E0" gives 40, 130 and 224 out of 255, with alpha fixed at 1.
glm::vec4 Colour(const char* hex) {
  unsigned value = std::stoul(std::string(hex + 1), nullptr, 16);
  return {float((value >> 16) & 255) / 255.f, float((value >> 8) & 255) / 255.f, float(value & 255) / 255.f,
          1};
}

void CoverTheWindow(WebView& view) {
  glm::vec2 window = view.GetEngine().WindowSize();
  view.SetFrame(0, 0, window.x, window.y);
}

}  // namespace

void PZ_Webview::Describe(Schema<PZ_Webview>& s) {
  s.Field("order", &PZ_Webview::order);
}

void PZ_Webview::ShowWebView(const std::string& url, const std::string& closeText) {
  WebView* view = webView.Get();
  // A released view can still be referenced here, so it is treated as absent and a new one is
  // added.
  if (view && view->Released()) view = nullptr;
  if (!view) {
    view = &GetObject().Add<WebView>();
    // Copied only on creation: changing order while a view is open takes effect with the next
    // view.
    view->order = order;
    webView = view;
    // Once a view: a second page in the same view must not answer its events twice.
    view->orientationChanged.Add([](WebView& v) { CoverTheWindow(v); }, this);
    view->pageFinished.Add(
        [this](WebView& v, int status, const std::string& address) { OnLoadComplete(v, status, address); },
        this);
    view->shouldClose.Add([this](WebView& v, bool& answer) { answer = OnWebViewShouldClose(v); }, this);
  }
  // From here on the setup runs on every call, so a reused view gets its frame and close text
  // afresh.
  CoverTheWindow(*view);
  view->CleanCache();
  view->toolbarCloseText = closeText;
  view->toolbarButtonTextColor = {1, 1, 1, 1};
  view->toolbarNavigationHidden = true;
  view->toolbarColor = Colour(kToolbarColor);
  view->background = {1, 1, 1, 1};
  view->toolbarShown = true;
  view->ShowSpinner();
  view->LoadUrl(url);
}

void PZ_Webview::OnLoadComplete(WebView& view, int statusCode, const std::string& url) {
  log::Info("Web view statusCode: " + std::to_string(statusCode));
  log::Info("Web view loading finished for: " + url);
  // The view is shown whatever the status code, so a failed load does not leave it hidden.
  view.Show(0);
}

bool PZ_Webview::OnWebViewShouldClose(WebView& view) {
  Engine& engine = GetEngine();
  if (audio::Clip click = engine.Assets().LoadClip(kCloseSound))
    engine.Sound().Play(click, {.bus = audio::Bus::Effect});
  // Only the view currently held may close; for another one the answer is false and nothing is
  // hidden, though the click has already sounded.
  if (&view != webView.Get()) return false;
  view.Hide(0);
  return true;
}

void ParentZone_PrivacyPage::Describe(Schema<ParentZone_PrivacyPage>& s) {
  s.Field("webView", &ParentZone_PrivacyPage::webView);
  s.Field("tabs", &ParentZone_PrivacyPage::tabs);
  // The scene's "LoadPage" handler goes to the variant taking text, which converts it and calls
  // the integer one.
  s.Handler("LoadPage", &ParentZone_PrivacyPage::LoadPageBy);
  s.Handler("CloseWin", &ParentZone_PrivacyPage::CloseWin);
}

void ParentZone_PrivacyPage::Awake() {
  std::optional<nlohmann::ordered_json> config =
      GetEngine().Assets().LoadJson(core::GlobalVariable::ParentZone_dataConfig_flag);
  // Without a config, config_data stays null and LoadPage ends up with an empty address.
  if (config) config_data = std::move(*config);
  View();
}

// The scene's view, taken again after a close; the page-finished handler is added once a view.
WebView* ParentZone_PrivacyPage::View() {
  if (!webView)
    if (WebView* found = GetObject().GetInChildren<WebView>(true)) webView = &found->GetObject();
  WebView* view = webView ? webView->Get<WebView>() : nullptr;
  // subscribed_ outlives CloseWin, which clears only webView. Finding the same view again after a
  // close therefore adds no second handler.
  if (view && subscribed_.Get() != view) {
    subscribed_ = view;
    view->pageFinished.Add([](WebView& v, int, const std::string&) { v.Show(0); }, this);
  }
  return view;
}

void ParentZone_PrivacyPage::LoadPageBy(const std::string& policyType) {
  // Empty text means type 0, the privacy policy; "2" gives the user terms. Text that doesn't start
  // with a number makes std::stoi throw.
  LoadPage(policyType.empty() ? 0 : std::stoi(policyType));
}

void ParentZone_PrivacyPage::LoadPage(int policy_type) {
  // Closing hid the reader; asking for a page opens it again.
  if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
  WebView* view = View();
  if (!view) {
    log::Warn("ParentZone_PrivacyPage: no web view");
    return;
  }
  const char* key = policy_type == int(PolicyType::Privacy)    ? "UserPrivacy_URL"
                    : policy_type == int(PolicyType::Children) ? "ChildrenPrivacy_URL"
                                                               : "UserTerms_URL";
  // The addresses may sit under "Config" or at the top level; both are accepted.
  const nlohmann::ordered_json& config = config_data.contains("Config") ? config_data["Config"] : config_data;
  // contains has to come first, because operator[] on a const json must not be given a missing
  // key.
  web_url = config.contains(key) && config[key].is_string() ? config[key].get<std::string>() : "";
  log::Info(web_url);
  MarkTab(policy_type);
  view->ShowSpinner();
  view->LoadUrl(web_url);
}

void ParentZone_PrivacyPage::MarkTab(int policy_type) {
  // Keeps the mark in step with LoadPage for types past the end: 5 loads the user terms and marks
  // tab 2.
  int shown = std::clamp(policy_type, 0, int(PolicyType::UserTerms));
  for (size_t i = 0; i < tabs.size(); ++i) {
    Object* tab = GetObject().FindDeep(tabs[i]);
    // A name with no object is skipped without shifting the others, as the index in tabs is the
    // policy type.
    if (!tab) continue;
    bool current = int(i) == shown;
    if (auto* chip = tab->Get<Sprite>()) chip->color = {1, 1, 1, current ? 1.0f : kQuietChipAlpha};
    if (Object* text = tab->Find("text"))
      if (auto* label = text->Get<Label>())
        label->color = current ? Colour(PZ_Webview::kToolbarColor) : glm::vec4{1, 1, 1, 1};
  }
}

void ParentZone_PrivacyPage::CloseWin() {
  // Dropping the reference makes View search the children again on the next LoadPage, which also
  // reactivates this object.
  webView = nullptr;
  GetObject().SetActive(false);
}

}  // namespace wg::parents
