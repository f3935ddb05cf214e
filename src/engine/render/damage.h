#pragma once
// Which part of the window a frame changes. Each drawn item is known by a key, its bounds in window pixels
// and a hash of everything it draws; the rectangles to draw again are the old and new bounds of every item
// that changed, came, went or moved in the drawing order, collapsed into a few. Beside them, how many of the
// list's first commands draw just as before, so that a renderer can keep a picture of them.
#include <glm/vec2.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace wg {

// Window pixels, y down.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  int64_t Area() const { return Empty() ? 0 : int64_t(w) * h; }
  PixelRect United(const PixelRect& o) const;
  PixelRect Intersected(const PixelRect& o) const;
  bool Meets(const PixelRect& o) const { return !Intersected(o).Empty(); }
  bool operator==(const PixelRect&) const = default;
};

// What a frame must draw again: the whole window, or a few rectangles (none: the frame is unchanged).
struct Damage {
  static constexpr size_t kAll = std::numeric_limits<size_t>::max();
  bool whole = true;
  std::vector<PixelRect> rects;
  // The first commands of the list that are the same as those of the list before (kAll: the list is).
  size_t keptCommands = 0;
  // Nothing to draw again.
  static Damage None() { return Damage{false, {}, kAll}; }
  bool Unchanged() const { return !whole && rects.empty(); }
  int64_t Area(glm::ivec2 window) const;
  // Both: what two frames in a row changed, for a renderer that skipped the first.
  void Add(const Damage& other, glm::ivec2 window);
};

class DamageTracker {
 public:
  // More rectangles than this are joined, the pairs that waste least first.
  static constexpr size_t kMaxRects = 6;
  // Past this share of the window the whole frame is drawn: the bookkeeping of pieces would cost more.
  static constexpr double kWholeShare = 0.5;

  // The next frame's items, in drawing order; keys are unique within a frame. `firstCommand`: the item's
  // commands start at or after that one of the list, and no item before it reaches past it.
  void Add(uint64_t key, PixelRect bounds, uint64_t look, size_t firstCommand = 0);
  // Compares the items added since the last call with the frame before them. `whole` says the window must be
  // drawn whole anyway (first frame, new size, exposed, new background).
  Damage Finish(glm::ivec2 window, bool whole);

  // Collapses rectangles into at most kMaxRects, none overlapping another; the whole window when they cover
  // most of it.
  static Damage Collapse(const std::vector<PixelRect>& rects, glm::ivec2 window);

 private:
  struct Item {
    uint64_t key;
    PixelRect bounds;
    uint64_t look;
    size_t firstCommand;
    bool operator==(const Item&) const = default;
  };
  std::vector<Item> last_, next_;
  glm::ivec2 window_{0, 0};
  bool known_ = false;  // last_ is a frame that was compared
};

}  // namespace wg
