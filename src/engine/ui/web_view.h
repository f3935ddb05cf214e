#pragma once
// The in-app page view: fetches a page (http, https or file), shows a spinner until it has loaded, then the
// page in a column that a finger scrolls. Links are reported, never followed inside. Lives in the UI layer.
#include <string>

#include "engine/host/page_view.h"
#include "engine/input/input.h"
#include "engine/net/http.h"

namespace wg {

class WebView : public TouchItem {
 public:
  static constexpr const char* kTypeName = "WebView";
  static void Describe(Schema<WebView>& s);
  float top = 120;    // design pixels below the window's top where the page starts
  float width = 980;  // column width in design pixels
  std::string spinner = "Look/star";

  void ShowSpinner();
  void LoadUrl(const std::string& url);
  void LoadHtml(const std::string& html, const std::string& baseUrl);
  void Show(float duration);  // fades the page in
  void Close();
  bool Loaded() const { return loaded_; }
  const std::string& Url() const { return url_; }
  Event<> pageFinished;
  Event<const std::string&> linkClicked;

  void Update(float dt) override;
  void OnPress(const Finger& finger) override;
  void OnDrag(const Finger& finger) override;
  void OnRelease(const Finger& finger, bool inside) override;
  void OnDestroy() override;

 private:
  void Build();
  void PlaceBands();
  host::PageView page_;
  net::RequestId request_ = 0;
  std::string url_;
  bool loaded_ = false;
  float scroll_ = 0, pressScroll_ = 0;
  glm::vec2 pressAt_{0, 0};
  Ref<Object> column_, spinnerObject_;
  float builtZoom_ = 0;
};

}  // namespace wg
