/*
 * Spreads indexed work over short-lived threads and runs queued jobs on a lasting pool.
 * ForEachOnCores joins its own helpers before returning, so it never waits behind queued jobs. The
 * pool's queue, running count and stop flag share one mutex.
 */
#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace wg {
namespace {

unsigned Cores() {
  // The standard lets hardware_concurrency return 0 when the count is unknown; the clamp makes
  // that 1.
  return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

// The background threads: started with the first job, stopped at exit.
class Pool {
 public:
  void Add(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (threads_.empty())
      for (unsigned i = 0; i < Cores(); ++i) threads_.emplace_back([this] { Work(); });
    jobs_.push_back(std::move(job));
    wake_.notify_one();
  }

  void AwaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
  }

  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      // Drops only waiting jobs; one already running finishes before its thread can be joined.
      jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted under the same lock as the pop, or AwaitIdle could return while this job has yet
        // to run.
        ++running_;
      }
      // Runs unlocked, so a job may queue others.
      job();
      std::lock_guard lock(mutex_);
      if (--running_ == 0 && jobs_.empty()) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  int running_ = 0;
  bool stopping_ = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void ForEachOnCores(size_t count, const std::function<void(size_t)>& work) {
  // With count 2 on four cores, one helper joins the caller; with 0, none starts.
  size_t threads = std::min<size_t>(count, Cores());
  std::atomic<size_t> next{0};
  auto run = [&] {
    for (size_t i; (i = next++) < count;) work(i);
  };
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
  run();
  for (std::thread& t : helpers) t.join();
}

void InBackground(std::function<void()> job) {
  ThePool().Add(std::move(job));
}

void AwaitBackground() {
  ThePool().AwaitIdle();
}

}  // namespace wg
