// What lives for the whole run once consent is given: the device id, the holder of the remote configurations
// and the play-time monitor.
local wg = import 'wg.libsonnet';

wg.obj('Startup', components=[
  { type: 'AndroidControl' },
  { type: 'AndroidAppConfig', appConfigItemPrefab: 'Prefabs/AppConfigItem' },
  { type: 'TimeLimitMonitor' },
])
