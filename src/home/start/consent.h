#pragma once
// The first screens: the privacy consent ("PrivateTip"), the policy page ("PrivatePage") and the splash.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg {
class WebView;
}

namespace wg::home {

// Asks for consent on a first start; once it is stored, every start passes straight on to the splash.
class Private_Control : public Component {
 public:
  static constexpr const char* kTypeName = "Private_Control";
  static void Describe(Schema<Private_Control>& s);
  static constexpr const char* kConsentKey = "AgreeUserPrivate";

  Ref<Object> _mainView;  // the root of the dialog's UI

  void Awake() override;
  void Start() override;
  void Init_Data();

 private:
  struct Shared {
    Ref<Object> backBtn, winPanel1, winPanel2, btnNo, btnYes;
    glm::vec4 bgColor{1, 1, 1, 1};
  };
  void Press(Object& button, std::function<void()> after);
  void OnLink(const std::string& data, int policy);
  Shared state_;
  bool forwarded_ = false;
};

// Shows one policy page in the page view and returns to where it was opened from.
class PrivatePage_Control : public Component {
 public:
  static constexpr const char* kTypeName = "PrivatePage_Control";
  static void Describe(Schema<PrivatePage_Control>& s);
  static constexpr const char* kDefaultPage = "Pages/privacy";

  std::string web_url;
  void Awake() override;
  void Start() override;
  void CloseWin();

 private:
  Ref<Component> _webView;
};

}  // namespace wg::home
