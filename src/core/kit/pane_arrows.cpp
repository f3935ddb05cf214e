/*
 * Pages a list with two arrows. Bind connects the touches and the list's scroll events; a press
 * plays the sound, shrinks the arrow and, once that tween is done, runs LeftStep or RightStep. The
 * steps glide to a target counted from current_scrollPane_posX, which scrollEnded brings back in
 * line with the list after a scroll. Dim follows the scrolling and shades an arrow whose end is
 * reached.
 */
#include "core/kit/pane_arrows.h"

#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_pane.h"

namespace wg::core {

namespace {
constexpr float kEndSlack = 0.5f;  // design pixels short of the right end that still count as the end
}

void PaneArrows::Describe(Schema<PaneArrows>& s) {
  s.Field("leftArrow", &PaneArrows::leftArrow);
  s.Field("rightArrow", &PaneArrows::rightArrow);
  s.Field("moveCardOffset", &PaneArrows::moveCardOffset);
  s.Field("leftNudge", &PaneArrows::leftNudge);
  s.Field("glideSeconds", &PaneArrows::glideSeconds);
  s.Field("sound", &PaneArrows::sound);
  s.Field("volume", &PaneArrows::volume);
  s.Field("dimmedAlpha", &PaneArrows::dimmedAlpha);
  s.Handler("LeftStep", &PaneArrows::LeftStep);
  s.Handler("RightStep", &PaneArrows::RightStep);
}

List* PaneArrows::Pane() const {
  return GetObject().Get<List>();
}

// Without a list both ends count as reached, so both arrows are dimmed.
bool PaneArrows::AtLeftEnd() const {
  List* pane = Pane();
  return !pane || pane->Scroll() <= 0;
}

bool PaneArrows::AtRightEnd() const {
  List* pane = Pane();
  // With a MaxScroll of 1000, 999.5 already counts as the end, so a glide that stops a fraction
  // short still dims the arrow.
  return !pane || pane->Scroll() >= pane->MaxScroll() - kEndSlack;
}

void PaneArrows::Bind(Object& left, Object& right) {
  List* pane = Pane();
  if (!pane) {
    log::Warn("arrows without a list on " + GetObject().Name());
    return;
  }
  leftArrow = &left;
  rightArrow = &right;
  current_scrollPane_posX = pane->Scroll();
  log::Trace("scroll x " + std::to_string(current_scrollPane_posX));
  pane->scrollEnded.Add([this](float at) { current_scrollPane_posX = at; }, this);
  pane->scrolled.Add([this](float) { Dim(); }, this);
  for (bool toLeft : {true, false}) {
    Object& arrow = toLeft ? left : right;
    auto* item = arrow.Get<TouchItem>() ? arrow.Get<TouchItem>() : &arrow.Add<TouchItem>();
    item->SetEnabled(true);
    // A weak handle rather than the reference, so a click arriving after the arrow is gone does
    // nothing.
    Ref<Object> self = &arrow;
    item->clicked.Add(
        [this, self, toLeft](const Finger&) {
          if (self) Press(*self, toLeft);
        },
        this);
  }
  // Gives the arrows their first shade; later ones come from the scrolled event.
  Dim();
}

void PaneArrows::Press(Object& arrow, bool left) {
  Engine& engine = GetEngine();
  PlayButtonSound_PathVolume(engine, sound, volume);
  Ref<PaneArrows> self(this);
  // The step waits for the shrink to finish, by which time this component may be gone, hence the
  // Ref in the callback instead of this.
  engine.Tweening().Scale(arrow, pressedScale, pressSeconds).OnComplete([self, left] {
    if (!self) return;
    if (left)
      self->LeftStep();
    else
      self->RightStep();
  });
}

void PaneArrows::LeftStep() {
  List* pane = Pane();
  if (!canArrowBtn || !pane) return;
  canArrowBtn = false;
  if (AtLeftEnd()) {
    log::Trace("is left end");
  } else {
    if (Object* arrow = leftArrow.Get()) GetEngine().Tweening().Scale(*arrow, 1, pressSeconds);
    // The nudge does not lengthen the trip: from rest at 700 the list jumps to 675, then glides to
    // 700 - 620 = 80.
    pane->SetScroll(pane->Scroll() - leftNudge);
    current_scrollPane_posX -= moveCardOffset;
    pane->ScrollTo(current_scrollPane_posX, glideSeconds);
  }
  canArrowBtn = true;
}

void PaneArrows::RightStep() {
  List* pane = Pane();
  if (!canArrowBtn || !pane) return;
  canArrowBtn = false;
  if (AtRightEnd()) {
    log::Trace("is right end1");
  } else {
    if (Object* arrow = rightArrow.Get()) GetEngine().Tweening().Scale(*arrow, 1, pressSeconds);
    // The target moves on at the press, not on arrival: two presses from 0 aim at 620 and then
    // 1240, as long as no scroll ends between them.
    current_scrollPane_posX += moveCardOffset;
    pane->ScrollTo(current_scrollPane_posX, glideSeconds);
  }
  canArrowBtn = true;
}

// The colour is set to white with the chosen alpha, replacing any tint. An arrow that is gone or
// has no sprite is skipped.
void PaneArrows::Dim() {
  auto shade = [this](Object* arrow, bool end) {
    if (auto* sprite = arrow ? arrow->Get<Sprite>() : nullptr)
      sprite->SetColor({1, 1, 1, end ? dimmedAlpha : 1.0f});
  };
  shade(leftArrow.Get(), AtLeftEnd());
  shade(rightArrow.Get(), AtRightEnd());
}

}  // namespace wg::core
