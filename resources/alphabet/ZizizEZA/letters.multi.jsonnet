// The 52 letters to trace, one template each, made from the stroke table: the letter's track, and for each
// stroke its fill, its numbered start and its end mark, the points the finger passes in order and the band
// of colliders that a wobbly finger may stay inside.
local st = import '../strokes.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;

local unit = 0.009;  // world units of one letter unit
local up = 1 / unit;  // markers are drawn in world units
local content = 0.337;  // the picture's scale: the drawn line is 1.31 x its length wide

local pi = 3.141592653589793;
local atan2(y, x) =
  if x > 0 then std.atan(y / x)
  else if x < 0 then std.atan(y / x) + (if y >= 0 then pi else -pi)
  else if y >= 0 then pi / 2 else -pi / 2;
local r1(x) = std.floor(x * 10 + 0.5) / 10;
local flat(points) = std.flattenArrays([[r1(p[0]), r1(p[1])] for p in points]);
local at(p) = [r1(p[0]), r1(p[1])];
local circle(r) = { type: 'Collider', shape: 'circle', radius: r };
local every(points, n) = [points[i] for i in std.range(0, std.length(points) - 1) if i % n == 0] + [points[std.length(points) - 1]];

local stroke(i, s) =
  local pts = s.points;
  local dense = s.dense;
  // The band: a box along each step between neighbouring points, long enough to overlap its neighbours.
  local steps = [
    local a = pts[k];
    local b = pts[k + 1];
    local dx = b[0] - a[0];
    local dy = b[1] - a[1];
    {
      at: [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2],
      len: std.sqrt(dx * dx + dy * dy),
      rot: atan2(dy, dx) * 180 / pi,
    }
    for k in std.range(0, std.length(pts) - 2)
  ];
  local dot = std.length(pts) == 1;
  local first = pts[0];
  local last = pts[std.length(pts) - 1];
  wg.obj('Stroke' + (i + 1), components=[{ type: 'EW_TracingPath', fillMethod: if dot then 'Point' else 'Linear' }], children=[
    wg.obj('Fill', components=[
      { type: 'EW_Tag', tag: 'Fill' },
      { type: 'Polyline', points: flat(if dot then [first, first] else every(dense, 2)), width: 86, color: look.blue, order: 20 },
      { type: 'EW_FillImage' },
    ]),
    wg.obj('FirstNumber', pos=at(first), scale=up, children=[
      wg.obj('Disc', components=[wg.sprite('ZizizEZA/Trace/start', 50, { size: [0.56, 0.56] })], children=[
        wg.obj('Num', pos=[0, 0.02], components=[wg.label(std.toString(i + 1), 30, '#FFFFFF', 51, 'latin', { bold: true })]),
      ]),
    ]),
    wg.obj('SecondNumber', pos=at(last), scale=up, children=[
      wg.obj('Mark', components=[wg.sprite('ZizizEZA/Trace/end', 49, { size: [0.3, 0.3] })]),
    ]),
    wg.obj('Curve', components=[{ type: 'EW_Curve', smoothness: 0.3 }], children=[
      wg.obj('P' + k, pos=at(pts[k]), components=[circle(if dot then 85 else 62), { type: 'EW_Tag', tag: 'Point' }])
      for k in std.range(0, std.length(pts) - 1)
    ]),
    wg.obj('Band', children=if dot then [
      wg.obj('B0', pos=at(first), components=[circle(95), { type: 'EW_Tag', tag: 'Collider' }]),
    ] else [
      wg.obj('B' + k,
             pos=at(steps[k].at),
             rot=r1(steps[k].rot),
             components=[{ type: 'Collider', size: [r1(steps[k].len + 150), 164] }, { type: 'EW_Tag', tag: 'Collider' }])
      for k in std.range(0, std.length(steps) - 1)
    ]),
  ]);

local track(letter) =
  wg.obj('Content', scale=content, children=[
    wg.obj('Track', scale=1 / content, children=std.flattenArrays([
      local d = letter.strokes[i].dense;
      local pts = flat(if std.length(d) == 1 then [d[0], d[0]] else d);
      [
        wg.obj('Edge' + (i + 1), components=[{ type: 'Polyline', width: 128, color: look.panel_edge, order: 4, points: pts }]),
        wg.obj('Band' + (i + 1), components=[{ type: 'Polyline', width: 104, color: '#FFFFFF', order: 5, points: pts }]),
      ]
      for i in std.range(0, std.length(letter.strokes) - 1)
    ])),
  ]);

local shape(name) =
  local letter = st.letter(name);
  wg.obj(name + '-letter-shape',
         pos=[0, -1.55],
         scale=unit,
         components=[{
           type: 'EW_Shape',
           ShapeName: name,
           tracingPaths: ['Stroke' + (i + 1) for i in std.range(0, std.length(letter.strokes) - 1)],
         }],
         children=[track(letter)] + [stroke(i, letter.strokes[i]) for i in std.range(0, std.length(letter.strokes) - 1)]);

{ ['Uppercase/' + n + '-letter-shape']: shape(n) for n in std.objectFields(st.upper) }
+ { ['Lowercase/' + n + '-letter-shape']: shape(n) for n in std.objectFields(st.lower) }
