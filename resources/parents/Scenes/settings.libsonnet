// The rows of the settings scenes: a white card a row, its title on the left and big toggles on the right.
local wg = import 'wg.libsonnet';
{
  // One choice: a pill with its label picture (filled in by the scene's controller).
  choice(name, x, onClick, wide)::
    wg.obj(name, pos=[x, 0], components=[
      wg.sprite(if wide then 'Parents/button1' else 'Parents/button2', 20),
      wg.collider(),
      { type: 'Button', onClick: onClick },
    ], children=[wg.obj('text' + name, pos=[0, 3], components=[wg.sprite('', 21)])]),

  // A row at height y: title, then two or three choices.
  row(n, y, controller, choices, name=null)::
    local wide = std.length(choices) == 2;
    local xs = if wide then [75, 395] else [-25, 195, 415];
    wg.obj(if name != null then name else 'Row' + n, pos=[0, y], children=[
      wg.obj('Bg', components=[wg.sprite('Parents/row', 10)]),
      wg.obj('Text' + n, pos=[-556, 0], components=[wg.sprite('', 21, { pivot: [0, 0.5] })]),
    ] + [
      self.choice(choices[k][0], xs[k], controller + '.' + choices[k][1], wide)
      for k in std.range(0, std.length(choices) - 1)
    ]),

  rows(controller):: [
    ['1', [['Btn1A', 'BtnSetSC'], ['Btn1B', 'BtnSetTC']]],
    ['2', [['Btn2A', 'BtnSoundMode1'], ['Btn2B', 'BtnSoundMode2']]],
    ['3', [['Btn3A', 'BtnFirstSoundEn'], ['Btn3B', 'BtnFirstSoundMa'], ['Btn3C', 'BtnFirstSoundCa']]],
    ['4', [['Btn4A', 'BtnSoundOn'], ['Btn4B', 'BtnSoundOff']]],
    ['5', [['Btn5A', 'BtnSetMoveCardMode_Spwie'], ['Btn5B', 'BtnSetMoveCardMode_Button']]],
    ['6', [['Btn6A', 'BtnShowPinyinOn'], ['Btn6B', 'BtnShowPinyinOff']]],
  ],

  // The calm page behind the rows: cream, with the gear in the top middle.
  page():: [
    wg.obj('Backdrop', components=[{ type: 'Rect', fillScreen: true, color: '#FFF4E0', order: -1000 }]),
    wg.obj('Gear', pos=[0, 322], components=[wg.sprite('Noto/gear', 5, { size: [64, 64] })]),
  ],
}
