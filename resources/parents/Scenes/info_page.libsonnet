// A plain grown-ups' page: an icon, a title, a few lines and two ways out (the parents' page and home).
local wg = import 'wg.libsonnet';
local z = import 'zone.libsonnet';
local look = wg.look;
local F = 'Feedback_SceneControl.';

function(icon, titleSc, titleTc, lines)
  wg.scene(wg.cameras(z.cream, pixelLike=true) + [
    z.backdrop(),
    z.card('Card', [0, -10], [1000, 600]),
    wg.obj('Picture', pos=[0, 200], components=[wg.sprite(icon, 30, { size: [110, 110] })]),
    z.text('Title', titleSc, titleTc, [0, 105], 38, look.text_dark, true),
  ] + [
    z.text('Line' + (i + 1),
           lines[i][0],
           lines[i][1],
           [0, 40 - i * 50],
           if i == std.length(lines) - 1 then 22 else 28,
           if i == std.length(lines) - 1 then look.text_soft else look.text_dark)
    for i in std.range(0, std.length(lines) - 1)
  ] + [
    z.pill('Btn_ParentsZone', '返回家长页', '返回家長頁', [-180, -220], F + 'GoToParentsZone'),
    z.pill('Btn_Home', '回到首页', '回到首頁', [180, -220], F + 'GoToHome'),
    wg.obj('Controller', components=[{ type: 'Feedback_SceneControl' }]),
    wg.backButton(F + 'GoToParentsZone'),
    wg.fadeInOut(),
  ])
