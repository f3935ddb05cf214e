// The clips of the habit games, one animator's states a scene. Paths are relative to the animated object.
local e = import '../eat.libsonnet';
local h = import '../habits.libsonnet';
local K = 'Kid/body';
local xy(path, pairs) = [h.moves(path, 'x', [[p[0], p[1][0]] for p in pairs]), h.moves(path, 'y', [[p[0], p[1][1]] for p in pairs])];
local state(name, clip, loop=false) = { name: name, clip: clip, loop: loop };
local controller(start, states) = { start: start, states: states };
// A walk: the body bobs and the legs swing while x goes from a to b.
local walk(path, t0, t1, x0, x1, y, step=0.25) =
  local n = std.max(1, std.floor((t1 - t0) / step));
  [
    h.moves(path, 'x', [[t0, x0], [t1, x1]], 'linear'),
    h.moves(path, 'y', [[t0 + i * step, y + (if i % 2 == 1 then 0.12 else 0)] for i in std.range(0, n)] + [[t1, y]]),
    h.moves(path + '/body/leg_l', 'rotation', [[t0 + i * step, if i % 2 == 1 then 14 else -10] for i in std.range(0, n)] + [[t1, 0]]),
    h.moves(path + '/body/leg_r', 'rotation', [[t0 + i * step, if i % 2 == 1 then -14 else 10] for i in std.range(0, n)] + [[t1, 0]]),
  ];
// Rubbing hands: both arms turn in and out.
local rub(path, t0, t1, step=0.3) =
  local n = std.max(1, std.floor((t1 - t0) / step));
  [
    h.moves(path + '/arm_r', 'rotation', [[t0 + i * step, if i % 2 == 0 then 120 else 140] for i in std.range(0, n)]),
    h.moves(path + '/arm_l', 'rotation', [[t0 + i * step, if i % 2 == 0 then -120 else -140] for i in std.range(0, n)]),
  ];
local sweep(path, t0, t1, a, b, axis='x', step=0.3) =
  local n = std.max(1, std.floor((t1 - t0) / step));
  [h.moves(path, axis, [[t0 + i * step, if i % 2 == 0 then a else b] for i in std.range(0, n)])];
local grow(path, t0, t1, to=1) = [h.moves(path, 'scaleX', [[t0, 0], [t1, to]]), h.moves(path, 'scaleY', [[t0, 0], [t1, to]])];
local shrink(path, t0, t1, from=1) = [h.moves(path, 'scaleX', [[t0, from], [t1, 0]]), h.moves(path, 'scaleY', [[t0, from], [t1, 0]])];

local eatRest = xy('Spoon', [[0, e.spoonRest]]) + [
  h.moves(K + '/arm_r', 'rotation', [[0, 0]]),
  h.shows('rice1', [[0, 1]]),
  h.shows('rice2', [[0, 1]]),
  h.shows('rice3', [[0, 1]]),
  h.shows('Spoon/shourice1', [[0, 0]]),
];
local bite(riceName, smell) =
  xy('Spoon', [[0, e.spoonHeld], [0.5, e.spoonDip], [0.7, e.spoonDip], [1.4, e.spoonMouth], [2.1, e.spoonMouth], [2.6, e.spoonHeld]])
  + [
    h.moves(K + '/arm_r', 'rotation', [[0, 100], [0.5, 104], [0.7, 104], [1.4, 150], [2.1, 150], [2.6, 100]]),
    h.shows('Spoon/shourice1', [[0, 0], [0.6, 1], [1.5, 0]]),
    h.shows(riceName, [[0, 1], [0.6, 0]]),
  ]
  + h.chew(K + '/head', 1.2, 6, 0.22)
  + (if smell then [h.shows(K + '/head/eye_closed', [[0, 0], [3.0, 1], [3.8, 0]]), h.shows(K + '/head/eye_open', [[0, 1], [3.0, 0], [3.8, 1]])] else []);

{
  'Habits/Anim/Ha_Eat': controller('Ha_Eat_ActionB', [
    state('Ha_Eat_ActionB', h.clip(3, eatRest + h.blink(K + '/head')), true),
    state('Ha_Eat_ActionB_Anim', h.clip(1.2, [
      h.moves(K + '/head', 'rotation', [[0, 0], [0.4, -10], [0.8, 6], [1.2, 0]]),
      h.moves('Kid', 'y', [[0, e.kid.y], [0.3, e.kid.y + 0.15], [0.6, e.kid.y]]),
    ])),
    state('Ha_Eat_ActionB_Anim1', h.clip(1.6,
                                         xy('Spoon', [[0, e.spoonRest], [0.6, e.spoonRest], [0.9, e.spoonHeld]])
                                         + [h.moves(K + '/arm_r', 'rotation', [[0, 0], [0.6, 100]])],
                                         [h.moment(0.9, 'Spoon'), h.end(1.5)])),
    state('Ha_Eat_ActionB_Anim2', h.clip(3.8, bite('rice1', false), [h.moment(0.6, 'Spoon'), h.moment(1.6, 'wuwu'), h.end(3.6)])),
    state('Ha_Eat_ActionB_Anim3', h.clip(4.0, bite('rice2', true), [
      h.moment(0.6, 'Spoon'),
      h.moment(1.6, 'wuwu'),
      h.moment(3.0, 'smellgood'),
      h.end(3.9),
    ])),
  ]),

  // The bunny walks to the tub and hops in; soap and bubbles; the shower rinses; out, and the towel.
  local B = 'Bunny',
  local Bb = 'Bunny/body',
  'Habits/Anim/Ha_Bathe': controller('Idle', [
    state('Idle', h.clip(3, h.blink(Bb + '/head') + [h.moves(B, 'x', [[0, -4.6]]), h.moves(B, 'y', [[0, -3.4]])]), true),
    state('Ha_Bathe_Action1', h.clip(10,
                                     walk(B, 0, 1.7, -4.6, 0.9, -3.4)
                                     + [
                                       h.moves(B, 'y', [[1.7, -3.4], [2.0, -1.3], [2.4, -2.45]]),
                                       h.moves(B, 'x', [[0, -4.6], [1.7, 0.9], [2.4, 1.2], [7.6, 1.2], [8.1, -2.0]]),
                                       h.moves(B, 'y', [[1.7, -3.4], [2.0, -1.3], [2.4, -2.45], [7.6, -2.45], [7.85, -1.2], [8.1, -3.4]]),
                                       h.shows('Soap', [[0, 0], [2.6, 1], [4.7, 0]]),
                                     ]
                                     + xy('Soap', [[2.6, [1.9, -0.6]], [3.0, [0.6, -0.2]], [3.4, [1.7, 0.2]], [3.8, [0.7, -0.5]], [4.2, [1.6, -0.1]], [4.6, [0.9, 0]]])
                                     + [h.moves(Bb + '/arm_r', 'rotation', [[2.5, 0], [2.7, 120], [3.0, 150], [3.4, 110], [3.8, 150], [4.2, 110], [4.6, 0]])]
                                     + [h.shows('Bubbles', [[0, 0], [3.0, 1], [7.2, 0]])] + grow('Bubbles', 3.0, 3.8)
                                     + [h.moves('Bubbles', 'scaleX', [[3.0, 0], [3.8, 1], [5.6, 1], [7.1, 0]]), h.moves('Bubbles', 'scaleY', [[3.0, 0], [3.8, 1], [5.6, 1], [7.1, 0]])]
                                     + [h.shows('Drops', [[0, 0], [5.2, 1], [7.4, 0]]), h.moves('Drops', 'y', [[5.2, 0.9], [5.5, 0.7], [5.8, 0.9], [6.1, 0.7], [6.4, 0.9], [6.7, 0.7], [7.0, 0.9], [7.3, 0.7]], 'linear')]
                                     + [h.shows(Bb + '/head/eye_closed', [[0, 0], [5.3, 1], [7.3, 0], [8.6, 1], [9.8, 0]]), h.shows(Bb + '/head/eye_open', [[0, 1], [5.3, 0], [7.3, 1], [8.6, 0], [9.8, 1]])]
                                     + [h.shows('Towel', [[0, 0], [8.3, 1]])] + xy('Towel', [[8.3, [-4.0, 0.4]], [8.9, [-2.0, -1.6]]]),
                                     [
                                       h.moment(2.3, 'effectSound1'),
                                       h.pause(2.5),
                                       h.moment(3.0, 'effectSound2'),
                                       h.pause(5.0),
                                       h.moment(5.2, 'effectSound3'),
                                       h.moment(7.4, 'WaterSoundStop'),
                                       h.end(9.6),
                                     ])),
  ]),

  // The toilet: to the door, into the bathroom, on the toilet, flush, to the sink, wash hands.
  local T = 'Bear',
  local Tb = 'Bear/body',
  local fidget = h.clip(2, [h.moves(T, 'rotation', [[0, 0], [0.5, 5], [1.0, 0], [1.5, -5], [2.0, 0]])] + h.blink(Tb + '/head', 2)),
  'Habits/Anim/Ha_Bathroom1': controller('Idle', [
    state('Idle', fidget, true),
    state('Ha_Bathroom1_Action1', h.clip(3.2, walk(T, 0, 2.8, -3.0, 3.6, -3.4) + [h.moves(T, 'rotation', [[0, 0]])]
                                              + [h.moves(T, 'scaleX', [[2.6, 1.05], [3.0, 0]])], [h.end(3.1)])),
  ]),
  'Habits/Anim/Ha_Bathroom2': controller('Idle', [
    state('Idle', h.clip(1, []), true),
    state('Ha_Bathroom2_Action1', h.clip(2.8, walk(T, 0.3, 2.4, -6.5, -1.6, -3.4) + [h.moves('Door', 'scaleX', [[0, 1], [0.3, 0.3], [2.4, 0.3], [2.7, 1]])], [h.end(2.7)])),
  ]),
  local sit = [h.moves(T, 'y', [[1.6, -3.4], [1.9, -2.3]]), h.moves(Tb + '/leg_l', 'rotation', [[1.6, 0], [1.9, -70]]), h.moves(Tb + '/leg_r', 'rotation', [[1.6, 0], [1.9, 70]])],
  'Habits/Anim/Ha_Bathroom3': controller('Idle', [
    state('Idle', fidget { tracks+: [h.moves(T, 'x', [[0, -1.6]]), h.moves(T, 'y', [[0, -3.4]])] }, true),
    state('Ha_Bathroom3_Action1', h.clip(5.8,
                                         walk(T, 0, 1.6, -1.6, 2.2, -3.4) + sit
                                         + [h.shows('Lid', [[0, 1], [1.0, 0]])]
                                         + [h.shows(Tb + '/head/eye_closed', [[0, 0], [2.2, 1], [3.3, 0]]), h.shows(Tb + '/head/eye_open', [[0, 1], [2.2, 0], [3.3, 1]])]
                                         + [h.moves(Tb + '/arm_r', 'rotation', [[3.6, 0], [4.0, 150], [4.3, 150], [4.7, 40], [5.0, 70], [5.3, 30], [5.6, 0]])]
                                         + [h.shows('Sheet', [[0, 0], [4.2, 1], [5.6, 0]])] + xy('Sheet', [[4.2, [3.4, -0.6]], [4.7, [2.9, -2.2]], [5.6, [2.9, -2.4]]]),
                                         [
                                           h.moment(1.0, 'toilet'),
                                           h.pause(2.0),
                                           h.moment(2.1, 'cha'),
                                           h.moment(3.5, 'SayA5'),
                                           h.pause(3.5),
                                           h.moment(3.7, 'paper'),
                                           h.moment(3.8, 'SayPaper'),
                                           h.end(5.7),
                                         ])),
    state('Ha_Bathroom3_Action2', h.clip(2,
                                         [
                                           h.moves(T, 'y', [[0, -2.3], [0.4, -3.4]]),
                                           h.moves(Tb + '/leg_l', 'rotation', [[0, -70], [0.4, 0]]),
                                           h.moves(Tb + '/leg_r', 'rotation', [[0, 70], [0.4, 0]]),
                                           h.moves(T, 'x', [[0.4, 2.2], [1.2, 0.9]]),
                                         ],
                                         [h.moment(1.5, 'Ha_Bathroom4')])),
  ]),
  'Habits/Anim/Ha_Bathroom4': controller('Idle', [
    state('Idle', h.clip(2, h.blink(Tb + '/head', 2)), true),
    state('Ha_Bathroom4_Action1', h.clip(3.6,
                                         [h.moves(Tb + '/arm_r', 'rotation', [[0, 0], [0.7, 160], [1.0, 150], [1.4, 0]])]
                                         + [h.shows('Swirl', [[0, 0], [1.0, 1], [2.6, 0]]), h.moves('Swirl', 'rotation', [[1.0, 0], [2.6, -720]], 'linear')]
                                         + [h.shows('Lid', [[0, 0], [2.4, 1]])] + h.chew(Tb + '/head', 2.2, 3, 0.2),
                                         [h.moment(0.8, 'push'), h.moment(1.0, 'water'), h.moment(2.2, 'SayA6'), h.end(3.5)])),
  ]),
  'Habits/Anim/Ha_Bathroom5': controller('Idle', [
    state('Idle', h.clip(1, []), true),
    state('Ha_Bathroom5_Action1', h.clip(3.6, walk(T, 0.2, 3.0, 3.0, -1.0, -3.4), [h.moment(0.2, 'SayA7'), h.end(3.4)])),
  ]),
  local St = 'Stream',
  'Habits/Anim/Ha_Bathroom6': controller('Ha_Bathroom6', [
    state('Ha_Bathroom6', h.clip(3, h.blink(Tb + '/head') + [h.shows(St, [[0, 0]]), h.shows('Foam', [[0, 0]]), h.shows('Towel', [[0, 0]])]), true),
    state('Ha_Bathroom6_Action1', h.clip(7.6,
                                         [h.moves(Tb + '/arm_r', 'rotation', [[0, 0], [0.6, 150], [0.9, 150], [1.3, 120]]), h.moves(Tb + '/arm_l', 'rotation', [[0, 0], [1.3, -120]])]
                                         + [h.shows(St, [[0, 0], [0.8, 1], [1.5, 0], [4.2, 1], [5.5, 0]])]
                                         + [h.moves(Tb + '/arm_l', 'rotation', [[1.6, -120], [2.0, -160], [2.3, -150], [2.6, -120]])]
                                         + [h.shows('Pump', [[0, 1]]), h.moves('Pump', 'scaleY', [[1.6, 1], [2.0, 0.8], [2.3, 1]])]
                                         + [h.shows('Foam', [[0, 0], [2.4, 1], [5.3, 0]]), h.moves('Foam', 'scaleX', [[2.4, 0.3], [3.0, 1], [4.6, 1], [5.3, 0]]), h.moves('Foam', 'scaleY', [[2.4, 0.3], [3.0, 1], [4.6, 1], [5.3, 0]])]
                                         + rub(Tb, 3.3, 5.4)
                                         + [h.shows('Towel', [[0, 0], [5.7, 1]])] + xy('Towel', [[5.7, [5.0, 1.0]], [6.3, [0.2, -1.6]], [6.6, [0.5, -1.6]], [6.9, [0.0, -1.6]], [7.2, [0.3, -1.6]]])
                                         + [h.shows(Tb + '/head/eye_closed', [[0, 0], [6.4, 1], [7.5, 0]]), h.shows(Tb + '/head/eye_open', [[0, 1], [6.4, 0], [7.5, 1]])],
                                         [h.pause(1.5), h.pause(3.2), h.pause(5.5), h.end(7.4)])),
  ]),

  // Teeth: fetch brush and paste; brush each part of the mouth until the germs are gone; rinse and spit.
  'Habits/Anim/Ha_BrushTeeth1': controller('Idle', [
    state('Idle', h.clip(3, h.blink(K + '/head')), true),
    state('Ha_BrushTeeth1_Action1', h.clip(3.2,
                                           [h.moves(K + '/arm_r', 'rotation', [[0, 0], [0.6, 100], [1.0, 130]]), h.moves(K + '/arm_l', 'rotation', [[0, 0], [1.0, -100], [1.4, -130]])]
                                           + xy('Brush', [[0, [2.4, -2.3]], [0.6, [2.4, -2.3]], [1.0, [0.9, -0.55]]]) + [h.moves('Brush', 'rotation', [[0.6, 0], [1.0, 70]])]
                                           + xy('Paste', [[0, [0.3, -2.3]], [1.0, [0.3, -2.3]], [1.4, [-0.4, -0.3]], [2.0, [0.45, -0.05]]]) + [h.moves('Paste', 'rotation', [[1.0, 0], [2.0, -30]])]
                                           + [h.shows('Brush/Foam', [[0, 0], [2.2, 1]]), h.shows(K + '/head/mouth_open', [[0, 0], [2.4, 1]])],
                                           [h.end(3.0)])),
  ]),
  local Br = 'Brush',
  'Habits/Anim/Ha_BrushTeeth2': controller('Idle', [
    state('Idle', h.clip(1, xy(Br, [[0, [1.6, -3.3]]])), true),
    state('Ha_BrushTeeth2_Action1', h.clip(9.8,
                                           local zig(t0, t1, a, b) = [[t0 + i * 0.3, if i % 2 == 0 then a else b] for i in std.range(0, std.floor((t1 - t0) / 0.3))];
                                           [
                                             h.moves(Br, 'x', [[0, 1.6]] + zig(0.4, 2.4, 1.6, -1.5) + zig(2.7, 4.8, 1.6, -1.4) + [[5.2, -2.7], [7.3, -2.7], [7.7, 2.7], [9.2, 2.7], [9.6, 1.6]]),
                                             h.moves(Br, 'y', [[0, -3.3], [0.4, 1.4], [2.4, 1.4], [2.7, -1.6], [4.8, -1.6]] + zig(5.2, 7.2, 0.9, -0.9) + [[7.3, 0]] + zig(7.7, 9.2, 0.9, -0.9) + [[9.6, -3.3]]),
                                           ]
                                           + [h.shows(Br + '/Sparkle', [[0, 0], [5.4, 1], [7.2, 0], [9.3, 1]])],
                                           [
                                             h.moment(1.6, 'xijunA1_FadeOut'),
                                             h.pause(2.5),
                                             h.moment(4.0, 'xijunB1_FadeOut'),
                                             h.pause(4.9),
                                             h.pause(7.3),
                                             h.moment(8.6, 'xijunC1_FadeOut'),
                                             h.moment(9.4, 'Ha_BrushTeeth3'),
                                             h.end(9.7),
                                           ])),
  ]),
  'Habits/Anim/Ha_BrushTeeth3': controller('Idle', [
    state('Idle', h.clip(3, h.blink(K + '/head')), true),
    state('Ha_BrushTeeth3_Action1', h.clip(4.0,
                                           [h.moves(K + '/arm_r', 'rotation', [[0, 0], [0.8, 140], [2.0, 140], [2.6, 0]])]
                                           + xy('Cup', [[0, [1.6, -2.2]], [0.8, [0.15, -0.4]], [2.0, [0.15, -0.4]], [2.6, [1.6, -2.2]]])
                                           + [h.moves('Kid', 'rotation', [[2.3, 0], [2.6, -12], [3.4, -12], [3.7, 0]])]
                                           + [h.shows('Spit', [[0, 0], [2.8, 1], [3.4, 0]]), h.moves('Spit', 'y', [[2.8, -0.5], [3.4, -1.4]])]
                                           + h.chew(K + '/head', 1.0, 4, 0.2),
                                           [h.moment(1.0, 'drinking'), h.pause(2.2), h.moment(2.8, 'WaterOut'), h.pause(3.9), h.end(3.9)])),
  ]),
}
