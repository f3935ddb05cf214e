#include "engine/ui/web_view.h"

#include <glm/glm.hpp>

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace wg {
namespace {
constexpr int kBand = 1024;  // design pixels of page a picture holds
}

void WebView::Describe(Schema<WebView>& s) {
  s.Field("top", &WebView::top);
  s.Field("width", &WebView::width);
  s.Field("spinner", &WebView::spinner);
}

void WebView::ShowSpinner() {
  if (spinnerObject_) return;
  Object& o = GetScene().CreateObject("Spinner", &GetObject());
  o.SetLayer(GetObject().Layer());
  o.SetLocalPosition({0, 384});
  auto& sprite = o.Add<Sprite>();
  sprite.picture = spinner;
  sprite.order = 950;
  spinnerObject_ = &o;
  GetEngine().Tweening().Rotate(o, -360, 1.2f).Loops(-1).Ease(Ease::Linear).Relative();
}

void WebView::LoadUrl(const std::string& url) {
  url_ = url;
  loaded_ = false;
  net::Request request;
  request.url = url;
  request.timeoutSeconds = 15;
  request_ = GetEngine().Requests().Start(request);
}

void WebView::LoadHtml(const std::string& html, const std::string& baseUrl) {
  loaded_ = page_.LoadHtml(html, baseUrl);
  Build();
  pageFinished.Raise();
}

void WebView::Update(float) {
  if (request_ && GetEngine().Requests().Done(request_)) {
    std::optional<net::Response> response = GetEngine().Requests().Take(request_);
    request_ = 0;
    std::string html =
        response && response->Ok()
            ? response->body
            : "<h1>This page cannot be shown</h1><p>Please check the network and try again.</p>"
              "<h1>无法显示此页面</h1><p>请检查网络后再试。</p>";
    LoadHtml(html, url_);
  }
  glm::vec2 window = GetEngine().WindowSize();
  float zoom = std::min(window.x / 1366.0f, window.y / 768.0f);
  if (loaded_ && std::abs(zoom - builtZoom_) > 0.01f) Build();
}

void WebView::Build() {
  if (spinnerObject_) spinnerObject_->Destroy();
  if (column_) column_->Destroy();
  glm::vec2 window = GetEngine().WindowSize();
  builtZoom_ = std::min(window.x / 1366.0f, window.y / 768.0f);
  Object& column = GetScene().CreateObject("Page", &GetObject());
  column.SetLayer(GetObject().Layer());
  column_ = &column;
  int height = page_.Layout(int(width));
  for (int y = 0, i = 0; y < height; y += kBand, ++i) {
    text::Image image = page_.Render(int(width), builtZoom_, y, std::min(kBand, height - y));
    if (image.width <= 0) continue;
    PixelData pixels = ToPixels(image);
    Object& band = GetScene().CreateObject("Band" + std::to_string(i), &column);
    band.SetLayer(GetObject().Layer());
    band.SetLocalPosition({0, float(y)});
    auto& sprite = band.Add<Sprite>();
    sprite.pivot = {0.5f, 1};  // hangs from its top edge
    sprite.order = 100;
    sprite.SetPicture(MakePicture("page band", std::move(pixels), image.logicalWidth, image.logicalHeight));
  }
  PlaceBands();
}

void WebView::PlaceBands() {
  if (!column_) return;
  glm::vec2 window = GetEngine().WindowSize();
  float visible = window.y / builtZoom_ - top;
  float most = std::max(0.0f, float(page_.ContentHeight()) - visible + 40);
  scroll_ = std::clamp(scroll_, 0.0f, most);
  // The UI origin is the safe area's top left; the page hangs below `top` from the window's top edge.
  float windowTop = (768 - window.y / builtZoom_) / 2;
  column_->SetLocalPosition({0, windowTop + top - scroll_});
}

void WebView::Show(float duration) {
  if (!column_) return;
  for (const auto& band : column_->Children())
    if (auto* s = band->Get<Sprite>()) {
      s->color.a = 0;
      GetEngine().Tweening().Fade(*band, 1, duration).Ease(Ease::Linear);
    }
}

void WebView::Close() {
  if (column_) column_->Destroy();
  if (request_) GetEngine().Requests().Cancel(request_);
  request_ = 0;
}

void WebView::OnPress(const Finger& finger) {
  pressAt_ = finger.position;
  pressScroll_ = scroll_;
  TouchItem::OnPress(finger);
}

void WebView::OnDrag(const Finger& finger) {
  scroll_ = pressScroll_ - (finger.position.y - pressAt_.y) / std::max(0.1f, builtZoom_);
  PlaceBands();
}

void WebView::OnRelease(const Finger& finger, bool inside) {
  TouchItem::OnRelease(finger, inside);
  if (glm::length(finger.position - pressAt_) > Input::kDeadZone || !column_) return;
  glm::vec2 window = GetEngine().WindowSize();
  glm::vec2 design = (finger.position - window / 2.0f) / builtZoom_;  // from the window's centre
  float x = design.x + width / 2;
  float y = design.y + window.y / builtZoom_ / 2 - top + scroll_;
  std::string link = page_.LinkAt(int(x), int(y));
  if (!link.empty()) linkClicked.Raise(link);
}

void WebView::OnDestroy() {
  Close();
}

}  // namespace wg
