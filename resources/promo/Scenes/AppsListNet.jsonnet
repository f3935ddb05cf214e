// The plain apps list for grown-ups: the cards of the bundle inside the app, with nothing asked of a server.
local p = import 'promo.libsonnet';
local wg = import 'wg.libsonnet';

wg.scene(wg.cameras(p.cream, pixelLike=true) + [
  wg.obj('Backdrop', components=[{ type: 'Rect', fillScreen: true, color: p.cream, order: -1000 }]),
  wg.obj('TopBar',
         pos=[0, 318],
         components=[wg.sprite('Look/panel', 30, { mode: 'sliced', size: [900, 96] })],
         children=[wg.obj('title', components=[wg.sprite('', 31)])]),
  p.appsView(),
  wg.obj('Controller', components=[{
    type: 'AppsList_NetControl',
    list: 'apps_list',
    title: 'TopBar/title',
    configDataName: 'AppsListNet_Data',
  }]),
  wg.backButton('AppsList_NetControl.GoToHome'),
  wg.fadeInOut(),
])
