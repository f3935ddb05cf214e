// The word-card branch's home, built from its bundle.
local abc = import '../alphabet.libsonnet';
abc.netScene({ type: 'ZizizEZA_WordCardMap' }, backdrop='Look/backdrop_garden', extra=[abc.backBtn()])
