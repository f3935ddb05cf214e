#pragma once
// Work spread over the cores.
#include <cstddef>
#include <functional>
#include <future>
#include <memory>

namespace wg {

// `work(i)` runs once for every i below `count`, on up to four threads, the caller's among them; it returns
// when all are done. The work must touch nothing that another i touches.
void ForEachOnCores(size_t count, const std::function<void(size_t)>& work);

// Queues `job` on a few threads kept for the life of the process, oldest first. A job must own what it
// reads: whoever queued it may be gone by the time it runs. Jobs still queued at exit are dropped.
void InBackground(std::function<void()> job);

// Returns when no job is queued or running.
void AwaitBackground();

// The same as InBackground above, with the job's result to be had from the future.
template <class T>
std::future<T> InBackground(std::function<T()> job) {
  auto task = std::make_shared<std::packaged_task<T()>>(std::move(job));
  std::future<T> result = task->get_future();
  InBackground(std::function<void()>([task] { (*task)(); }));
  return result;
}

}  // namespace wg
