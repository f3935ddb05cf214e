// The two steam-train games: dress the driver, and build the steam train. Each has its configuration (the
// steps, the parts and the train keys), its sprite list, its markers and its way back to Home.
local rig = import '../common/Cast/child/rig.json';
local wg = import 'wg.libsonnet';
local look = wg.look;

local faceParts = ['eye_open', 'eye_closed', 'mouth_smile', 'mouth_open'];
local pictureOf(name) = 'Cast/child/' + name;
local part(name) = [p for p in rig.parts if p.name == name][0];
local faceBit(name, order) = wg.obj(name, components=[wg.sprite(pictureOf(part(name).picture), order, { pivot: part(name).pivot })]);
local faces = {
  Normal: ['eye_open', 'mouth_smile'],
  Down: ['eye_open', 'mouth_open'],
  End: ['eye_closed', 'mouth_smile'],
  Wrong: ['eye_closed', 'mouth_open'],
};

// The driver: the child of the cast, whose face is one of four.
local driver(pos, scale, order) =
  local partsOf(parent) = [p for p in rig.parts if std.get(p, 'parent', null) == parent && !std.member(faceParts, p.name)];
  local build(p) = wg.obj(p.name,
                          pos=[p.at[0] / 100, p.at[1] / 100],
                          components=[wg.sprite(pictureOf(p.picture), order + p.order, { pivot: p.pivot })],
                          children=[build(c) for c in partsOf(p.name)] + (if p.name == 'head' then [
                                                                            wg.obj('FaceRoot', children=[
                                                                              wg.obj(f, active=f == 'Normal', children=[faceBit(b, order + 8) for b in faces[f]])
                                                                              for f in std.objectFields(faces)
                                                                            ]),
                                                                          ] else []));
  wg.obj('Driver', pos=pos, scale=scale, children=[build(p) for p in partsOf(null)]);

// `tray`: the part's scale while it waits on the board, for a part wider than the board.
local word(key, picture, sc, tc, py, at, size, order=130, bg=false, tray=1) = {
  key: key,
  picture: picture,
  sc: sc,
  tc: tc,
  pinyin: py,
  at: at,
  size: size,
  order: order,
  bg: bg,
  tray: tray,
};

local games = {
  Clothing: {
    scene: 'Train_Clothing',
    control: 'TruckClothing_Control',
    logic: 'ClothingPartLogic_V2',
    backdrop: 'Look/backdrop_garden',
    voice: '驾驶高铁，先穿上整洁的制服吧',
    parts: [
      word('coat', 'Noto/coat', '制服', '制服', 'zhì fú', [-1.8, -1.35], 1.6, 120),
      word('trousers', 'Noto/jeans', '裤子', '褲子', 'kù zi', [-1.8, -2.6], 1.2, 118),
      word('necktie', 'Noto/necktie', '领带', '領帶', 'lǐng dài', [-1.8, -0.9], 0.55, 125),
      word('shoes', 'Noto/mans-shoe', '皮鞋', '皮鞋', 'pí xié', [-1.8, -3.25], 0.75, 126),
      word('cap', 'Noto/billed-cap', '帽子', '帽子', 'mào zi', [-1.8, 1.5], 1.3, 140),
      word('gloves', 'Noto/gloves', '手套', '手套', 'shǒu tào', [-0.75, -1.75], 0.6, 127),
    ],
    steps: ['coat|trousers', 'necktie|shoes', 'cap|gloves', 'flag'],
    scenery: [word('flag', 'Noto/locomotive', '', '', '', [3.2, -1.6], 2.2, 20, true)],
    extra: [driver([-1.8, -3.35], 1.5, 100)],
  },
  Build: {
    scene: 'Train_Build',
    control: 'TruckPartMaker_Control',
    logic: 'SelectPartLogic_V2',
    backdrop: 'Look/backdrop_meadow',
    voice: '小朋友接到送乘客到目的地的任务，出发前让我们先了解下蒸汽火车的结构吧',
    parts: [
      word('boiler', 'Trains/boiler', '锅炉', '鍋爐', 'guō lú', [-2.2, -0.65], 1.0, 110, tray=0.75),
      word('cab', 'Trains/cab', '驾驶室', '駕駛室', 'jià shǐ shì', [-0.2, -0.3], 1.0, 111),
      word('wheel1', 'Noto/wheel', '车轮', '車輪', 'chē lún', [-3.0, -1.55], 0.8, 115),
      word('wheel2', 'Noto/wheel', '车轮', '車輪', 'chē lún', [-1.8, -1.55], 0.8, 115),
      word('wheel3', 'Noto/wheel', '车轮', '車輪', 'chē lún', [-0.2, -1.55], 0.8, 115),
      word('chimney', 'Trains/chimney', '烟囱', '煙囪', 'yān cōng', [-3.0, 0.35], 0.8, 109),
      word('cowcatcher', 'Trains/cowcatcher', '排障器', '排障器', 'pái zhàng qì', [-3.95, -1.55], 0.8, 112),
      word('bell', 'Noto/bellhop-bell', '车铃', '車鈴', 'chē líng', [-1.9, 0.15], 0.5, 108),
    ],
    steps: ['track', 'boiler|cab', 'wheel1|wheel2|wheel3', 'chimney|cowcatcher|bell', 'smoke'],
    scenery: [
      word('track', 'Trains/rails', '', '', '', [-1.6, -2.25], 1.2, 90, true),
      word('smoke', 'Noto/cloud', '', '', '', [-3.3, 1.5], 1.1, 100, true),
    ],
    extra: [
      wg.obj('Tree', pos=[3.1, 0.4], components=[wg.sprite('Look/tree', 5)]),
      wg.obj('Houses', pos=[1.6, 0.9], scale=1.2, components=[wg.sprite('Noto/house-with-garden', 4)]),
    ],
  },
};

local config(g) = {
  PartSoundPathFolder: ['Trains/Sounds'],
  SelectPartPanel: ['PartPanel'],
  DataPosObject: ['DataPos'],
  text_pos_object: ['CaptionAt'],
  SpriteList: ['Trains/SpriteList/' + g.scene],
  EngineSound: { filePath: 'Sounds/Train/engine', delay: '0.3', volume: '1' },
  group1: g.steps,
  parts: {
    [p.key]: {
      isBg: '0',
      target: p.key + '-b',
      name: p.key,
      initScale: p.tray,
      textScale: 1,
      speak: p.key,
      'text-sc': p.sc,
      'text-tc': p.tc,
      'text-en': p.key,
      effectSound: 'Ding1',
      animation: '',
    }
    for p in g.parts
  } + {
    [s.key]: { isBg: '1', target: s.key, Disable_Parts: '', fadeInTime: 0.6 }
    for s in g.scenery
  },
} + (if g.logic == 'ClothingPartLogic_V2' then {
       Face: { FaceRoot: 'FaceRoot', OnNormal: 'Normal', OnDown: 'Down', OnEnd: 'End', OnWrong: 'Wrong' },
     } else {});

local scene(name, g) = wg.scene(wg.cameras() + [
  wg.backdrop(g.backdrop),
  wg.obj('Anchor (LowerCenter)'),
  wg.obj('BgMusicObject', components=[{ type: 'BgSoundControl', clip: 'Sounds/Music/home' }]),
  wg.obj('DataPos', children=[
    wg.obj(p.key, pos=p.at, scale=p.size, components=[wg.sprite('', p.order)])
    for p in g.parts + g.scenery
  ]),
  wg.obj('CaptionAt', pos=[-1.2, 3.1]),
  wg.obj('Board', pos=[5.55, -0.45], components=[wg.sprite('Look/panel', 40, { mode: 'sliced', size: [2.3, 6.3] })]),
  wg.obj('PartPanel', pos=[5.55, -0.45], children=[wg.obj('Slot' + i, pos=[0, 2.1 - 2.1 * i]) for i in std.range(0, 2)]),
  wg.obj('Text1', layer=1, pos=[570, 95], components=[wg.label('', 44, look.text_dark, 700, 'sc', { bold: true })]),
  wg.obj('SayEncourage', components=[{ type: 'SayEncourageForEndGame', delayTimeGoNextScene: 0.5 }]),
  wg.obj('Controller', components=[
    { type: 'MakeBodyPartsInit_V2', partPrefab: 'PartV2', targetPrefab: 'TargetV2' },
    { type: g.control, configDataPath: 'Trains/Config/' + name, voiceAudioClips: ['Trains/Voices/' + g.voice] },
  ]),
  wg.backButton(g.control + '.GoToHome'),
  wg.fadeInOut(),
] + g.extra, templates={
  PartV2: wg.obj('PartV2', components=[
    wg.collider([1.3, 1.3]),
    { type: 'TouchItem', draggable: true },
    {
      type: 'SelectPartControl_V2',
      touchSound: 'EffectSounds/Touch2',
      targetInSound: 'EffectSounds/TargetIn',
      particlePrefabs: ['Star'],
    },
    { type: g.logic },
  ], children=[wg.obj('image', components=[wg.sprite('', 160), { type: 'FadeChangeControlForSprite', fadeInTime: 0.4 }])]),
  TargetV2: wg.obj('TargetV2', components=[
    wg.sprite('', 100),
    wg.collider(),
    { type: 'SetSpriteColorGray' },
    { type: 'FadeChangeControlForSprite', fadeInTime: 0 },
  ]),
});

{
  ['Scenes/' + games[n].scene]: scene(n, games[n])
  for n in std.objectFields(games)
} + {
  ['Trains/Config/' + n]: config(games[n])
  for n in std.objectFields(games)
} + {
  ['Trains/SpriteList/' + games[n].scene]: wg.obj('SpriteList', components=[{
    type: 'SceneContainSpriteList',
    spriteGroup1: ['Trains/Parts/' + p.key for p in games[n].parts + games[n].scenery],
  }])
  for n in std.objectFields(games)
} + {
  // The part games' finger hint.
  Game_Helper_guider: wg.obj('Game_Helper_guider', components=[{ type: 'Game_GuiderHelper', fingerPrefab: 'Prefabs/GuideHand' }]),
}
