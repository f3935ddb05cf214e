// The splash: the logo drops in over the meadow and its flower grows while the settings load.
local bear = import '../../common/Cast/bear/rig.json';
local bunny = import '../../common/Cast/bunny/rig.json';
local layout = import '../Splash/layout.json';
local wg = import 'wg.libsonnet';

local part(name, order) = wg.obj(name,
                                 pos=[layout[name][0] / 100, layout[name][1] / 100],
                                 components=[wg.sprite('Splash/' + name, order)]);

wg.scene(wg.cameras() + [
  wg.backdrop(),
  wg.obj('Sun', pos=[-5.6, 2.9], components=[wg.sprite('Look/sun', -900)]),
  wg.obj('Cloud1', pos=[-2.4, 3.0], components=[wg.sprite('Look/cloud1', -900)]),
  wg.obj('Cloud2', pos=[4.6, 2.6], components=[wg.sprite('Look/cloud2', -900)]),
  wg.character('Bunny', 'bunny', bunny, pos=[-3.6, -3.3], order=20),
  wg.character('Bear', 'bear', bear, pos=[3.7, -3.3], order=20),
  wg.obj('mainLogo', pos=[0, 0.6], components=[wg.sprite('Splash/mainLogo', 10)], children=[
    part('oLetter', 11),
    part('flower', 12),
    part('face', 14),
    part('leaf1', 13),
    part('leaf2', 13),
    part('leaf3', 13),
  ]),
  wg.obj('web', active=false),
  wg.obj('Survivors', components=[{ type: 'StartupSurvivors' }]),
  wg.obj('Music', components=[{ type: 'SplashScreenMusicControl', clip: 'Sounds/Splash/jingle' }]),
  wg.obj('Controller', components=[{
    type: 'SplashScreenControl',
    mainLogo: 'mainLogo',
    flower: 'mainLogo/flower',
    face: 'mainLogo/face',
    leaf1: 'mainLogo/leaf1',
    leaf2: 'mainLogo/leaf2',
    leaf3: 'mainLogo/leaf3',
    oLetter: 'mainLogo/oLetter',
    web: 'web',
    musicControl: 'Music',
  }]),
])
