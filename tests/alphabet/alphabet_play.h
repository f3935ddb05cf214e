#pragma once
// Plays the alphabet's scenes by touches: finds things by name on screen and drags pieces onto them.
#include <string>

#include "alphabet/alphabet.h"
#include "support/play.h"

namespace wg::test {

struct AlphabetPlay : Play {
  using Play::Play;
  // The one draggable piece on screen whose name starts with `prefix`, or null.
  Json Piece(const std::string& prefix = "") {
    Json state = Do("state");
    for (const Json& t : state["touchables"])
      if (t.value("draggable", false) && t.value("name", "").starts_with(prefix)) return t;
    return nullptr;
  }
  bool DragTo(const Json& piece, const Json& target) {
    if (piece.is_null() || target.is_null()) return false;
    return Do("drag " + At(piece) + " " + At(target))["ok"].get<bool>();
  }
  // Waits until a draggable piece with that prefix shows, up to `limit` seconds.
  Json AwaitPiece(const std::string& prefix, double limit = 10) {
    for (double t = 0; t < limit; t += 0.25) {
      Json p = Piece(prefix);
      if (!p.is_null()) return p;
      Wait(0.25);
    }
    return nullptr;
  }
};

}  // namespace wg::test
