// The habits map: a title, one picture button for each of the four routines, and the way home.
local wg = import 'wg.libsonnet';
local games = [
  { name: 'BtnEat', icon: 'Noto/fork-and-knife-with-plate', base: 'Look/button_round_yellow', click: 'BtnEat_Click' },
  { name: 'BtnBathe', icon: 'Noto/bathtub', base: 'Look/button_round_blue', click: 'BtnBathe_Click' },
  { name: 'BtnBathroom', icon: 'Noto/toilet', base: 'Look/button_round_pink', click: 'BtnBathroom_Click' },
  { name: 'BtnBrushTeeth', icon: 'Noto/toothbrush', base: 'Look/button_round', click: 'BtnBrushTeeth_Click' },
];
wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_room'),
  wg.obj('Title', pos=[0, 2.3], components=[wg.sprite('Habits/title', 5)], children=[
    wg.obj('Text', pos=[0, 0.05], components=[wg.sprite('Habits/Captions/title', 6)]),
  ]),
  wg.obj('Controller', components=[{ type: 'Habits_Map', titleObject: 'Title' }]),
  wg.backButton('Habits_Map.GoToHome'),
  wg.fadeInOut(),
] + [
  wg.pictureButton(games[i].name,
                   games[i].icon,
                   [-4.2 + 2.8 * i, -0.6],
                   'Habits_Map.' + games[i].click,
                   base=games[i].base,
                   order=10)
  for i in std.range(0, 3)
])
