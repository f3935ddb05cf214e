// The first start: the privacy consent. Agree stores it and opens the splash; No quits and stores nothing.
local wg = import 'wg.libsonnet';
local look = wg.look;

local text(name, content, pos, size=26, extra={}) =
  wg.obj(name, pos=pos, layer=1, components=[wg.label(content,
                                                   size,
                                                   look.text_dark,
                                                   510,
                                                   'sc',
                                                   { wrapWidth: 700 } + extra)]);
local link(name, content, pos) =
  wg.obj(name, pos=pos, layer=1, components=[
    wg.label('<a href="OnClick">' + content + '</a>', 28, look.blue_dark, 510, 'sc', { rich: true, bold: true }),
    wg.collider(),
    { type: 'TouchItem' },
  ]);

wg.scene(wg.cameras() + [
  wg.backdrop(),
  wg.obj('Sun', pos=[-5.6, 2.9], components=[wg.sprite('Look/sun', -900)]),
  wg.obj('Cloud', pos=[4.8, 2.9], components=[wg.sprite('Look/cloud1', -900)]),
  wg.obj('Controller', components=[{ type: 'Private_Control', _mainView: 'UI' }]),
  wg.obj('UI', layer=1, children=[
    wg.obj('WinPanel1',
           pos=[683, 384],
           layer=1,
           components=[wg.sprite('Look/panel', 500, { mode: 'sliced', size: [860, 600] })],
           children=[
             text('Title', 'Welcome to Word Garden  欢迎来到字词花园', [0, -232], 32, { bold: true, wrapWidth: 800 }),
             text('Body',
                  'Word Garden keeps your settings and your child’s progress on this computer, '
                  + 'and fetches pictures and sounds for the games. Please read how, then choose.\n'
                  + '字词花园在这台电脑上保存您的设置和孩子的学习进度，并为游戏下载图片和声音。请阅读说明后选择。',
                  [0, -100],
                  25),
             link('T3', 'Privacy policy  隐私政策', [-190, 40]),
             link('T4', 'Children’s privacy  儿童隐私', [190, 40]),
             wg.textButton('btnNo', 'No  不同意', [-170, 190], [], width=290, grey=true, script='sc', sound=''),
             wg.textButton('btnYes', 'Agree  同意', [170, 190], [], width=290, script='sc', sound=''),
           ]),
    wg.obj('WinPanel2',
           pos=[683, 384],
           layer=1,
           active=false,
           components=[wg.sprite('Look/panel', 500, { mode: 'sliced', size: [860, 600] })],
           children=[wg.textButton('btnClose', 'Back  返回', [0, 190], [], width=290, script='sc', sound='')]),
  ]),
])
