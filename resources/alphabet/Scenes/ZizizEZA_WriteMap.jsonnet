// The tracing menu of a letter group, built from its bundle.
local abc = import '../alphabet.libsonnet';
abc.netScene({ type: 'ZizizEZA_WriteMap' }, extra=[abc.backBtn()])
