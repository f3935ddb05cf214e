#pragma once
// Multicast events: handlers run in subscription order over a snapshot, so subscribing or leaving from inside
// a handler affects only the next raise. A subscription tied to an owner ends when the owner is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace wg {

// Anything whose lifetime a subscription or a routine can follow.
class Lifetime {
 public:
  Lifetime() : alive_(std::make_shared<bool>(true)) {}
  ~Lifetime() { *alive_ = false; }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<bool> Token() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

void ReportHandlerException(const std::string& where, const std::exception& e);

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns a key for Remove. With an owner, the handler is dropped once the owner is destroyed.
  uint64_t Add(Handler handler, const Lifetime* owner = nullptr) {
    // Handlers whose owners are gone go now too, so that an event that is seldom raised does not gather them.
    std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
    Entry entry{++lastKey_, std::move(handler), {}, owner != nullptr};
    if (owner) entry.owner = owner->Token();
    entries_.push_back(std::move(entry));
    return lastKey_;
  }
  void Remove(uint64_t key) {
    std::erase_if(entries_, [key](const Entry& e) { return e.key == key; });
  }
  void Clear() { entries_.clear(); }
  bool Empty() const {
    for (const Entry& e : entries_)
      if (!e.owned || !e.owner.expired()) return false;
    return true;
  }

  void Raise(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
    std::vector<Entry> snapshot = entries_;
    for (Entry& entry : snapshot) {
      if (entry.owned && entry.owner.expired()) continue;
      try {
        entry.handler(args...);
      } catch (const std::exception& e) {
        ReportHandlerException("event handler", e);
      }
    }
  }

 private:
  struct Entry {
    uint64_t key;
    Handler handler;
    std::weak_ptr<bool> owner;
    bool owned;
  };
  std::vector<Entry> entries_;
  uint64_t lastKey_ = 0;
};

}  // namespace wg
