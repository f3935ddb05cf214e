#pragma once
// The outside world as the app sees it: dialogs that a finger alone can answer (a text prompt brings its own
// number pad), the address opener (one argument, never a shell), the locale and a device id. Dialogs are
// modal, may stack, never stop the scene, and their callbacks end with the scene that opened them.
#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace wg {

class Engine;

struct DialogLook {
  std::string panel = "Look/panel";
  std::string button = "Look/button_pill";
  std::string key = "Look/button_round";
  glm::vec4 text{0.2f, 0.17f, 0.14f, 1};
  glm::vec4 shade{0, 0, 0, 0.4f};
};

struct Dialog {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  bool prompt = false;    // a text field with a number pad
  bool progress = false;  // a progress box: no buttons, closed by its owner
  std::function<void(int button, const std::string& text)> done;  // button index, typed text
};

class Host {
 public:
  explicit Host(Engine& engine);
  ~Host();

  // Dialogs
  int Show(Dialog dialog);
  void Close(int id);
  bool AnyDialog() const { return !open_.empty(); }
  // For the headless player: the top dialog, typing (into the top prompt, or with no dialog open into the
  // focused text field) and pressing a button by its label.
  const Dialog* Top() const;
  std::string TypedText() const;
  bool Type(const std::string& text);
  bool Press(const std::string& label);
  DialogLook look;
  std::string scriptOfDialogs = "latin";  // latin, sc, tc

  // Addresses handed to the opener; only http, https and store links are opened, as one argument.
  void Open(const std::string& address);
  std::vector<std::string> TakeOpened();
  bool headless = false;

  // The host's fixed answers, behind a seam so that tests reach the other branches.
  struct Answers {
    bool connected = true;
    bool wifi = true;
    float systemVersion = 4.3f;
    std::string platform = "Android";
  } answers;

  std::string Locale() const;  // "zh_CN", "en_US", ...
  std::string MakeDeviceId() const;

  void Update();
  void DropSceneWork();
  void AddOverlay(std::vector<DrawCommand>& out);

 private:
  struct Open_ {
    int id;
    Dialog dialog;
    std::string typed;
  };
  struct Hit {
    glm::vec2 min, max;
    int button;    // >= 0 a dialog button
    int key = -1;  // number pad: 0-9, 10 delete
  };
  bool HandleInput(int kind, int id, glm::vec2 screen);
  std::vector<Hit> Layout(const Open_& top, std::vector<DrawCommand>* out);
  void Finish(int button);
  Engine& engine_;
  std::vector<Open_> open_;
  std::vector<std::string> opened_;
  int nextId_ = 0;
  uint64_t modalKey_ = 0;
  void Unblock();
  int pressedHit_ = -1;
};

}  // namespace wg
