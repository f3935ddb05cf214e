// The bundles of the three review games: the shop with its customers and boxes, the bear's fruit stall with
// the cart and the alphabet table, and the spaceship among the stars.
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;
local art(name) = 'ZizizEZA/Review/' + name;
local letters(from, to) = [x.l for x in abc.letters[from:to + 1]];
local touchSounds = { touchSound: 'EffectSounds/Touch2', targetInSound: 'EffectSounds/TargetIn', effectSound: 'EffectSounds/Ding1' };

// A customer of the shop: its own picture, the closed box (child 0) and the open box with its two slots
// (child 1), both hidden until the customer asks.
local customer(name, prefix, scale) =
  wg.obj(name, components=[wg.sprite(art(prefix + '1'), 8)], scale=scale, children=[
    wg.obj('BoxClosed', pos=[0, -1.05], scale=0.78, active=false, components=[wg.sprite(art('redboxa'), 12)]),
    wg.obj('BoxOpen', pos=[0, -1.05], scale=0.78, active=false, components=[wg.sprite(art('redboxb'), 10)], children=[
      wg.obj('Slot1', pos=[-0.6, -0.4], components=[wg.sprite(art('slot_A'), 11), wg.collider([1.1, 1.1])]),
      wg.obj('Slot2', pos=[0.6, -0.4], components=[wg.sprite(art('slot_B'), 11), wg.collider([1.1, 1.1])]),
    ]),
  ]);

// A fruit with its letter (child 0, on a white disc) and its shadow (child 1).
local fruit(name, picture) =
  wg.obj(name, components=[
    wg.sprite(picture, 30, { size: [1.45, 1.45] }),
    wg.collider([1.4, 1.4]),
    { type: 'TouchItem', draggable: true },
    { type: 'ZizizEZA_CartFruit' } + touchSounds,
  ], children=[
    wg.obj('Letter', pos=[0, -0.1], scale=0.5, components=[wg.sprite(abc.letterPicture('i'), 32)], children=[
      wg.obj('Disc', components=[wg.sprite(art('disc'), 31, { size: [1.8, 1.8] })]),
    ]),
    wg.obj('Shadow', pos=[0, -0.72], components=[wg.sprite(art('shadow'), 29, { size: [1.2, 0.36] })]),
  ]);

{
  ZizizEZA_Store: [
                    abc.template('ZizizEZA_Store', wg.obj('ZizizEZA_Store', children=[
                      wg.obj('Places', children=[
                        wg.obj('BearPos', pos=[-3.3, -1.6]),
                        wg.obj('RabbitPos', pos=[-3.3, -1.35]),
                        wg.obj('RacoonPos', pos=[-3.3, -1.5]),
                      ]),
                      wg.obj('LetterPos', children=[wg.obj('P' + (i + 1), pos=[0.1 + 1.35 * i, -0.45]) for i in std.range(0, 4)]),
                      wg.obj('ShelfHigh', pos=[-0.4, 2.55], components=[wg.sprite(art('shelf'), -800, { size: [9.0, 1.7] })]),
                      wg.obj('ShelfLow', pos=[3.6, 1.05], components=[wg.sprite(art('shelf'), -800, { size: [6.0, 1.3], flipX: true })]),
                      wg.obj('Counter', pos=[3.0, -3.0], components=[wg.sprite(art('counter'), -700, { size: [7.8, 3.8] })]),
                      wg.obj('Door', pos=[-5.75, -0.45], components=[wg.sprite(art('door'), -750, { size: [1.9, 4.2] })]),
                    ])),
                    abc.template('LetterBtn', wg.obj('LetterBtn', components=[
                      wg.sprite(abc.upperPicture('a'), 21),
                      wg.collider([1.3, 1.3]),
                      { type: 'TouchItem', draggable: true },
                      { type: 'ZizizEZA_StoreLetter' } + touchSounds,
                    ], children=[wg.obj('Tile', components=[wg.sprite('Look/button_round_yellow', 13, { size: [1.45, 1.45] })])])),
                    abc.template('Bear', customer('Bear', 'bear', 0.95)),
                    abc.template('Rabbit', customer('Rabbit', 'rabbit', 0.9)),
                    abc.template('Racoon', customer('Racoon', 'racoon', 0.92)),
                  ] + [abc.sprite(c + 'box' + p, art(c + 'box' + p)) for c in ['red', 'green', 'blue'] for p in ['a', 'b']]
                  + [abc.sprite(a + n, art(a + n)) for a in ['bear', 'rabbit', 'racoon'] for n in ['2', '3', '4']]
                  + [abc.sprite(abc.upper(l), abc.upperPicture(l)) for l in letters(0, 7)]
                  + [abc.sprite(abc.upper(l) + 'x', art('slot_' + abc.upper(l))) for l in letters(0, 7)],

  ZizizEZA_Cart: [
    abc.template('ZizizEZA_Cart', wg.obj('ZizizEZA_Cart', children=[
      wg.obj('Road', pos=[0, -3.0], components=[wg.sprite('ZizizEZA/Car/road', -800, { size: [18, 1.7] })]),
      wg.obj('Stall', pos=[-2.0, 1.2], components=[wg.sprite(art('stall'), -700, { size: [6.9, 3.83] })]),
      wg.obj('Bear', pos=[-0.2, -1.75], components=[wg.sprite(art('cart'), 20, { size: [3.4, 2.1] })], children=[
        wg.obj('cart_i',
               pos=[0.15, 0.8],
               scale=0.6,
               components=[wg.sprite(abc.letterPicture('i'), 23), wg.collider([3.0, 2.8])],
               children=[wg.obj('Board', pos=[0, 0.1], components=[wg.sprite(art('sign'), 22, { size: [2.6, 2.3] })])]),
        wg.obj('Normal', pos=[-2.0, 0.55], components=[wg.sprite(art('bear1'), 18, { size: [2.2, 3.5] })]),
        wg.obj('Watch', pos=[-2.0, 0.55], active=false, components=[wg.sprite(art('bear_watch'), 18, { size: [2.2, 3.5] })]),
        wg.obj('Happy', pos=[-2.0, 0.55], active=false, components=[wg.sprite(art('bear4'), 18, { size: [2.2, 3.5] })]),
      ]),
      wg.obj('FruitPos', children=[wg.obj('P' + (i + 1), pos=[-4.5 + 1.28 * i, 0.55]) for i in std.range(0, 4)]),
    ])),
    abc.template('Table', wg.obj('Table', components=[wg.sprite(art('table'), -650, { size: [5.4, 3.2] })], children=[
      wg.obj('Marks', children=[
        wg.obj('M' + i,
               pos=[-2.24 + 0.64 * (i % 8), 0.85 - 0.95 * std.floor(i / 8)],
               scale=0.42,
               components=[wg.sprite(art('pale_' + (if i < 8 then abc.upper(letters(8, 15)[i]) + 'x' else letters(8, 15)[i - 8])), -640)])
        for i in std.range(0, 15)
      ]),
      wg.obj('Alphabet', children=[
        wg.obj(if i < 8 then abc.upper(letters(8, 15)[i]) else letters(8, 15)[i - 8],
               pos=[-2.24 + 0.64 * (i % 8), 0.85 - 0.95 * std.floor(i / 8)],
               scale=0.42,
               active=false,
               components=[wg.sprite(if i < 8 then abc.upperPicture(letters(8, 15)[i]) else abc.letterPicture(letters(8, 15)[i - 8]), -630)])
        for i in std.range(0, 15)
      ]),
    ])),
    abc.template('apple', fruit('apple', 'Noto/red-apple')),
    abc.template('lemon', fruit('lemon', 'Noto/lemon')),
    abc.template('orange', fruit('orange', 'Noto/tangerine')),
  ] + std.flattenArrays([
    [
      abc.sprite(abc.upper(l) + 'x', abc.upperPicture(l)),
      abc.sprite(l + '_l', abc.letterPicture(l)),
      abc.sprite(abc.upper(l), abc.upperPicture(l)),
      abc.sprite(l + '_x', abc.letterPicture(l)),
    ]
    for l in letters(8, 15)
  ]),

  ZizizEZA_Spaceship: [
    abc.template('ZizizEZA_Spaceship', wg.obj('ZizizEZA_Spaceship', children=[
      wg.obj('SpaceshipPos', pos=[-0.3, 0.75]),
      wg.obj('LetterBtnPoints', children=[wg.obj('P' + (i + 1), pos=[-4.4 + 2.2 * i, -2.65]) for i in std.range(0, 4)]),
      wg.obj('ProcessPoints', pos=[-3.95, 3.2]),
      wg.obj('Planet', pos=[5.3, 2.2], components=[wg.sprite('Noto/ringed-planet', -800, { size: [1.9, 1.9] })]),
      wg.obj('Moon', pos=[-5.6, 1.2], components=[wg.sprite('Noto/crescent-moon', -800, { size: [1.1, 1.1] })]),
      wg.obj('Comet', pos=[4.6, -0.6], components=[wg.sprite('Noto/comet', -800, { size: [1.2, 1.2] })]),
      wg.obj('Glow1', pos=[-4.6, 2.6], components=[wg.sprite('Noto/glowing-star', -800, { size: [0.6, 0.6] })]),
      wg.obj('Glow2', pos=[2.8, -1.4], components=[wg.sprite('Noto/glowing-star', -800, { size: [0.5, 0.5] })]),
      wg.obj('Glow3', pos=[-2.6, -1.2], components=[wg.sprite('Noto/sparkles', -800, { size: [0.6, 0.6] })]),
    ])),
    abc.template('Spaceship', wg.obj('Spaceship', children=[
      wg.obj('Raccoon', pos=[0, 0.25], children=[
        wg.obj('Cheer', active=false, components=[wg.sprite(art('raccoon_cheer'), 18, { size: [1.75, 2.7] })]),
        wg.obj('Worry', components=[wg.sprite(art('raccoon_worry'), 18, { size: [1.75, 2.7] })]),
        wg.obj('Watch', active=false, components=[wg.sprite(art('raccoon_watch'), 18, { size: [1.75, 2.7] })]),
      ]),
      wg.obj('Photo', components=[wg.sprite(art('st0001'), 20, { size: [6.0, 3.0] })]),
      wg.obj('Word_Double', children=[wg.obj('Upper', pos=[-1.0, -0.35]), wg.obj('Lower', pos=[1.0, -0.35])]),
      wg.obj('Letters'),
    ])),
    abc.template('StarPoint', wg.obj('StarPoint', components=[wg.sprite(art('greyStar'), 40, { size: [0.75, 0.75] })])),
    abc.sprite('greenStar', art('greenStar')),
  ] + [abc.sprite('st000' + n, art('st000' + n)) for n in ['1', '2', '3']],
}
