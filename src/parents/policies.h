#pragma once
// The policy pages of the parent zone: the zone's page view that opens a policy over whatever asked for it,
// and a policy reader with a view of its own whose controls are set in the scene.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace wg {
class WebView;
}

namespace wg::parents {

// Shows an address full screen in a page view under a blue bar with a close button. The view is added to
// this object when needed and releases itself when closed; a call while one is open reloads that one.
class PZ_Webview : public Component {
 public:
  static constexpr const char* kTypeName = "PZ_Webview";
  static void Describe(Schema<PZ_Webview>& s);
  static constexpr const char* kToolbarColor = "#2882E0";
  static constexpr const char* kCloseSound = "EffectSounds/btnClick";
  int order = 6000;  // above the zone's account windows

  Ref<WebView> webView;
  void ShowWebView(const std::string& url, const std::string& closeText);
  void OnLoadComplete(WebView& view, int statusCode, const std::string& url);
  bool OnWebViewShouldClose(WebView& view);
};

// One of the three policies in the web view set in the scene; closing deactivates this object.
class ParentZone_PrivacyPage : public Component {
 public:
  static constexpr const char* kTypeName = "ParentZone_PrivacyPage";
  static void Describe(Schema<ParentZone_PrivacyPage>& s);
  enum class PolicyType { Privacy = 0, Children = 1, UserTerms = 2 };

  Ref<Object> webView;  // the object of the web view
  std::string web_url;
  nlohmann::ordered_json config_data;
  PolicyType policyType = PolicyType::Privacy;
  std::vector<std::string>
      tabs;  // the controls that load each type, in type order; the loaded one stands out

  void Awake() override;
  void LoadPage(int policy_type);
  void CloseWin();

 private:
  void LoadPageBy(const std::string& policyType);
  void MarkTab(int policy_type);
  WebView* View();
  Ref<WebView> subscribed_;
};

}  // namespace wg::parents
