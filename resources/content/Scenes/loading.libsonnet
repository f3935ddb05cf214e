// The loading screens: a garden with a lamp post of three lights, the bar, the dots, the waiting and done icons,
// and the back button above everything. `controller` is the screen's component with its own fields.
local bunny = import '../../common/Cast/bunny/rig.json';
local wg = import 'wg.libsonnet';
local barWidth = 7;
{
  barWidth:: barWidth,
  screen(controller, extra=[])::
    wg.scene(wg.cameras() + [
      wg.backdrop('Look/backdrop_garden'),
      wg.obj('Sun', pos=[-3.3, 2.9], components=[wg.sprite('Look/sun', -900)]),
      wg.obj('Cloud1', pos=[-0.9, 3.2], components=[wg.sprite('Look/cloud1', -900)]),
      wg.obj('Cloud2', pos=[4.4, 2.7], components=[wg.sprite('Look/cloud2', -900)]),
      wg.obj('Tree', pos=[5.2, -1.2], components=[wg.sprite('Look/tree', -500)]),
      wg.character('Bunny', 'bunny', bunny, pos=[-4.6, -3.0], scale=0.9, order=20),
      wg.obj('Lights', pos=[0, 1.55], children=[
        wg.obj('Off' + i, pos=[(i - 1) * 0.9, 0], components=[wg.sprite('Loading/light_off', 30)])
        for i in [0, 1, 2]
      ] + [
        wg.obj('redLight', pos=[-0.9, 0], components=[wg.sprite('Loading/light_red', 31)]),
        wg.obj('yellowLight', pos=[0, 0], active=false, components=[wg.sprite('Loading/light_yellow', 31)]),
        wg.obj('greenLight', pos=[0.9, 0], active=false, components=[wg.sprite('Loading/light_green', 31)]),
      ]),
      wg.obj('Bar',
             pos=[0, 0.2],
             components=[wg.sprite('Look/bar_frame', 40, { mode: 'sliced', size: [barWidth + 0.16, 0.62] })],
             children=[
               wg.obj('barBlock', pos=[-barWidth / 2, 0], components=[wg.sprite('Look/bar_fill', 41, {
                 mode: 'sliced',
                 size: [0.56, 0.56],
                 pivot: [0, 0.5],
               })]),
             ]),
      wg.obj('dots', pos=[-0.8, -0.75], children=[
        wg.obj('Dot' + i, pos=[i * 0.4, 0], active=false, components=[wg.sprite('Look/dot_on', 42)])
        for i in [0, 1, 2, 3, 4]
      ]),
      wg.obj('waitIcon', pos=[1.6, -0.75], scale=0.45, components=[wg.sprite('Noto/hourglass-not-done', 43)]),
      wg.obj('finishIcon', pos=[1.6, -0.75], scale=0.45, active=false, components=[wg.sprite('Noto/check-mark-button', 43)]),
      wg.backButton('NetLoading_BackBtn.Back') + { components+: [{ type: 'NetLoading_BackBtn' }] },
      wg.fadeInOut(),
      wg.obj('Controller', components=[controller {
        dots: 'dots',
        barBlock: 'Bar/barBlock',
        waitIcon: 'waitIcon',
        finishIcon: 'finishIcon',
        redLight: 'Lights/redLight',
        yellowLight: 'Lights/yellowLight',
        greenLight: 'Lights/greenLight',
        barWidth: barWidth,
      }]),
    ] + extra),
}
