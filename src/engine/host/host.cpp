/*
 * Shows modal dialogs drawn with the engine's own pictures, and answers for the locale, a random
 * device id and opening web addresses. Dialogs live in the stack open_: Show pushes one, and only
 * the last takes input, while AddOverlay draws them all. One modal touch handler serves the whole
 * stack; it is installed when Show finds none and removed once the stack is empty. Layout both
 * draws a dialog and reports its touch areas, so what is seen and what is pressed come from the
 * same arithmetic. A touch goes from HandleInput through Layout to Finish, which removes the
 * dialog before it calls the callback.
 */
#include "engine/host/host.h"

#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"

extern char** environ;

namespace wg {
namespace {

constexpr float kPanelWidth = 660;  // design pixels
constexpr float kKey = 96;          // a number-pad key, well over a child's 88 px
constexpr float kButtonHeight = 96;

struct TextCache {
  std::map<std::string, std::pair<Picture, text::Image>> entries;
  // Returns the rendered text and sets logical to its size in design pixels. A text that renders
  // to nothing is cached too, with an empty picture, so callers test the picture before drawing
  // it.
  Picture Get(const std::string& content, float size, bool bold, float wrap, float zoom,
              const std::string& script, glm::vec2& logical) {
    // Zoom is part of the key, so a resized window gets freshly rendered text instead of a
    // stretched picture.
    std::string key = content + "|" + std::to_string(size) + std::to_string(bold) + std::to_string(wrap) +
                      std::to_string(zoom) + script;
    auto it = entries.find(key);
    if (it == entries.end()) {
      text::Style style;
      style.size = size;
      style.bold = bold;
      style.wrapWidth = int(wrap);
      // Rendered white; the colour comes from the look.text that callers pass as vertex colour.
      style.color = 0xffffffff;
      style.script = script == "sc"   ? text::Script::Simplified
                     : script == "tc" ? text::Script::Traditional
                                      : text::Script::Latin;
      text::Image image = text::Render(content, style, zoom);
      Picture picture;
      if (image.width > 0) {
        PixelData pixels = ToPixels(image);
        picture = MakePicture("dialog text", std::move(pixels), image.logicalWidth, image.logicalHeight);
      }
      // Typed text makes a new entry at each key press, so the map would grow without this limit.
      // Everything goes at once, and texts still on screen are rendered again at their next Get.
      if (entries.size() > 64) entries.clear();
      it = entries.emplace(key, std::make_pair(picture, std::move(image))).first;
    }
    logical = {it->second.second.logicalWidth, it->second.second.logicalHeight};
    return it->second.first;
  }
};
TextCache& Texts() {
  static TextCache cache;
  return cache;
}

// With a null out nothing is drawn, which lets Layout run for its touch areas alone. A null
// picture is used for plain areas such as the shade.
void Quad(std::vector<DrawCommand>* out, const Picture& picture, glm::vec2 min, glm::vec2 max,
          glm::vec4 color) {
  if (!out) return;
  DrawCommand c;
  c.picture = picture;
  c.vertices = {{{min.x, min.y}, color, {0, 0}},
                {{max.x, min.y}, color, {1, 0}},
                {{max.x, max.y}, color, {1, 1}},
                {{min.x, max.y}, color, {0, 1}}};
  // Two triangles that share the diagonal from the top left to the bottom right corner.
  c.indices = {0, 1, 2, 0, 2, 3};
  out->push_back(std::move(c));
}

}  // namespace

Host::Host(Engine& engine) : engine_(engine) {
  // sodium_init returns 1 when the library is already running, so only a negative value is a
  // failure. MakeDeviceId relies on this call.
  if (sodium_init() < 0) log::Error("libsodium cannot start");
}
Host::~Host() = default;

int Host::Show(Dialog dialog) {
  open_.push_back({++nextId_, std::move(dialog), ""});
  // A second dialog reuses the handler of the first, as HandleInput always looks at the top of the
  // stack.
  if (!modalKey_)
    modalKey_ = engine_.Touch().PushModal(
        [this](int kind, int id, glm::vec2 screen) { return HandleInput(kind, id, screen); });
  return nextId_;
}

// Removes the dialog wherever it is in the stack, without calling its done callback. An unknown id
// changes nothing.
void Host::Close(int id) {
  std::erase_if(open_, [id](const Open_& o) { return o.id == id; });
  if (open_.empty()) Unblock();
}

// The pointer goes into open_, so it is good only until the next dialog is shown, closed or
// finished.
const Dialog* Host::Top() const {
  return open_.empty() ? nullptr : &open_.back().dialog;
}
std::string Host::TypedText() const {
  return open_.empty() ? "" : open_.back().typed;
}

bool Host::Type(const std::string& text) {
  if (open_.empty()) return engine_.Touch().TypeNow(text);  // the focused text field, if any
  if (!open_.back().dialog.prompt) return false;
  open_.back().typed += text;
  return true;
}

bool Host::Press(const std::string& label) {
  if (open_.empty()) return false;
  const auto& buttons = open_.back().dialog.buttons;
  // The label must match exactly; of two equal labels the first one counts.
  auto it = std::find(buttons.begin(), buttons.end(), label);
  if (it == buttons.end()) return false;
  Finish(int(it - buttons.begin()));
  return true;
}

void Host::Finish(int button) {
  if (open_.empty()) return;
  // The dialog is taken off the stack, and input unblocked, before the callback runs. The callback
  // may therefore show a new dialog, which installs its own handler, without disturbing this one.
  Open_ top = std::move(open_.back());
  open_.pop_back();
  if (open_.empty()) Unblock();
  if (top.dialog.done) {
    try {
      top.dialog.done(button, top.typed);
    } catch (const std::exception& e) {
      ReportHandlerException("dialog callback", e);
    }
  }
}

void Host::Unblock() {
  if (modalKey_) engine_.Touch().PopModal(modalKey_);
  // Zero tells the next Show to install the handler again.
  modalKey_ = 0;
}

std::vector<Host::Hit> Host::Layout(const Open_& top, std::vector<DrawCommand>* out) {
  glm::vec2 window = engine_.WindowSize();
  // The smaller ratio keeps the panel's proportions. A 1280 x 800 window gives min(0.937, 1.042) =
  // 0.937, so the 660 wide panel takes about 618 pixels.
  float s = std::min(window.x / 1366.0f, window.y / 768.0f);
  Resources& assets = engine_.Assets();
  assets.SetQuiet(true);
  Picture panel = assets.LoadPicture(look.panel), button = assets.LoadPicture(look.button),
          key = assets.LoadPicture(look.key);
  assets.SetQuiet(false);
  const Dialog& d = top.dialog;
  glm::vec2 titleSize{0, 0}, messageSize{0, 0};
  Picture title = d.title.empty()
                      ? nullptr
                      : Texts().Get(d.title, 34, true, kPanelWidth - 80, s, scriptOfDialogs, titleSize);
  Picture message = d.message.empty() ? nullptr
                                      : Texts().Get(d.message, 28, false, kPanelWidth - 80, s,
                                                    scriptOfDialogs, messageSize);
  // These sums must match the steps of y below: 60 is 40 above the title and 20 left at the
  // bottom. A message 40 high with buttons and no title gives 60 + 40 + 24 + 120 = 244; without
  // buttons it is 124, raised to 220.
  float height = 60 + titleSize.y + (title ? 16 : 0) + messageSize.y + 24;
  if (d.prompt) height += 70 + 4 * (kKey + 12);
  if (!d.buttons.empty()) height += kButtonHeight + 24;
  height = std::max(height, 220.0f);
  glm::vec2 center = window / 2.0f;
  glm::vec2 half = glm::vec2(kPanelWidth, height) * s / 2.0f;
  Quad(out, nullptr, {0, 0}, window, look.shade);
  Quad(out, panel, center - half, center + half, {1, 1, 1, 1});
  float y = center.y - half.y + 40 * s;
  auto place = [&](const Picture& p, glm::vec2 size) {
    if (p)
      Quad(out, p, {center.x - size.x * s / 2, y}, {center.x + size.x * s / 2, y + size.y * s}, look.text);
    y += size.y * s;
  };
  place(title, titleSize);
  if (title) y += 16 * s;
  place(message, messageSize);
  y += 24 * s;
  std::vector<Hit> hits;
  if (d.prompt) {
    glm::vec2 fieldSize;
    std::string shown = top.typed.empty() ? " " : top.typed;
    Picture field = Texts().Get(shown, 40, true, 0, s, "latin", fieldSize);
    Quad(out, nullptr, {center.x - 160 * s, y}, {center.x + 160 * s, y + 58 * s}, {1, 1, 1, 0.9f});
    if (field)
      Quad(out, field, {center.x - fieldSize.x * s / 2, y + (58 - fieldSize.y) * s / 2},
           {center.x + fieldSize.x * s / 2, y + (58 + fieldSize.y) * s / 2}, look.text);
    y += 70 * s;
    const char* labels[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "←", "0", ""};
    for (int i = 0; i < 12; ++i) {
      if (!*labels[i]) continue;
      int row = i / 3, col = i % 3;
      // The three columns are centred: from the middle, in design pixels, they start at -156, -48
      // and 60, each key 96 wide with a gap of 12.
      glm::vec2 min{center.x + (float(col) - 1.5f) * (kKey + 12) * s + 6 * s,
                    y + float(row) * (kKey + 12) * s};
      glm::vec2 max = min + glm::vec2(kKey, kKey) * s;
      Quad(out, key, min, max, {1, 1, 1, 1});
      glm::vec2 ls;
      Picture lp = Texts().Get(labels[i], 40, true, 0, s, "latin", ls);
      glm::vec2 mid = (min + max) / 2.0f;
      if (lp) Quad(out, lp, mid - ls * s / 2.0f, mid + ls * s / 2.0f, look.text);
      // Indices 0 to 8 stand for digits 1 to 9, index 9 for delete (10) and index 10 for 0. Button
      // is -1 so that HandleInput goes on to the key.
      hits.push_back({min, max, -1, i == 9 ? 10 : i == 10 ? 0 : i + 1});
    }
    y += 4 * (kKey + 12) * s;
  }
  if (!d.buttons.empty()) {
    // Two buttons would get 600 / 2 - 20 = 280 and are held to 260; three get 180 each.
    float width = std::min(260.0f, (kPanelWidth - 60) / float(d.buttons.size()) - 20);
    float total = float(d.buttons.size()) * (width + 20) - 20;
    for (size_t i = 0; i < d.buttons.size(); ++i) {
      glm::vec2 min{center.x - total * s / 2 + float(i) * (width + 20) * s, y};
      glm::vec2 max = min + glm::vec2(width, kButtonHeight) * s;
      Quad(out, button, min, max, {1, 1, 1, 1});
      glm::vec2 ls;
      Picture lp = Texts().Get(d.buttons[i], 30, true, width - 24, s, scriptOfDialogs, ls);
      glm::vec2 mid = (min + max) / 2.0f;
      if (lp) Quad(out, lp, mid - ls * s / 2.0f, mid + ls * s / 2.0f, look.text);
      hits.push_back({min, max, int(i)});
    }
  }
  return hits;
}

bool Host::HandleInput(int kind, int, glm::vec2 screen) {
  if (open_.empty()) return false;
  if (kind == 3) {
    // The back key cancels a dialog that has buttons, with its first button (Cancel, OK).
    if (!open_.back().dialog.buttons.empty() && !open_.back().dialog.prompt) Finish(0);
    return true;
  }
  // Laid out afresh for each event, so the areas fit the present window size and text.
  std::vector<Hit> hits = Layout(open_.back(), nullptr);
  int under = -1;
  for (size_t i = 0; i < hits.size(); ++i)
    if (screen.x >= hits[i].min.x && screen.x <= hits[i].max.x && screen.y >= hits[i].min.y &&
        screen.y <= hits[i].max.y)
      under = int(i);
  if (kind == 0) pressedHit_ = under;
  if (kind == 2) {
    // A press counts only if it is released on the area where it began.
    if (under >= 0 && under == pressedHit_) {
      const Hit& hit = hits[size_t(under)];
      if (hit.button >= 0) {
        // The callback may change open_, so nothing after this call reads the stack.
        Finish(hit.button);
      } else if (hit.key == 10) {
        std::string& typed = open_.back().typed;
        if (!typed.empty()) typed.pop_back();
      } else if (open_.back().typed.size() < 8) {
        open_.back().typed += char('0' + hit.key);
      }
    }
    pressedHit_ = -1;
  }
  return true;
}

void Host::AddOverlay(std::vector<DrawCommand>& out) {
  // Oldest first, so the top dialog is drawn over the others, each with its own shade.
  for (const Open_& o : open_) Layout(o, &out);
}

void Host::Update() {}

void Host::DropSceneWork() {
  // The callbacks are dropped uncalled, since they belong to the scene that is ending.
  open_.clear();
  Unblock();
}

void Host::Open(const std::string& address) {
  // Every address is recorded, including those that are not opened here.
  opened_.push_back(address);
  bool web = address.starts_with("https://") || address.starts_with("http://");
  if (headless || !web) return;
  // One argument, no shell.
  pid_t pid = 0;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
    log::Warn("no opener for " + address);
}

std::vector<std::string> Host::TakeOpened() {
  return std::exchange(opened_, {});
}

std::string Host::Locale() const {
  // The usual POSIX order: LC_ALL overrides the others and LANG is the fallback. Empty values
  // count as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      std::string locale = value;
      // "zh_CN.UTF-8" becomes "zh_CN"; a value without a dot stays whole. "C.UTF-8" is cut to "C"
      // and so ends as "en_US".
      locale = locale.substr(0, locale.find('.'));
      if (locale == "C" || locale == "POSIX") return "en_US";
      return locale;
    }
  }
  return "en_US";
}

// Each call makes a new id, so a caller that needs a lasting one has to keep it.
std::string Host::MakeDeviceId() const {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  // 16 bytes make 32 hex digits, plus the closing zero.
  char hex[33];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

}  // namespace wg
