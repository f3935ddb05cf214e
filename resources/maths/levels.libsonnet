// The parts that the counting levels' trees are made of: tidy rows of places, the answer cards, the animal
// templates (kept active, off to the side) and the level's own setting.
local wg = import 'wg.libsonnet';
local gap = 2.3;
// Round r's places in one row; round 4's in two rows of two, since the level sets the third and fourth
// animals a little below their places, which only widens the gap between the rows.
local row(r, y) = wg.obj('AnimalPos' + r, pos=[0, y], children=[
  wg.obj('Pos' + (k + 1), pos=if r == 4 then [(k % 2 - 0.5) * gap, if k < 2 then 0.9 else -0.9]
  else [(k - (r - 1) / 2) * gap, 0])
  for k in std.range(0, r - 1)
]);
local templates(animals, size, extra=[]) = [
  wg.obj(animals[i].name, pos=[40 + 3 * i, 0], components=[wg.sprite(animals[i].picture, 50, { size: [size, size] })] + extra)
  for i in std.range(0, std.length(animals) - 1)
];
{
  tapLevel(name, backdrop, animals, props=[])::
    wg.obj(name, children=[
      wg.obj('Setting', components=[wg.sprite(backdrop, -1000)]),
    ] + props + [row(r, -0.9) for r in std.range(1, 5)] + [
      wg.obj('AnimalsRoot'),
      // Soap bubbles rise from the grass, behind the animals.
      wg.obj('Bubble', active=false, components=[wg.sprite('Noto/bubbles', 30, { size: [0.9, 0.9], color: [1, 1, 1, 0.8] })]),
      wg.obj('BubblePos', children=[
        wg.obj('Point' + (i + 1), pos=[[-4.7, -2.3, 2.5, 4.8][i], -3.6])
        for i in std.range(0, 3)
      ]),
    ] + templates(animals, 1.7)),
  numbers:: { [std.toString(n)]: [
    'one',
    'two',
    'three',
    'four',
    'five',
    'six',
    'seven',
    'eight',
    'nine',
    'ten',
    'eleven',
    'twelve',
    'thirteen',
    'fourteen',
    'fifteen',
    'sixteen',
    'seventeen',
    'eighteen',
    'nineteen',
    'twenty',
  ][n - 1] for n in std.range(1, 20) },

  templates:: templates,

  // Places in rows of `cols`, filled row by row (or column by column), centred on `at`.
  places(count, cols, gap, at=[0, 0], columnFirst=false, stagger=0, prefix='Pos')::
    local rows = std.ceil(count / cols);
    [
      local c = if columnFirst then std.floor(k / rows) else k % cols;
      local r = if columnFirst then k % rows else std.floor(k / cols);
      wg.obj(prefix + (k + 1), pos=[
        at[0] + (c - (cols - 1) / 2) * gap + (if r % 2 == 1 then stagger else 0),
        at[1] + ((rows - 1) / 2 - r) * gap,
      ])
      for k in std.range(0, count - 1)
    ],
  grid(name, count, cols, gap, at=[0, 0], columnFirst=false, scale=null, stagger=0)::
    wg.obj(name, pos=at, scale=scale, children=$.places(count, cols, gap, [0, 0], columnFirst, stagger)),

  // The truck: its places come first, then its wheels and the point the number is shown over.
  truck(at, count, cols, gap)::
    wg.obj('Truck',
           pos=at,
           components=[wg.sprite('LearnMath1/truck', 40, { size: [8.8, 4.7] })],
           children=$.places(count, cols, gap, [-1.1, 0.35]) + [
             wg.obj('truckWheels', children=[
               wg.obj('Wheel' + (i + 1),
                      pos=[[-2.7, 0.4, 3.2][i], -1.75],
                      components=[wg.sprite('LearnMath1/truck_wheel', 45, { size: [1.1, 1.1] })])
               for i in std.range(0, 2)
             ]),
             wg.obj('PlaceNum', pos=[3.25, -0.3]),
           ]),

  // The answer card: a card with its number on it (child 0), copied once a number.
  answerCard(size=[1.0, 1.1], font=64)::
    wg.obj('card', pos=[-40, 0], components=[wg.sprite('Look/panel', 200, { mode: 'sliced', size: size })], children=[
      wg.obj('Num', pos=[0, 0.02], components=[wg.label('', font, wg.look.accent, 201, 'latin', { bold: true })]),
    ]),

  // Where a row of `count` cards `step` apart is centred on x: its first child stands one step before card 1.
  cardRow(name, count, step, y)::
    wg.obj(name, children=[wg.obj('Start', pos=[-(count + 1) * step / 2, y])]),

  // The setting: a backdrop and a few props.
  setting(backdrop, props=[])::
    [wg.obj('Setting', components=[wg.sprite(backdrop, -1000)])] + props,
  prop(name, picture, at, size, order=-800, extra={})::
    wg.obj(name, pos=at, components=[wg.sprite(picture, order, { size: size } + extra)]),
}
