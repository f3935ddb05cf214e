// The map picture, in design pixels (y down) on a strip that scrolls sideways: a road through a meadow with
// the 13 level stops ("ProcessBar"/"k1".."k13"), the car, the shelf of trophies and the finish flag.
local wg = import 'wg.libsonnet';
local stopX(n) = 250 + 200 * (n - 1);
local roadY = 540;
local stopY(n) = if n % 2 == 1 then 430 else 395;
local bases = ['Look/button_round_yellow', 'Look/button_round_blue', 'Look/button_round_pink', 'Look/button_round'];
local stop(n) =
  wg.obj('k' + n, pos=[stopX(n), stopY(n)], layer=1, components=[
    wg.sprite(bases[(n - 1) % 4], 30, { size: [130, 130] }),
    wg.collider(),
    { type: 'Button', onClick: 'LearnMath1_MapControl.LevelClick:' + n, sound: '' },
  ], children=[
    wg.obj('Number', pos=[0, -4], layer=1, components=[wg.label(std.toString(n), 58, wg.look.text_dark, 31, 'latin', { bold: true })]),
    wg.obj('Lock', pos=[40, 40], layer=1, components=[wg.sprite('Look/lock', 32, { size: [56, 56] })]),
    wg.obj('Post', pos=[0, (roadY - stopY(n)) / 2 + 30], layer=1, components=[
      wg.sprite('Look/white', 20, { mode: 'sliced', size: [14, roadY - stopY(n) - 10], color: '#B97A45' }),
    ]),
  ]);
local prop(name, picture, x, y, size) =
  wg.obj(name, pos=[x, y], layer=1, components=[wg.sprite(picture, 10, { size: size })]);
wg.obj('LearnMath1_Map', layer=1, children=[
  wg.obj('Road', pos=[1450, roadY + 20], layer=1, components=[
    wg.sprite('Look/white', 15, { mode: 'sliced', size: [3000, 70], color: '#A0A6AE' }),
  ], children=[
    wg.obj('Line' + i, pos=[-1450 + 100 * i, 0], layer=1, components=[
      wg.sprite('Look/white', 16, { mode: 'sliced', size: [44, 8], color: '#FFFFFF' }),
    ])
    for i in std.range(0, 29)
  ]),
  prop('Tree1', 'Look/tree', 560, 330, [150, 185]),
  prop('Tree2', 'Look/tree', 1540, 320, [160, 197]),
  prop('Tree3', 'Look/tree', 2420, 330, [150, 185]),
  prop('Bush1', 'Look/bush', 60, 640, [180, 90]),
  prop('Bush2', 'Look/bush', 1080, 655, [160, 80]),
  prop('Bush3', 'Look/bush', 2000, 650, [170, 85]),
  prop('Flower1', 'Look/flower_red', 760, 680, [60, 60]),
  prop('Flower2', 'Look/flower_yellow', 1300, 690, [60, 60]),
  prop('Flower3', 'Look/flower_red', 2250, 685, [60, 60]),
  prop('Flower4', 'Look/flower_yellow', 2700, 680, [60, 60]),
  prop('Finish', 'Noto/chequered-flag', 2800, 440, [130, 130]),
  wg.obj('ProcessBar', pos=[0, 0], layer=1, children=[stop(n) for n in std.range(1, 13)]),
  wg.obj('car',
         pos=[-60, roadY - 10],
         layer=1,
         components=[wg.sprite('Noto/automobile', 40, { size: [150, 150] })],
         scale=[-1, 1],
         children=[wg.obj('Wheels', layer=1)]),
  wg.obj('Shelf', pos=[1450, 222], layer=1, components=[
    wg.sprite('Look/white', 5, { mode: 'sliced', size: [2900, 16], color: '#D9A066' }),
  ]),
  wg.obj('Trophy', pos=[150, 170], layer=1, components=[wg.sprite('Noto/trophy', 6, { size: [96, 96] })]),
  wg.obj('EndPoint', pos=[2950, 0], layer=1),
])
