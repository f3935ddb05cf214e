#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace wg {

void ForEachOnCores(size_t count, const std::function<void(size_t)>& work) {
  size_t threads = std::min<size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  std::atomic<size_t> next{0};
  auto run = [&] {
    for (size_t i; (i = next++) < count;) work(i);
  };
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
  run();
  for (std::thread& t : helpers) t.join();
}

}  // namespace wg
