// The letter map as a carousel, built from its bundle: the board, the seven letter groups and the three
// reviews in a row that the arrows shift; it is entered through the loading road only.
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
abc.netScene({
  type: 'ZizizEZA_MapControl',
  btnNames: ['Alphabet'] + abc.groups + ['review1', 'review2', 'review3'],
}, backdrop='Look/backdrop_meadow', extra=[
  wg.obj('Cloud1', pos=[-4.2, 3.0], components=[wg.sprite('Look/cloud1', -900)]),
  wg.obj('Cloud2', pos=[4.4, 3.2], components=[wg.sprite('Look/cloud2', -900)]),
  abc.backBtn(),
])
