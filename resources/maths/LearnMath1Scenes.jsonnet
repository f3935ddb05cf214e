// Where each maths scene's content lies: the bundle names inside the zip package ("|" between several), the
// bundle's CRC and the package. The map and levels 1 to 5 share the first package, levels 6 to 13 the second.
// Bundles inside a package are checked with the package, so their own CRC is left empty.
local package(level) = if level < 6 then 'AB_LearnMath1_P1_V1' else 'AB_LearnMath1_P2_V1';
{ LearnMath1_Map: { ab: 'LearnMath1_Map', crc: '', zip: 'AB_LearnMath1_P1_V1' } }
+ {
  ['LearnMath1_L' + n]: { ab: 'LearnMath1_L' + n, crc: '', zip: package(n) }
  for n in std.range(1, 13)
}
