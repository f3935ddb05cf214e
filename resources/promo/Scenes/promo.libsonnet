// The pieces of the other-apps screens: a label in both scripts, a heading bar, a picture button with a name
// under it, and the sample apps that the built-in data lists (docs/promotion.md says how to replace them).
local wg = import 'wg.libsonnet';
local look = wg.look;
{
  cream:: '#FFF4E0',
  // id, icon, truck colour, Simplified and Traditional names
  apps:: [
    { key: 'tracing', truck: 'truck_blue', sc: '描字乐园（示例）', tc: '描字樂園（示例）' },
    { key: 'counting', truck: 'truck_red', sc: '数数小火车（示例）', tc: '數數小火車（示例）' },
    { key: 'colours', truck: 'truck_green', sc: '颜色小画家（示例）', tc: '顏色小畫家（示例）' },
    { key: 'music', truck: 'truck_purple', sc: '小小音乐家（示例）', tc: '小小音樂家（示例）' },
  ],
  id(key):: 'org.example.wordgarden.' + key,

  text(name, sc, tc, pos, size=28, color=look.text_dark, bold=false, order=40, extra={})::
    wg.obj(name, pos=pos, components=[
      wg.label(sc, size, color, order, 'sc', { bold: bold } + extra),
      { type: 'PromoText', sc: sc, tc: tc },
    ]),

  // A white bar across the top of a page with its title.
  heading(name, sc, tc, y=318, width=900)::
    wg.obj(name,
           pos=[0, y],
           components=[wg.sprite('Look/panel', 30, { mode: 'sliced', size: [width, 96] })],
           children=[$.text('Title', sc, tc, [0, 2], 34, look.text_dark, true, 31)]),

  // The scrolled view of a list of apps, on the UI layer under the heading; its cards go into "Content".
  appsView(name='apps_list')::
    wg.obj(name,
           pos=[683, 450],
           layer=wg.ui,
           components=[{ type: 'ScrollPane', size: [1240, 604] }],
           children=[wg.obj('Content', layer=wg.ui)]),

  // A card of an app drawn whole, with its icon, both names and a line about it (UI layer, y down).
  appCard(a)::
    wg.obj(a.key, components=[
      wg.sprite('Look/panel', 20, { mode: 'sliced', size: [560, 170] }),
      wg.collider([560, 170]),
      { type: 'Button', pressScale: 1 },
    ], children=[
      wg.obj('AppIcon', pos=[-196, 0], components=[wg.sprite('Promo/Icons/' + a.key, 22, { size: [120, 120] })]),
      $.text('txt_App_Name',
             a.sc,
             a.tc,
             [-118, -34],
             28,
             look.text_dark,
             true,
             23,
             { pivot: [0, 0.5], align: 'left', fitWidth: 400 }),
      $.text('txt_App_Desc',
             '示例应用 Sample',
             '示例應用 Sample',
             [-118, 22],
             20,
             look.text_soft,
             false,
             23,
             { pivot: [0, 0.5], align: 'left', wrapWidth: 400 }),
    ]),

  // A big round button with a picture and a name under it, for a child's finger.
  pictureTile(name, icon, pos, onClick, sc, tc, size=220)::
    wg.obj(name, pos=pos, components=[
      wg.sprite('Look/button_round', 20, { size: [size, size] }),
      wg.collider([size, size]),
      { type: 'Button', onClick: onClick },
    ], children=[
      wg.obj('Icon', pos=[0, 8], components=[wg.sprite(icon, 21, { size: [size * 0.56, size * 0.56] })]),
      wg.obj('Tag',
             pos=[0, -size / 2 - 44],
             components=[wg.sprite('Look/button_pill', 21, { mode: 'sliced', size: [size + 100, 72] })],
             children=[$.text('Name', sc, tc, [0, 2], 26, look.text_dark, true, 22, { fitWidth: size + 70 })]),
    ]),
}
