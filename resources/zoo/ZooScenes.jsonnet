// The zoo's roads: the bundles of each zoo scene inside its zip package. The map and the farm's silhouettes
// ride in the first package, everything else in the second.
local p1 = 'AB_Zoo_P1_V1';
local p2 = 'AB_Zoo_P2_V1';
local zips = std.extVar('zips');
local zoo = import 'zoo.libsonnet';
local entry(ab, zip) = { ab: ab, crc: std.get(zips, zip, '0'), zip: zip };
{
  Zoo_Home: entry('Zoo_Home', p1),
  Puzzle1: {
    Farm: entry('Zoo_Puzzle1_Farm', p1),
    Wild: entry('Zoo_Puzzle1_Wild', p2),
    Pet: entry('Zoo_Puzzle1_Pet', p2),
  },
  Puzzle2: { [a]: entry('Zoo_Puzzle2_' + a, p2) for a in zoo.animals },
  Puzzle3: { [a]: entry('Zoo_Puzzle3_' + (if a == 'Cat' then 'Dog' else a), p2) + { scene: 'Zoo_Puzzle3_' + zoo.kinds[a] } for a in zoo.animals },
}
