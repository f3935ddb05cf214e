// A newer version exists: a grown-up may open the store page, or close the tip.
local wg = import 'wg.libsonnet';
local look = wg.look;

wg.scene(wg.cameras() + [
  wg.backdrop(),
  wg.obj('Controller', components=[{ type: 'UpdateTip_Control' }]),
  wg.obj('Panel',
         pos=[683, 384],
         layer=1,
         components=[wg.sprite('Look/panel', 500, { mode: 'sliced', size: [760, 440] })],
         children=[
           wg.obj('Title', pos=[0, -130], layer=1, components=[wg.label('A new version is ready  新版本已发布', 34, look.text_dark, 510, 'sc', { bold: true })]),
           wg.obj('Body', pos=[0, -35], layer=1, components=[wg.label('Ask a grown-up to update Word Garden.\n请大人帮忙更新字词花园。', 27, look.text_dark, 510, 'sc', { wrapWidth: 640 })]),
           wg.textButton('BtnLater', 'Later  稍后', [-160, 120], 'UpdateTip_Control.CloseWin', width=280, grey=true, script='sc'),
           wg.textButton('BtnUpdate', 'Update  更新', [160, 120], 'UpdateTip_Control.UpateLink_Click', width=280, script='sc'),
         ]),
])
