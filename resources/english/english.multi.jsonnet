// The English module: the home and its level table, the index of the downloaded places (with the CRCs of
// their bundles), the six built-in places and the three scenes of the downloaded ones, the configurations
// and the finish animations.
local en = import 'english.libsonnet';
local wg = import 'wg.libsonnet';
local bundles = std.extVar('bundles');
local look = wg.look;
local places = en.places;

local homeLevels = places.builtIn + [p for p in places.downloaded if !std.get(p, 'chain', false)];

local configPart(animated) = wg.obj(if animated then 'ConfigPartAnim' else 'ConfigPart', components=[
  wg.sprite('', 30),
  wg.collider(),
  { type: 'SetSpriteColorGray' },
  { type: 'FadeChangeControlForSprite', fadeInTime: 0 },
  { type: 'LE_ConfigPartLogic' },
] + (if animated then [{ type: 'Sprite_Animation' }] else []));

local talkText() = wg.obj('LE_TalkText1', components=[
  wg.sprite('Look/button_pill', 70, { mode: 'sliced', size: [1.9, 0.8] }),
], children=[wg.obj('Text', components=[wg.label('', 28, look.text_dark, 71, 'latin', { bold: true, fitWidth: 170 })])]);

// One built-in place.
local builtInScene(place) =
  local configs = place.engine == 'configs';
  wg.scene(wg.cameras() + [
    wg.backdrop(place.backdrop),
    wg.obj(if configs then 'E-' + place.level else 'Place', children=en.picture(place, configs)),
    en.panel(),
    wg.obj('Helper', components=[{ type: 'LearnEnglish_GuiderHelper', fingerPrefab: 'LearnEnglish_Finger' }]),
    wg.obj('Controller', components=[
      if configs then {
        type: 'PuzzlePartsInit_Configs',
        partPanel: 'Panel',
        configDataName: 'LearnEnglish/Configs/' + place.scene,
        soundPathFolder: 'LearnEnglish_Sounds',
        dataSceneRoot: 'E-' + place.level,
        spriteGroup1: [en.partPicture(p.name) for p in en.partsOf(place)],
      } else {
        type: 'PuzzlePartsInit',
        partPanel: 'Panel',
        configDataName: 'LearnEnglish/Configs/' + place.scene,
        soundPathFolder: 'LearnEnglish_Sounds',
        spriteGroup1: [en.partPicture(p.name) for p in en.partsOf(place)],
      },
      {
        type: if configs then 'LearnEnglish_SceneControl_Configs' else 'LearnEnglish_SceneControl',
        gameStartSound: 'LearnEnglish_Sounds/Start/' + place.scene,
        awardObject: 'Award',
      },
    ]),
    en.award(),
    en.languageBar(),
    wg.backButton((if configs then 'LearnEnglish_SceneControl_Configs' else 'LearnEnglish_SceneControl') + '.GoToLearnEnglishHome'),
    wg.fadeInOut(),
  ], templates={
    Part: en.partTemplate(if configs then 'PuzzlePartLogic_Configs' else 'PuzzlePartLogic'),
    LearnEnglish_Finger: en.finger(),
  } + (if configs then {
         ConfigPart: configPart(false),
         ConfigPartAnim: configPart(true),
         LE_TalkText1: talkText(),
       } else {}));

// A downloaded place's scene: the anchors, the panel and the engine; the picture comes from the bundle.
local netScene(name, configs) =
  wg.scene(wg.cameras() + [
    wg.backdrop('Look/backdrop_meadow'),
    wg.obj('LowerCenter', components=[wg.anchor('LowerCenter')], children=[wg.obj('PanelSpot', pos=[5.55, 3.39])]),
    wg.obj('UpperRight', components=[wg.anchor('UpperRight')], children=[wg.obj('PanelSpot', pos=[-1.28, -4.29])]),
    wg.obj('LowerRight', components=[wg.anchor('LowerRight')], children=[wg.obj('PanelSpot', pos=[-1.28, 3.39])]),
    en.panel(),
    wg.obj('Helper', components=[{ type: 'LearnEnglish_GuiderHelper', fingerPrefab: 'LearnEnglish_Finger' }]),
    wg.loaderRig(),
    wg.obj('Controller', components=[
      if configs then { type: 'PuzzlePartsInit_Configs', partPanel: 'Panel', soundPathFolder: 'LearnEnglish_Sounds' }
      else { type: 'PuzzlePartsInit', partPanel: 'Panel', soundPathFolder: 'LearnEnglish_Sounds' },
      {
        type: if configs then 'LearnEnglish_NetSceneControl_Configs' else 'LearnEnglish_NetSceneControl',
        awardObject: 'Award',
        lowerCenter: 'LowerCenter',
        upperRight: 'UpperRight',
        lowerRight: 'LowerRight',
      },
    ]),
    en.award(),
    en.languageBar(),
    wg.backButton((if configs then 'LearnEnglish_NetSceneControl_Configs' else 'LearnEnglish_NetSceneControl') + '.GoToLearnEnglishHome'),
    wg.backButton('LoadNetAsset.Back', name='BtnNetBack', order=9500),
    wg.fadeInOut(),
  ], templates={
    Part: en.partTemplate(if configs then 'PuzzlePartLogic_Configs' else 'PuzzlePartLogic'),
    LearnEnglish_Finger: en.finger(),
  } + (if configs then {
         ConfigPart: configPart(false),
         ConfigPartAnim: configPart(true),
         LE_TalkText1: talkText(),
       } else {}));

// A finish animation: what the person or place looks like now, with a burst of stars (about a drawn person's
// middle, as they stand on their feet).
local finish(name, pictures, size=1.5, stars=[0, 0]) = wg.obj(name, scale=size, children=[
  wg.obj('Look' + k, pos=pictures[k].at, scale=std.get(pictures[k], 'scale', 1), components=[en.lookSprite(pictures[k].picture, 25 + k)])
  for k in std.range(0, std.length(pictures) - 1)
] + [wg.obj('Stars', pos=stars, components=[{ type: 'StarBurst', radius: 1.4, count: 8 }])]);

// The home: a looping row of places, the arrows, the title and the way back.
local homeButton = wg.obj('E_Home_Button', layer=1, components=[
  wg.collider([300, 330]),
  { type: 'Button', onClick: 'LearnEnglish_HomeBtn.Click' },
  { type: 'LearnEnglish_HomeBtn' },
], children=[
  wg.obj('Card', layer=1, components=[wg.sprite('Look/panel', 500, { mode: 'sliced', size: [290, 320] })]),
  wg.obj('pic', layer=1, pos=[0, -40], components=[wg.sprite('', 501, { size: [190, 190] })]),
  wg.obj('titleBtn', layer=1, pos=[0, 100], components=[wg.sprite('', 502)]),
]);

{
  'E-Home': {
    Scenes: { '$ordered': [
      [p.level, { 'text-sc': p.level + '_title-sc', 'text-tc': p.level + '_title-tc', speak: p.level }
                + (if std.objectHas(p, 'config') then { bundle: 'le_' + std.asciiLower(p.level), crc: std.get(bundles, 'le_' + std.asciiLower(p.level), '0') } else {})]
      for p in homeLevels
    ] },
  },
  LearnEnglishScenes: {
    ['bundle_' + p.level]: 'le_' + std.asciiLower(p.level)
    for p in places.downloaded
  } + {
    ['crc_' + p.level]: std.get(bundles, 'le_' + std.asciiLower(p.level), '0')
    for p in places.downloaded
  },
  'Scenes/E_Home': wg.scene(wg.cameras() + [
    wg.backdrop('Look/backdrop_garden'),
    wg.obj('Sun', pos=[-4.2, 2.9], components=[wg.sprite('Look/sun', -900, { size: [1.3, 1.3] })]),
    wg.obj('Cloud1', pos=[-1.8, 3.2], components=[wg.sprite('Look/cloud1', -900)]),
    // Below the voice bar, clear of its bubbles in every window shape.
    wg.obj('Cloud2', pos=[4.4, 1.85], components=[wg.sprite('Look/cloud2', -900)]),
    wg.obj('E_Title', pos=[0, 2.75], components=[wg.sprite('English/E_Title-sc', 10)]),
    // Three whole cards in view, and a swipe comes to rest on whole cards, so none is cut at the edge.
    wg.obj('list', layer=1, pos=[683, 440], components=[{
      type: 'LoopingList',
      vertical: false,
      size: [3 * 327, 340],
      itemTemplate: 'E_Home_Button',
      itemLength: 327,
      inertia: true,
      snap: true,
    }]),
    wg.obj('LeftBtn', layer=1, pos=[62, 440], components=[
      wg.sprite('Look/arrow_left', 600),
      wg.collider(),
      { type: 'Button', onClick: 'LearnEnglish_HomeControl.LeftBtn_Click', sound: '' },
    ]),
    wg.obj('RightBtn', layer=1, pos=[1304, 440], components=[
      wg.sprite('Look/arrow_right', 600),
      wg.collider(),
      { type: 'Button', onClick: 'LearnEnglish_HomeControl.RightBtn_Click', sound: '' },
    ]),
    wg.obj('Controller', components=[{
      type: 'LearnEnglish_HomeControl',
      list: 'list',
      leftBtn: 'LeftBtn',
      rightBtn: 'RightBtn',
      title: 'E_Title',
    }]),
    en.languageBar(),
    wg.backButton('LearnEnglish_HomeControl.GoToHome'),
    wg.fadeInOut(),
  ], templates={ E_Home_Button: homeButton }),
  // The older home: a strip of trucks, one a level, swiped sideways or paged with the arrows.
  'Scenes/LearnEnglish_Home': wg.scene(wg.cameras() + [
    wg.backdrop('Look/backdrop_meadow'),
    wg.obj('Title', pos=[0, 2.75], components=[wg.sprite('English/E_Title-sc', 10)]),
    wg.obj('MiddlePoint', pos=[-1.3, -0.3]),
    wg.obj('Strip', pos=[-5, 0]),
    wg.obj('LeftBtn', layer=1, pos=[62, 440], components=[
      wg.sprite('Look/arrow_left', 600),
      wg.collider(),
      { type: 'Button', onClick: 'LearnEnglish_Home.LeftBtn_Click' },
    ]),
    wg.obj('RightBtn', layer=1, pos=[1304, 440], components=[
      wg.sprite('Look/arrow_right', 600),
      wg.collider(),
      { type: 'Button', onClick: 'LearnEnglish_Home.RightBtn_Click' },
    ]),
    wg.obj('Controller', components=[{
      type: 'LearnEnglish_Home',
      middlePoint: 'MiddlePoint',
      bgTS: 'Strip',
      leftBtn: 'LeftBtn',
      rightBtn: 'RightBtn',
      truckBaseIcon_offset: 3.3,
      iconPrefab: 'LevelIcon',
      truckTypes: ['Street', 'Shop', 'Farm', 'LivingRoom', 'Bathroom', 'Bedroom', 'HairSalon', 'BirthdayParty', 'Count'],
    }]),
    en.languageBar(),
    wg.backButton('LearnEnglish_Home.GoToHome'),
    wg.fadeInOut(),
  ], templates={
    LevelIcon: wg.obj('LevelIcon', components=[
      wg.sprite('', 22, { size: [1.5, 1.5] }),
      wg.collider([2.6, 2.6]),
      { type: 'Button', onClick: 'LearnEnglish_BtnLevel.Click', sound: '' },
      { type: 'LearnEnglish_BtnLevel' },
    ], children=[
      wg.obj('Caption', pos=[0, -2.25], components=[wg.sprite('', 23)]),
      wg.obj('Truck', pos=[-0.35, -0.3], components=[wg.sprite('Noto/delivery-truck', 21, { size: [2.9, 2.9] })]),
    ]),
  }),
  'Scenes/E_Net': netScene('E_Net', false),
  'Scenes/E_Net_Count': netScene('E_Net_Count', false),
  'Scenes/E_Net_Configs': netScene('E_Net_Configs', true),
  'Prefabs/LearnEnglish_Finger': en.finger(),
  'LearnEnglish_Anim/maiyimama': finish('maiyimama', [{ picture: 'LearnEnglish/People/shop_mum_dress', at: [0, 0] }], 0.55, [0, 2.8]),
  'LearnEnglish_Anim/tummy': finish('tummy', [{ picture: 'LearnEnglish/People/bath_boy_bubbles', at: [0, 0] }], 0.72, [0, 1.6]),
  'LearnEnglish_Anim/mama': finish('mama', [{ picture: 'LearnEnglish/People/bath_mum_slippers', at: [0, 0] }], 0.66, [0, 2.6]),
  'LearnEnglish_Anim/dog_e6': finish('dog_e6', [{ picture: 'Noto/dog', at: [0, 0] }], 1.2),
  'LearnEnglish_Anim/cat_e6': finish('cat_e6', [{ picture: 'Noto/cat', at: [0, 0] }], 1.0),
  'LearnEnglish_Anim/tv_on': finish('tv_on', [{ picture: 'Noto/television', at: [0, 0] }, { picture: 'Noto/sparkles', at: [0.05, 0.05], scale: 0.5 }]),
} + {
  ['Scenes/' + p.scene]: builtInScene(p)
  for p in places.builtIn
} + {
  ['LearnEnglish/Configs/' + p.scene]: en.config(p)
  for p in places.builtIn
}
