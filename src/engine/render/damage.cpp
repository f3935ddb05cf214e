#include "engine/render/damage.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace wg {

PixelRect PixelRect::United(const PixelRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  int left = std::min(x, o.x), top = std::min(y, o.y);
  int right = std::max(x + w, o.x + o.w), bottom = std::max(y + h, o.y + o.h);
  return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::Intersected(const PixelRect& o) const {
  int left = std::max(x, o.x), top = std::max(y, o.y);
  int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

int64_t Damage::Area(glm::ivec2 window) const {
  if (whole) return int64_t(window.x) * window.y;
  int64_t area = 0;
  for (const PixelRect& r : rects) area += r.Area();
  return area;
}

void Damage::Add(const Damage& other, glm::ivec2 window) {
  if (whole || other.whole) {
    *this = Damage{};
    return;
  }
  std::vector<PixelRect> both = rects;
  both.insert(both.end(), other.rects.begin(), other.rects.end());
  size_t kept = std::min(keptCommands, other.keptCommands);
  *this = DamageTracker::Collapse(both, window);
  if (!whole) keptCommands = kept;
}

void DamageTracker::Add(uint64_t key, PixelRect bounds, uint64_t look, size_t firstCommand) {
  next_.push_back({key, bounds, look, firstCommand});
}

namespace {

// The positions in `values` of one longest strictly increasing subsequence.
std::vector<size_t> LongestIncreasing(const std::vector<size_t>& values) {
  std::vector<size_t> tails;  // tails[k]: position of the smallest last value of a run of length k + 1
  std::vector<size_t> previous(values.size(), std::numeric_limits<size_t>::max());
  for (size_t i = 0; i < values.size(); ++i) {
    auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
                               [&](size_t position, size_t value) { return values[position] < value; });
    if (at != tails.begin()) previous[i] = *(at - 1);
    if (at == tails.end())
      tails.push_back(i);
    else
      *at = i;
  }
  std::vector<size_t> run;
  for (size_t i = tails.empty() ? previous.size() : tails.back(); i < values.size(); i = previous[i])
    run.push_back(i);
  std::reverse(run.begin(), run.end());
  return run;
}

}  // namespace

Damage DamageTracker::Finish(glm::ivec2 window, bool whole) {
  whole = whole || !known_ || window != window_;
  std::vector<PixelRect> rects;
  if (!whole) {
    std::unordered_map<uint64_t, size_t> before;
    before.reserve(last_.size());
    for (size_t i = 0; i < last_.size(); ++i) before.emplace(last_[i].key, i);
    std::vector<bool> kept(last_.size(), false);
    // Items drawn the same in both frames, by their place in the old one, in the new order.
    std::vector<size_t> sameOld, sameNew;
    for (size_t j = 0; j < next_.size(); ++j) {
      const Item& now = next_[j];
      auto found = before.find(now.key);
      if (found == before.end()) {
        rects.push_back(now.bounds);
        continue;
      }
      const Item& was = last_[found->second];
      kept[found->second] = true;
      if (was.look != now.look || was.bounds != now.bounds) {
        rects.push_back(was.bounds);
        rects.push_back(now.bounds);
      } else {
        sameOld.push_back(found->second);
        sameNew.push_back(j);
      }
    }
    for (size_t i = 0; i < last_.size(); ++i)
      if (!kept[i]) rects.push_back(last_[i].bounds);
    // An unchanged item that changed places with another is drawn again: only those off the longest run that
    // kept its order.
    if (!std::is_sorted(sameOld.begin(), sameOld.end())) {
      std::vector<bool> inRun(sameOld.size(), false);
      for (size_t k : LongestIncreasing(sameOld)) inRun[k] = true;
      for (size_t k = 0; k < sameOld.size(); ++k)
        if (!inRun[k]) rects.push_back(next_[sameNew[k]].bounds);
    }
  }
  // The commands before the first item that is not drawn as the one in its place before, nor as it was:
  // either may have joined the command before it. When only items at the end went, the last command may
  // have held some of theirs.
  size_t kept = Damage::kAll;
  auto differ = std::mismatch(next_.begin(), next_.end(), last_.begin(), last_.end());
  if (differ.first != next_.end())
    kept = std::min(differ.first->firstCommand,
                    differ.second != last_.end() ? differ.second->firstCommand : Damage::kAll);
  else if (differ.second != last_.end())
    kept = next_.empty() ? 0 : next_.back().firstCommand;
  window_ = window;
  known_ = true;
  last_.swap(next_);
  next_.clear();
  if (whole) return Damage{};
  Damage damage = Collapse(rects, window);
  if (!damage.whole) damage.keptCommands = kept;
  return damage;
}

Damage DamageTracker::Collapse(const std::vector<PixelRect>& rects, glm::ivec2 window) {
  const PixelRect screen{0, 0, window.x, window.y};
  std::vector<PixelRect> out;
  // Joins a rectangle with every one it meets, until it meets none.
  auto absorb = [&](PixelRect r) {
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t i = 0; i < out.size(); ++i)
        if (out[i].Meets(r)) {
          r = r.United(out[i]);
          out.erase(out.begin() + std::ptrdiff_t(i));
          joined = true;
          break;
        }
    }
    out.push_back(r);
  };
  for (const PixelRect& raw : rects) {
    PixelRect r = raw.Intersected(screen);
    if (r.Empty()) continue;
    absorb(r);
    while (out.size() > kMaxRects) {
      size_t a = 0, b = 1;
      int64_t least = std::numeric_limits<int64_t>::max();
      for (size_t i = 0; i < out.size(); ++i)
        for (size_t j = i + 1; j < out.size(); ++j) {
          int64_t waste = out[i].United(out[j]).Area() - out[i].Area() - out[j].Area();
          if (waste < least) least = waste, a = i, b = j;
        }
      PixelRect joined = out[a].United(out[b]);
      out.erase(out.begin() + std::ptrdiff_t(b));
      out.erase(out.begin() + std::ptrdiff_t(a));
      absorb(joined);
    }
  }
  Damage damage;
  damage.whole = false;
  damage.rects = std::move(out);
  if (double(damage.Area(window)) > kWholeShare * double(screen.Area())) return Damage{};
  return damage;
}

}  // namespace wg
