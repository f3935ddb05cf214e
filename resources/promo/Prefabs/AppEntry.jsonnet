// One entry of the lists of other apps: a card with the icon, the name and a line about the app; the whole
// card opens the app's page, once it has dipped. It lives in a scrolled view on the UI layer: y down.
local wg = import 'wg.libsonnet';
local look = wg.look;

wg.obj('AppEntry', components=[
  wg.sprite('Look/panel', 20, { mode: 'sliced', size: [560, 170] }),
  wg.collider([560, 170]),
  { type: 'Button', onClick: 'AppsList_Item.OnClick', pressScale: 1 },
  { type: 'AppsList_Item' },
], children=[
  wg.obj('AppIcon', pos=[-196, 0], components=[wg.sprite('Promo/Icons/placeholder', 22, { size: [120, 120] }), { type: 'Net_GLoader' }]),
  wg.obj('txt_App_Name', pos=[-118, -34], components=[
    wg.label('', 28, look.text_dark, 23, 'sc', { bold: true, pivot: [0, 0.5], align: 'left', ellipsizeWidth: 330 }),
  ]),
  wg.obj('txt_App_Desc', pos=[-118, 22], components=[
    wg.label('', 20, look.text_soft, 23, 'sc', { pivot: [0, 0.5], align: 'left', wrapWidth: 340 }),
  ]),
  wg.obj('Chevron', pos=[244, 0], components=[wg.sprite('Look/arrow_right', 22, { size: [34, 34] })]),
])
