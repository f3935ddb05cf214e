// The apps list for grown-ups: its data and pictures from the apps-list bundle, built in or announced.
local p = import 'promo.libsonnet';
local wg = import 'wg.libsonnet';

wg.scene(wg.cameras(p.cream, pixelLike=true) + [
  wg.obj('Backdrop', components=[{ type: 'Rect', fillScreen: true, color: p.cream, order: -1000 }]),
  wg.obj('TopBar',
         pos=[0, 318],
         components=[wg.sprite('Look/panel', 30, { mode: 'sliced', size: [900, 96] })],
         children=[wg.obj('title', components=[wg.sprite('', 31)])]),
  wg.obj('message_text', pos=[0, 0], components=[wg.label('', 30, wg.look.text_soft, 60, 'sc')]),
  p.appsView(),
  wg.obj('Controller', components=[{
    type: 'AppsList_Control',
    list: 'apps_list',
    title: 'TopBar/title',
    message_text: 'message_text',
  }]),
  wg.backButton('AppsList_Control.GoToHome'),
  wg.fadeInOut(),
])
