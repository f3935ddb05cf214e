// The quiz scenes and the templates they make words, answers and report lines from; the per-category templates
// come from the word tables.
local wg = import 'wg.libsonnet';
local words = import 'words.libsonnet';
local look = wg.look;

local builtIn = std.range(1, 6);
local bunnyRig = import '../common/Cast/bunny/rig.json';

local photosOf(id) = {
  photoKeys: [w.key for w in words.words(id)],
  photoPictures: [words.picture(w) for w in words.words(id)],
};

// A bubble above Bunny with a picture in it.
local bubble(name, icon, active=true, pos=[-4.1, 0.5]) = wg.obj(name, pos=pos, active=active, components=[
  wg.sprite('Look/bubble_voice', 60, { size: [1.5, 1.3] }),
], children=[wg.obj('Icon', pos=[0, 0.08], components=[wg.sprite(icon, 61, { size: [0.8, 0.8] })])]);

local bunnyPanel(controller) = wg.obj('BunnyPanel', components=[{
  type: controller,
  bunny_why: './Why',
  bunny_happy: './Happy',
  bunny_angry: './Angry',
  bunny_carrot: './Carrot',
  carrot1: './Carrot/C1',
  carrot2: './Carrot/C2',
  carrot3: './Carrot/C3',
}], children=[
  wg.character('Bunny', 'bunny', bunnyRig, pos=[-5.2, -3.5], scale=0.95, order=40),
  bubble('Why', 'Noto/red-question-mark'),
  bubble('Happy', 'Noto/sparkling-heart', false),
  bubble('Angry', 'Noto/thinking-face', false),
  wg.obj('Carrot',
         pos=[-4.1, 0.5],
         active=false,
         components=[wg.sprite('Look/bubble_voice', 60, { size: [1.5, 1.3] })],
         children=[
           wg.obj('C' + k,
                  pos=[0, 0.08],
                  active=false,
                  components=[wg.sprite('Noto/carrot', 61, { size: [0.4 + 0.2 * k, 0.4 + 0.2 * k] })])
           for k in [1, 2, 3]
         ]),
]);

// The meadow behind the quizzes; its clouds stand where the scene's top row leaves sky.
local meadow(cloud1=[-1.8, 3.2], cloud2=[3.2, 3.4]) = [
  wg.backdrop('Look/backdrop_meadow'),
  wg.obj('Cloud1', pos=cloud1, components=[wg.sprite('Look/cloud1', -900, { size: [1.8, 0.9] })]),
  wg.obj('Cloud2', pos=cloud2, components=[wg.sprite('Look/cloud2', -900, { size: [1.5, 0.7] })]),
];

local languageBar() = wg.obj('LanguageBar', layer=1, components=[
  { type: 'VoiceBar', family: 'Flashcard', spacing: 110, order: 800 },
  { type: 'QNA_LanguageBar' },
  wg.anchor('UpperRight', [250, 70]),
]);

local closeButton(onClick='QNA_BackButton.CloseGame') =
  wg.obj('BtnClose',
         layer=1,
         components=[
           wg.sprite('Look/button_round', 900, { size: [104, 104] }),
           wg.collider(),
           { type: 'Button', onClick: onClick, sound: 'EffectSounds/_BackBtn' },
           wg.anchor('UpperLeft', [76, 76]),
         ],
         children=[wg.obj('Icon', layer=1, components=[wg.sprite('Look/cross', 901, { size: [56, 56] })])]);

local questionNum() = wg.obj('QuestionNumPanel', layer=1, components=[
  wg.sprite('Look/button_pill', 800, { mode: 'sliced', size: [150, 84] }),
  wg.anchor('UpperLeft', [220, 76]),
], children=[wg.obj('QuestionNum', layer=1, components=[wg.label('1/1', 38, look.text_dark, 801, 'latin', { bold: true })])]);

// The picture quiz: Bunny on the left, the word on a panel above three answer pictures.
local pictureQuiz = wg.scene(wg.cameras() + meadow([-2.3, 3.35], [1.2, 3.4]) + [
  wg.obj('LowerCenter', components=[wg.anchor('LowerCenter', [0, 1.5])]),
  wg.obj('DB', components=[{ type: 'QNA_DB_Manager' }]),
  wg.obj('Controller', components=[{
    type: 'QNA_CardTest_Control',
    answerArea: 'AnswerArea',
    lowerCenter: 'LowerCenter',
    wordAnchor: 'WordPanel/word',
    answerBtn_prefab_sprite: 'QNA/CardTest/AnswerBtn_Sprite',
    loadNetAssetPrefab: 'LoadNetAsset',
  }, { type: 'QNA_BackButton' }]),
  wg.obj('WordPanel',
         pos=[1.3, 2.2],
         components=[wg.sprite('Look/panel', 50, { mode: 'sliced', size: [5.2, 1.5] })],
         children=[wg.obj('word', pos=[0, -0.07])]),
  wg.obj('BtnReplay',
         pos=[-2.1, 2.2],
         components=[
           wg.sprite('Look/button_round_yellow', 50, { size: [1.1, 1.1] }),
           wg.collider(),
           { type: 'Button', onClick: 'QNA_CardTest_Function.ReplaySoundBtn_Click' },
         ],
         children=[wg.obj('Icon', components=[wg.sprite('Noto/speaker-high-volume', 51, { size: [0.6, 0.6] })])]),
  wg.obj('AnswerArea', children=[
    wg.obj('BtnPos1', pos=[1.3, -1.0], children=[wg.obj('P' + k, pos=[(k - 1) * 3.35, 0]) for k in [0, 1, 2]]),
    wg.obj('BtnPos2', pos=[1.3, -1.2], children=[wg.obj('P' + k, pos=[(k - 1) * 3.1, 0]) for k in [0, 1, 2]]),
  ]),
  bunnyPanel('QNA_CardTest_Function'),
  questionNum(),
  languageBar(),
  closeButton(),
  wg.loaderRig(),
  wg.fadeInOut(),
]);

// The word quiz: the picture in a box, three word buttons beside it.
local wordQuiz = wg.scene(wg.cameras() + meadow([-2.6, 3.2], [1.2, 3.4]) + [
  wg.obj('LowerCenter', components=[wg.anchor('LowerCenter', [0, 1.5])]),
  wg.obj('DB', components=[{ type: 'QNA_DB_Manager' }]),
  wg.obj('Controller', components=[{
    type: 'QNA_CardTest2_Control',
    answerArea: 'AnswerArea',
    lowerCenter: 'LowerCenter',
    loadNetAssetPrefab: 'LoadNetAsset',
  }, { type: 'QNA_BackButton' }]),
  wg.obj('AnswerArea', children=[
    wg.obj('CardBoxPos', pos=[-0.7, -0.3]),
    wg.obj('BtnPos1', pos=[4.1, -0.3], children=[wg.obj('P' + k, pos=[0, (1 - k) * 1.75]) for k in [0, 1, 2]]),
  ]),
  wg.obj('BtnReplay',
         pos=[-0.7, 2.75],
         components=[
           wg.sprite('Look/button_round_yellow', 50, { size: [1.0, 1.0] }),
           wg.collider(),
           { type: 'Button', onClick: 'QNA_CardTest_Function.ReplaySoundBtn_Click' },
         ],
         children=[wg.obj('Icon', components=[wg.sprite('Noto/speaker-high-volume', 51, { size: [0.55, 0.55] })])]),
  bunnyPanel('QNA_CardTest_Function'),
  questionNum(),
  languageBar(),
  closeButton(),
  wg.loaderRig(),
  wg.fadeInOut(),
]);
local cardBox(photos) = wg.obj('CardBox', components=[
  wg.sprite('Look/panel', 100, { mode: 'sliced', size: [4.4, 4.4] }),
  { type: 'QNA_CartTest_Button', pic: './pic' } + photos,
], children=[wg.obj('pic', components=[wg.sprite('', 101, { size: [3.4, 3.4] })])]);
local wordButton = wg.obj('WordBtn', components=[
  wg.sprite('Look/button_pill', 100, { mode: 'sliced', size: [3.6, 1.4] }),
  wg.collider(),
  { type: 'Button', onClick: 'QNA_CartTest_Button.Click', sound: '', pressScale: 0.94 },
  { type: 'QNA_CartTest_Button' },
], children=[
  wg.obj('txt', pos=[0, 0.02], components=[wg.label('', 56, look.text_dark, 102, 'sc', { bold: true })]),
  // The mark of the right word, at the button's corner clear of the word.
  wg.obj('rightIcon', active=false, pos=[1.6, 0.5], components=[wg.sprite('Look/tick', 104, { size: [0.8, 0.8] })]),
]);

// An answer: a card with the word's picture; `pic` is child 0.
local answerCard(photos) = wg.obj('AnswerBtn', components=[
  wg.sprite('Look/panel', 100, { mode: 'sliced', size: [3.9, 3.9] }),
  wg.collider(),
  { type: 'Button', onClick: 'QNA_CartTest_Button.Click', sound: '', pressScale: 0.92 },
  { type: 'QNA_CartTest_Button', pic: './pic' } + photos,
], children=[wg.obj('pic', components=[wg.sprite('', 101, { size: [2.9, 2.9] })])]);

// The quiz map: one trail of game buttons a level; the report at its end.
local gameIcons = {
  QNA_CardTest1: 'Noto/framed-picture',
  QNA_CardTest2: 'Noto/memo',
  QNA_MatchGame: 'Noto/flower-playing-cards',
  QNA_Basket: 'Noto/basket',
  QNA_Spaceship: 'Noto/rocket',
};
local routes = [
  ['QNA_CardTest1', 'QNA_MatchGame', 'QNA_CardTest1'],
  ['QNA_CardTest1', 'QNA_MatchGame', 'QNA_CardTest1', 'QNA_Basket'],
  ['QNA_CardTest2', 'QNA_MatchGame', 'QNA_CardTest2', 'QNA_Spaceship'],
];
local spot(n, i) = [-4.1 + i * (9.6 / n), if i % 2 == 0 then -1.6 else 0.2];
local mapButton(name, idx, icon, at, handler='QNA_Map_Button.Click') = wg.obj(name, pos=at, components=[
  wg.sprite('Look/button_round', 20, { size: [1.7, 1.7] }),
  wg.collider(),
  { type: 'Button', onClick: handler },
  { type: 'QNA_Map_Button', gameIdx: idx },
], children=[
  wg.obj('Icon', pos=[0, 0.05], components=[wg.sprite(icon, 21, { size: [1.0, 1.0] })]),
  wg.obj('Lock', pos=[0.55, -0.5], active=false, components=[wg.sprite('Look/lock', 22, { size: [0.6, 0.6] })]),
]);
local route(level) =
  local games = routes[level - 1];
  local n = std.length(games);
  wg.obj('Route' + level, children=
         [wg.obj('Step' + i,
                 pos=[(spot(n, i)[0] + spot(n, i + 1)[0]) / 2, (spot(n, i)[1] + spot(n, i + 1)[1]) / 2],
                 components=[wg.sprite('Noto/footprints', 10, { size: [0.7, 0.7] })]) for i in std.range(0, n - 1)]
         + [
    mapButton(if level == 3 && i == 3 then 'Btn_Q6' else 'Btn_Q' + (i + 1), i, gameIcons[games[i]], spot(n, i))
    for i in std.range(0, n - 1)
  ]
         + (if level == 3 then [mapButton('Btn_Q6a', 3, gameIcons.QNA_MatchGame, spot(n, 3))] else [])
         + [mapButton('Btn_Report', n, 'Noto/trophy', spot(n, n))]);
local buttonPaths = std.flattenArrays([
  ['Route' + level + '/Btn_Q' + (i + 1) for i in std.range(0, std.length(routes[level - 1]) - 1) if !(level == 3 && i == 3)]
  + (if level == 3 then ['Route3/Btn_Q6', 'Route3/Btn_Q6a'] else []) + ['Route' + level + '/Btn_Report']
  for level in [1, 2, 3]
]);
local carrots(name, n, at, size=0.55) = wg.obj(name, pos=at, children=[
  wg.obj('Carrot' + k, pos=[(k - (n + 1) / 2) * size * 0.9, 0], components=[wg.sprite('Noto/carrot', 710, { size: [size, size] })])
  for k in std.range(1, n)
]);
local levelChoice(level, y) = wg.obj('L' + level + '_Btn', pos=[0, y], components=[
  wg.sprite('Look/button_pill', 705, { mode: 'sliced', size: [3.6, 1.1] }),
  wg.collider(),
  { type: 'Button', onClick: 'QNA_Map_WinControl.SetToL' + level + '_Click' },
], children=[
  wg.obj('Tick', pos=[1.35, 0], active=false, components=[wg.sprite('Look/tick', 712, { size: [0.6, 0.6] })]),
  carrots('Carrots', level, [-0.2, 0]),
]);
local quizMap = wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_garden'),
  wg.obj('Cloud1', pos=[-3.2, 3.1], components=[wg.sprite('Look/cloud1', -900, { size: [1.8, 0.9] })]),
  wg.obj('Cloud2', pos=[2.6, 3.3], components=[wg.sprite('Look/cloud2', -900, { size: [1.5, 0.7] })]),
  // The window control starts before every map button.
  wg.obj('Controller', components=[{
    type: 'QNA_Map_WinControl',
    l1_Btn: 'LevelSettingWin/L1_Btn',
    l2_Btn: 'LevelSettingWin/L2_Btn',
    l3_Btn: 'LevelSettingWin/L3_Btn',
    setCanClickButtons: buttonPaths,
    carrotIcons: ['LevelBtn/Carrots/Carrot1', 'LevelBtn/Carrots/Carrot2', 'LevelBtn/Carrots/Carrot3'],
    mileages: ['Route1', 'Route2', 'Route3'],
  }, { type: 'QNA_BackButton' }]),
  wg.character('Bunny', 'bunny', bunnyRig, pos=[-6.1, -3.7], scale=0.7, order=30),
  route(1),
  route(2),
  route(3),
  wg.obj('LevelBtn',
         pos=[4.9, 3.0],
         components=[
           wg.sprite('Look/button_pill', 600, { mode: 'sliced', size: [2.6, 1.1] }),
           wg.collider(),
           { type: 'Button', onClick: 'QNA_Map_WinControl.LevleBtn_Click' },
         ],
         children=[carrots('Carrots', 3, [0, 0])]),
  wg.obj('LevelSettingWin', pos=[0, 0.2], children=[
    wg.obj('Shade', components=[{ type: 'Rect', fillScreen: true, color: [0.1, 0.15, 0.2, 0.35], order: 690 }, wg.collider([40, 20])]),
    wg.obj('Panel', components=[wg.sprite('Look/panel', 700, { mode: 'sliced', size: [5.0, 5.0] })]),
    levelChoice(1, 1.4),
    levelChoice(2, 0),
    levelChoice(3, -1.4),
  ]),
  wg.backButton('QNA_BackButton.BackToFlashcard'),
  wg.fadeInOut(),
]);

// The report: a panel of lines, the word and one result a voice.
local column(x, voice, script) = wg.obj('Head' + voice,
                                        pos=[x, 0],
                                        components=[wg.sprite('Look/bubble_voice', 60, { size: [1.1, 0.95] })],
                                        children=[wg.obj('Text', pos=[0, 0.05], components=[wg.label(voice, 34, look.text_dark, 61, script, { bold: true })])]);
local cols = [-0.6, 1.4, 3.4];
local reportLine = wg.obj('Line', children=[
  wg.obj('Word', pos=[-3.2, 0]),
] + [
  wg.obj('Cell' + k, pos=[cols[k - 1], 0], children=[
    wg.obj('n' + k, components=[wg.label('-', 40, look.text_dark, 62, 'latin', { bold: true })]),
  ])
  for k in [1, 2, 3]
]);
local report = wg.scene(wg.cameras() + meadow() + [
  wg.obj('DB', components=[{ type: 'QNA_DB_Manager' }]),
  wg.obj('Board', pos=[0.6, -0.2], components=[wg.sprite('Look/panel', 50, { mode: 'sliced', size: [9.6, 6.9] })]),
  wg.obj('Heads', pos=[0.6, 2.4], children=[column(cols[0], 'EN', 'latin'), column(cols[1], '普', 'sc'), column(cols[2], '粵', 'tc')]),
  wg.obj('itemPosBegin', pos=[0.6, 1.45]),
  wg.obj('Controller', components=[{
    type: 'QNA_Report_Control',
    offsetLine: 0.74,
    loadNetAssetPrefab: 'LoadNetAsset',
    carrotIcons: ['Level/Carrot1', 'Level/Carrot2', 'Level/Carrot3'],
  }, { type: 'QNA_BackButton' }]),
  carrots('Level', 3, [-5.6, 1.2], 0.7),
  wg.character('Bunny', 'bunny', bunnyRig, pos=[-5.6, -3.6], scale=0.75, order=30),
  wg.obj('BtnUp', pos=[-1.4, -3.3], components=[
    wg.sprite('Look/arrow_left', 60, { size: [0.9, 0.9] }),
    wg.collider(),
    { type: 'Button', onClick: 'QNA_Report_Control.PageUp', sound: 'EffectSounds/_Page' },
  ]),
  wg.obj('PageNoPanel',
         pos=[0.6, -3.3],
         components=[wg.sprite('Look/button_pill', 60, { mode: 'sliced', size: [1.8, 0.8] })],
         children=[wg.obj('PageNo', components=[wg.label('1/1', 36, look.text_dark, 61, 'latin', { bold: true })])]),
  wg.obj('BtnDown', pos=[2.6, -3.3], components=[
    wg.sprite('Look/arrow_right', 60, { size: [0.9, 0.9] }),
    wg.collider(),
    { type: 'Button', onClick: 'QNA_Report_Control.PageDown', sound: 'EffectSounds/_Page' },
  ]),
  wg.backButton('QNA_BackButton.BackToQNA_Map'),
  wg.loaderRig(),
  wg.fadeInOut(),
]);

// The matching game: two rows of three cards, a red bar with its heart above them, balloons at the sides.
local matchCard(photos) = wg.obj('MatchCard', components=[
  wg.collider([2.3, 2.6]) + { enabled: false },  // touchable only after the preview
  { type: 'Button', onClick: 'QNA_Match_Card.OnClick', sound: '', pressScale: 0.95 },
  { type: 'QNA_Match_Card', cardFront: './Front', cardBack: './Back', card_pic: './Back/pic' } + photos,
], children=[
  wg.obj('Front',
         components=[wg.sprite('Look/button_pill', 100, { mode: 'sliced', size: [2.3, 2.6] })],
         children=[wg.obj('Star', components=[wg.sprite('Look/star', 101, { size: [1.1, 1.1] })])]),
  wg.obj('Back',
         components=[wg.sprite('Look/panel', 100, { mode: 'sliced', size: [2.3, 2.6] })],
         children=[wg.obj('pic', components=[wg.sprite('', 101, { size: [1.8, 1.8] })])]),
]);
local matchGame = wg.scene(wg.cameras() + meadow([-4.6, 1.9], [5.6, 3.3]) + [
  wg.obj('LowerCenter', components=[wg.anchor('LowerCenter', [0, 1.5])]),
  wg.obj('Controller', components=[{ type: 'QNA_Match_Control', lowerCenter: 'LowerCenter', loadNetAssetPrefab: 'LoadNetAsset' }, { type: 'QNA_BackButton' }]),
  wg.obj('CardPos', pos=[1.0, -0.75], children=[
    wg.obj('P' + i, pos=[(i % 3 - 1) * 2.9, if i < 3 then 1.45 else -1.45])
    for i in std.range(0, 5)
  ]),
  wg.obj('Progress', pos=[-1.6, 3.15], children=[
    wg.obj('Frame', pos=[2.6, 0], components=[wg.sprite('Look/bar_frame', 40, { mode: 'sliced', size: [5.6, 0.55] })]),
    wg.obj('redBar', pos=[-0.1, 0], components=[wg.sprite('Look/bar_fill', 41, { mode: 'sliced', size: [0.3, 0.4], pivot: [0, 0.5] })]),
  ] + [wg.obj('heartPos' + k, pos=[k * 0.88, 0]) for k in std.range(1, 6)] + [
    wg.obj('heart', components=[wg.sprite('Noto/red-heart', 45, { size: [0.75, 0.75] })]),
  ]),
  wg.obj('balloon1', pos=[-4.2, 1.2], components=[wg.sprite('Noto/balloon', 30, { size: [1.4, 1.4] })]),
  wg.obj('balloon2', pos=[6.0, 1.0], components=[wg.sprite('Noto/balloon', 30, { size: [1.4, 1.4], color: [1, 0.85, 0.3, 1] })]),
  wg.character('Bunny', 'bunny', bunnyRig, pos=[-5.6, -3.6], scale=0.8, order=30),
  closeButton(),
  wg.loaderRig(),
  wg.fadeInOut(),
]);

// The progress heart on its red bar; the bar's local origin is its left end.
local heartBar(at) = wg.obj('Progress', pos=at, components=[{
  type: 'QNA_RedHeart',
  beginPoint: './Begin',
  endPoint: './End',
  redBar: './redBar',
  heartPrefab: './heart',
}], children=[
  wg.obj('Frame', pos=[2.6, 0], components=[wg.sprite('Look/bar_frame', 40, { mode: 'sliced', size: [5.6, 0.55] })]),
  wg.obj('redBar', pos=[-0.1, 0], components=[wg.sprite('Look/bar_fill', 41, { mode: 'sliced', size: [0.3, 0.4], pivot: [0, 0.5] })]),
  wg.obj('Begin', pos=[0, 0]),
  wg.obj('End', pos=[5.2, 0]),
  wg.obj('heart', components=[wg.sprite('Noto/red-heart', 45, { size: [0.75, 0.75] })]),
]);
local screenAnchors = [
  wg.obj('Anchor (UpperLeft)', components=[wg.anchor('UpperLeft')]),
  wg.obj('Anchor (UpperRight)', components=[wg.anchor('UpperRight')]),
  wg.obj('Anchor (LowerCenter)', components=[wg.anchor('LowerCenter')]),
  wg.obj('LowerCenter', components=[wg.anchor('LowerCenter', [0, 1.5])]),
];
local scorePanel(icon) = wg.obj('Score', layer=1, components=[
  wg.sprite('Look/button_pill', 800, { mode: 'sliced', size: [190, 90] }),
  wg.anchor('UpperRight', [130, 76]),
], children=[
  wg.obj('Icon', pos=[-45, 0], layer=1, components=[wg.sprite(icon, 801, { size: [60, 60] })]),
  wg.obj('Text', pos=[30, 2], layer=1, components=[wg.label('0', 44, look.text_dark, 801, 'latin', { bold: true })]),
]);
local drops(y) = wg.obj('SpawnPoints', pos=[0, y], children=[wg.obj('S' + k, pos=[-4.4 + k * 2.2, 0]) for k in std.range(0, 4)]);

// The catching game: cards fall from the sky and Bunny, a basket on her head, runs under them.
local basketCard(photos) = wg.obj('CardBox', components=[
  wg.sprite('Look/panel', 100, { mode: 'sliced', size: [2.0, 2.0] }),
  wg.collider([2.0, 2.0]),
  { type: 'QNA_Basket_CardBox' } + photos,
], children=[wg.obj('pic', components=[wg.sprite('', 101, { size: [1.6, 1.6] })])]);
local head = './Bunny/body/head/';
local basketGame = wg.scene(wg.cameras() + meadow() + screenAnchors + [
  wg.obj('Sun', pos=[5.3, 2.0], components=[wg.sprite('Look/sun', -850, { size: [1.6, 1.6] })]),
  wg.obj('Rainbow', pos=[-1.0, 1.2], components=[wg.sprite('Noto/rainbow', -860, { size: [6.0, 3.0] })]),
  wg.obj('Rain', pos=[0, 2.2], components=[{
    type: 'QNA_Basket_Rain',
    rains: './rains',
    flash1: './flash1',
    flash2: './flash2',
    flash3: './flash3',
  }], children=[
    wg.obj('flash1', pos=[-3.0, 0.2], components=[wg.sprite('Noto/high-voltage', -790, { size: [1.0, 1.0] })]),
    wg.obj('flash2', pos=[0.6, 0.5], components=[wg.sprite('Noto/high-voltage', -790, { size: [0.9, 0.9] })]),
    wg.obj('flash3', pos=[3.6, 0.1], components=[wg.sprite('Noto/high-voltage', -790, { size: [1.1, 1.1] })]),
    wg.obj('rains', children=[
      wg.obj('R' + k, pos=[-4.5 + k * 3, 0.9 + (k % 2) * 0.3], components=[wg.sprite('Noto/cloud-with-rain', -780, { size: [2.2, 2.2] })])
      for k in std.range(0, 3)
    ]),
  ]),
  drops(4.8),
  wg.obj('DB', components=[{ type: 'QNA_DB_Manager' }]),
  wg.obj('Controller', components=[
    { type: 'QNA_Basket_Control', lowerCenter: 'LowerCenter', loadNetAssetPrefab: 'LoadNetAsset' },
    { type: 'QNA_BackButton' },
  ]),
  heartBar([-2.6, 3.15]),
  wg.obj('Catcher', pos=[0, -3.35], components=[
    wg.collider([2.2, 3.6]) + { offset: [0, 1.6] },
    { type: 'TouchItem' },
    { type: 'tk2dUIDragItem_Custom' },
    {
      type: 'QNA_Basket_Bunny',
      stand_anim: './Stand',
      run_anim: './Run',
      face_normal: head + 'mouth_smile',
      face_success: head + 'mouth_open',
      face_fail: head + 'eye_closed',
      eyes_open: head + 'eye_open',
      sunObject: 'Sun',
      rainObject: 'Rain',
      rainbow: 'Rainbow',
    },
  ], children=[
    wg.character('Bunny', 'bunny', bunnyRig, pos=[0, 0], scale=0.8, order=30),
    wg.obj('Basket', pos=[0, 3.05], components=[
      wg.sprite('Noto/basket', 50, { size: [1.6, 1.6] }),
      wg.collider([1.5, 0.9]),
      { type: 'QNA_Basket_TestCollision', scoreTextObject: 'Score/Text', bunny: 'Catcher' },
    ]),
    wg.obj('Stand'),
    wg.obj('Run', pos=[-1.2, 0.4], active=false, components=[wg.sprite('Noto/dashing-away', 29, { size: [0.9, 0.9] })]),
  ]),
  scorePanel('Noto/basket'),
  closeButton(),
  wg.loaderRig(),
  wg.fadeInOut(),
]);

// The shooting game: a rocket at the bottom of a starry sky, saucers that bring the words.
local starLayer(name, seed) = wg.obj(name, children=[
  wg.obj('s' + k,
         pos=[-6.2 + ((k * 37 + seed * 11) % 125) / 10, -3.4 + ((k * 53 + seed * 29) % 72) / 10],
         components=[wg.sprite(if k % 3 == 0 then 'Noto/sparkles' else 'Noto/star', -900, { size: [0.18 + (k % 3) * 0.06, 0.18 + (k % 3) * 0.06] })])
  for k in std.range(0, 13)
]);
local spaceGame = wg.scene(wg.cameras(look.night) + [wg.backdrop('Look/backdrop_night')] + screenAnchors + [
  starLayer('Stars1', 1),
  starLayer('Stars2', 2),
  wg.obj('planetR', pos=[3.9, 1.6], components=[wg.sprite('Noto/ringed-planet', -600, { size: [2.6, 2.6] })]),
  drops(4.9),
  wg.obj('UFO_Limit', pos=[0, 1.7]),
  wg.obj('Controller', components=[{
    type: 'QNA_Spaceship_Control',
    stars1: 'Stars1',
    stars2: 'Stars2',
    rocket: 'Rocket',
    planetR: 'planetR',
    wordTextPos: 'WordPanel',
    scoreTextObject: 'Score/Text',
    lowerCenter: 'LowerCenter',
    loadNetAssetPrefab: 'LoadNetAsset',
  }, { type: 'QNA_BackButton' }]),
  wg.obj('WordPanel', pos=[0, 0.1], components=[wg.sprite('Look/panel', 50, { mode: 'sliced', size: [5.0, 1.6] })]),
  heartBar([-2.6, 3.15]),
  wg.obj('Rocket', pos=[0, -2.45], components=[
    wg.collider([1.8, 2.4]),
    { type: 'TouchItem', onUp: 'QNA_Rocket_Control.OnUp' },
    { type: 'tk2dUIDragItem_Custom' },
    { type: 'QNA_Rocket_Control' },
  ], children=[
    wg.obj('rocket_body', rot=45, components=[
      wg.sprite('Noto/rocket', 60, { size: [1.7, 1.7] }),
      { type: 'Collider', shape: 'circle', radius: 0.6 },
      { type: 'QNA_Spaceship_TestCollision', fireBg: 'Rocket/FireBg' },
    ]),
    wg.obj('engine', pos=[0, -1.05], rot=180, components=[wg.sprite('Noto/fire', 59, { size: [0.7, 0.7] })]),
    wg.obj('FireBg', active=false, components=[wg.sprite('Noto/collision', 61, { size: [1.6, 1.6] })]),
  ]),
  scorePanel('Noto/flying-saucer'),
  closeButton(),
  wg.loaderRig(),
  wg.fadeInOut(),
]);
local ufo = wg.obj('ufo', components=[wg.collider([2.4, 2.6]) + { offset: [0, -0.5] }], children=[
  wg.obj('Seat', pos=[0, -1.05]),
  wg.obj('Saucer', components=[wg.sprite('Noto/flying-saucer', 90, { size: [2.4, 2.4] })]),
]);
local rock(picture, size) = wg.obj('SpaceObject',
                                   components=[{ type: 'Collider', shape: 'circle', radius: size * 0.4 }],
                                   children=[wg.obj('pic', components=[wg.sprite(picture, 70, { size: [size, size] })])]);

// The sound quiz: Bunny listens beside a speaker; three animals wait on the grass and the child taps the one
// whose call was heard. Its questions, pictures and calls are all set here.
local soundAnimals = {
  dog: 'Noto/dog-face',
  cat: 'Noto/cat-face',
  bird: 'Noto/bird',
  rooster: 'Noto/rooster',
  duck: 'Noto/duck',
  horse: 'Noto/horse-face',
  owl: 'Noto/owl',
};
local soundQuiz = wg.scene(wg.cameras() + meadow(cloud2=[4.6, 2.2]) + [
  wg.obj('LowerCenter', components=[wg.anchor('LowerCenter', [0, 1.5])]),
  wg.obj('BgPos', pos=[0, -3.2]),
  wg.obj('SceneObjectsPos', pos=[1.3, -0.6]),
  wg.obj('Controller', components=[{
    type: 'QNA_Sound_Control',
    lowerCenter: 'LowerCenter',
    bg_pos: 'BgPos',
    sceneObjects_pos: 'SceneObjectsPos',
    bg_prefab: 'QNA/Sound/Bg',
    sceneObjects_prefab: 'QNA/Sound/SceneObjects',
    answerBtn_prefab: 'QNA/Sound/AnswerBtn',
    awardObject: 'Award',
    pleaseSelectSound: 'QNA/Sounds/EN/WhoMakesThisSound',
    questionRoundCount: 3,
    spriteGroup1: std.objectValues(soundAnimals),
    configData: std.manifestJsonMinified({ QNA_Sounds: { Quesitons: {
      [id]: { pic: soundAnimals[id] }
      for id in std.objectFields(soundAnimals)
    } } }),
  }, { type: 'QNA_BackButton' }]),
  wg.obj('BtnReplay',
         pos=[1.3, 2.6],
         components=[
           wg.sprite('Look/button_round_yellow', 50, { size: [1.4, 1.4] }),
           wg.collider(),
           { type: 'Button', onClick: 'QNA_Sound_Control.ReplayQuestion' },
         ],
         children=[wg.obj('Icon', components=[wg.sprite('Noto/speaker-high-volume', 51, { size: [0.8, 0.8] })])]),
  wg.character('Bunny', 'bunny', bunnyRig, pos=[-5.2, -3.5], scale=0.95, order=40),
  // Clear of the first picture, which stands further left here than in the other quizzes.
  bubble('Ear', 'Noto/ear', pos=[-4.65, 0.55]),
  wg.obj('Award', active=false, components=[{ type: 'QNA_Award_Control' }], children=[
    wg.obj('Trophy', pos=[1.3, 0.6], components=[wg.sprite('Noto/trophy', 950, { size: [2.6, 2.6] })]),
  ]),
  wg.obj('SayEncourage', components=[{ type: 'SayEncourageForEndGame', delayTimeGoNextScene: 0.5 }]),
  languageBar(),
  wg.backButton('QNA_BackButton.GoToQNA_Map'),
  wg.fadeInOut(),
]);
local soundAnswer = wg.obj('SoundAnswer', components=[
  wg.sprite('Look/panel', 100, { mode: 'sliced', size: [3.0, 3.0] }),
  wg.collider(),
  { type: 'Button', onClick: 'QNA_Sound_Button.Click', sound: '', pressScale: 0.9 },
  { type: 'QNA_Sound_Button', pic: './pic' },
], children=[wg.obj('pic', components=[wg.sprite('', 101, { size: [2.3, 2.3] })])]);
local soundBg = wg.obj('SoundBg', children=[
  wg.obj('Tree1', pos=[-7.4, 2.4], components=[wg.sprite('Look/tree', -800, { size: [2.6, 3.6] })]),
  wg.obj('Tree2', pos=[7.6, 2.2], components=[wg.sprite('Look/tree', -800, { size: [2.2, 3.1] })]),
  wg.obj('Bush1', pos=[-2.4, 0.3], components=[wg.sprite('Look/bush', -700, { size: [2.0, 1.1] })]),
  wg.obj('Bush2', pos=[5.6, 0.2], components=[wg.sprite('Look/bush', -700, { size: [2.2, 1.2] })]),
  wg.obj('Flower1', pos=[0.6, 0.1], components=[wg.sprite('Look/flower_red', -690, { size: [0.5, 0.7] })]),
  wg.obj('Flower2', pos=[3.3, 0.0], components=[wg.sprite('Look/flower_yellow', -690, { size: [0.5, 0.7] })]),
]);
local soundSceneObjects = wg.obj('SoundSceneObjects', children=[
  wg.obj('BtnPos1', children=[wg.obj('P' + k, pos=[(k - 1) * 3.6, 0]) for k in [0, 1, 2]]),
]);

{
  'Scenes/QNA_Sound': soundQuiz,
  'QNA/Sound/AnswerBtn': soundAnswer,
  'QNA/Sound/Bg': soundBg,
  'QNA/Sound/SceneObjects': soundSceneObjects,
  'Scenes/QNA_Basket': basketGame,
  'Scenes/QNA_Spaceship': spaceGame,
  'QNA/Basket/CardBox_Sprite': basketCard({}),
  'QNA/Spaceship/UFO': ufo,
  'QNA/Spaceship/Rock1': rock('Noto/rock', 1.2),
  'QNA/Spaceship/Rock2': rock('Noto/comet', 1.1),
  'QNA/Spaceship/Bullet': wg.obj('Bullet', components=[wg.sprite('Noto/glowing-star', 65, { size: [0.55, 0.55] }), wg.collider([0.45, 0.55]), { type: 'QNA_Bullet_TestCollision' }]),
  'QNA/Spaceship/Fire': wg.obj('Fire', components=[wg.sprite('Noto/collision', 95, { size: [2.2, 2.2] })]),
  'Scenes/QNA_CardTest2': wordQuiz,
  'QNA/CardTest2/WordBtn': wordButton,
  'QNA/CardTest2/CardBox_Sprite': cardBox({}),
  'Scenes/QNA_MatchGame': matchGame,
  'QNA/MatchGame/MatchCard_Sprite': matchCard({}),
  'Scenes/QNA_Map': quizMap,
  'Scenes/QNA_CardTest1': pictureQuiz,
  'Scenes/QNA_CardTest': pictureQuiz,
  'Scenes/QNA_Report': report,
  'QNA/Report/Line': reportLine,
  'QNA/CardTest/QT_En': wg.obj('QT_En', components=[wg.label('', 64, look.accent, 55, 'latin', { bold: true })]),
  'QNA/CardTest/QT_EN': wg.obj('QT_EN', components=[wg.label('', 64, look.accent, 55, 'latin', { bold: true })]),
  'QNA/CardTest/AnswerBtn_Sprite': answerCard({}),
  'QNA/CardTest/RightIcon': wg.obj('RightIcon', pos=[1.2, 1.2], components=[wg.sprite('Look/tick', 120, { size: [1.0, 1.0] })]),
  'QNA/Award': wg.obj('Award', components=[{ type: 'QNA_Award_Control' }], children=[
    wg.obj('Trophy', pos=[0, 2.2], components=[wg.sprite('Noto/trophy', 950, { size: [2.4, 2.4] })]),
  ]),
} + {
  ['QNA/CardTest/QT' + id]: wg.obj('QT' + id, components=[wg.label('', 72, look.text_dark, 55, 'sc', { bold: true })])
  for id in std.range(1, words.count)
} + {
  ['QNA/CardTest2/CardBox' + id]: cardBox(photosOf(id))
  for id in builtIn
} + {
  ['QNA/MatchGame/MatchCard1_' + id]: matchCard(photosOf(id))
  for id in builtIn
} + {
  ['QNA/Basket/CardBox' + id]: basketCard(photosOf(id))
  for id in builtIn
} + {
  ['QNA/CardTest/AnswerBtn1_' + id]: answerCard(photosOf(id))
  for id in builtIn
}
