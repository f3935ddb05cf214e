#pragma once
// The in-app page view: fetches a page (http, https, file, or a page of our own resources), shows a spinner
// until it has loaded, then the page in a column that a finger scrolls. It covers a frame in window pixels
// (the whole window until one is set), over a background colour, optionally under a toolbar with a close
// button and back and forward buttons. Links are reported, never followed inside. Lives in the UI layer.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/page_view.h"
#include "engine/input/input.h"
#include "engine/net/http.h"

namespace wg {

class WebView : public Component {
 public:
  static constexpr const char* kTypeName = "WebView";
  static void Describe(Schema<WebView>& s);
  float top = 120;    // design pixels from the frame's top to the page when no toolbar is shown
  float width = 980;  // column width in design pixels, narrowed to the frame
  int order = 100;    // draw order of the page; its background below, toolbar and spinner above
  std::string spinner = "Look/star";
  glm::vec4 background{0, 0, 0, 0};  // behind the page; clear lets the scene show through

  // The toolbar across the frame's top: shown or not, the close button's text, the buttons' text colour,
  // the bar's colour, and whether the back and forward buttons are left out.
  bool toolbarShown = false;
  std::string toolbarCloseText = "Close";
  glm::vec4 toolbarButtonTextColor{1, 1, 1, 1};
  glm::vec4 toolbarColor{0.157f, 0.51f, 0.878f, 1};
  bool toolbarNavigationHidden = false;

  // Window pixels; a width or height of 0 follows the whole window.
  void SetFrame(float x, float y, float w, float h);
  // Forgets the page shown before and the addresses visited, so the next page starts from a blank view.
  void CleanCache();
  void ShowSpinner();
  void LoadUrl(const std::string& url);
  void LoadHtml(const std::string& html, const std::string& baseUrl);
  // Shows the view; with a duration the page fades in, with 0 it is there at once.
  void Show(float duration = 0);
  // Hides the view (fading out over the duration); it keeps its page.
  void Hide(float duration = 0);
  bool Visible() const;
  // What the close button and the back key do: asks shouldClose, and closes when the answer is true.
  void RequestClose();
  // Stops loading, removes what the view drew and takes the component off its object.
  void Release();
  bool Released() const { return released_; }
  bool Loaded() const { return loaded_; }
  const std::string& Url() const { return url_; }

  Event<WebView&, int, const std::string&> pageFinished;  // status code (0: no answer) and address
  // Asked before closing; a handler sets the answer. Nobody listening: the view closes.
  Event<WebView&, bool&> shouldClose;
  Event<WebView&> orientationChanged;  // the window turned or changed size
  Event<const std::string&> linkClicked;

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // The page's touches, from the page area's touch item.
  void PagePress(const Finger& finger);
  void PageDrag(const Finger& finger);
  void PageRelease(const Finger& finger);

 private:
  struct Frame {
    glm::vec2 topLeft{0, 0}, size{0, 0};  // design pixels
    float zoom = 1;                       // window pixels per design pixel
    bool operator==(const Frame&) const = default;
  };
  Frame Measure() const;
  float PageTop() const;
  void Fetch(const std::string& url, bool remember);
  // A page read, laid out and drawn away from the steps.
  struct Prepared {
    host::PageView page;
    bool loaded = false;
    int columnWidth = 0;
    float zoom = 1;
    std::vector<text::Image> bands;
  };
  void Finish(const std::string& html, int status);
  void Adopt(Prepared prepared);
  int ColumnWidth() const;
  // Builds the page's bands, from those drawn ahead when they are at the right width and zoom.
  void Build(std::vector<text::Image> bands = {});
  void Refit();
  void BuildToolbar(Object& frame);
  void PlaceColumn();
  void Go(int step);
  void Stop();
  std::string ChromeKey() const;

  host::PageView page_;
  std::future<Prepared> preparing_;
  int preparingStatus_ = 0;
  net::RequestId request_ = 0;
  std::string url_;
  std::vector<std::string> history_;
  int at_ = -1;
  bool loaded_ = false, released_ = false;
  float scroll_ = 0, pressScroll_ = 0;
  glm::vec2 pressAt_{0, 0};
  glm::vec4 frameRequest_{0, 0, 0, 0};
  glm::vec2 lastWindow_{0, 0};
  Frame built_;
  std::string builtChrome_;
  float builtZoom_ = 0;
  Ref<Object> frame_, pageArea_, column_, spinnerObject_;
};

}  // namespace wg
