#pragma once
// The app put together: options, the engine with every family's components, the window or the headless clock.
#include <filesystem>
#include <memory>

#include "app/options.h"
#include "engine/engine.h"

namespace wg::app {

class App {
 public:
  // Headless draws with OpenGL offscreen where it can (as the real window does); InProcess draws in software,
  // for tests that share a process with the leak checker.
  enum class Mode { Window, Headless, InProcess };
  App(Options options, Mode mode);
  ~App();

  Engine& GetEngine() { return *engine_; }
  const Options& GetOptions() const { return options_; }
  // Opens the first scene: the consent screen, or the --scene one as if reached by its road. Once: a window
  // opens it while it is being made.
  void Start();
  // The real window: events, fixed steps on the wall clock, drawing when something changed. Answers the exit
  // status.
  int RunWindow();
  // Draws the current frame into a PNG (headless or windowed).
  bool Shot(const std::filesystem::path& png);
  // Steps the game clock; in the headless player no faster than real time while a request is under way.
  void Advance(double seconds);

 private:
  void Configure();
  Options options_;
  Mode mode_;
  std::unique_ptr<Engine> engine_;
  void* window_ = nullptr;
  bool started_ = false;
};

}  // namespace wg::app
