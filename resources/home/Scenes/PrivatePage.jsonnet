// One policy page in the page view, with a way back.
local wg = import 'wg.libsonnet';
local look = wg.look;

wg.scene(wg.cameras(background=look.panel) + [
  wg.obj('Controller', components=[{ type: 'PrivatePage_Control' }]),
  wg.obj('WebView', pos=[683, 0], layer=1, components=[{ type: 'WebView', top: 124, width: 1000 }]),
  wg.obj('Header', layer=1, components=[
    { type: 'Rect', size: [4000, 124], color: look.panel_edge, order: 800 },
    wg.anchor('UpperCenter', [0, 62]),
  ]),
  wg.backButton('PrivatePage_Control.CloseWin', name='btnClose'),
])
