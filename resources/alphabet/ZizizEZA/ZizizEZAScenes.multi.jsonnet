// The content index of the alphabet: the bundle of every scene that is entered through the loading scene.
local bundles = std.extVar('bundles');
local scenes = [
  'ZizizEZA_Map',
  'ZizizEZA_Alphabet',
  'ZizizEZA_Store',
  'ZizizEZA_Cart',
  'ZizizEZA_Spaceship',
  'ZizizEZA_WriteMap',
  'ZizizEZA_Car',
  'ZizizEZA_MatchGame',
  'ZizizEZA_WordCardMap',
  'ZizizEZA_AlphabetForSpell',
  'ZizizEZA_Gem',
  'ZizizEZA_CarouselMap',
];
{
  ZizizEZAScenes: {
    ['bundle_' + s]: s
    for s in scenes
    if std.objectHas(bundles, s)
  } + {
    ['crc_' + s]: bundles[s]
    for s in scenes
    if std.objectHas(bundles, s)
  },
}
