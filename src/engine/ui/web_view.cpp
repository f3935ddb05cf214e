/*
 * Loads a page, draws it on a background thread and shows it as a column of picture bands that a
 * finger scrolls. LoadUrl and the history buttons go through Fetch, whose response Update passes
 * to Finish, while LoadHtml enters at Finish directly. Update later adopts the prepared page,
 * which builds the bands and raises pageFinished. Update also compares a key of the frame and
 * toolbar state with the one last built and refits when they differ. Stop drops both the request
 * and the page being prepared, so it comes before each new load.
 */
#include "engine/ui/web_view.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/parallel.h"
#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/ui/button.h"

namespace wg {
namespace {

constexpr int kBand = 1024;              // design pixels of page a picture holds
constexpr float kToolbarHeight = 76;     // design pixels
constexpr float kButtonHeight = 52;      // the toolbar buttons' pill
constexpr float kCloseWidth = 136;       // the close button's pill
constexpr float kNavWidth = 64;          // a back or forward button's pill
constexpr float kSideMargin = 24;        // between the frame's edge and the column or a toolbar button
constexpr float kDisabledAlpha = 0.35f;  // a back or forward button with nowhere to go
constexpr double kTimeoutSeconds = 15;
constexpr const char* kFailurePage =
    "<h1>This page cannot be shown</h1><p>Please check the network and try again.</p>"
    "<h1>无法显示此页面</h1><p>请检查网络后再试。</p>";

// The touch item over the page area: scrolling and links belong to the view.
class PageTouch : public TouchItem {
 public:
  static constexpr const char* kTypeName = "WebViewPage";
  Ref<WebView> view;
  void OnPress(const Finger& finger) override {
    if (WebView* v = view.Get()) v->PagePress(finger);
    TouchItem::OnPress(finger);
  }
  void OnDrag(const Finger& finger) override {
    if (WebView* v = view.Get()) v->PageDrag(finger);
    TouchItem::OnDrag(finger);
  }
  void OnRelease(const Finger& finger, bool inside) override {
    // The base class goes first, because PageRelease may raise linkClicked and a handler may
    // release the view together with this touch item's object.
    TouchItem::OnRelease(finger, inside);
    if (WebView* v = view.Get()) v->PageRelease(finger);
  }
};

// Three decimals are kept, so a colour change too small to alter them causes no refit.
std::string ColourKey(glm::vec4 c) {
  return fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", c.r, c.g, c.b, c.a);
}

// Starts one fade for each object that has a tinted component, however many it has, then goes on
// to the children.
void FadeAll(Engine& engine, Object& object, float alpha, float duration) {
  for (const auto& c : object.Components())
    if (dynamic_cast<Tinted*>(c.get())) {
      engine.Tweening().Fade(object, alpha, duration).Ease(Ease::Linear);
      break;
    }
  for (const auto& child : object.Children()) FadeAll(engine, *child, alpha, duration);
}

}  // namespace

void WebView::Describe(Schema<WebView>& s) {
  s.Field("top", &WebView::top);
  s.Field("width", &WebView::width);
  s.Field("order", &WebView::order);
  s.Field("spinner", &WebView::spinner);
  s.Field("background", &WebView::background);
  s.Field("toolbarShown", &WebView::toolbarShown);
  s.Field("toolbarCloseText", &WebView::toolbarCloseText);
  s.Field("toolbarButtonTextColor", &WebView::toolbarButtonTextColor);
  s.Field("toolbarColor", &WebView::toolbarColor);
  s.Field("toolbarNavigationHidden", &WebView::toolbarNavigationHidden);
}

void WebView::Awake() {
  lastWindow_ = GetEngine().WindowSize();
  GetEngine().Touch().backKey.Add(
      [this] {
        if (Visible() && toolbarShown) RequestClose();
      },
      this);
  Refit();
}

void WebView::SetFrame(float x, float y, float w, float h) {
  // Only stored here; Update finds the new measure through ChromeKey and refits.
  frameRequest_ = {x, y, w, h};
}

WebView::Frame WebView::Measure() const {
  Engine& engine = GetEngine();
  View view = engine.ViewFor(GetObject().Layer());
  glm::vec2 window = engine.WindowSize();
  glm::vec4 px =
      frameRequest_.z > 0 && frameRequest_.w > 0 ? frameRequest_ : glm::vec4{0, 0, window.x, window.y};
  Frame frame;
  // The lower bound keeps the division below finite. At a scale of 1.5, 1080 by 1920 window pixels
  // become 720 by 1280 design pixels.
  frame.zoom = std::max(0.01f, view.scale);
  frame.topLeft = view.ToWorld({px.x, px.y});
  frame.size = glm::vec2{px.z, px.w} / frame.zoom;
  return frame;
}

float WebView::PageTop() const {
  // The toolbar's height replaces top; the two are not added.
  return toolbarShown ? kToolbarHeight : top;
}

// Joins frame and toolbar state into one string that Update compares at each step. The title and
// history position are in it because the toolbar shows them. A value left out takes effect only
// when something else brings a refit.
std::string WebView::ChromeKey() const {
  Frame f = Measure();
  return fmt::format("{},{},{},{},{} {} {}|{}|{}|{}|{} {} {} {}", f.topLeft.x, f.topLeft.y, f.size.x,
                     f.size.y, f.zoom, toolbarShown, toolbarNavigationHidden, toolbarCloseText,
                     ColourKey(toolbarButtonTextColor), ColourKey(toolbarColor), ColourKey(background),
                     page_.Title(), at_, history_.size());
}

// Fits the view to the current frame. The frame and page area are made once and then resized, so
// the column and spinner under them survive, while the toolbar is made anew each time.
void WebView::Refit() {
  if (released_) return;
  Object& host = GetObject();
  // Measured first, since BuildToolbar, PlaceColumn and ColumnWidth read built_.
  built_ = Measure();
  builtChrome_ = ChromeKey();
  if (!frame_) {
    Object& frame = GetScene().CreateObject("WebFrame", &host);
    frame.SetLayer(host.Layer());
    frame_ = &frame;
  }
  Object& frame = *frame_;
  frame.SetLocalPosition(built_.topLeft - host.Position());
  glm::vec2 size = built_.size;
  float pageTop = PageTop();
  glm::vec2 pageSize{size.x, std::max(1.0f, size.y - pageTop)};

  if (!pageArea_) {
    Object& area = GetScene().CreateObject("WebPage", &frame);
    area.SetLayer(host.Layer());
    area.Add<Rect>();
    area.Add<Collider>();
    area.Add<PageTouch>().view = this;
    pageArea_ = &area;
  }
  Object& area = *pageArea_;
  // The frame's origin is its top left corner and y grows downwards. A 720 by 1280 frame with the
  // 76 pixel toolbar gives a page area of 720 by 1204 centred at (360, 678).
  area.SetLocalPosition({size.x / 2, pageTop + pageSize.y / 2});
  auto* rect = area.Get<Rect>();
  rect->size = pageSize;
  rect->color = background;
  rect->order = order - 1;
  area.Get<Collider>()->size = pageSize;

  if (Object* old = frame.Find("Toolbar")) {
    old->SetActive(false);
    old->Destroy();
  }
  if (toolbarShown) BuildToolbar(frame);
  PlaceColumn();
}

void WebView::BuildToolbar(Object& frame) {
  Scene& scene = GetScene();
  int layer = GetObject().Layer();
  float w = built_.size.x;
  Object& bar = scene.CreateObject("Toolbar", &frame);
  bar.SetLayer(layer);
  bar.SetLocalPosition({w / 2, kToolbarHeight / 2});
  auto& rect = bar.Add<Rect>();
  rect.size = {w, kToolbarHeight};
  rect.color = toolbarColor;
  // Draw order rises from the page at order through the spinner at +850, this bar, the title at
  // +905 and the pills at +910 to their text and arrows at +911.
  rect.order = order + 900;
  bar.Add<Collider>().size = {w, kToolbarHeight};
  bar.Add<TouchItem>();  // the bar itself swallows touches meant for what lies below

  // A pill on the bar: a faint light rounded shape behind the button's text or arrow.
  auto pill = [&](const char* name, float x, float pillWidth, std::function<void()> act) -> Object& {
    Object& b = scene.CreateObject(name, &bar);
    b.SetLayer(layer);
    b.SetLocalPosition({x, 0});
    auto& sprite = b.Add<Sprite>();
    sprite.picture = "Look/chip";
    sprite.mode = "sliced";
    sprite.size = {pillWidth, kButtonHeight};
    sprite.color = {1, 1, 1, 0.2f};
    sprite.order = order + 910;
    // The touch area is larger than the pill: a 64 wide navigation pill answers over 80 by 76
    // design pixels.
    b.Add<Collider>().size = {pillWidth + 16, kToolbarHeight};
    auto& button = b.Add<Button>();
    button.sound.clear();  // the view's owner decides what a close sounds like
    button.pressScale = 0.94f;
    button.clicked.Add([act = std::move(act)](const Finger&) { act(); }, this);
    return b;
  };

  Object& close =
      pill("WebClose", w / 2 - kSideMargin - kCloseWidth / 2, kCloseWidth, [this] { RequestClose(); });
  Object& closeText = scene.CreateObject("text", &close);
  closeText.SetLayer(layer);
  auto& label = closeText.Add<Label>();
  label.text = toolbarCloseText;
  label.fontSize = 26;
  label.bold = true;
  label.script = "sc";
  label.color = toolbarButtonTextColor;
  label.order = order + 911;

  // The close button's room is reserved on both sides so that the title can stay centred: a 1080
  // wide bar leaves 1080 - 2 * 184 = 712. The navigation pills end 164 from the left edge, inside
  // that reserve.
  float titleRoom = w - 2 * (kSideMargin + kCloseWidth + 24);
  if (!toolbarNavigationHidden) {
    struct Nav {
      const char* name;
      int step;
      // At the first of three addresses only forward is usable. With an empty history at_ is -1
      // and neither is.
      bool usable;
    } navs[] = {{"WebBack", -1, at_ > 0}, {"WebForward", 1, at_ + 1 < int(history_.size())}};
    for (int i = 0; i < 2; ++i) {
      const Nav& nav = navs[i];
      float x = -w / 2 + kSideMargin + kNavWidth / 2 + float(i) * (kNavWidth + 12);
      // Copied so that the click handler holds its own value; navs is gone once this function
      // returns.
      int step = nav.step;
      Object& b = pill(nav.name, x, kNavWidth, [this, step] { Go(step); });
      b.Get<Button>()->SetEnabled(nav.usable);
      Object& arrow = scene.CreateObject("arrow", &b);
      arrow.SetLayer(layer);
      auto& sprite = arrow.Add<Sprite>();
      sprite.picture = "Look/arrow_right";
      sprite.size = {28, 28};
      sprite.color = toolbarButtonTextColor;
      if (!nav.usable) sprite.color.a *= kDisabledAlpha;
      sprite.order = order + 911;
      // Both buttons use the right arrow picture, mirrored for back.
      if (step < 0) arrow.SetLocalScale({-1, 1});
    }
  }
  Object& title = scene.CreateObject("Title", &bar);
  title.SetLayer(layer);
  auto& heading = title.Add<Label>();
  heading.text = page_.Title();
  heading.fontSize = 26;
  heading.script = "sc";
  heading.color = toolbarButtonTextColor;
  heading.fitWidth = std::max(0.0f, titleRoom);
  heading.order = order + 905;
}

void WebView::CleanCache() {
  // Comes first, or a page still being prepared would be adopted into the emptied view.
  Stop();
  page_ = host::PageView();
  loaded_ = false;
  scroll_ = 0;
  history_.clear();
  at_ = -1;
  if (column_) column_->Destroy();
  column_ = {};
}

void WebView::ShowSpinner() {
  // Keeps a single spinner, and needs the page area that Refit makes as its parent.
  if (spinnerObject_ || !pageArea_) return;
  Object& o = GetScene().CreateObject("Spinner", pageArea_.Get());
  o.SetLayer(GetObject().Layer());
  auto& sprite = o.Add<Sprite>();
  sprite.picture = spinner;
  sprite.order = order + 850;
  spinnerObject_ = &o;
  GetEngine().Tweening().Rotate(o, -360, 1.2f).Loops(-1).Ease(Ease::Linear).Relative();
}

void WebView::LoadUrl(const std::string& url) {
  Fetch(url, true);
}

// Starts loading an address while the old page stays on screen until Build replaces it. Go passes
// false for remember because it has already moved at_ within the history.
void WebView::Fetch(const std::string& url, bool remember) {
  Stop();
  url_ = url;
  loaded_ = false;
  if (remember) {
    // Visiting a new address drops the forward entries: with A, B, C and at_ at B, opening D
    // leaves A, B, D.
    if (at_ + 1 < int(history_.size())) history_.resize(size_t(at_) + 1);
    history_.push_back(url);
    at_ = int(history_.size()) - 1;
  }
  // A page of our own resources opens from the built-in folder; a web address goes through the network.
  std::string address = url;
  if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("file://")) {
    std::optional<std::filesystem::path> file = GetEngine().Assets().File(url);
    if (!file) log::Warn("web view: no page " + url);
    // A missing resource still becomes a request, so its failure arrives through Update like that
    // of any other address.
    address = file ? "file://" + std::filesystem::absolute(*file).string() : "file:///nonexistent/" + url;
  }
  net::Request request;
  request.url = address;
  request.timeoutSeconds = kTimeoutSeconds;
  request_ = GetEngine().Requests().Start(request);
}

void WebView::LoadHtml(const std::string& html, const std::string& baseUrl) {
  // HTML given directly makes no history entry and is reported with status 200.
  Stop();
  url_ = baseUrl;
  Finish(html, 200);
}

void WebView::Finish(const std::string& html, int status) {
  // A long page takes tens of milliseconds to read and draw: that is done on a background thread, and the
  // page is shown (and reported) at the step it is ready.
  if (!pageArea_) Refit();
  // The width and zoom are copied for the background work, which must not read the view while the
  // main steps change it. Adopt compares them with the values current by then.
  const int columnWidth = ColumnWidth();
  const float zoom = built_.zoom;
  preparingStatus_ = status;
  preparing_ = InBackground(std::function<Prepared()>([html, url = url_, columnWidth, zoom] {
    Prepared prepared;
    prepared.loaded = prepared.page.LoadHtml(html, url);
    prepared.columnWidth = columnWidth;
    prepared.zoom = zoom;
    // A height of 2500 gives bands at 0, 1024 and 2048, the last 452 high.
    const int height = prepared.page.Layout(columnWidth);
    for (int y = 0; y < height; y += kBand)
      prepared.bands.push_back(prepared.page.Render(columnWidth, zoom, y, std::min(kBand, height - y)));
    return prepared;
  }));
}

void WebView::Adopt(Prepared prepared) {
  page_ = std::move(prepared.page);
  loaded_ = prepared.loaded;
  scroll_ = 0;
  // The frame may have changed during preparation. Bands for another width or zoom are discarded,
  // and Build draws the page again.
  bool same = prepared.columnWidth == ColumnWidth() && std::abs(prepared.zoom - built_.zoom) <= 0.01f;
  Build(same ? std::move(prepared.bands) : std::vector<text::Image>{});
  // Raised after Build, so handlers find the page already in place.
  pageFinished.Raise(*this, preparingStatus_, url_);
}

int WebView::ColumnWidth() const {
  // A 720 wide frame narrows the default 980 to 720 - 48 = 672.
  return int(std::min(width, built_.size.x - 2 * kSideMargin));
}

void WebView::Update(float) {
  if (released_) return;
  Engine& engine = GetEngine();
  // Polls without waiting, unless awaitBackground is set, when get() blocks until the page is
  // ready. This comes before the request check, so a response taken in this step is adopted in a
  // later one.
  if (preparing_.valid() && (engine.Config().awaitBackground ||
                             preparing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
    Adopt(preparing_.get());
  if (request_ && engine.Requests().Done(request_)) {
    std::optional<net::Response> response = engine.Requests().Take(request_);
    request_ = 0;
    bool ok = response && response->Ok();
    // A response that is not Ok shows the failure page but still reports its own status if it was
    // answered; otherwise the status is 0.
    Finish(ok ? response->body : kFailurePage, response && response->answered ? int(response->status) : 0);
  }
  glm::vec2 window = engine.WindowSize();
  if (window != lastWindow_) {
    lastWindow_ = window;
    orientationChanged.Raise(*this);
  }
  // Must precede the zoom check, because Refit updates built_.zoom. Bands drawn at the old zoom
  // are then rendered afresh.
  if (ChromeKey() != builtChrome_) Refit();
  if (loaded_ && std::abs(built_.zoom - builtZoom_) > 0.01f) Build();
}

// Replaces the spinner and the old column with the current page's bands. Bands missing from the
// argument are rendered here, on the calling thread, so an empty list redraws the whole page.
void WebView::Build(std::vector<text::Image> bands) {
  if (spinnerObject_) spinnerObject_->Destroy();
  spinnerObject_ = {};
  if (column_) column_->Destroy();
  column_ = {};
  if (!pageArea_) Refit();
  builtZoom_ = built_.zoom;
  Object& column = GetScene().CreateObject("Page", pageArea_.Get());
  column.SetLayer(GetObject().Layer());
  column_ = &column;
  int columnWidth = ColumnWidth();
  int height = page_.Layout(columnWidth);
  for (int y = 0, i = 0; y < height; y += kBand, ++i) {
    text::Image image = size_t(i) < bands.size()
                            ? std::move(bands[size_t(i)])
                            : page_.Render(columnWidth, builtZoom_, y, std::min(kBand, height - y));
    if (image.width <= 0) continue;
    PixelData pixels = ToPixels(image);
    Object& band = GetScene().CreateObject("Band" + std::to_string(i), &column);
    band.SetLayer(GetObject().Layer());
    band.SetLocalPosition({0, float(y)});
    auto& sprite = band.Add<Sprite>();
    sprite.pivot = {0.5f, 1};  // hangs from its top edge
    sprite.order = order;
    sprite.SetPicture(MakePicture("page band", std::move(pixels), image.logicalWidth, image.logicalHeight));
  }
  PlaceColumn();
}

void WebView::PlaceColumn() {
  if (!column_ || !pageArea_) return;
  float visible = std::max(1.0f, built_.size.y - PageTop());
  // The scroll range leaves 40 design pixels below the end of the page. With 2500 of content and
  // 1204 visible the limit is 1336; content of 1000 gives 0 and cannot scroll.
  float most = std::max(0.0f, float(page_.ContentHeight()) - visible + 40);
  scroll_ = std::clamp(scroll_, 0.0f, most);
  column_->SetLocalPosition({0, -visible / 2 - scroll_});  // from the page area's centre to its top
}

void WebView::Show(float duration) {
  if (released_ || !frame_) return;
  Engine& engine = GetEngine();
  frame_->SetActive(true);
  // A fade-out under way is called off: the chrome is made anew and the page comes back in full.
  std::function<void(Object&)> still = [&](Object& o) {
    if (&o == spinnerObject_.Get()) return;  // it keeps turning
    engine.Tweening().KillTarget(o);
    for (const auto& child : o.Children()) still(*child);
  };
  still(*frame_);
  // Follows the cancelled fades, so the background gets its full colour back and the toolbar is
  // fresh.
  Refit();
  if (spinnerObject_)
    if (auto* s = spinnerObject_->Get<Sprite>()) s->color.a = 1;
  if (!column_) return;
  for (const auto& band : column_->Children())
    if (auto* s = band->Get<Sprite>()) {
      // Starts from clear for a fade-in, or restores at once what an earlier Hide faded.
      s->color.a = duration > 0 ? 0 : 1;
      if (duration > 0) engine.Tweening().Fade(*band, 1, duration).Ease(Ease::Linear);
    }
}

void WebView::Hide(float duration) {
  if (!frame_ || !frame_->ActiveSelf()) return;
  if (duration <= 0) {
    frame_->SetActive(false);
    return;
  }
  FadeAll(GetEngine(), *frame_, 0, duration);
  // The completion holds only the frame's Ref, so it does not depend on the view still existing
  // when the fade ends. Show calls off the fade by killing the page area's tweens.
  Ref<Object> frame = frame_;
  GetEngine().Tweening().Fade(*pageArea_, 0, duration).OnComplete([frame] {
    if (Object* f = frame.Get()) f->SetActive(false);
  });
}

bool WebView::Visible() const {
  return !released_ && frame_ && frame_->ActiveSelf() && GetObject().Active();
}

void WebView::RequestClose() {
  if (released_) return;
  // Starts true only when nobody listens; with a handler present it starts false, so the view
  // stays open until a handler sets it true.
  bool answer = shouldClose.Empty();
  shouldClose.Raise(*this, answer);
  if (answer) Release();
}

void WebView::Release() {
  if (released_) return;
  // Set before anything is torn down, so a nested call returns at once and Update does no more
  // work.
  released_ = true;
  Stop();
  if (frame_) {
    frame_->SetActive(false);
    frame_->Destroy();
  }
  // Last, because the view's members must not be used once the component has left its object.
  GetObject().RemoveComponent(this);
}

void WebView::Go(int step) {
  int to = at_ + step;
  // Steps past either end do nothing: from the last of three addresses, a step of 1 gives 3 and is
  // refused.
  if (to < 0 || to >= int(history_.size())) return;
  at_ = to;
  ShowSpinner();
  Fetch(history_[size_t(at_)], false);
}

void WebView::PagePress(const Finger& finger) {
  pressAt_ = finger.position;
  pressScroll_ = scroll_;
}

void WebView::PageDrag(const Finger& finger) {
  // Measured from the press rather than summed over drags, so clamping builds up no error. Moving
  // the finger up 150 window pixels at zoom 1.5 scrolls the page on by 100.
  scroll_ = pressScroll_ - (finger.position.y - pressAt_.y) / std::max(0.1f, built_.zoom);
  PlaceColumn();
}

void WebView::PageRelease(const Finger& finger) {
  // Movement beyond the dead zone was a scroll, not a tap on a link.
  if (glm::length(finger.position - pressAt_) > Input::kDeadZone || !column_) return;
  glm::vec2 design = GetEngine().ViewFor(GetObject().Layer()).ToWorld(finger.position) - built_.topLeft;
  float columnWidth = std::min(width, built_.size.x - 2 * kSideMargin);
  // Turns the tap into page coordinates. In a 1080 wide frame with a 980 column, toolbar shown and
  // scroll 500, a tap at (300, 276) becomes (250, 700).
  float x = design.x - (built_.size.x - columnWidth) / 2;
  float y = design.y - PageTop() + scroll_;
  std::string link = page_.LinkAt(int(x), int(y));
  if (!link.empty()) linkClicked.Raise(link);
}

// Abandons loading only; the page on screen and the history stay as they are.
void WebView::Stop() {
  if (request_) GetEngine().Requests().Cancel(request_);
  request_ = 0;
  preparing_ = {};  // a page still being drawn is no longer wanted
}

void WebView::OnDestroy() {
  Stop();
  // The frame is a child object of the host, so it has to be destroyed here when the component
  // goes but the host stays.
  if (frame_) frame_->Destroy();
}

}  // namespace wg
