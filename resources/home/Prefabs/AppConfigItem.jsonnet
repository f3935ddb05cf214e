// The remote configurations, fetched once a run; the home scene and the parents' pages find them by type.
local wg = import 'wg.libsonnet';

wg.obj('AppConfigItem', components=[
  { type: 'LoadAdsAppConfigs' },
  { type: 'LoadAppConfig' },
  { type: 'LoadAppConfigs' },
])
