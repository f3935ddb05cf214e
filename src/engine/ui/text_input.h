#pragma once
// A text field: takes the focus when tapped and loses it before the next press elsewhere runs. Typed text
// comes from the window's text input (or the headless player's `type`) without its control characters (ESC,
// BEL, DEL, ...); its length is capped in UTF-16 units. It shows a placeholder while empty, dots for a
// password, and a blinking caret while focused.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "engine/input/input.h"

namespace wg {

class TextInput : public TouchItem, public TextTarget {
 public:
  static constexpr const char* kTypeName = "TextInput";
  static void Describe(Schema<TextInput>& s);
  std::string text;
  std::string placeholder;
  int maxLength = 0;  // UTF-16 units; 0: no limit
  bool password = false;
  float fontSize = 30;
  glm::vec4 color{0.2f, 0.17f, 0.14f, 1};
  glm::vec4 placeholderColor{0.55f, 0.52f, 0.5f, 1};
  std::string script = "latin";
  glm::vec2 size{400, 64};  // the field's box, design pixels about its centre
  float padding = 16;
  int order = 600;
  Event<const std::string&> changed, submitted;
  Event<> focusLost;
  Signal onChanged, onSubmit;  // for data bindings

  void SetText(const std::string& value);  // capped; raises no event
  void Focus();
  void Blur();
  bool Focused() const;
  // What the field shows now: the text (or dots), the text being composed, or the placeholder.
  std::string Shown() const;

  void TypeText(const std::string& utf8) override;
  void EditText(const std::string& composing) override;
  void PressKey(Key key) override;
  void FocusLost() override;

  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;
  void OnRelease(const Finger& finger, bool inside) override;

 private:
  void Refresh();
  std::string composing_;
  Ref<Object> label_, caret_;
  float blink_ = 0;
};

// Cuts UTF-8 text to at most `units` UTF-16 units, never inside a character.
std::string CapUtf16(const std::string& utf8, size_t units);
// The text without its control characters (U+0000 to U+001F, U+007F to U+009F).
std::string StripControls(const std::string& utf8);

}  // namespace wg
