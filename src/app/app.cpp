#include "app/app.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "app/registry.h"
#include "core/global_variable.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"

namespace wg::app {

App::App(Options options, Mode mode) : options_(std::move(options)), mode_(mode) {
  log::SetVerbose(options_.verbose);
  // Pictures and sounds are large and come and go with the scenes: blocks from 256 KiB are mapped on their
  // own (a fixed threshold, which the allocator would otherwise raise), so that what a scene lets go goes
  // back to the system at once instead of lingering in the heap and growing it.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  std::error_code ec;
  if (std::filesystem::path fonts = options_.contentDir / "builtin" / "Fonts"; is_directory(fonts, ec))
    text::UseChineseFontsFrom(fonts);
  std::filesystem::create_directories(options_.dataDir, ec);
  EngineConfig config;
  config.builtinRoot = options_.contentDir / "builtin";
  config.dataDir = options_.dataDir;
  config.soundDevice = mode == Mode::Window;
  config.seed = options_.seed;
  config.windowWidth = options_.width;
  config.windowHeight = options_.height;
  config.caFile = options_.caFile;
  config.awaitBackground = mode != Mode::Window && options_.awaitBackground;
  auto makeEngine = [this, config, mode] {
    engine_ = std::make_unique<Engine>(config);
    RegisterAll(engine_->Types());
    Configure();
    engine_->Platform().headless = mode != Mode::Window;
  };
  if (mode == Mode::Window) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    bool video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!video) log::Error(std::string("no video: ") + SDL_GetError());
    // Setting up OpenGL is the longest part of a start, so the engine is made and the first scene opened on a
    // thread meanwhile. Nothing of the engine touches the window until the two meet here.
    std::thread maker([&] {
      makeEngine();
      Start();
      engine_->PrepareFrame();  // texts laid out and pictures read before the window can show them
      engine_->AwaitPictures();
    });
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        video ? SDL_CreateWindow("Word Garden 字词花园", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options_.width, options_.height, flags)
              : nullptr;
    std::unique_ptr<Renderer> renderer = window ? MakeSdlRenderer(window) : nullptr;
    maker.join();
    window_ = window;
    if (renderer) engine_->SetRenderer(std::move(renderer));
    return;
  }
  makeEngine();
  if (mode == Mode::InProcess) {
    engine_->SetRenderer(MakeSoftwareRenderer(options_.width, options_.height));
  } else {
    // Headless: OpenGL on an offscreen window where EGL is there (filtered like the real window), else
    // software.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      SDL_Window* window =
          SDL_CreateWindow("Word Garden", 0, 0, options_.width, options_.height, SDL_WINDOW_OPENGL);
      window_ = window;
      if (window) engine_->SetRenderer(MakeSdlRenderer(window));
    }
    if (!engine_->Draw()) engine_->SetRenderer(MakeSoftwareRenderer(options_.width, options_.height));
  }
}

App::~App() {
  engine_.reset();
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_Quit();
}

void App::Configure() {
  using namespace core;
  GlobalVariable::Reset();
  GlobalVariable_Android::Reset();
  GlobalVariable_Flashcard::Reset();
  // With no address given, the content root is the folder that the build made, read through the same
  // requests.
  std::string base = options_.contentUrl;
  if (base.empty())
    base = "file://" + std::filesystem::absolute(options_.contentDir / "root").lexically_normal().string();
  if (!base.ends_with("/")) base += "/";
  GlobalVariable::contentServerRoot = base;
  GlobalVariable::adsServerRoot = base;
  GlobalVariable::test_network_url = base + "net.json";
  GlobalVariable::accountServerRoot = options_.accountUrl;
  auto channel = std::find(kChannels.begin(), kChannels.end(), options_.channel);
  GlobalVariable_Android::appChannel = GlobalVariable_Android::AppChannel(channel - kChannels.begin());
}

void App::Start() {
  if (started_) return;
  started_ = true;
  // The tunes are long; they are decoded while the first screens show (in a window, once the first frame is
  // up, so that they do not slow it down).
  if (mode_ != Mode::Window) engine_->Assets().PreloadClips("Sounds/Music");
  std::string first = options_.scene.empty() ? "PrivateTip" : options_.scene;
  StartRoad(*engine_, first);
  engine_->Step();  // the load happens at the frame's end
}

void App::Advance(double seconds) {
  int64_t steps = std::llround(seconds * Scheduler::kStepsPerSecond);
  auto started = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < steps && !engine_->QuitRequested(); ++i) {
    engine_->Step();
    // A request under way runs on the wall clock: the game may not outrun the network.
    if (engine_->Requests().Busy()) {
      auto due =
          started + std::chrono::microseconds(int64_t(double(i + 1) * 1e6 / Scheduler::kStepsPerSecond));
      std::this_thread::sleep_until(due);
    } else {
      started = std::chrono::steady_clock::now() -
                std::chrono::microseconds(int64_t(double(i + 1) * 1e6 / Scheduler::kStepsPerSecond));
    }
  }
}

bool App::Shot(const std::filesystem::path& png) {
  engine_->PrepareFrame();
  engine_->AwaitPictures();  // a window's renderer would leave out pictures still on their way
  engine_->DrawFrame();
  Renderer* renderer = engine_->Draw();
  PixelData pixels;
  if (!renderer || !renderer->Capture(pixels)) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.width, pixels.height);
  auto* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      auto* c = reinterpret_cast<const uint8_t*>(&pixels.rgba[size_t(y) * size_t(pixels.width) + size_t(x)]);
      auto* d = data + y * stride + x * 4;
      d[0] = c[2], d[1] = c[1], d[2] = c[0], d[3] = 255;
    }
  cairo_surface_mark_dirty(surface);
  bool ok = cairo_surface_write_to_png(surface, png.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

int App::RunWindow() {
  Start();  // made with the window, unless the window failed
  using Clock = std::chrono::steady_clock;
  const auto step = std::chrono::microseconds(1000000 / Scheduler::kStepsPerSecond);
  // Once nothing has been drawn for half a second, the loop wakes ten times a second and catches up on the
  // steps it owes; a touch or any other event still wakes it at once.
  const int stillSteps = Scheduler::kStepsPerSecond / 2;
  const auto stillWait = std::chrono::milliseconds(100);
  int quietSteps = 0;
  auto last = Clock::now();
  Clock::duration owed{0};
  bool minimised = false;
  std::map<SDL_FingerID, int> touchIds;
  int nextTouch = 1;
  auto window = static_cast<SDL_Window*>(window_);
  // Draws what changed. The first frame, made ready with the window, shows at once, not a step later.
  auto draw = [&] {
    if (!engine_->PrepareFrame()) return false;
    engine_->DrawFrame();
    if (engine_->FrameCount() == 1) {
      log::Trace("first frame");
      engine_->Assets().PreloadClips("Sounds/Music");
    }
    return true;
  };
  draw();
  while (!engine_->QuitRequested()) {
    SDL_Event e;
    // Sleep until an event or the next step when nothing is moving.
    bool waited = false;
    // Sleep until the next step is due, or an event comes.
    Clock::duration elapsed = owed + (Clock::now() - last);
    Clock::duration pace = quietSteps >= stillSteps ? Clock::duration(stillWait) : Clock::duration(step);
    Clock::duration due = elapsed >= pace ? Clock::duration(0) : pace - elapsed;
    int waitMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(due).count());
    while (waited ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, std::max(1, waitMs))) {
      waited = true;
      quietSteps = 0;
      glm::vec2 size = engine_->WindowSize();
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window, &ww, &wh);
      glm::vec2 zoom = size / glm::vec2(ww, wh);  // high-density displays
      switch (e.type) {
        case SDL_QUIT:
          engine_->Quit();
          break;
        case SDL_WINDOWEVENT:
          // Resized, exposed or restored: what the window showed is gone.
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
              e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            engine_->RedrawWhole();
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
          if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
            minimised = false;
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            engine_->Touch().Down(0, glm::vec2(e.button.x, e.button.y) * zoom);
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
            engine_->Touch().Move(0, glm::vec2(e.motion.x, e.motion.y) * zoom);
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            engine_->Touch().Up(0, glm::vec2(e.button.x, e.button.y) * zoom);
          break;
        case SDL_FINGERDOWN:
          touchIds[e.tfinger.fingerId] = nextTouch++;
          engine_->Touch().Down(touchIds[e.tfinger.fingerId], glm::vec2(e.tfinger.x, e.tfinger.y) * size);
          break;
        case SDL_FINGERMOTION:
          if (touchIds.count(e.tfinger.fingerId))
            engine_->Touch().Move(touchIds[e.tfinger.fingerId], glm::vec2(e.tfinger.x, e.tfinger.y) * size);
          break;
        case SDL_FINGERUP:
          if (touchIds.count(e.tfinger.fingerId)) {
            engine_->Touch().Up(touchIds[e.tfinger.fingerId], glm::vec2(e.tfinger.x, e.tfinger.y) * size);
            touchIds.erase(e.tfinger.fingerId);
          }
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) engine_->Touch().Back();
          if (e.key.keysym.sym == SDLK_BACKSPACE) engine_->Touch().KeyDown(Key::Backspace);
          if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
            engine_->Touch().KeyDown(Key::Enter);
          break;
        case SDL_TEXTINPUT:
          engine_->Touch().Text(e.text.text);
          break;
        case SDL_TEXTEDITING:
          engine_->Touch().Editing(e.edit.text);
          break;
        default:
          break;
      }
    }
    auto now = Clock::now();
    if (minimised) {
      last = now;  // time stands still while minimised, and so does the sound
      engine_->Sound().Advance(0);
      continue;
    }
    owed += now - last;
    last = now;
    if (owed > std::chrono::milliseconds(250))
      owed = std::chrono::milliseconds(250);  // a long stall is capped
    int steps = 0;
    while (owed >= step && !engine_->QuitRequested()) {
      engine_->Step();
      owed -= step;
      ++steps;
    }
    bool stepped = steps > 0;
    // A still screen costs nothing: the draw list is made again only after a step that changed something.
    if (stepped && engine_->DrawDirty() && draw())
      quietSteps = 0;
    else
      quietSteps += steps;
  }
  return 0;
}

}  // namespace wg::app
