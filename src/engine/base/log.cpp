#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <spdlog/spdlog.h>
#include <mutex>

namespace wg::log {
namespace {
// Workers (decoding, text) may log too.
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
std::vector<std::string>& PendingErrors() {
  static std::vector<std::string> errors;
  return errors;
}
size_t& TotalErrors() {
  static size_t total = 0;
  return total;
}
}  // namespace

void Trace(const std::string& message) {
  spdlog::debug("{}", message);
}
void Info(const std::string& message) {
  spdlog::info("{}", message);
}
void Warn(const std::string& message) {
  spdlog::warn("{}", message);
}
void Error(const std::string& message) {
  spdlog::error("{}", message);
  std::lock_guard guard(Lock());
  PendingErrors().push_back(message);
  ++TotalErrors();
}
void SetVerbose(bool verbose) {
  // The log goes to standard error, so that the headless player's answers alone are on standard output.
  static bool made = false;
  if (!made) {
    spdlog::set_default_logger(spdlog::stderr_color_mt("wordgarden"));
    made = true;
  }
  spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}
std::vector<std::string> TakeErrors() {
  std::lock_guard guard(Lock());
  return std::exchange(PendingErrors(), {});
}
size_t ErrorCount() {
  std::lock_guard guard(Lock());
  return TotalErrors();
}

}  // namespace wg::log
