// The letter map: a scrolling row of picture items (the board, the seven letter groups, the three reviews),
// two arrows that page it and the way back to the alphabet's home.
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;

local keys = ['Alphabet'] + abc.groups + ['review1', 'review2', 'review3'];
local tints = [look.yellow_light, look.green_light, look.blue_light, look.pink_light, look.red_light];

local groupItem(i, g) =
  local letters = std.stringChars(g);
  wg.obj(g, layer=1, children=[
    wg.obj('Card', layer=1, components=[wg.sprite('Look/panel', 20, { mode: 'sliced', size: [370, 400] })]),
    wg.obj('Band',
           pos=[0, -120],
           layer=1,
           components=[wg.sprite('Look/white', 21, { size: [330, 110], color: tints[i % 5] })]),
    wg.obj('Letters',
           pos=[0, -120],
           layer=1,
           components=[wg.label(std.join(' ', [abc.upper(l) + l for l in letters]), 44, look.text_dark, 22, 'latin', { bold: true })]),
  ] + [
    wg.obj('Icon' + j,
           pos=if std.length(letters) == 2 then [-78 + 156 * j, 60] else [-75 + 150 * (j % 2), 5 + 110 * std.floor(j / 2)],
           layer=1,
           components=[wg.sprite(abc.letters[std.findSubstr(letters[j], 'abcdefghijklmnopqrstuvwxyz')[0]].picture, 23, { size: [100, 100] })])
    for j in std.range(0, std.length(letters) - 1)
  ]);

local pictureItem(key, title, icon, tint) =
  wg.obj(key, layer=1, children=[
    wg.obj('Card', layer=1, components=[wg.sprite('Look/panel', 20, { mode: 'sliced', size: [370, 400] })]),
    wg.obj('Band', pos=[0, -120], layer=1, components=[wg.sprite('Look/white', 21, { size: [330, 110], color: tint })]),
    wg.obj('Title', pos=[0, -120], layer=1, components=[wg.label(title, 46, look.text_dark, 22, 'latin', { bold: true })]),
    wg.obj('Icon', pos=[0, 70], layer=1, components=[wg.sprite(icon, 23, { size: [190, 190] })]),
  ]);

local items = {
  'ZizizEZA_Map/Alphabet': pictureItem('Alphabet', 'A – Z', 'Noto/input-latin-uppercase', look.yellow_light),
  'ZizizEZA_Map/review1': pictureItem('review1', 'shop', 'Noto/convenience-store', look.green_light),
  'ZizizEZA_Map/review2': pictureItem('review2', 'cart', 'Noto/shopping-cart', look.blue_light),
  'ZizizEZA_Map/review3': pictureItem('review3', 'rocket', 'Noto/rocket', look.purple),
} + {
  ['ZizizEZA_Map/' + abc.groups[i]]: groupItem(i, abc.groups[i])
  for i in std.range(0, std.length(abc.groups) - 1)
};

local arrow(name, picture, x, anchor) =
  wg.obj(name, layer=1, components=[
    wg.sprite(picture, 800, { size: [110, 110] }),
    wg.collider(),
    { type: 'TouchItem' },
    wg.anchor(anchor, [x, 0]),
  ]);

wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_meadow'),
  wg.obj('Cloud1', pos=[-4.2, 3.0], components=[wg.sprite('Look/cloud1', -900)]),
  wg.obj('Cloud2', pos=[4.4, 3.2], components=[wg.sprite('Look/cloud2', -900)]),
  wg.obj('MainView', layer=1, children=[
    wg.obj('list', pos=[683, 420], layer=1, components=[
      { type: 'List', size: [1180, 440], vertical: false, itemTemplate: 'ZizizEZA_Map/Map_Btn', itemLength: 393 },
    ], children=[wg.obj('Content', layer=1)]),
    arrow('LeftBtn', 'Look/arrow_left', 70, 'MiddleLeft'),
    arrow('RightBtn', 'Look/arrow_right', 70, 'MiddleRight'),
    wg.obj('BtnBack', layer=1, components=[
      wg.sprite('Look/button_back', 900),
      wg.collider(),
      { type: 'TouchItem' },
      wg.anchor('UpperLeft', [76, 76]),
    ]),
  ]),
  wg.obj('Controller', components=[{ type: 'ZizizEZA_NewMap', mapBtnNames: keys, moveCardOffset: 393 }]),
  wg.fadeInOut(),
], templates={
  'ZizizEZA_Map/Map_Btn': wg.obj('Map_Btn', layer=1, children=[
    wg.obj('n1', layer=1, components=[{ type: 'Loader' }, wg.collider([370, 400]), { type: 'TouchItem' }]),
  ]),
} + items)
