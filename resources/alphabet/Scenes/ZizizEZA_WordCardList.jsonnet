// The 26 word cards in a row: the letter in both cases, the picture and the word in English and Chinese; a
// letter says the letter, the picture or the English word says the word.
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;
local pkg = 'ZizizEZA_WordCardList/';

local part(name, pos, size) =
  wg.obj(name, pos=pos, layer=1, components=[{ type: 'Loader' }, wg.collider(size), { type: 'TouchItem' }]);
local picture(name, picture, size) = wg.obj(name, layer=1, components=[wg.sprite(picture, 530, { size: size })]);

local items = {
  [pkg + x.l + '1']: picture(x.l + '1', abc.upperPicture(x.l), [120, 170])
  for x in abc.letters
} + {
  [pkg + x.l]: picture(x.l, abc.letterPicture(x.l), [120, 170])
  for x in abc.letters
} + {
  [pkg + x.word + '_Icon']: picture(x.word + '_Icon', abc.iconPicture(x.word), [300, 300])
  for x in abc.letters
} + {
  [pkg + x.word + '-en']: wg.obj(x.word + '-en', layer=1, components=[wg.sprite(abc.wordPicture(x.word, '-en'), 530)])
  for x in abc.letters
} + {
  [pkg + x.word + s]: wg.obj(x.word + s, layer=1, components=[wg.sprite(abc.wordPicture(x.word, s), 530)])
  for x in abc.letters
  for s in ['-sc', '-tc']
};

local arrow(name, picture, anchor) =
  wg.obj(name, layer=1, components=[
    wg.sprite(picture, 800, { size: [110, 110] }),
    wg.collider(),
    { type: 'TouchItem' },
    wg.anchor(anchor, [90, 0]),
  ]);

wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_garden'),
  wg.obj('MainView', layer=1, children=[
    wg.obj('list', pos=[683, 400], layer=1, components=[
      { type: 'List', size: [885, 600], vertical: false, itemTemplate: pkg + 'WordCardItem', itemLength: 885 },
    ], children=[wg.obj('Content', layer=1)]),
    arrow('LeftBtn', 'Look/arrow_left', 'MiddleLeft'),
    arrow('RightBtn', 'Look/arrow_right', 'MiddleRight'),
    wg.obj('BtnBack', layer=1, components=[
      wg.sprite('Look/button_back', 900),
      wg.collider(),
      { type: 'TouchItem' },
      wg.anchor('UpperLeft', [76, 76]),
    ]),
  ]),
  wg.obj('Controller', components=[{ type: 'ZizizEZA_WordCardList' }]),
  wg.fadeInOut(),
], templates={
  [pkg + 'WordCardItem']: wg.obj('WordCardItem', layer=1, children=[
    wg.obj('Card', layer=1, components=[wg.sprite('Look/panel', 520, { mode: 'sliced', size: [840, 560] })]),
    part('UpperLetter', [-300, -150], [150, 190]),
    part('LowerLetter', [-150, -150], [150, 190]),
    part('Icon', [-220, 90], [300, 300]),
    part('LowerWord', [200, -20], [380, 120]),
    part('ChineseWord', [200, 110], [380, 110]),
  ]),
} + items)
