// The more-apps page for grown-ups: the list of the maker's other apps, built in or downloaded.
local p = import 'promo.libsonnet';
local wg = import 'wg.libsonnet';

wg.scene(wg.cameras(p.cream, pixelLike=true) + [
  wg.obj('Backdrop', components=[{ type: 'Rect', fillScreen: true, color: p.cream, order: -1000 }]),
  p.heading('TopBar', '更多应用 · More apps', '更多應用 · More apps'),
  wg.obj('message_text', pos=[0, 0], components=[wg.label('', 30, wg.look.text_soft, 60, 'sc')]),
  p.appsView(),
  wg.obj('Controller', components=[{ type: 'AppList_V1_Control', list: 'apps_list', message_text: 'message_text' }]),
  wg.backButton('AppList_V1_Control.GoToAppHomeScene'),
  wg.fadeInOut(),
])
