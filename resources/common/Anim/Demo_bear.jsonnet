local blink = [
  { path: 'body/head/eye_open', property: 'active', keys: [[0, 1], [1.6, 0], [1.75, 1]] },
  { path: 'body/head/eye_closed', property: 'active', keys: [[0, 0], [1.6, 1], [1.75, 0]] },
];
{
  start: 'idle',
  states: [
    { name: 'idle', clip: { length: 2, tracks: blink + [
      { path: 'body/head', property: 'rotation', keys: [[0, -4, 'smooth'], [1, 4, 'smooth'], [2, -4]] },
      { path: 'body', property: 'scaleY', keys: [[0, 1, 'smooth'], [1, 1.03, 'smooth'], [2, 1]] },
    ] } },
    { name: 'wave', loop: false, clip: { length: 1.2, tracks: [
      { path: 'body/arm_r', property: 'rotation', keys: [[0, 0, 'smooth'], [0.3, 150, 'smooth'], [0.5, 115, 'smooth'],
                                                        [0.7, 150, 'smooth'], [1.2, 0]] },
      { path: 'body/head/mouth_open', property: 'active', keys: [[0, 1], [1.0, 0]] },
      { path: 'body/head/mouth_smile', property: 'active', keys: [[0, 0], [1.0, 1]] },
    ], events: [{ time: 0.3, name: 'sparkle' }] } },
  ],
  transitions: [
    { from: 'idle', trigger: 'wave', to: 'wave' },
    { from: 'wave', onEnd: true, to: 'idle' },
  ],
}
