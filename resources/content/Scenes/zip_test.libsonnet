// The zip developer scenes: a garden with a panel that shows what the last runs reported, and a row of
// buttons under it. `controller` is the scene's component with its own fields.
local wg = import 'wg.libsonnet';
{
  screen(title, controller, buttons)::
    local gap = 360;
    local left = 683 - (std.length(buttons) - 1) * gap / 2;
    wg.scene(wg.cameras() + [
      wg.backdrop('Look/backdrop_garden'),
      wg.obj('Sun', pos=[-5.2, 2.9], components=[wg.sprite('Look/sun', -900)]),
      wg.obj('Cloud1', pos=[-1.4, 3.3], components=[wg.sprite('Look/cloud1', -900)]),
      wg.obj('Tree', pos=[5.6, -1.4], components=[wg.sprite('Look/tree', -500)]),
      wg.obj('Panel',
             pos=[683, 330],
             layer=wg.ui,
             components=[wg.sprite('Look/panel', 10, { mode: 'sliced', size: [1000, 470] })],
             children=[
               wg.obj('Title',
                      pos=[0, -190],
                      layer=wg.ui,
                      components=[wg.label(title, 40, wg.look.text_dark, 11, extra={ bold: true })]),
               wg.obj('Log',
                      pos=[0, 30],
                      layer=wg.ui,
                      components=[wg.label('', 24, wg.look.text_dark, 11, extra={ wrapWidth: 920 })]),
             ]),
      wg.fadeInOut(),
    ] + [
      wg.textButton(buttons[i].name, buttons[i].text, [left + i * gap, 660], buttons[i].onClick)
      for i in std.range(0, std.length(buttons) - 1)
    ] + [
      wg.obj('Controller', components=[controller { logText: 'Panel/Log' }]),
    ]),
}
