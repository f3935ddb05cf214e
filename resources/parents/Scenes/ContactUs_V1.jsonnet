// How to reach us, on a page of its own, with one way back to the parent zone.
local wg = import 'wg.libsonnet';
local z = import 'zone.libsonnet';
local look = wg.look;

wg.scene(wg.cameras(z.cream, pixelLike=true) + [
  z.backdrop(),
  z.card('Card', [0, -10], [1000, 600]),
  wg.obj('Picture', pos=[0, 170], components=[wg.sprite('Noto/envelope', 30, { size: [120, 120] })]),
  z.text('Title', '联系我们', '聯繫我們', [0, 70], 38, look.text_dark, true),
  z.text('p1', '电子邮件：support@example.org', '電子郵件：support@example.org', [0, 0], 28),
  z.text('p2', '网站：https://example.org/wordgarden', '網站：https://example.org/wordgarden', [0, -50], 28),
  z.text('txt_wechat', '工作日 9:00–18:00 回复', '工作日 9:00–18:00 回覆', [0, -100], 26, look.text_soft),
  z.text('Note',
         '（以上为示例联系方式 · sample contact details）',
         '（以上為示例聯繫方式 · sample contact details）',
         [0, -170],
         22,
         look.text_soft),
  wg.obj('Controller', components=[{ type: 'ContactUs_V1_Control' }]),
  wg.backButton('ContactUs_V1_Control.GoToParentZone', name='Btn_WinClose'),
  wg.fadeInOut(),
])
