// The zoo's activities: each animal's game set (a template in its package), its configuration, and the
// five scenes that play them.
local wg = import 'wg.libsonnet';
local zoo = import 'zoo.libsonnet';

local pic(name) = 'Zoo/Animals/' + name;
local backdrops = { Farm: 'Look/backdrop_meadow', Wild: 'Look/backdrop_garden', Pet: 'Look/backdrop_room' };
local backdrop(animal) = wg.obj('Backdrop', components=[wg.sprite(backdrops[zoo.categoryOf(animal)], -1000)]);
// An animal's picture in the 320 x 250 drawing box, `w` units wide.
local animal(name, picture, at, w, order=30, extra=[], children=[], active=true) =
  wg.obj(name,
         pos=at,
         active=active,
         components=[wg.sprite(picture, order, { size: [w, w * 250 / 320] })] + extra,
         children=children);
// A point of the drawing (pixels, y down) in the scene, for an animal drawn `w` wide at `at`.
local onDrawing(at, w, px, py) = [at[0] + (px - 160) / 320 * w, at[1] + (125 - py) / 250 * (w * 250 / 320)];
local frames(list, loops, clip, enabled=true) =
  { type: 'Sprite_Animation', spriteGroup1: list, loopCount: loops, clipTime: clip } +
  (if enabled then {} else { enabled: false });
local listening = wg.obj('ListeningBtn',
                         pos=[5.75, 2.75],
                         components=[wg.sprite('Look/button_round_yellow', 600, { size: [1.15, 1.15] })],
                         children=[wg.obj('Icon', components=[wg.sprite('Noto/speaker-high-volume', 601, { size: [0.7, 0.7] })])]);
local hand(at) = wg.obj('Zoo_Hand', pos=at, components=[wg.sprite('Noto/backhand-index-pointing-up', 700, { size: [1.1, 1.1], pivot: [0.35, 0.9] })]);
local plate(name, at) = wg.obj(name,
                               pos=at,
                               components=[wg.sprite('Look/panel', 20, { mode: 'sliced', size: [2.1, 2.1] })],
                               children=[wg.obj('Spot', pos=[0, 0])]);

{
  // ---- feeding by drag
  foods:: {
    Sheep: { Grass: '1', Bone: '0', Fish: '0' },
    Rabbit: { Carrot: '1', Fish: '0', Bone: '0' },
    Panda: { Bamboo: '1', Bone: '0', Carrot: '0' },
    Parrot: { Seeds: '1', Fish: '0', Bone: '0' },
  },
  // Where each animal's mouth is, in its drawing.
  mouths:: { Sheep: [88, 130], Rabbit: [110, 140], Panda: [160, 116], Parrot: [100, 90] },
  dragConfig(a):: {
    DataRoot: ['Puzzle3_Drag_' + a],
    InitObjectsVisible: { Mouth: '0', Wrong: '0', Eating: '0', Right: '0' },
    efSounds: if a == 'Rabbit' then [] else ['ef_' + std.asciiLower(a) + '_eat'],
    GuiderSound: ['FeedMe'],
    SelectObjects: $.foods[a],
    PlaceObjects: ['Place1', 'Place2'],
    TargetObject: ['Target'],
  },
  dragRoot(a)::
    local at = [-2.3, -0.5];
    local w = 5.6;
    wg.obj('Puzzle3_Drag_' + a, children=[backdrop(a)] + [
      animal(pose, pic(a + '_' + pose), at, w)
      for pose in ['Normal', 'Mouth', 'Wrong', 'Eating', 'Right']
    ] + [
      wg.obj('Target', pos=onDrawing(at, w, $.mouths[a][0], $.mouths[a][1])),
      plate('Place1', [2.7, -2.0]),
      plate('Place2', [5.1, -2.0]),
      listening,
    ]),

  // ---- one tap starts an action
  cowConfig:: {
    DataRoot: ['Puzzle3_Cow_Click'],
    InitObjectsVisible: { Cow_Click: '0', Milk_Anim: '0', Cow_Fun: '0' },
    efSounds: ['ef_milk', 'awardStar'],
    Click_Button: { name: 'Cow_Normal', sound: 'Touch2' },
  },
  cowRoot::
    local at = [-0.8, -0.2];
    local w = 6.6;
    local udder = onDrawing(at, w, 196, 190);  // the udder's middle in the drawing
    // The pail and the milk are drawn in the cow's box, 50 pixels taller below: the pail stands in front of it.
    local below = [0, -25 / 320 * w];
    local overlay = { size: [w, w * 300 / 320] };
    wg.obj('Puzzle3_Cow_Click', children=[
      backdrop('Cow'),
      animal('Cow_Normal', pic('Cow'), at, w),
      animal('Cow_Click', pic('Cow_Click'), at, w),
      animal('Cow_Fun', pic('Cow_Right'), at, w, children=[
        wg.obj('Bucket', pos=below, components=[wg.sprite(pic('Bucket_Full'), 40, overlay)]),
      ]),
      wg.obj('Milk_Init', pos=[at[0], at[1] + below[1]], components=[wg.sprite(pic('Bucket_Empty'), 40, overlay)]),
      wg.obj('Milk_Anim', pos=[at[0], at[1] + below[1]], components=[
        wg.sprite(pic('Milk1'), 40, overlay),
        frames([pic('Milk' + k) for k in std.range(1, 6)], 1, 2.7),
      ]),
      hand([udder[0] + 0.3, udder[1] - 0.1]),
    ]),
  elephantConfig:: {
    DataRoot: ['Puzzle3_Elephant_Click'],
    InitObjectsVisible: { Elephant_Wash: '0', Elephant_Clean: '0' },
    efSounds: ['E5_Water', 'awardStar'],
    Click_Button: { name: 'Elephant_Normal', sound: 'Touch2' },
  },
  elephantRoot::
    local at = [-0.6, -0.2];
    local w = 6.6;
    wg.obj('Puzzle3_Elephant_Click', children=[
      backdrop('Elephant'),
      animal('Elephant_Normal', pic('Elephant_Dirty'), at, w),
      animal('Elephant_Wash', pic('Elephant_Wash1'), at, w, extra=[
        frames([pic('Elephant_Wash1'), pic('Elephant_Wash2'), pic('Elephant_Wash3')], 3, 1.2),
      ]),
      animal('Elephant_Clean', pic('Elephant_Clean'), at, w),
      hand(onDrawing(at, w, 200, 150)),
    ]),

  // ---- answer by sound
  answerConfig:: {
    DataRoot: ['Puzzle3_Answer_Dog'],
    InitObjectsVisible: { Dog_Normal: '0', Cat_Normal: '0', Parrot_Normal: '0' },
    AnswerList: { Pets: ['Dog', 'Cat', 'Parrot'] },
    AnimalSounds: { Dog: 'Zoo/Calls/dog', Cat: 'Zoo/Calls/cat', Parrot: 'Zoo/Calls/bird' },
    PlaceObjects: ['Place1', 'Place2', 'Place3'],
  },
  answerRoot::
    // the animal stands wholly inside its bubble, tail and feet too
    local button(a) = animal(a + '_Normal', pic(a), [0, 0], 3.1, extra=[
      wg.collider(),
      frames([pic(a + '_Mouth'), pic(a), pic(a + '_Mouth'), pic(a)], 2, 1.2, enabled=false),
    ], children=[
      wg.obj('Ring', pos=[0, -0.1], components=[wg.sprite(pic('Ring'), 25, { size: [3.95, 3.95] })]),
      wg.obj('Notes', pos=[1.5, 1.35], components=[wg.sprite(pic('Notes'), 36, { size: [0.8, 0.9] })]),
      wg.obj('Tick', pos=[1.45, -1.2], components=[wg.sprite('Look/tick', 37, { size: [0.8, 0.8] })]),
    ]);
    wg.obj('Puzzle3_Answer_Dog', children=[
      backdrop('Dog'),
      wg.obj('Place1', pos=[-4.3, -1.3]),
      wg.obj('Place2', pos=[0, -1.3]),
      wg.obj('Place3', pos=[4.3, -1.3]),
    ] + [button(a) for a in ['Dog', 'Cat', 'Parrot']] + [listening]),

  // ---- whose footprints
  trails:: {
    Tiger: { pool: { Tiger: '1', Rabbit: '0', Elephant: '0' }, print: 'Print_Paw' },
    Pig: { pool: { Pig: '1', Cow: '0', Sheep: '0' }, print: 'Print_Hoof' },
  },
  footprintConfig(a):: {
    DataRoot: ['Puzzle3_Select_Footprint_' + a],
    InitObjectsVisible: { Icon: '0', Footprint: '0' } + { [k + '_Normal']: '0' for k in std.objectFields($.trails[a].pool) },
    GuiderSound: ['WhoLeftThePrints'],
    SelectObjects: $.trails[a].pool,
    PlaceObjects: ['Place1', 'Place2'],
  },
  footprintRoot(a)::
    local who(k) = animal(k + '_Normal', pic(k), [0, 0], 4.2, children=[
      animal('Reaction', pic(k + (if $.trails[a].pool[k] == '1' then '_Right' else '_Wrong')), [0, 0], 4.2, order=60, extra=[
        frames(if $.trails[a].pool[k] == '1' then [pic(k + '_Right'), pic(k + '_Mouth')] else [pic(k + '_Wrong'), pic(k + '_Normal')],
               3,
               0.8),
      ]),
    ]);
    wg.obj('Puzzle3_Select_Footprint_' + a, children=[
      backdrop(a),
      wg.obj('Place1', pos=[-3.3, -1.7]),
      wg.obj('Place2', pos=[3.3, -1.7]),
      wg.obj('Footprint', children=[
        wg.obj('Print' + i,
               pos=[-4.2 + i * 1.45, 2.3 + (if i % 2 == 0 then 0.25 else -0.25)],
               rot=-90,
               components=[wg.sprite(pic($.trails[a].print), 20, { size: [0.8, 0.72] })])
        for i in std.range(0, 4)
      ]),
      wg.obj('Icon', pos=[3.4, 2.4], components=[wg.sprite(pic('Bubble_Prints'), 30, { size: [1.6, 1.26] })]),
      listening,
    ] + [who(k) for k in std.objectFields($.trails[a].pool)]),

  // ---- the right thing to hand over
  items:: {
    Bear: { Honey: '1', Bone: '0', Carrot: '0', Fish: '0' },
    Hamster: { Seeds: '1', Bone: '0', Fish: '0', Honey: '0' },
  },
  // Where the right thing comes to rest: at the animal's front paws.
  selectPaws:: { Bear: [40, 200], Hamster: [70, 215] },
  selectConfig(a):: {
    DataRoot: ['Puzzle3_Select_' + a],
    InitObjectsVisible: { Right: '0', Wrong: '0' },
    GuiderSound: ['WhatWouldItLike'],
    SelectObjects: $.items[a],
    PlaceObjects: ['Place1', 'Place2'],
  },
  selectRoot(a)::
    local at = [-2.3, -0.5];
    local w = 5.6;
    wg.obj('Puzzle3_Select_' + a, children=[
      backdrop(a),
      animal('Normal', pic(a + '_Normal'), at, w),
      animal('Right', pic(a + '_Right'), at, w),
      animal('Wrong', pic(a + '_Wrong'), at, w, extra=[frames([pic(a + '_Wrong'), pic(a + '_Normal')], 2, 0.8)]),
      wg.obj('TargetPoint', pos=onDrawing(at, w, $.selectPaws[a][0], $.selectPaws[a][1])),
      wg.obj('Icon', pos=[at[0] + 1.0, 2.6], components=[wg.sprite(pic('Bubble_Hungry'), 45, { size: [1.6, 1.26] })]),
      plate('Plate1', [2.7, -2.0]),
      plate('Plate2', [5.1, -2.0]),
      wg.obj('Place1', pos=[2.7, -2.0], components=[wg.sprite('Zoo/Foods/Apple', 50, { size: [1.5, 1.5] })]),
      wg.obj('Place2', pos=[5.1, -2.0], components=[wg.sprite('Zoo/Foods/Apple', 50, { size: [1.5, 1.5] })]),
      listening,
    ]),

  // ---- the scenes
  scene(builder, control, extra={}, templates={})::
    wg.scene(wg.cameras() + [
      wg.backdrop('Look/backdrop_garden'),
      wg.obj('Controller', components=[{ type: control, awardGiftObject: 'Award' } + extra]),
      wg.obj('Builder', components=[{ type: builder }]),
      wg.obj('AnchorCenter', pos=[0, 0.5]),
      wg.obj('Award', active=false, components=[{ type: 'GameEndGiftsControlForZoo', particlePrefab: 'Prefabs/StarBurst' }]),
      wg.obj('Music', components=[{ type: 'BgSoundControl', clip: 'Sounds/Music/zoo' }]),
      wg.obj('Helper', components=[{ type: 'Zoo_GuiderHelper' }]),
      wg.obj('Zoo_BtnBack', layer=1, components=[
        wg.sprite('Look/button_back', 900),
        wg.collider(),
        { type: 'Button', onClick: 'Zoo_BtnBack_Control.Click', sound: 'EffectSounds/_BackBtn' },
        { type: 'Zoo_BtnBack_Control' },
        wg.anchor('UpperLeft', [76, 76]),
      ]),
      wg.loaderRig('LoadNetAsset_ForZip'),
      wg.fadeInOut(),
    ], templates=templates),
}
