// The common back button that the mini-game maps put in the place of their own.
local wg = import 'wg.libsonnet';
wg.obj('BtnBack_Red', layer=1, components=[
  wg.sprite('Look/button_back', 900),
  wg.collider(),
  { type: 'Button', sound: 'ZizizEZA_EffectSounds/Common/Letters_BackBtn' },
])
