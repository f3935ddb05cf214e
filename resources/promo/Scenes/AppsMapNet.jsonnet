// The apps map: a road of trucks, one an app, that a finger swipes sideways; the map is built from its
// bundle while the cat waits.
local wg = import 'wg.libsonnet';

wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_meadow'),
  wg.obj('Sun', pos=[5.6, 2.9], components=[wg.sprite('Look/sun', -900)]),
  wg.obj('Cloud1', pos=[-1.5, 3.1], components=[wg.sprite('Look/cloud1', -900)]),
  wg.obj('Cloud2', pos=[-4.6, 2.6], components=[wg.sprite('Look/cloud2', -900)]),
  wg.obj('MapRoot', children=[wg.obj('MapInsert', pos=[-4.2, -1.2])]),
  wg.obj('Cat', pos=[0, 0.3], components=[wg.sprite('Noto/cat', 60, { size: [2.2, 2.2] })]),
  wg.obj('Controller', components=[
    { type: 'AppsMapNet_LoadNetData', catObject: 'Cat', mapBgInsertPos: 'MapRoot/MapInsert', local_downloadDataUrl: 'V2/appsmap' },
    { type: 'AppsMapNet_SceneControl', bgTS: 'MapRoot', leftDistance: 0 },
  ]),
  wg.backButton('AppsMapBackBtn.GoToHome') + {
    components+: [{ type: 'AppsMapBackBtn', goToSceneName: 'OurAdsPage', phoneSceneName: 'OurAdsPage-Phone' }],
  },
  wg.fadeInOut(),
])
