// The word cards made from the word tables: the built-in decks, the pinyin and layout table, the index of the
// downloaded categories (with the CRCs of their bundles), the card templates and the six built-in viewers.
local wg = import 'wg.libsonnet';
local words = import 'words.libsonnet';
local look = wg.look;
local bundles = std.extVar('bundles');

local builtIn = std.range(1, 6);
local downloaded = std.range(7, 30);
local backdrops = ['Look/backdrop_meadow', 'Look/backdrop_garden', 'Look/backdrop_meadow', 'Look/backdrop_room',
                   'Look/backdrop_room', 'Look/backdrop_room'];
local tints = ['#4E9A2F', '#D9822B', '#C9457A', '#2079C9', '#7558B5', '#C84400'];

local rgb(hex) = std.join('|', [std.toString(std.parseHex(std.substr(hex, i, 2))) for i in [1, 3, 5]]);

// One card: a cream panel with the picture, the English word and the Chinese word (with pinyin laid out by code).
local cardTemplate(id, photos) = wg.obj('Card', components=[
  { type: 'CardControl', cardPhoto: './Photo', textCN: './TextCN', textEN: './TextEN' } + photos,
], children=[
  wg.obj('Panel', components=[wg.sprite('Look/panel', 100, { mode: 'sliced', size: [560, 640] })]),
  wg.obj('Photo', pos=[0, 110], components=[wg.sprite('', 110, { size: [300, 300] }), wg.collider([320, 320]),
                                            { type: 'Button', onClick: 'CardControl.ClickPhoto', sound: '' }]),
  wg.obj('TextEN', pos=[0, -105], components=[
    wg.label('', 64, look.accent, 120, 'latin', { bold: true }), wg.collider([480, 80]),
    { type: 'Button', onClick: 'CardControl.ClickTextEN', sound: '' }, { type: 'TextControl' },
  ]),
  wg.obj('TextCN', pos=[0, -230], components=[
    wg.label('', 76, look.text_dark, 120, 'sc'), wg.collider([480, 90]),
    { type: 'Button', onClick: 'CardControl.ClickTextCN', sound: '' }, { type: 'TextControl' },
  ]),
]);

local photosOf(id) = {
  photoKeys: [w.key for w in words.words(id)],
  photoPictures: [words.picture(w) for w in words.words(id)],
};

local voiceController(id) = wg.obj('VoiceController', components=[{
  type: 'VoiceController',
  items: std.flattenArrays([[if w.key == 'Goose' then 'GOOSE' else w.key, w.key + '-ma', w.key + '-ca']
                            for w in words.words(id)]),
  clips: std.flattenArrays([[v.en, v.ma, v.ca] for w in words.words(id) for v in [words.voices(id, w)]]),
}]);

local viewer(id) = wg.scene(wg.cameras(pixelLike=true) + [
  wg.obj('Backdrop', components=[wg.sprite(backdrops[id - 1], -1000)]),
  wg.obj('Places', pos=[0, -30], children=[
    wg.obj('MiddleCenter', children=[wg.obj('MiddleLeft', pos=[-520, 0]), wg.obj('MiddleRight', pos=[520, 0])]),
  ]),
  wg.obj('AnchorCenter', components=[wg.anchor('Center')]),
  voiceController(id),
  wg.obj('Controller', components=[{
    type: 'CardScene', card: 'Card', music: 'Sounds/Music/cards',
    middleCenterObj: 'Places/MiddleCenter', middleLeftObj: 'Places/MiddleCenter/MiddleLeft',
    middleRightObj: 'Places/MiddleCenter/MiddleRight',
  }]),
  // The back button's arrow takes the colour of the category.
  wg.obj('BtnBack', layer=1, components=[wg.sprite('Look/button_round', 900, { size: [104, 104] }), wg.collider(),
                                         { type: 'Button', onClick: 'CardScene.BackToHome', sound: 'EffectSounds/_BackBtn' },
                                         wg.anchor('UpperLeft', [76, 76])], children=[
    wg.obj('BtnBackIcon', layer=1, components=[wg.sprite('Look/arrow_left', 901, { size: [62, 62] })]),
  ]),
  wg.obj('BtnSetting', layer=1, components=[wg.sprite('Look/button_round', 900, { size: [104, 104] }), wg.collider(),
                                            { type: 'Button', onClick: 'CardScene.Setting_Clicked' },
                                            wg.anchor('UpperRight', [76, 76])],
         children=[wg.obj('Icon', layer=1, components=[wg.sprite('Noto/gear', 901, { size: [64, 64] })])]),
  wg.obj('QNA_Btn', layer=1, components=[wg.sprite('Look/button_round_yellow', 900, { size: [104, 104] }), wg.collider(),
                                         { type: 'Button', onClick: 'CardScene.GoToQNA_CardTest' },
                                         wg.anchor('UpperRight', [196, 76])],
         children=[wg.obj('Icon', layer=1, components=[wg.sprite('Noto/red-question-mark', 901, { size: [60, 60] })])]),
  wg.fadeInOut(),
], templates={ Card: cardTemplate(id, photosOf(id)) });

{
  ['card' + id + '-ma']: words.deck(id, 'ma')
  for id in builtIn
} + {
  ['card' + id + '-ca']: words.deck(id, 'ca')
  for id in builtIn
} + {
  FlashCards_PinYin: { cards: {
    ['card' + id]: words.pinyin(id) + {
      btn_color: rgb(tints[(id - 1) % 6]),
      bg_color: '255|248|232',
      photo_scale: '1|1|1',
      photo_pos_y: '14',
    }
    for id in std.range(1, 30)
  } },
  FlashcardsCategory: {
    ['bundle_card' + id]: 'card' + id
    for id in downloaded
    if std.objectHas(bundles, 'card' + id)
  } + {
    ['crc_card' + id]: bundles['card' + id]
    for id in downloaded
    if std.objectHas(bundles, 'card' + id)
  },
  'Prefabs/Flashcards/Text-PinYin': wg.obj('Text-PinYin', components=[wg.label('', 30, look.text_soft, 125, 'latin'),
                                                                     { type: 'TextControl' }]),
} + {
  // One character of a category's Chinese word.
  ['Prefabs/Flashcards/Text-Single-CN' + id]: wg.obj('Text-Single-CN', components=[
    wg.label('', 76, look.text_dark, 125, 'sc'), { type: 'TextControl' },
  ])
  for id in std.range(1, 30)
} + {
  'Prefabs/Flashcards/Btn_Text-PinYin': wg.obj('Btn_Text-PinYin', components=[
    wg.collider([300, 42]), { type: 'Button', onClick: 'CardControl.ClickTextPinYin', sound: '', pressScale: 1 },
  ]),
  'Prefabs/Flashcards/Btn_TextCN': wg.obj('Btn_TextCN', components=[
    wg.collider([300, 72]), { type: 'Button', onClick: 'CardControl.ClickTextCN', sound: '', pressScale: 1 },
  ]),
  'Prefabs/Flashcards/CardsArrowButtons': wg.obj('CardsArrowButtons', children=[
    wg.obj('Left', pos=[-560, 0], components=[wg.sprite('Look/arrow_left', 300), wg.collider(), { type: 'Button' }]),
    wg.obj('Right', pos=[560, 0], components=[wg.sprite('Look/arrow_right', 300), wg.collider(), { type: 'Button' }]),
  ]),
} + {
  ['Scenes/Card' + id]: viewer(id)
  for id in builtIn
}
