// The edition-A settings: script, voices, the first voice and music.
local s = import 'settings.libsonnet';
local wg = import 'wg.libsonnet';
local rows = s.rows('SettingSceneForA');
local ys = [165, 55, -55, -165];

wg.scene(wg.cameras(pixelLike=true) + s.page() + [
  s.row(rows[k][0], ys[k], 'SettingSceneForA', rows[k][1])
  for k in std.range(0, 3)
] + [
  wg.obj('Controller', components=[{ type: 'SettingSceneForA', music: 'Sounds/Music/cards' }]),
  wg.backButton('SettingSceneForA.BackToHome'),
  wg.fadeInOut(),
])
