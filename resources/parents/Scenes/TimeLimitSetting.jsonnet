// The play-time limit for parents: a switch, then how long to play and how long to rest.
local wg = import 'wg.libsonnet';
local look = wg.look;
local white = '#FFFFFF';

// A Chinese text `t` with its Traditional form `tc` follows the script the parent chose, as the zone's pages do.
local text(name, t, pos, size, color=look.text_dark, bold=true, script='sc', pivot=[0.5, 0.5], tc=null) =
  wg.obj(name, pos=pos, components=[wg.label(t, size, color, 30, script, { bold: bold, pivot: pivot })]
                                 + (if tc != null then [{ type: 'ParentsText', sc: t, tc: tc }] else []));

// A value button: its number (the first child) and unit, and the label the controller fills when chosen.
local valueButton(name, n, x, onClick, label) =
  wg.obj(name, pos=[x, 0], components=[
    wg.sprite('Parents/BlueNormalBgBtn', 20),
    wg.collider(),
    { type: 'Button', onClick: 'TimeLimitSetting.' + onClick },
  ], children=[
    wg.obj('Number', pos=[0, 16], components=[wg.sprite('Parents/n' + n, 21)]),
    text('Unit', '分钟 min', [0, -30], 22, white, false, tc='分鐘 min'),
    wg.obj(label, pos=[0, 16], components=[wg.label('', 46, white, 22, 'latin', { bold: true })]),
  ]);

local valueRow(name, y, title, subtitle, icon, buttons, values, handler, labels) =
  wg.obj(name + 'Row', pos=[0, y], children=[
    wg.obj('Bg', components=[wg.sprite('Parents/card', 10)]),
    wg.obj('Icon', pos=[-520, 0], components=[wg.sprite(icon, 12, { size: [72, 72] })]),
    text('Title', title[0], [-460, 18], 34, look.text_dark, true, 'sc', [0, 0.5], title[1]),
    text('Subtitle', subtitle, [-460, -26], 22, look.text_soft, false, 'latin', [0, 0.5]),
    wg.obj(buttons, children=[
      valueButton(name + std.toString(k + 1),
                  values[k],
                  [0, 200, 400][k] + 50,
                  handler + std.toString(k + 1),
                  labels[k])
      for k in [0, 1, 2]
    ]),
  ]);

wg.scene(wg.cameras(pixelLike=true) + [
  wg.obj('Backdrop', components=[{ type: 'Rect', fillScreen: true, color: '#FFF4E0', order: -1000 }]),
  text('Heading', '护眼 · 玩耍时间', [0, 318], 40, tc='護眼 · 玩耍時間'),
  wg.obj('SwitchRow', pos=[0, 178], children=[
    wg.obj('Bg', components=[wg.sprite('Parents/card', 10)]),
    wg.obj('EyeIcon', pos=[-520, 0], components=[wg.sprite('Noto/eye', 12, { size: [80, 80] })]),
    text('Title', '限制每次玩耍的时间', [-460, 18], 34, look.text_dark, true, 'sc', [0, 0.5], '限制每次玩耍的時間'),
    text('Subtitle',
         'Limit play time: when it is up, the rabbit invites your child to rest.',
         [-460, -26],
         22,
         look.text_soft,
         false,
         'latin',
         [0, 0.5]),
    wg.obj('BtnOn', pos=[470, 0], active=false, components=[
      wg.sprite('Parents/switch_on', 20),
      wg.collider(),
      { type: 'Button', onClick: 'TimeLimitSetting.BtnOn_Click' },
    ]),
    wg.obj('BtnOff', pos=[470, 0], components=[
      wg.sprite('Parents/switch_off', 20),
      wg.collider(),
      { type: 'Button', onClick: 'TimeLimitSetting.BtnOff_Click' },
    ]),
  ]),
  wg.obj('ValueControlArea', active=false, children=[
    valueRow('BtnLimitTime',
             12,
             ['每次可以玩', '每次可以玩'],
             'Play for',
             'Noto/stopwatch',
             'LimitTimeButtons',
             [15, 30, 60],
             'Btn_SetLimitTime',
             ['L1', 'L2', 'L3']),
    valueRow('BtnRestTime',
             -154,
             ['然后休息', '然後休息'],
             'Then rest for',
             'Noto/crescent-moon',
             'RestTimeButtons',
             [5, 10, 15],
             'Btn_SetRestTime',
             ['R1', 'R2', 'R3']),
  ]),
  wg.obj('Controller', components=[{
    type: 'TimeLimitSetting',
    btnOn: 'SwitchRow/BtnOn',
    btnOff: 'SwitchRow/BtnOff',
    eyeIcon: 'SwitchRow/EyeIcon',
    valueControlArea: 'ValueControlArea',
    limitTimeButtons: 'ValueControlArea/BtnLimitTimeRow/LimitTimeButtons',
    restTimeButtons: 'ValueControlArea/BtnRestTimeRow/RestTimeButtons',
    l1: 'ValueControlArea/BtnLimitTimeRow/LimitTimeButtons/BtnLimitTime1/L1',
    l2: 'ValueControlArea/BtnLimitTimeRow/LimitTimeButtons/BtnLimitTime2/L2',
    l3: 'ValueControlArea/BtnLimitTimeRow/LimitTimeButtons/BtnLimitTime3/L3',
    r1: 'ValueControlArea/BtnRestTimeRow/RestTimeButtons/BtnRestTime1/R1',
    r2: 'ValueControlArea/BtnRestTimeRow/RestTimeButtons/BtnRestTime2/R2',
    r3: 'ValueControlArea/BtnRestTimeRow/RestTimeButtons/BtnRestTime3/R3',
    color_gray: [1, 1, 1, 1],
    color_green: [0.67, 1, 0.51, 1],
  }]),
  wg.backButton('TimeLimitSetting.GoToHome'),
  wg.fadeInOut(),
])
