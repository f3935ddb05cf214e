#pragma once
// The app put together: options, the engine with every family's components, the window or the headless clock.
#include <filesystem>
#include <memory>

#include "app/options.h"
#include "engine/engine.h"

namespace wg::app {

class App {
 public:
  enum class Mode { Window, Headless };
  App(Options options, Mode mode);
  ~App();

  Engine& GetEngine() { return *engine_; }
  const Options& GetOptions() const { return options_; }
  // Opens the first scene: the consent screen, or the --scene one as if reached by its road.
  void Start();
  // The real window: events, fixed steps on the wall clock, drawing when something changed. Answers the exit status.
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
};

}  // namespace wg::app
