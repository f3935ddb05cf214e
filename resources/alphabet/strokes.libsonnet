// The strokes of the 52 print letters, in the order and direction children are taught to write them: straight
// lines top to bottom and left to right, round letters anticlockwise from the top right, the bowl before the
// stem in a, d, g and q, the dot last. A stroke is a chain of lines and arcs in letter units (y up, the
// baseline at 0, capitals and ascenders 420 high, the small letters' body 220, descenders to -200); it is
// sampled densely for the track and every ~70 units for the points the finger passes.
local H = 420;  // capital height and ascender
local X = 220;  // body of the small letters
local D = -200;  // descender

local line(x0, y0, x1, y1) = { line: [x0, y0, x1, y1] };
// An arc about (cx, cy) with radii rx, ry from angle a0 to a1 in degrees; a1 > a0 runs anticlockwise.
local arc(cx, cy, rx, ry, a0, a1) = { arc: [cx, cy, rx, ry, a0, a1] };
local dot(x, y) = { dot: [x, y] };

// Round letters: the body of o, a, c, d, e, g, q is a circle of the small letters.
local bodyR = 108;
local bowl(cx, from=40, to=40 + 360) = arc(cx, X / 2, bodyR - 8, X / 2, from, to);

{
  H:: H,
  X:: X,
  D:: D,

  upper:: {
    A: [[line(0, H, -150, 0)], [line(0, H, 150, 0)], [line(-92, 140, 92, 140)]],
    B: [
      [line(-120, H, -120, 0)],
      [line(-120, H, 20, H), arc(20, 315, 100, 105, 90, -90), line(20, 210, -120, 210)],
      [line(-120, 210, 35, 210), arc(35, 105, 105, 105, 90, -90), line(35, 0, -120, 0)],
    ],
    C: [[arc(20, H / 2, 170, H / 2, 48, 312)]],
    D: [[line(-120, H, -120, 0)], [line(-120, H, 0, H), arc(0, H / 2, 140, H / 2, 90, -90), line(0, 0, -120, 0)]],
    E: [[line(-110, H, -110, 0)], [line(-110, H, 120, H)], [line(-110, 210, 90, 210)], [line(-110, 0, 120, 0)]],
    F: [[line(-100, H, -100, 0)], [line(-100, H, 130, H)], [line(-100, 210, 90, 210)]],
    G: [[arc(20, H / 2, 170, H / 2, 48, 360)], [line(50, H / 2, 190, H / 2)]],
    H: [[line(-130, H, -130, 0)], [line(130, H, 130, 0)], [line(-130, 210, 130, 210)]],
    I: [[line(0, H, 0, 0)], [line(-100, H, 100, H)], [line(-100, 0, 100, 0)]],
    J: [[line(60, H, 60, 110), arc(-30, 110, 90, 110, 0, -170)]],
    K: [[line(-110, H, -110, 0)], [line(120, H, -110, 170)], [line(-40, 246, 130, 0)]],
    L: [[line(-100, H, -100, 0)], [line(-100, 0, 120, 0)]],
    M: [[line(-160, H, -160, 0)], [line(-160, H, 0, 80)], [line(0, 80, 160, H)], [line(160, H, 160, 0)]],
    N: [[line(-130, H, -130, 0)], [line(-130, H, 130, 0)], [line(130, 0, 130, H)]],
    O: [[arc(0, H / 2, 185, H / 2, 90, 450)]],
    P: [[line(-110, H, -110, 0)], [line(-110, H, 25, H), arc(25, 315, 110, 105, 90, -90), line(25, 210, -110, 210)]],
    Q: [[arc(0, H / 2, 185, H / 2, 90, 450)], [line(40, 110, 170, -20)]],
    R: [
      [line(-110, H, -110, 0)],
      [line(-110, H, 25, H), arc(25, 315, 110, 105, 90, -90), line(25, 210, -110, 210)],
      [line(0, 210, 135, 0)],
    ],
    S: [[arc(0, 315, 125, 105, 30, 270), arc(0, 105, 135, 105, 90, -150)]],
    T: [[line(0, H, 0, 0)], [line(-150, H, 150, H)]],
    U: [[line(-130, H, -130, 130), arc(0, 130, 130, 130, 180, 360), line(130, 130, 130, H)]],
    V: [[line(-150, H, 0, 0)], [line(0, 0, 150, H)]],
    W: [[line(-200, H, -100, 0)], [line(-100, 0, 0, H)], [line(0, H, 100, 0)], [line(100, 0, 200, H)]],
    X: [[line(-140, H, 140, 0)], [line(140, H, -140, 0)]],
    Y: [[line(-150, H, 0, 210)], [line(150, H, 0, 210)], [line(0, 210, 0, 0)]],
    Z: [[line(-130, H, 130, H)], [line(130, H, -130, 0)], [line(-130, 0, 130, 0)]],
  },

  lower:: {
    a: [[bowl(-20)], [line(88, X, 88, 0)]],
    b: [[line(-100, H, -100, 0)], [arc(10, X / 2, 110, X / 2, 160, -160)]],
    c: [[arc(10, X / 2, 120, X / 2, 50, 310)]],
    d: [[bowl(-20)], [line(88, H, 88, 0)]],
    e: [[line(-115, 110, 115, 110), arc(0, X / 2, 115, X / 2, 0, 320)]],
    f: [[arc(40, 340, 70, 80, 35, 180), line(-30, 340, -30, 0)], [line(-105, X, 75, X)]],
    g: [[bowl(-20)], [line(88, X, 88, -90), arc(-10, -90, 98, 110, 0, -165)]],
    h: [[line(-100, H, -100, 0)], [arc(0, 120, 100, 100, 180, 0), line(100, 120, 100, 0)]],
    i: [[line(0, X, 0, 0)], [dot(0, 330)]],
    j: [[line(40, X, 40, -100), arc(-50, -100, 90, 100, 0, -160)], [dot(40, 330)]],
    k: [[line(-90, H, -90, 0)], [line(100, X, -90, 80)], [line(-30, 120, 110, 0)]],
    l: [[line(0, H, 0, 0)]],
    m: [
      [line(-160, X, -160, 0)],
      [arc(-80, 130, 80, 90, 180, 0), line(0, 130, 0, 0)],
      [arc(80, 130, 80, 90, 180, 0), line(160, 130, 160, 0)],
    ],
    n: [[line(-100, X, -100, 0)], [arc(0, 120, 100, 100, 180, 0), line(100, 120, 100, 0)]],
    o: [[arc(0, X / 2, 120, X / 2, 90, 450)]],
    p: [[line(-100, X, -100, D)], [arc(10, X / 2, 110, X / 2, 160, -160)]],
    q: [[bowl(-20)], [line(88, X, 88, D)]],
    r: [[line(-70, X, -70, 0)], [arc(20, 120, 90, 100, 180, 40)]],
    s: [[arc(0, 165, 90, 55, 30, 270), arc(0, 55, 100, 55, 90, -150)]],
    t: [[line(0, 340, 0, 0)], [line(-90, X, 90, X)]],
    u: [[line(-100, X, -100, 100), arc(0, 100, 100, 100, 180, 360), line(100, 100, 100, X)], [line(100, X, 100, 0)]],
    v: [[line(-120, X, 0, 0)], [line(0, 0, 120, X)]],
    w: [[line(-170, X, -85, 0)], [line(-85, 0, 0, X)], [line(0, X, 85, 0)], [line(85, 0, 170, X)]],
    x: [[line(-110, X, 110, 0)], [line(110, X, -110, 0)]],
    y: [[line(-120, X, 0, 0)], [line(120, X, -90, D)]],
    z: [[line(-105, X, 105, X)], [line(105, X, -105, 0)], [line(-105, 0, 105, 0)]],
  },

  // ---- sampling

  local rad(a) = a * 3.141592653589793 / 180,
  local dist(p, q) = std.sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1])),

  // Dense points of one part, every ~12 units, both ends included.
  densePart(s)::
    if std.objectHas(s, 'dot') then [s.dot]
    else if std.objectHas(s, 'line') then
      local l = s.line;
      local n = std.max(1, std.ceil(dist([l[0], l[1]], [l[2], l[3]]) / 12));
      [[l[0] + (l[2] - l[0]) * i / n, l[1] + (l[3] - l[1]) * i / n] for i in std.range(0, n)]
    else
      local a = s.arc;
      local sweep = rad(a[5] - a[4]);
      local n = std.max(2, std.ceil(std.abs(sweep) * (a[2] + a[3]) / 2 / 12));
      [
        [a[0] + a[2] * std.cos(rad(a[4]) + sweep * i / n), a[1] + a[3] * std.sin(rad(a[4]) + sweep * i / n)]
        for i in std.range(0, n)
      ],

  // The whole stroke, each later part without its first point (the previous part's end).
  dense(stroke)::
    std.foldl(function(acc, part)
                local pts = $.densePart(part);
                if std.length(acc) == 0 then pts else acc + pts[1:],
              stroke,
              []),

  // Points at equal steps along a dense polyline: about every `step` units, the two ends exact.
  resample(pts, step=70)::
    if std.length(pts) < 2 then pts
    else
      local seg = [dist(pts[i], pts[i + 1]) for i in std.range(0, std.length(pts) - 2)];
      local cum = std.foldl(function(acc, d) acc + [acc[std.length(acc) - 1] + d], seg, [0]);
      local total = cum[std.length(cum) - 1];
      local n = std.max(1, std.floor(total / step + 0.5));
      local at(d) =
        local i = std.length([c for c in cum[1:std.length(cum) - 1] if c < d]);
        local t = if seg[i] <= 0 then 0 else (d - cum[i]) / seg[i];
        [pts[i][0] + (pts[i + 1][0] - pts[i][0]) * t, pts[i][1] + (pts[i + 1][1] - pts[i][1]) * t];
      [pts[0]] + [at(total * k / n) for k in std.range(1, n - 1)] + [pts[std.length(pts) - 1]],

  // Every letter: name, case and its strokes as {dense, points}.
  letter(name):: {
    local strokes = if std.objectHas($.upper, name) then $.upper[name] else $.lower[name],
    name: name,
    strokes: [
      local d = $.dense(s);
      local r = $.resample(d);
      { dense: d, points: r }
      for s in strokes
    ],
  },
}
