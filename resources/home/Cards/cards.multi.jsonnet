// The word cards made from the word tables: the built-in decks, the pinyin and layout table, the index of the
// downloaded categories (with the CRCs of their bundles), the card templates and the six built-in viewers.
local wg = import 'wg.libsonnet';
local words = import 'words.libsonnet';
local look = wg.look;
local bundles = std.extVar('bundles');

local builtIn = std.range(1, 6);
local downloaded = std.range(7, words.count);
// The second edition carries eighteen categories inside the app: the first six and the next twelve.
local editionA = std.range(7, 18);
local backdrops = [
  'Look/backdrop_meadow',
  'Look/backdrop_garden',
  'Look/backdrop_meadow',
  'Look/backdrop_room',
  'Look/backdrop_room',
  'Look/backdrop_room',
];
local tints = ['#4E9A2F', '#D9822B', '#C9457A', '#2079C9', '#7558B5', '#C84400'];

local rgb(hex) = std.join('|', [std.toString(std.parseHex(std.substr(hex, i, 2))) for i in [1, 3, 5]]);

local cards = import 'cards.libsonnet';
local cardTemplate(id, photos) = cards.cardTemplate('CardControl', photos);
local photosOf(id) = cards.photosOf(id);
local voiceController(id) = cards.voiceController(id, false);

// The category map: pages of six listed icons, as many as the categories fill; each page's icon point stands
// 1876 to the left and moves into place. The map has a dot for five pages at most.
local categoryCount = words.count;
local pageCount = std.ceil(categoryCount / 6);
assert pageCount <= 5 : 'categories.json: %d categories need %d pages; the category map has five' % [categoryCount, pageCount];
local mapIcons = [std.range(6 * (p - 1) + 1, std.min(6 * p, categoryCount)) for p in std.range(1, pageCount)];
local spots = [[-420, 175], [0, 175], [420, 175], [-420, -135], [0, -135], [420, -135]];
local mapPictures = std.flattenArrays([
  ['Flashcards/Map/' + id, 'Flashcards/Map/w' + id, 'Flashcards/Map/w' + id + '-tc']
  for id in std.range(1, categoryCount)
]);
local categoryMap = wg.scene(wg.cameras(pixelLike=true) + [
  wg.obj('Backdrop', components=[wg.sprite('Look/backdrop_garden', -1000)]),
  wg.obj('Cloud1', pos=[-250, 320], components=[wg.sprite('Look/cloud2', -900)]),
  wg.obj('Cloud2', pos=[480, 300], components=[wg.sprite('Look/cloud1', -900)]),
  wg.obj('MiddleCenter'),
  wg.obj('IconsPage', children=[
    wg.obj('Page' + p, pos=[(p - 1) * 1500, 0], children=[
      wg.obj('Point', pos=[-1876 * (p - 1), 0], components=[{
        type: 'Flashcard_CategoryPoint',
        pageNo: p,
        iconNames: mapIcons[p - 1],
        spriteGroup: mapPictures,
      }], children=[wg.obj('Spot' + k, pos=spots[k]) for k in std.range(0, 5)]),
    ])
    for p in std.range(1, pageCount)
  ]),
  wg.obj('Dots', pos=[0, -352], children=[
    wg.obj('Dot' + d, pos=[(d - (pageCount + 1) / 2) * 48, 0], components=[wg.sprite('Look/dot', 50)])
    for d in std.range(1, pageCount)
  ]),
  // The promotion banner rests in the lower right corner, clear of the icons and the dots.
  wg.obj('OurAdsRef', pos=[540, -337]),
  wg.obj('OurAds', components=[{ type: 'OurAdsData', targetPositon: 'OurAdsRef' }]),
  wg.obj('Controller', components=[{
    type: 'HomeScene',
    icons_page: 'IconsPage',
    middleCenterTS: 'MiddleCenter',
    music: 'Sounds/Music/cards',
    ourAdsData: 'OurAds',
    pageCount: pageCount,
  } + { ['pageIcon' + d]: 'Dots/Dot' + d for d in std.range(1, pageCount) }]),
  wg.backButton('HomeScene.GoToHome'),
  wg.obj('BtnSetting',
         layer=1,
         components=[
           wg.sprite('Look/button_round', 900, { size: [104, 104] }),
           wg.collider(),
           { type: 'Button', onClick: 'HomeScene.AppSetting' },
           wg.anchor('UpperRight', [76, 76]),
           { type: 'ShownWithScene', scene: 'SettingScene' },
         ],
         children=[wg.obj('Icon', layer=1, components=[wg.sprite('Noto/gear', 901, { size: [64, 64] })])]),
  wg.obj('BtnParents', layer=1, components=[
    wg.sprite('Look/button_parents', 900),
    wg.collider(),
    { type: 'Button', onClick: 'Flashcard_CategoryIcon.ForParentsClick' },
    wg.anchor('UpperRight', [196, 76]),
    { type: 'ShownWithScene', scene: 'ParentsZone-Phone' },
  ], children=[wg.obj('ParentsGate', components=[{ type: 'Flashcard_CategoryIcon' }])]),
  wg.fadeInOut(),
]);

// The second edition's home: three pages of six category buttons in one container that moves, 1136 apart.
local aSpots = [[-330, 150], [0, 150], [330, 150], [-330, -150], [0, -150], [330, -150]];
local aButton(id, spot) = wg.obj('Icon' + id, pos=spot, components=[
  wg.collider([250, 290]),
  { type: 'Button', onClick: 'IconButtonControlForA.ClickCard' },
  { type: 'IconButtonControlForA', cardId: id },
  { type: 'IconButtonControl' },
], children=[
  wg.obj('Base', pos=[0, 20], components=[wg.sprite('Look/button_round', 10)]),
  wg.obj('Image', pos=[0, 28], components=[wg.sprite('A/icon' + id, 11, { size: [124, 124] })]),
  wg.obj('Tag', pos=[0, -108], components=[wg.sprite('Look/button_pill_grey', 11, { mode: 'sliced', size: [236, 96] })]),
  wg.obj('w' + id, pos=[0, -108], components=[wg.sprite('A/w' + id + '-sc', 12), { type: 'ObjectLanguageControlForTk2d' }]),
]);
local roundButton(name, icon, place, onClick, order=900) =
  wg.obj(name,
         layer=1,
         components=[
           wg.sprite('Look/button_round', order, { size: [104, 104] }),
           wg.collider(),
           { type: 'Button', onClick: onClick },
           wg.anchor('UpperRight', place),
         ],
         children=[wg.obj('Icon', layer=1, components=[wg.sprite(icon, order + 1, { size: [62, 62] })])]);
local editionAHome = wg.scene(wg.cameras(pixelLike=true) + [
  wg.obj('Backdrop', components=[wg.sprite('Look/backdrop_garden', -1000)]),
  wg.obj('Cloud1', pos=[-250, 320], components=[wg.sprite('Look/cloud2', -900)]),
  wg.obj('Cloud2', pos=[480, 300], components=[wg.sprite('Look/cloud1', -900)]),
  wg.obj('IconObjs', children=[
    wg.obj('IconsPage', pos=[568, 0], children=[
      wg.obj('Page' + p, pos=[-568 + 1136 * (p - 1), 0], children=[
        aButton(6 * (p - 1) + k + 1, aSpots[k])
        for k in std.range(0, 5)
      ])
      for p in std.range(1, 3)
    ]),
  ]),
  wg.obj('Dots', pos=[0, -352], children=[
    wg.obj('Dot' + d,
           pos=[(d - 2) * 48, 0],
           components=[wg.sprite('Look/dot', 50, { color: if d == 1 then [1, 1, 1, 1] else [0.66, 0.65, 0.62, 1] })])
    for d in std.range(1, 3)
  ]),
  wg.obj('ShareObjs', layer=1, children=[
    wg.obj('Shade', layer=1, components=[
      { type: 'Rect', fillScreen: true, color: [0, 0, 0, 0.35], order: 950 },
      wg.collider([4000, 4000]),
      { type: 'Button', onClick: 'HomeSceneForA.HideShareView', sound: '' },
    ]),
    wg.obj('Panel',
           layer=1,
           components=[
             wg.sprite('Look/panel', 960, { mode: 'sliced', size: [640, 460] }),
             wg.anchor('Center'),
             { type: 'SharePanelContrl', icon: './Icon', shareText: './ShareText', btnShare: './ShareButton/BtnShare' },
           ],
           children=[
             wg.obj('Icon', layer=1, pos=[0, -95], components=[
               wg.sprite('A/icon6-sc', 961),
               wg.collider(),
               { type: 'Button', onClick: 'HomeSceneForA.SetIcon6Enable', sound: '' },
             ]),
             wg.obj('ShareText', layer=1, pos=[0, 40], components=[wg.sprite('A/shareText-sc', 961)]),
             wg.obj('ShareButton', layer=1, pos=[0, 140], components=[
               wg.sprite('Look/button_pill', 961, { mode: 'sliced', size: [240, 96] }),
               wg.collider(),
               { type: 'Button', onClick: 'HomeSceneForA.ShareAcion' },
             ], children=[wg.obj('BtnShare', layer=1, components=[wg.sprite('A/btnShare-sc', 962)])]),
             wg.obj('BtnClose', layer=1, pos=[290, -200], components=[
               wg.sprite('Look/button_round', 962, { size: [84, 84] }),
               wg.collider(),
               { type: 'Button', onClick: 'HomeSceneForA.HideShareView', sound: 'EffectSounds/_BackBtn' },
             ], children=[wg.obj('X', layer=1, components=[wg.sprite('Noto/cross-mark', 963, { size: [44, 44] })])]),
           ]),
  ]),
  wg.obj('Controller', components=[{
    type: 'HomeSceneForA',
    icons_page: 'IconObjs/IconsPage',
    iconObjs: 'IconObjs',
    btnSetting: 'BtnSetting',
    shareObjs: 'ShareObjs',
    shareContrl: 'Prefabs/A/ShareControl',
    icon6: 'ShareObjs/Panel/Icon',
    music: 'Sounds/Music/cards',
    pageIcon1: 'Dots/Dot1',
    pageIcon2: 'Dots/Dot2',
    pageIcon3: 'Dots/Dot3',
  }]),
  roundButton('BtnSetting', 'Noto/gear', [76, 76], 'HomeSceneForA.AppSetting'),
  roundButton('BtnShare', 'Noto/love-letter', [196, 76], 'HomeSceneForA.ShowShareView'),
  roundButton('BtnRate', 'Noto/star', [316, 76], 'HomeSceneForA.ShowRate'),
  wg.fadeInOut(),
]);

// A viewer of a category: the built-in edition's, or the second edition's, which returns to its own home and
// settings and has no quiz button.
local viewer(id, editionA=false) = wg.scene(wg.cameras(pixelLike=true) + [
  wg.obj('Backdrop', components=[wg.sprite(backdrops[(id - 1) % 6], -1000)]),
  wg.obj('Places', pos=[0, -30], children=[
    wg.obj('MiddleCenter', children=[wg.obj('MiddleLeft', pos=[-520, 0]), wg.obj('MiddleRight', pos=[520, 0])]),
  ]),
  wg.obj('AnchorCenter', components=[wg.anchor('Center')]),
  voiceController(id),
  wg.obj('Controller', components=[{
    type: 'CardScene',
    card: 'Card',
    music: 'Sounds/Music/cards',
    homeScene: if editionA then 'A-HomeScene' else 'Flashcard_Map',
    settingScene: if editionA then 'A-SettingScene' else 'SettingScene',
    middleCenterObj: 'Places/MiddleCenter',
    middleLeftObj: 'Places/MiddleCenter/MiddleLeft',
    middleRightObj: 'Places/MiddleCenter/MiddleRight',
  }]),
  // The back button's arrow takes the colour of the category.
  wg.obj('BtnBack', layer=1, components=[
    wg.sprite('Look/button_round', 900, { size: [104, 104] }),
    wg.collider(),
    { type: 'Button', onClick: 'CardScene.BackToHome', sound: 'EffectSounds/_BackBtn' },
    wg.anchor('UpperLeft', [76, 76]),
  ], children=[
    wg.obj('BtnBackIcon', layer=1, components=[wg.sprite('Look/arrow_left', 901, { size: [62, 62] })]),
  ]),
  wg.obj('BtnSetting',
         layer=1,
         components=[
           wg.sprite('Look/button_round', 900, { size: [104, 104] }),
           wg.collider(),
           { type: 'Button', onClick: 'CardScene.Setting_Clicked' },
           wg.anchor('UpperRight', [76, 76]),
           { type: 'ShownWithScene', scene: if editionA then 'A-SettingScene' else 'SettingScene' },
         ],
         children=[wg.obj('Icon', layer=1, components=[wg.sprite('Noto/gear', 901, { size: [64, 64] })])]),
] + (if editionA then [] else [
       wg.obj('QNA_Btn',
              layer=1,
              components=[
                wg.sprite('Look/button_round_yellow', 900, { size: [104, 104] }),
                wg.collider(),
                { type: 'Button', onClick: 'CardScene.GoToQNA_CardTest' },
                wg.anchor('UpperRight', [196, 76]),
                { type: 'ShownWithScene', scene: 'QNA_CardTest' },
              ],
              children=[wg.obj('Icon', layer=1, components=[wg.sprite('Noto/red-question-mark', 901, { size: [60, 60] })])]),
     ]) + [
  wg.fadeInOut(),
], templates={ Card: cardTemplate(id, photosOf(id)) });

{
  ['card' + id + '-ma']: words.deck(id, 'ma')
  for id in builtIn + editionA
} + {
  ['card' + id + '-ca']: words.deck(id, 'ca')
  for id in builtIn + editionA
} + {
  FlashCards_PinYin: { cards: {
    ['card' + id]: words.pinyin(id) + {
      btn_color: rgb(tints[(id - 1) % 6]),
      bg_color: '255|248|232',
      photo_scale: '1|1|1',
      photo_pos_y: '14',
    }
    for id in std.range(1, words.count)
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
  'Prefabs/Flashcards/Text-PinYin': wg.obj('Text-PinYin', components=[
    wg.label('', 30, look.text_soft, 125, 'latin'),
    { type: 'TextControl' },
  ]),
} + {
  // One character of a category's Chinese word.
  ['Prefabs/Flashcards/Text-Single-CN' + id]: wg.obj('Text-Single-CN', components=[
    wg.label('', 76, look.text_dark, 125, 'sc'),
    { type: 'TextControl' },
  ])
  for id in std.range(1, words.count)
} + {
  'Prefabs/Flashcards/Btn_Text-PinYin': wg.obj('Btn_Text-PinYin', components=[
    wg.collider([300, 42]),
    { type: 'Button', onClick: 'CardControl.ClickTextPinYin', sound: '', pressScale: 1 },
  ]),
  'Prefabs/Flashcards/Btn_TextCN': wg.obj('Btn_TextCN', components=[
    wg.collider([300, 72]),
    { type: 'Button', onClick: 'CardControl.ClickTextCN', sound: '', pressScale: 1 },
  ]),
  'Prefabs/Flashcards/CardsArrowButtons': wg.obj('CardsArrowButtons', children=[
    wg.obj('Left', pos=[-560, 0], components=[wg.sprite('Look/arrow_left', 300), wg.collider(), { type: 'Button' }]),
    wg.obj('Right', pos=[560, 0], components=[wg.sprite('Look/arrow_right', 300), wg.collider(), { type: 'Button' }]),
  ]),
} + {
  ['Scenes/Card' + id]: viewer(id)
  for id in builtIn
} + {
  ['Scenes/A-Card' + id]: viewer(id, editionA=true)
  for id in builtIn + editionA
} + {
  'Scenes/A-HomeScene': editionAHome,
  'Prefabs/A/ShareControl': wg.obj('ShareControl'),
} + {
  // The downloaded viewer: the same carousel, built once its loader has the category's bundle.
  'Scenes/Card_Net': wg.scene(wg.cameras(pixelLike=true) + [
    wg.obj('Background', components=[wg.sprite('Look/backdrop_meadow', -1000)]),
    wg.obj('Places', pos=[0, -30], children=[
      wg.obj('MiddleCenter', children=[wg.obj('MiddleLeft', pos=[-520, 0]), wg.obj('MiddleRight', pos=[520, 0])]),
    ]),
    wg.obj('AnchorCenter', components=[wg.anchor('Center')]),
    wg.loaderRig(),
    wg.obj('Controller', components=[{
      type: 'Net_CardScene',
      music: 'Sounds/Music/cards',
      loadNetAsset: 'LoadNetAsset',
      background: 'Background',
      middleCenterObj: 'Places/MiddleCenter',
      middleLeftObj: 'Places/MiddleCenter/MiddleLeft',
      middleRightObj: 'Places/MiddleCenter/MiddleRight',
      btnSetting: 'BtnSetting',
      btn_QNA: 'QNA_Btn',
    }]),
    wg.backButton('Net_CardScene.BackToHome'),
    wg.backButton('LoadNetAsset.Back', name='BtnNetBack', order=9500),
    wg.obj('BtnSetting',
           layer=1,
           components=[
             wg.sprite('Look/button_round', 900, { size: [104, 104] }),
             wg.collider(),
             { type: 'Button', onClick: 'Net_CardScene.Setting_Clicked' },
             wg.anchor('UpperRight', [76, 76]),
             { type: 'ShownWithScene', scene: 'SettingScene' },
           ],
           children=[wg.obj('Icon', layer=1, components=[wg.sprite('Noto/gear', 901, { size: [64, 64] })])]),
    wg.obj('QNA_Btn',
           layer=1,
           components=[
             wg.sprite('Look/button_round_yellow', 900, { size: [104, 104] }),
             wg.collider(),
             { type: 'Button', onClick: 'Net_CardScene.GoToQNA_Map' },
             wg.anchor('UpperRight', [196, 76]),
             { type: 'ShownWithScene', scene: 'QNA_Map' },
           ],
           children=[wg.obj('Icon', layer=1, components=[wg.sprite('Noto/red-question-mark', 901, { size: [60, 60] })])]),
    wg.fadeInOut(),
  ]),
} + {
  // The voice controllers that the app holds whole for a downloaded category.
  ['Flashcards/Card' + c.id + '/VoiceController']: cards.voiceController(c.id, false)
  for c in words.categories
  if c.voices == 'app-controller'
} + {
  'Flashcards/CategoryFacts': { categories: words.facts },
  // One scene under two names: Home's play button opens FlashcardHome, every other way back opens Flashcard_Map.
  'Scenes/Flashcard_Map': categoryMap,
  'Scenes/FlashcardHome': categoryMap,
  'Flashcards/CategroyIcon': wg.obj('CategroyIcon', components=[
    { type: 'Flashcard_CategoryIcon', iconImage: './Image', icon_text: './Word' },
    wg.collider([230, 300]),
    { type: 'TouchItem' },
  ], children=[
    wg.obj('Base', pos=[0, 20], components=[wg.sprite('Look/button_round', 10)]),
    wg.obj('Image', pos=[0, 28], components=[wg.sprite('', 11, { size: [124, 124] })]),
    wg.obj('Tag', pos=[0, -108], components=[wg.sprite('Look/button_pill_grey', 11, { mode: 'sliced', size: [236, 96] })]),
    wg.obj('Word', pos=[0, -108], components=[wg.sprite('', 12)]),
  ]),
}
