// The alphabet board, built from its bundle.
local abc = import '../alphabet.libsonnet';
abc.netScene({ type: 'ZizizEZA_Alphabet' }, backdrop='Look/backdrop_garden', extra=[abc.backBtn()])
