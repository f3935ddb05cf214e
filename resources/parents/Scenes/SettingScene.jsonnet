// How the word cards speak and look: script, voices, the first voice, music, turning and pinyin.
local s = import 'settings.libsonnet';
local wg = import 'wg.libsonnet';
local rows = s.rows('SettingScene');
local ys = [200, 105, 10, -85, -180, -275];

wg.scene(wg.cameras(pixelLike=true) + s.page() + [
  s.row(rows[k][0], ys[k], 'SettingScene', rows[k][1], name=if k == 5 then 'RowPinyin' else null)
  for k in std.range(0, 5)
] + [
  wg.obj('Controller', components=[{
    type: 'SettingScene',
    music: 'Sounds/Music/cards',
    btnClose: 'BtnBack',
    rowBg_Pinyin: 'RowPinyin/Bg',
    textTitles: ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6'],
  }]),
  wg.backButton('SettingScene.BackToHome'),
  wg.fadeInOut(),
])
