// The spelling letter picker, built from its bundle.
local abc = import '../alphabet.libsonnet';
abc.netScene({ type: 'ZizizEZA_AlphabetForSpell' }, backdrop='Look/backdrop_garden', extra=[abc.backBtn()])
