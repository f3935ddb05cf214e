// The guide hand: a pointing hand that carries a ghost of a piece, then fades and shrinks.
local wg = import 'wg.libsonnet';

wg.obj('GuideHand', components=[
  wg.sprite('Noto/backhand-index-pointing-up', 950, { pivot: [0.35, 0.9] }),
  { type: 'FadeChangeControlForSprite', fadeOutTime: 0.6 },
])
