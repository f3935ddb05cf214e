// The pieces of the grown-ups' screens: calm cream pages, white cards, rows with an icon, a title and a hint.
local wg = import 'wg.libsonnet';
local look = wg.look;
{
  cream:: '#FFF4E0',
  blue:: '#2882E0',

  // A label in both scripts (the shown one follows the chosen script).
  text(name, sc, tc, pos, size=28, color=look.text_dark, bold=false, pivot=[0.5, 0.5], order=40, wrap=0)::
    wg.obj(name, pos=pos, components=[
      wg.label(sc, size, color, order, 'sc', { bold: bold, pivot: pivot, wrapWidth: wrap }
                                             + (if pivot[0] == 0 then { align: 'left' } else {})),
      { type: 'ParentsText', sc: sc, tc: tc },
    ]),

  // A plain label whose text the controller sets; a name from outside is cut at `ellipsize` pixels.
  slot(name, pos, size=28, color=look.text_dark, bold=false, pivot=[0, 0.5], ellipsize=0)::
    wg.obj(name, pos=pos, components=[wg.label('', size, color, 40, 'sc', { bold: bold, pivot: pivot, align: 'left' }
                                                                        + (if ellipsize > 0 then { ellipsizeWidth: ellipsize } else {}))]),

  backdrop():: wg.obj('Backdrop', components=[{ type: 'Rect', fillScreen: true, color: $.cream, order: -1000 }]),

  // A white rounded card of the given size.
  card(name, pos, size, order=10)::
    wg.obj(name, pos=pos, components=[wg.sprite('Look/panel', order, { mode: 'sliced', size: size })]),

  // A pressable row: icon, title (filled in by the controller when `sc` is empty), hint and a chevron.
  // `sound` null keeps the button's own click sound; '' is silent.
  row(name, y, icon, sc, tc, hintSc, hintTc, onClick, width=760, x=0, height=96, sound=null)::
    wg.obj(name, pos=[x, y], components=[
      wg.sprite('Look/white', 20, { size: [width, height], color: '#FFFFFF' }),
      wg.collider([width, height]),
      { type: 'Button' } + (if onClick != '' then { onClick: onClick } else {})
      + (if sound != null then { sound: sound } else {}),
    ], children=[
      wg.obj('Shadow', pos=[0, -5], components=[wg.sprite('Look/white', 19, { size: [width, height], color: '#F2DFC0' })]),
      wg.obj('Icon', pos=[-width / 2 + 56, 0], components=[wg.sprite(icon, 22, { size: [56, 56] })]),
      if sc == '' then $.slot('title', [-width / 2 + 104, 14], 30, look.text_dark, true)
      else $.text('title', sc, tc, [-width / 2 + 104, 14], 30, look.text_dark, true, [0, 0.5]),
      $.text('hint', hintSc, hintTc, [-width / 2 + 104, -22], 20, look.text_soft, false, [0, 0.5]),
      wg.obj('Chevron', pos=[width / 2 - 40, 0], components=[wg.sprite('Look/arrow_right', 22, { size: [30, 30] })]),
    ]),

  // A big friendly pill button with a text.
  pill(name, sc, tc, pos, onClick, width=320, sound=null)::
    wg.obj(name, pos=pos, components=[
      wg.sprite('Look/button_pill', 20, { mode: 'sliced', size: [width, 96] }),
      wg.collider([width, 96]),
      { type: 'Button', onClick: onClick } + (if sound != null then { sound: sound } else {}),
    ], children=[$.text('title', sc, tc, [0, 4], 32, look.text_dark, true, [0.5, 0.5], 41)]),
}
