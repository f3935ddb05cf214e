// The apps-map configuration the content root serves: the newer map and the new-app button, with the CRCs of
// the bundles the build made. Paths without a scheme are under the content root's AND/ folder.
local bundles = std.extVar('bundles');
{
  CRC: bundles.appsmap2,
  Ver: '2',
  web_prex: '',
  dataUrl: 'V2/appsmap2',
  newApp_CRC: bundles.newapp,
  newApp_Ver: '1',
  newApp_web_prex: '',
  newApp_dataUrl: 'V2/newapp',
}
