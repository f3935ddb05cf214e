// The questions and answers on a page of their own, with one way back to the parent zone.
local wg = import 'wg.libsonnet';
local z = import 'zone.libsonnet';
local look = wg.look;

wg.scene(wg.cameras(z.cream, pixelLike=true) + [
  z.backdrop(),
  z.card('Card', [50, -20], [1060, 640]),
  z.text('Title', '常见问题', '常見問題', [-430, 250], 36, look.text_dark, true, [0, 0.5]),
  wg.obj('html_content', pos=[-430, 200]),
  wg.obj('Controller', components=[{ type: 'QAndA_V1_Control' }]),
  wg.backButton('QAndA_V1_Control.GoToParentZone', name='Btn_WinClose'),
  wg.fadeInOut(),
])
