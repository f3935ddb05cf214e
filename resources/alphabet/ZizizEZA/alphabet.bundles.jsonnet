// The alphabet's downloaded scenes, a bundle each: the main template named like the scene, its pieces and
// its pictures by the names the games ask for.
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;
local raccoon = import '../../common/Cast/raccoon/rig.json';
// The raccoon in one mood: turned a little, with a sign of how it feels above its head.
local mood(name, rot, icon, active=false) =
  wg.obj(name, active=active, rot=rot, children=[
    wg.character('Body', 'raccoon', raccoon, scale=0.45, order=40),
    wg.obj('Mood', pos=[0.55, 1.75], components=[wg.sprite(icon, 48, { size: [0.6, 0.6] })]),
  ]);
local deco(name, pictures) =
  wg.obj(name, children=[
    wg.obj('D' + i, pos=pictures[i].at, components=[wg.sprite(pictures[i].p, -880, { size: [1.3, 1.3] })])
    for i in std.range(0, std.length(pictures) - 1)
  ]);
local marks(name, at) = wg.obj(name, children=[wg.obj('P' + (i + 1), pos=at[i]) for i in std.range(0, std.length(at) - 1)]);

{
  // The tracing menu: four background sets, the two halves, the letter buttons' places, the raccoon with its
  // words and the play button of the group's game.
  ZizizEZA_WriteMap: [
    abc.template('ZizizEZA_WriteMap', wg.obj('ZizizEZA_WriteMap', children=[
      wg.obj('BG', children=[
        deco('Set1', [{ p: 'Noto/sunflower', at: [-6.0, -2.9] }, { p: 'Noto/tulip', at: [6.1, 2.9] }]),
        deco('Set2', [{ p: 'Noto/mushroom', at: [-6.0, -2.9] }, { p: 'Noto/butterfly', at: [6.1, 2.9] }]),
        deco('Set3', [{ p: 'Noto/rainbow', at: [-6.0, -2.9] }, { p: 'Noto/four-leaf-clover', at: [6.1, 2.9] }]),
        deco('Set4', [{ p: 'Noto/crescent-moon', at: [-6.0, -2.9] }, { p: 'Noto/sparkles', at: [6.1, 2.9] }]),
        wg.obj('LeftBG', components=[wg.sprite('Look/backdrop_meadow', -950)]),
        wg.obj('RightBG', pos=[-0.6, -0.1], components=[wg.sprite('Look/panel', -900, { mode: 'sliced', size: [9.6, 6.6] })]),
        wg.obj('BtnPlay', pos=[5.2, -2.2], components=[
          wg.sprite('Noto/automobile', 31, { size: [1.3, 1.3] }),
          wg.collider([1.8, 1.8]),
          { type: 'TouchItem', onClick: 'ZizizEZA_WriteMapPlayBtn.OnClick' },
          { type: 'ZizizEZA_WriteMapPlayBtn' },
        ], children=[wg.obj('Base', components=[wg.sprite('Look/button_round_yellow', 30, { size: [1.9, 1.9] })])]),
      ]),
      marks('PosGroup1', [[-2.2, 1.35], [2.8, 1.35], [-2.2, -1.55], [2.8, -1.55]]),
      marks('PosGroup2', [[-2.2, -0.1], [2.8, -0.1]]),
      wg.obj('Raccon', pos=[5.3, 0.7], components=[wg.sprite('Noto/raccoon', 20, { size: [1.9, 1.9] })], children=[
        wg.obj('WriteText', pos=[0, 1.5], components=[wg.sprite('ZizizEZA/WriteMap/writeText-sc', 21)]),
      ]),
    ])),
    abc.template('MenuBtn', wg.obj('MenuBtn', components=[
      wg.sprite('Look/button_round', 10, { size: [2.0, 2.0] }),
      wg.collider(),
      { type: 'TouchItem', onClick: 'ZizizEZA_WriteMapBtn.OnClick' },
      { type: 'ZizizEZA_WriteMapBtn' },
    ], children=[wg.obj('Letter', pos=[0, 0.02], components=[wg.sprite(abc.upperPicture('a'), 11, { size: [0.75, 1.1] })])])),
  ] + [x for x in abc.cardSprites if std.length(x.name) <= 2] + std.flattenArrays([
    [
      abc.sprite('bg' + n + '-l', ['Look/backdrop_meadow', 'Look/backdrop_garden', 'Look/backdrop_room', 'Look/backdrop_night'][n - 1]),
      abc.sprite('bg' + n + '-r', 'Look/panel'),
      abc.sprite('Raccon' + n, 'Noto/raccoon'),
      abc.sprite('writeText' + n + '-sc', 'ZizizEZA/WriteMap/writeText-sc'),
      abc.sprite('writeText' + n + '-tc', 'ZizizEZA/WriteMap/writeText-tc'),
    ]
    for n in std.range(1, 4)
  ]) + [abc.sprite('BtnPlay_Car', 'Noto/automobile'), abc.sprite('BtnPlay_Match', 'Noto/basket')],

  // The car game: the road with the places of the cars and wheels, eight cars and the lettered wheel; the
  // plates show capitals ("A") and the wheels small letters ("a1").
  ZizizEZA_Car: [
                  abc.template('ZizizEZA_Car', wg.obj('ZizizEZA_Car', children=[
                    wg.obj('Road', pos=[0, -2.55], components=[wg.sprite('ZizizEZA/Car/road', -800, { size: [18, 2.0] })]),
                    wg.obj('Shelf', pos=[4.6, 1.55], components=[wg.sprite('Look/panel', -700, { mode: 'sliced', size: [4.4, 2.2] })]),
                    wg.obj('pos1', pos=[3.6, 1.55]),
                    wg.obj('pos2', pos=[5.6, 1.55]),
                    wg.obj('carPos1', pos=[-11, -1.45]),
                    wg.obj('carPos2', pos=[-1.6, -1.45]),
                    wg.obj('carPos3', pos=[12, -1.45]),
                  ])),
                  abc.template('BtnWheel_Game1', wg.obj('BtnWheel_Game1', components=[
                    wg.sprite('ZizizEZA/Car/letterwheel', 60, { size: [1.4, 1.4] }),
                    wg.collider([1.4, 1.4]),
                    { type: 'TouchItem', draggable: true },
                    {
                      type: 'ZizizEZA_CarWheelBtn',
                      touchSound: 'EffectSounds/Touch2',
                      targetInSound: 'EffectSounds/TargetIn',
                      effectSound: 'EffectSounds/Ding1',
                    },
                  ], children=[wg.obj('Letter', pos=[0, 0.02], components=[wg.sprite(abc.letterPicture('a'), 61, { size: [0.55, 0.8] })])])),
                ] + [
                  local tint = [look.red, look.blue, look.green, look.yellow, look.pink, look.purple, look.accent_light, look.blue_light][i - 1];
                  abc.template('Car' + i, wg.obj('Car' + i, components=[wg.sprite('ZizizEZA/Car/body', 20, { size: [5, 2.6], color: tint })], children=[
                    wg.obj('WheelBack', pos=[-1.4, -0.72], components=[wg.sprite('ZizizEZA/Car/wheel', 21, { size: [1.25, 1.25] }), { type: 'ZizizEZA_WheelControl' }]),
                    wg.obj('WheelFront', pos=[1.4, -0.72], components=[wg.sprite('ZizizEZA/Car/wheel', 21, { size: [1.25, 1.25] }), { type: 'ZizizEZA_WheelControl' }]),
                    wg.obj('Plate', pos=[0.15, -0.2], components=[wg.sprite(abc.upperPicture('a'), 22, { size: [0.52, 0.66] })]),
                    wg.obj('QuestionMask', pos=[1.4, -0.72], components=[wg.sprite('ZizizEZA/Car/question', 23, { size: [1.3, 1.3] }), wg.collider([1.5, 1.5])]),
                  ]))
                  for i in std.range(1, 8)
                ] + [abc.sprite(abc.upper(x.l), abc.upperPicture(x.l)) for x in abc.letters]
                + [abc.sprite(x.l + '1', abc.letterPicture(x.l)) for x in abc.letters],

  // The match game: three card places and the basket whose letter asks for its capital.
  ZizizEZA_MatchGame: [
                        abc.template('ZizizEZA_MatchGame', wg.obj('ZizizEZA_MatchGame', children=[
                          wg.obj('CardsPos', pos=[-2.2, 1.1], children=[wg.obj('P' + i, pos=[-2.4 + 2.4 * i, 0]) for i in std.range(0, 2)]),
                          wg.obj('Basket', pos=[2.9, -1.9], components=[wg.sprite('Noto/basket', 20, { size: [3.4, 3.4] })], children=[
                            wg.obj('BasketLetter', pos=[0, 2.35], components=[
                              wg.sprite(abc.letterPicture('a'), 22, { size: [0.8, 1.1] }),
                              { type: 'Collider', size: [3.2, 4.4], offset: [0, -1.7] },
                            ], children=[wg.obj('Bubble', components=[wg.sprite('Look/button_round_yellow', 21, { size: [1.6, 1.6] })])]),
                          ]),
                          // The shelf stands below the back button.
                          wg.obj('Shelf', pos=[-2.2, 1.1], components=[wg.sprite('Look/panel', -700, { mode: 'sliced', size: [7.6, 2.8] })]),
                        ])),
                        abc.template('SelectLetterCard', wg.obj('SelectLetterCard', components=[
                          wg.sprite('Look/button_round_blue', 60, { size: [1.9, 1.9] }),
                          wg.collider([1.8, 1.8]),
                          { type: 'TouchItem', draggable: true },
                          {
                            type: 'ZizizEZA_Match_Card',
                            touchSound: 'EffectSounds/Touch2',
                            targetInSound: 'EffectSounds/TargetIn',
                            effectSound: 'EffectSounds/Ding1',
                          },
                        ], children=[wg.obj('Letter', pos=[0, 0.04], components=[wg.sprite(abc.upperPicture('a'), 61, { size: [0.7, 0.95] })])])),
                      ] + [abc.sprite(x.l + '_upper', abc.upperPicture(x.l)) for x in abc.letters]
                      + [abc.sprite(x.l + '_lower', abc.letterPicture(x.l)) for x in abc.letters],

  // The board: 26 places in rows, clear of the back button; the raccoon, at rest and listening, stands in the
  // corner that the short last row leaves free, so it covers no letter.
  ZizizEZA_Alphabet: [
    abc.template('ZizizEZA_Alphabet', wg.obj('ZizizEZA_Alphabet', children=[
      // The board stands clear of the back button.
      wg.obj('Board', pos=[0, 0.05], components=[wg.sprite('Look/panel', -700, { mode: 'sliced', size: [10.8, 6.4] })]),
    ] + [
      wg.obj(abc.letters[i].l,
             pos=[-4.35 + 1.45 * (i % 7), 2.3 - 1.5 * std.floor(i / 7)],
             components=[wg.sprite('Look/dot', 5, { size: [1.1, 1.1], color: look.grey_light })])
      for i in std.range(0, 25)
    ] + [
      wg.obj('Raccoon1', pos=[4.65, -2.55], components=[wg.sprite('Noto/raccoon', 20, { size: [2.3, 2.3] })]),
      wg.obj('Raccoon2', pos=[4.65, -2.6], rot=-8, components=[wg.sprite('Noto/raccoon', 20, { size: [2.1, 2.1] })], children=[
        wg.obj('Note', pos=[-1.1, 0.7], components=[wg.sprite('Noto/musical-note', 21, { size: [0.6, 0.6] })]),
      ]),
    ])),
    abc.template('LetterBtn', wg.obj('LetterBtn', components=[
      wg.sprite('Look/button_round', 10, { size: [1.3, 1.3] }),
      wg.collider(),
      { type: 'TouchItem', onDown: 'ZizizEZA_AlphabetBtn.OnClickDown', onUp: 'ZizizEZA_AlphabetBtn.OnUp' },
      { type: 'ZizizEZA_AlphabetBtn' },
    ], children=[wg.obj('Letter', pos=[0, 0.03], scale=0.67, components=[wg.sprite('ZizizEZA/Board/a', 11)])])),
    abc.sprite('letter_shadow', 'Look/button_round'),
    abc.sprite('letter_select', 'Look/button_round_yellow'),
  ] + [abc.sprite(x.l, 'ZizizEZA/Board/' + x.l) for x in abc.letters],

  // The spelling letter picker: 26 places and the letter button; a spelled word's letter shines. The board
  // stands clear of the back button, and the gem fills the last row's two empty places.
  ZizizEZA_AlphabetForSpell: [
    abc.template('ZizizEZA_AlphabetForSpell', wg.obj('ZizizEZA_AlphabetForSpell', children=[
      wg.obj('Board', pos=[0, -0.15], components=[wg.sprite('Look/panel', -700, { mode: 'sliced', size: [10.8, 7.0] })]),
    ] + [
      wg.obj(abc.letters[i].l + '2', pos=[-4.5 + 1.5 * (i % 7), 2.35 - 1.65 * std.floor(i / 7)])
      for i in std.range(0, 25)
    ] + [
      wg.obj('Gem', pos=[3.75, -2.6], components=[wg.sprite('Noto/gem-stone', 20, { size: [1.4, 1.4] })]),
    ])),
    abc.template('LetterBtn', wg.obj('LetterBtn', components=[
      wg.sprite('Look/button_round_blue', 10, { size: [1.4, 1.4] }),
      wg.collider(),
      {
        type: 'TouchItem',
        onDown: 'ZizizEZA_AlphabetForSpellBtn.OnDown',
        onUp: 'ZizizEZA_AlphabetForSpellBtn.OnUp',
        onClick: 'ZizizEZA_AlphabetForSpellBtn.OnClick',
      },
      { type: 'ZizizEZA_AlphabetForSpellBtn' },
    ], children=[wg.obj('Letter', pos=[0, 0.03], scale=0.72, components=[wg.sprite('ZizizEZA/Board/a', 11)])])),
    abc.sprite('btnBg1', 'Look/button_round_blue'),
    abc.sprite('btnBg2', 'Look/button_round_yellow'),
  ] + [abc.sprite(x.l + '2', 'ZizizEZA/Board/' + x.l) for x in abc.letters],

  // The word-card branch: the list of cards and the spelling game.
  ZizizEZA_WordCardMap: [
    abc.template('ZizizEZA_WordCardMap', wg.obj('ZizizEZA_WordCardMap', children=[
      wg.obj('Btn1', pos=[-2.6, 0.2], components=[
        wg.sprite('Look/panel', 10, { mode: 'sliced', size: [4.4, 4.0] }),
        wg.collider(),
        { type: 'TouchItem', onClick: 'ZizizEZA_WordCardMapBtn.OnClick' },
        { type: 'ZizizEZA_WordCardMapBtn' },
      ], children=[
        wg.obj('Icon', pos=[0, 0.35], components=[wg.sprite('Noto/red-apple', 11, { size: [2.0, 2.0] })]),
        wg.obj('Title', pos=[0, -1.3], components=[wg.label('word cards', 44, look.text_dark, 12, 'latin', { bold: true })]),
      ]),
      wg.obj('Btn2', pos=[2.6, 0.2], components=[
        wg.sprite('Look/panel', 10, { mode: 'sliced', size: [4.4, 4.0] }),
        wg.collider(),
        { type: 'TouchItem', onClick: 'ZizizEZA_WordCardMapBtn.OnClick' },
        { type: 'ZizizEZA_WordCardMapBtn' },
      ], children=[
        wg.obj('Icon', pos=[0, 0.35], components=[wg.sprite('Noto/gem-stone', 11, { size: [2.0, 2.0] })]),
        wg.obj('Title', pos=[0, -1.3], components=[wg.label('spell it', 44, look.text_dark, 12, 'latin', { bold: true })]),
      ]),
    ])),
  ],

  // The gem game: the box row, the treasure with its lock and gauge, the word's place, the raccoon's four
  // moods and the places the gems lie at; a box and a gem; the letters, the gems and the filled box.
  ZizizEZA_Gem: [
                  abc.template('ZizizEZA_Gem', wg.obj('ZizizEZA_Gem', children=[
                    wg.obj('BoxesPos', pos=[0, -2.45]),
                    wg.obj('Stage', pos=[4.45, 0.75], components=[wg.sprite('Look/panel', -200, { mode: 'sliced', size: [3.7, 4.1] })]),
                    wg.obj('gemstone', pos=[4.45, 0.55], components=[wg.sprite('ZizizEZA/Gem/chest', 20, { size: [3.0, 2.46] })], children=[
                      wg.obj('lockBox', pos=[0, -0.25], components=[wg.sprite('ZizizEZA/Gem/lock', 30, { size: [1.1, 1.32] })]),
                      wg.obj('lock_anim', pos=[0, -0.25], active=false, components=[wg.sprite('ZizizEZA/Gem/lock_open', 30, { size: [1.1, 1.32] })]),
                      wg.obj('lock_yellow',
                             pos=[0, -0.723],
                             scale=[0.418, 0.528],
                             components=[wg.sprite('ZizizEZA/Gem/gauge', 31, { size: [1, 1], pivot: [0.5, 0] })]),
                      wg.obj('Shine', pos=[0, 0.3], active=false, components=[wg.sprite('ZizizEZA/Gem/chest_shine', 35, { size: [3.4, 3.2] })]),
                    ]),
                    wg.obj('Word', pos=[4.45, 0.85], components=[wg.sprite(abc.iconPicture('apple'), 40, { size: [2.5, 2.5], color: [1, 1, 1, 0] })]),
                    wg.obj('Raccoon', pos=[-6.05, -1.3], children=[
                      mood('RaccoonHappy', -8, 'Noto/sparkles'),
                      mood('RaccoonWorry', 6, 'Noto/sweat-droplets'),
                      mood('RaccoonDoubt', 4, 'Noto/red-question-mark'),
                      mood('RaccoonWatch', 0, 'Noto/eyes', true),
                    ]),
                    wg.obj('LetterGemBtnPoints', children=[
                      wg.obj('P' + i, pos=[
                        [-4.9, 2.35],
                        [-3.2, 2.45],
                        [-1.5, 2.3],
                        [0.2, 2.45],
                        [1.9, 2.3],
                        [-4.05, 0.65],
                        [-2.35, 0.75],
                        [-0.65, 0.6],
                        [1.05, 0.75],
                      ][i])
                      for i in std.range(0, 8)
                    ]),
                  ])),
                  abc.template('GemBox', wg.obj('GemBox', components=[
                    wg.sprite('ZizizEZA/Gem/box', 10, { size: [1.3, 1.8] }),
                    wg.collider([1.3, 1.8]),
                  ], children=[
                    wg.obj('Letter', pos=[0, 0.44], components=[wg.sprite(abc.letterPicture('a'), 11, { size: [0.52, 0.72] })]),
                    wg.obj('Rest', pos=[0, -0.36], components=[wg.sprite('ZizizEZA/Gem/hollow', 12, { size: [1.0, 0.89] })]),
                    wg.obj('key', pos=[0, 1.02], components=[wg.sprite('ZizizEZA/Gem/key', 13, { size: [0.64, 0.32] })]),
                  ])),
                  abc.template('LetterGemBtn', wg.obj('LetterGemBtn', components=[
                    wg.sprite('ZizizEZA/Gem/gemstone_red', 28, { size: [1.15, 1.02] }),
                    wg.collider([1.1, 1.0]),
                    { type: 'TouchItem', draggable: true },
                    { type: 'ZizizEZA_GemLetterBtn', touchSound: 'EffectSounds/Touch2', targetInSound: 'EffectSounds/TargetIn' },
                  ], children=[wg.obj('Letter', pos=[0, 0.1], components=[wg.sprite(abc.letterPicture('a'), 30, { size: [0.38, 0.52] })])])),
                  abc.sprite('box2', 'ZizizEZA/Gem/box2'),
                ] + [abc.sprite('gemstone_' + c, 'ZizizEZA/Gem/gemstone_' + c) for c in ['red', 'blue', 'green', 'purple', 'yellow']]
                + [abc.sprite(x.l, abc.letterPicture(x.l)) for x in abc.letters],

  // The carousel letter map: the row of buttons with its first place, the two arrows, a button that shows
  // the picture of its key on a card, and the pictures of the eleven keys.
  ZizizEZA_CarouselMap: [
    abc.template('ZizizEZA_CarouselMap', wg.obj('ZizizEZA_CarouselMap', children=[
      wg.obj('Buttons', pos=[0, -0.1], children=[wg.obj('Pos', pos=[-4.1, 0])]),
      wg.obj('LeftBtn', pos=[-6.15, -0.1], components=[wg.sprite('Look/arrow_left', 50, { size: [1.0, 1.0] }), wg.collider([1.2, 1.4]), { type: 'TouchItem' }]),
      wg.obj('RightBtn', pos=[6.15, -0.1], components=[wg.sprite('Look/arrow_right', 50, { size: [1.0, 1.0] }), wg.collider([1.2, 1.4]), { type: 'TouchItem' }]),
    ])),
    abc.template('MapBtn', wg.obj('MapBtn', scale=1.6, components=[
      wg.sprite('ZizizEZA/MapCards/abcd', 21),
      wg.collider([1.9, 2.15]),
      { type: 'TouchItem', onClick: 'ZizizEZA_MapBtn.OnClick' },
      { type: 'ZizizEZA_MapBtn' },
    ], children=[
      wg.obj('Card', pos=[0, -0.1], components=[wg.sprite('Look/panel', 20, { mode: 'sliced', size: [1.9, 2.15] })]),
    ])),
  ] + [abc.sprite(k, 'ZizizEZA/MapCards/' + k) for k in ['Alphabet'] + abc.groups + ['review1', 'review2', 'review3']],

  // The list map builds from the app's own package; its bundle only lets the back buttons come home to it.
  ZizizEZA_Map: [{ name: 'about', kind: 'text', text: 'letter map' }],
}
