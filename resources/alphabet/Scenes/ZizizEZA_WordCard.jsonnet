// The word cards as a carousel: one card in view, the arrows shift the row a card at a time; a tap on a
// letter says the letter, a tap on the picture or the word says the word. Its pictures are the app's own.
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;

local part(name, picture, pos, tap, extra={}) =
  wg.obj(name, pos=pos, components=[
    wg.sprite(picture, 12, extra),
    wg.collider(),
    { type: 'TouchItem', onClick: 'ZizizEZA_WordCard.' + tap },
  ]);

wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_garden'),
  wg.obj('Row', children=[
    wg.obj('WordCardPos', pos=[0, -0.15]),
    wg.obj('LeftBtn', pos=[-5.4, -0.15], components=[wg.sprite('Look/arrow_left', 50, { size: [1.0, 1.0] }), wg.collider([1.2, 1.4]), { type: 'TouchItem' }]),
    wg.obj('RightBtn', pos=[5.4, -0.15], components=[wg.sprite('Look/arrow_right', 50, { size: [1.0, 1.0] }), wg.collider([1.2, 1.4]), { type: 'TouchItem' }]),
  ]),
  wg.obj('Controller', components=[{ type: 'ZizizEZA_WordCardControl', spriteFolder: 'ZizizEZA/Cards', cardOffset: 12 }]),
  abc.backBtn(),
  wg.fadeInOut(),
], templates={
  WordCard: wg.obj('WordCard', components=[wg.sprite('Look/panel', 10, { mode: 'sliced', size: [7.6, 5.6] }), { type: 'ZizizEZA_WordCard' }], children=[
    part('UpperLetter', abc.upperPicture('a'), [-2.55, 1.05], 'Click_Letter'),
    part('LowerLetter', abc.letterPicture('a'), [-1.05, 1.05], 'Click_Letter'),
    part('Icon', abc.iconPicture('apple'), [1.85, 0.35], 'Click_Wold', { size: [3.0, 3.0] }),
    part('LowerWord', abc.wordPicture('apple', '-en'), [-1.8, -0.95], 'Click_Wold'),
    wg.obj('ChineseWord', pos=[-1.8, -1.9], components=[wg.sprite(abc.wordPicture('apple', '-sc'), 12)]),
    wg.obj('Line', pos=[-1.8, -0.3], components=[wg.sprite('Look/white', 11, { size: [3.6, 0.06], color: look.panel_edge })]),
  ]),
})
