// The tap-to-count levels: five groups of markers (round r has r, in one tidy row), the animal templates
// kept active off screen, and the level's own setting.
local wg = import 'wg.libsonnet';
local gap = 2.3;
local row(r, y) = wg.obj('AnimalPos' + r, pos=[0, y], children=[
  wg.obj('Pos' + (k + 1), pos=[(k - (r - 1) / 2) * gap, 0])
  for k in std.range(0, r - 1)
]);
{
  tapLevel(name, backdrop, animals, props=[])::
    wg.obj(name, children=[
      wg.obj('Setting', components=[wg.sprite(backdrop, -1000)]),
    ] + props + [row(r, -0.9) for r in std.range(1, 5)] + [
      wg.obj('AnimalsRoot'),
    ] + [
      wg.obj(animals[i].name, pos=[40 + 3 * i, 0], components=[wg.sprite(animals[i].picture, 50, { size: [1.7, 1.7] })])
      for i in std.range(0, std.length(animals) - 1)
    ]),
  numbers:: { [std.toString(n)]: ['one', 'two', 'three', 'four', 'five'][n - 1] for n in std.range(1, 5) },
}
