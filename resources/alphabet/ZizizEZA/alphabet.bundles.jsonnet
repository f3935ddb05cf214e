// The alphabet's downloaded scenes, a bundle each: the main template named like the scene, its pieces and
// its pictures by the names the games ask for.
local wg = import 'wg.libsonnet';
local abc = import '../alphabet.libsonnet';
local look = wg.look;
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
          wg.sprite('Noto/automobile', 31, { size: [1.3, 1.3] }), wg.collider([1.8, 1.8]),
          { type: 'TouchItem', onClick: 'ZizizEZA_WriteMapPlayBtn.OnClick' }, { type: 'ZizizEZA_WriteMapPlayBtn' },
        ], children=[wg.obj('Base', components=[wg.sprite('Look/button_round_yellow', 30, { size: [1.9, 1.9] })])]),
      ]),
      marks('PosGroup1', [[-2.4, 1.35], [3.0, 1.35], [-2.4, -1.55], [3.0, -1.55]]),
      marks('PosGroup2', [[-2.4, -0.1], [3.0, -0.1]]),
      wg.obj('Raccon', pos=[5.3, 0.7], components=[wg.sprite('Noto/raccoon', 20, { size: [1.9, 1.9] })], children=[
        wg.obj('WriteText', pos=[0, 1.5], components=[wg.sprite('ZizizEZA/WriteMap/writeText-sc', 21)]),
      ]),
    ])),
    abc.template('MenuBtn', wg.obj('MenuBtn', components=[
      wg.sprite('Look/button_round', 10, { size: [2.1, 2.1] }), wg.collider(),
      { type: 'TouchItem', onClick: 'ZizizEZA_WriteMapBtn.OnClick' }, { type: 'ZizizEZA_WriteMapBtn' },
    ], children=[wg.obj('Letter', pos=[0, 0.02], components=[wg.sprite(abc.upperPicture('a'), 11, { size: [0.75, 1.1] })])])),
  ] + [x for x in abc.cardSprites if std.length(x.name) <= 2] + std.flattenArrays([
    [abc.sprite('bg' + n + '-l', ['Look/backdrop_meadow', 'Look/backdrop_garden', 'Look/backdrop_room', 'Look/backdrop_night'][n - 1]),
     abc.sprite('bg' + n + '-r', 'Look/panel'),
     abc.sprite('Raccon' + n, 'Noto/raccoon'),
     abc.sprite('writeText' + n + '-sc', 'ZizizEZA/WriteMap/writeText-sc'),
     abc.sprite('writeText' + n + '-tc', 'ZizizEZA/WriteMap/writeText-tc')]
    for n in std.range(1, 4)
  ]) + [abc.sprite('BtnPlay_Car', 'Noto/automobile'), abc.sprite('BtnPlay_Match', 'Noto/basket')],

  // The list map builds from the app's own package; its bundle only lets the back buttons come home to it.
  ZizizEZA_Map: [{ name: 'about', kind: 'text', text: 'letter map' }],
}
