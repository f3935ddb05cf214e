/*
 * Edits one line of UTF-8 text and shows it through a label and a caret that Awake creates below
 * the object. Input holds the focus, and Focused asks it. Committed text arrives through TypeText,
 * unfinished composition through EditText, and Enter and Backspace through PressKey. Those that
 * change what is shown call Refresh, which rebuilds the label and places the caret, while Update
 * only blinks it.
 */
#include "engine/ui/text_input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/clip.h"

namespace wg {
namespace {
constexpr float kBlinkSeconds = 0.5f;  // the caret is on, then off, this long

// The byte length of the UTF-8 character that starts with `lead`.
size_t CharLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}
}  // namespace

// Cuts between characters, never inside one. An "a" followed by an emoji, capped at 2 units, gives
// "a", since the emoji needs 2 more.
std::string CapUtf16(const std::string& utf8, size_t units) {
  size_t used = 0, at = 0;
  while (at < utf8.size()) {
    // A character cut off at the end of the string counts only the bytes that are there, so the
    // position cannot run past the end.
    size_t length = std::min(CharLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    size_t cost = length == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
    if (used + cost > units) break;
    used += cost, at += length;
  }
  return utf8.substr(0, at);
}

std::string StripControls(const std::string& utf8) {
  std::string kept;
  kept.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size(); ++at) {
    auto c = static_cast<unsigned char>(utf8[at]);
    // Tabs and line breaks go too, which keeps typed text on one line.
    if (c < 0x20 || c == 0x7F) continue;
    // U+0080 to U+009F, the second set of control characters, are C2 80 to C2 9F.
    if (c == 0xC2 && at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at + 1]) < 0xA0 &&
        static_cast<unsigned char>(utf8[at + 1]) >= 0x80) {
      ++at;
      continue;
    }
    kept += char(c);
  }
  return kept;
}

void TextInput::Describe(Schema<TextInput>& s) {
  s.Field("text", &TextInput::text);
  s.Field("placeholder", &TextInput::placeholder);
  s.Field("maxLength", &TextInput::maxLength);
  s.Field("password", &TextInput::password);
  s.Field("fontSize", &TextInput::fontSize);
  s.Field("color", &TextInput::color);
  s.Field("placeholderColor", &TextInput::placeholderColor);
  s.Field("script", &TextInput::script);
  s.Field("size", &TextInput::size);
  s.Field("padding", &TextInput::padding);
  s.Field("order", &TextInput::order);
  s.Field("onChanged", &TextInput::onChanged);
  s.Field("onSubmit", &TextInput::onSubmit);
  s.Handler("Focus", &TextInput::Focus);
  s.Handler("Blur", &TextInput::Blur);
}

void TextInput::Awake() {
  Object& self = GetObject();
  if (!self.Get<Collider>()) self.Add<Collider>().size = size;
  if (!self.Get<Clip>()) self.Add<Clip>().size = size;
  Scene& scene = GetScene();
  Object& label = scene.CreateObject("Text", &self);
  label.SetLayer(self.Layer());
  auto& l = label.Add<Label>();
  l.align = "left";
  l.pivot = {0, 0.5f};
  l.order = order + 1;
  label_ = &label;
  Object& caret = scene.CreateObject("Caret", &self);
  caret.SetLayer(self.Layer());
  auto& r = caret.Add<Rect>();
  r.size = {3, fontSize * 1.15f};
  r.color = color;
  r.order = order + 2;
  caret.SetActive(false);
  caret_ = &caret;
  // Comes last because Refresh checks only label_ but uses caret_ as well.
  SetText(text);
}

bool TextInput::Focused() const {
  return GetEngine().Touch().Focused() == this;
}

void TextInput::Focus() {
  if (!ActiveAndEnabled()) return;
  GetEngine().Touch().Focus(this);
  // Restarts the blink in its lit half, so the caret shows at once.
  blink_ = 0;
  Refresh();
}

void TextInput::Blur() {
  // Without this test, disabling one field would take the focus from another.
  if (Focused()) GetEngine().Touch().Blur();
}

void TextInput::FocusLost() {
  composing_.clear();
  Refresh();
  focusLost.Raise();
}

void TextInput::OnDisable() {
  Blur();
}

void TextInput::OnRelease(const Finger& finger, bool inside) {
  TouchItem::OnRelease(finger, inside);
  if (inside) Focus();
}

// Replaces the text without raising changed or onChanged; typing and Backspace raise them.
void TextInput::SetText(const std::string& value) {
  text = maxLength > 0 ? CapUtf16(value, size_t(maxLength)) : value;
  Refresh();
}

void TextInput::TypeText(const std::string& typed) {
  composing_.clear();
  std::string before = text;
  std::string utf8 = StripControls(typed);
  // The units still free: a limit of 10 with 8 used leaves 2. The inner minimum keeps the unsigned
  // subtraction from wrapping when the text is already too long. Without a limit, two units per
  // byte is more than any text needs.
  size_t room = maxLength > 0 ? size_t(maxLength) - std::min(size_t(maxLength), text::Utf16Length(text))
                              : utf8.size() * 2;
  text += CapUtf16(utf8, room);
  Refresh();
  // Typing into a full field, or typing only control characters, changes nothing and raises
  // nothing.
  if (text != before) {
    changed.Raise(text);
    onChanged.Raise();
  }
}

// The composition is kept apart from the text: it is shown after it but raises no change until
// TypeText commits something.
void TextInput::EditText(const std::string& composing) {
  composing_ = StripControls(composing);
  Refresh();
}

void TextInput::PressKey(Key key) {
  if (key == Key::Enter) {
    submitted.Raise(text);
    onSubmit.Raise();
    return;
  }
  // While a composition is open, Backspace leaves the committed text alone.
  if (key != Key::Backspace || text.empty() || !composing_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so that a whole character goes: both
  // bytes C3 A9 of an accented e, for instance.
  size_t at = text.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  text.erase(at);
  Refresh();
  changed.Raise(text);
  onChanged.Raise();
}

std::string TextInput::Shown() const {
  if (text.empty() && composing_.empty()) return placeholder;
  std::string shown;
  if (password) {
    // Steps by character, so a letter of several bytes still gives one dot.
    for (size_t i = 0; i < text.size(); i += CharLength(static_cast<unsigned char>(text[i])))
      shown += "\u2022";
  } else {
    shown = text;
  }
  return shown + composing_;
}

void TextInput::Refresh() {
  // Before Awake there is no label; SetText then only stores the text.
  if (!label_) return;
  auto* label = label_->Get<Label>();
  bool empty = text.empty() && composing_.empty();
  label->fontSize = fontSize;
  label->script = script;
  label->SetColor(empty ? placeholderColor : color);
  label->SetText(Shown());
  // Long text shows its end, so that the caret stays in the box.
  float ppu = GetEngine().PixelsPerUnit(GetObject().Layer());
  glm::vec2 min{0, 0}, max{0, 0};
  // A placeholder counts as width 0, which puts the caret at the left edge.
  float width = !empty && label->LocalBounds(min, max, ppu) ? (max.x - min.x) : 0;
  float left = -size.x / 2 + padding, room = size.x - 2 * padding;
  // In a box 300 wide with padding 10 the room is 280. Text 350 wide shifts by -70, so the label
  // starts at -210 and the caret stands at 140, the inner right edge.
  float shift = std::min(0.0f, room - width);
  label_->SetLocalPosition({left + shift, 0});
  caret_->SetLocalPosition({left + shift + width, 0});
  caret_->SetActive(Focused() && blink_ < kBlinkSeconds);
}

void TextInput::Update(float dt) {
  if (!Focused()) {
    if (caret_ && caret_->ActiveSelf()) caret_->SetActive(false);
    return;
  }
  blink_ += dt;
  // Subtracting the period keeps the remainder, so the rhythm does not drift with the frame time.
  if (blink_ >= 2 * kBlinkSeconds) blink_ -= 2 * kBlinkSeconds;
  bool on = blink_ < kBlinkSeconds;
  if (caret_ && caret_->ActiveSelf() != on) caret_->SetActive(on);
}

}  // namespace wg
