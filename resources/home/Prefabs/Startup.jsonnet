// What lives for the whole run once consent is given: the device id, and the holder of the remote configurations.
local wg = import 'wg.libsonnet';

wg.obj('Startup', components=[
  { type: 'AndroidControl' },
  { type: 'AndroidAppConfig', appConfigItemPrefab: 'Prefabs/AppConfigItem' },
])
