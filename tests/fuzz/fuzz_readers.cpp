// libFuzzer target over the readers of downloaded data (see readers.h).
#include <unistd.h>

#include <fstream>

#include "fuzz/readers.h"

namespace {
namespace fs = std::filesystem;

// Runs each fuzzer input through ReadOne with one engine and one scratch folder, both built on
// first use and kept for the run. TheEngine takes its roots from Scratch and loads the small scene
// written there, so template inputs have a current scene to be made in. A false answer traps,
// which libFuzzer reports as a crash.
fs::path Scratch() {
  static fs::path folder = [] {
    // The process id keeps parallel runs apart, since ReadPackage counts stray entries in the
    // packages folder.
    fs::path f = fs::temp_directory_path() / ("wg-fuzz-" + std::to_string(getpid()));
    fs::create_directories(f / "builtin" / "Scenes");
    fs::create_directories(f / "data");
    fs::create_directories(f / "packages");
    std::ofstream(f / "builtin" / "Scenes" / "Fuzz.json") << R"({"objects": [{"name": "Root"}]})";
    std::ofstream(f / "builtin" / "index.json")
        << R"({"entries": [{"path": "Scenes/Fuzz", "file": "Scenes/Fuzz.json"}]})";
    return f;
  }();
  return folder;
}

wg::Engine& TheEngine() {
  // One engine for the whole run, never destroyed: libFuzzer ends the process.
  static wg::Engine& engine = []() -> wg::Engine& {
    wg::EngineConfig config;
    config.builtinRoot = Scratch() / "builtin";
    config.dataDir = Scratch() / "data";
    config.soundDevice = false;
    static std::unique_ptr<wg::Engine> made = std::make_unique<wg::Engine>(config);
    made->LoadScene("Fuzz");
    made->Step();
    return *made;
  }();
  return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!wg::fuzz::ReadOne(data, size, TheEngine(), Scratch() / "packages")) __builtin_trap();
  return 0;
}
