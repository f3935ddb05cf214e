local wg = import 'wg.libsonnet';
local bear = import '../Cast/bear/rig.json';
local c = wg.character('Bear', 'bear', bear, pos=[-3, -3.2], order=20);
local guide = [0.6, 1.5, -0.2, 1.8, -0.8, 1.2, -0.2, 0.4, 0.6, -0.3, 0.2, -1.0, -0.8, -0.7];

wg.scene(wg.cameras() + [
  wg.backdrop(),
  c + { components: [{ type: 'Animator', controller: 'Anim/Demo_bear', eventHandlers: ['sparkle=Particles.Play'] },
                     { type: 'Collider', size: [1.6, 3.3], offset: [0, 1.6] },
                     { type: 'Button', onClick: 'Animator.SetTrigger:wave' }] },
  wg.obj('Sparkles', pos=[-1.7, -0.3], components=[{ type: 'Particles', picture: 'Look/dot', playOnStart: false,
    burst: 30, lifetime: [0.6, 1.2], speed: [1.5, 4], gravity: [0, -6], startSize: 0.35, endSize: 0.1,
    startColor: [1, 0.85, 0.2, 1], endColor: [1, 0.4, 0.6, 0], spin: [-180, 180], order: 50 }]),
  wg.obj('Fountain', pos=[4.5, -3], components=[{ type: 'Particles', loop: true, burst: 0, rate: 40, duration: 1,
    lifetime: [0.8, 1.1], speed: [4, 5], angle: 90, spread: 30, gravity: [0, -9], startSize: 0.18, endSize: 0.3,
    startColor: [0.4, 0.7, 1, 0.9], endColor: [0.8, 0.9, 1, 0], area: [0.4, 0], order: 40 }]),
  wg.obj('Guide', pos=[1.5, 0], components=[{ type: 'Polyline', points: guide, width: 0.5,
                                              color: [1, 1, 1, 0.6], order: 30 }]),
  wg.obj('Trace', pos=[1.5, 0], components=[{ type: 'Polyline', points: guide[0:8], width: 0.3,
                                              color: [0.9, 0.3, 0.2, 1], order: 31 }]),
  wg.obj('UiStroke', layer=wg.ui, components=[{ type: 'Polyline', points: [1000, 650, 1100, 600, 1200, 680, 1300, 620],
                                                width: 16, color: [0.2, 0.5, 0.2, 1], order: 900 }]),
])
