# Renders one clip from a plan table: each row is a syllable to re-pitch ("syl"), a sound to take as it is ("wav")
# or a pause. Pieces are trimmed and joined as each row says: crossfaded over "overlap" seconds, or after "gap"
# seconds of silence (the closure of a stop); "fin" and "fout" are the pitch at a syllable's edges, so that two
# crossfaded syllables meet on one pitch; "fade" is how long a piece fades out. The whole is scaled to one loudness
# and written as 48 kHz WAV. Prints "piece START END" for every row that is not a pause, in order.

form Render
  sentence plan plan.tsv
  sentence out out.wav
  real target 71
  real peak 0.95
endform

rate = 48000
table = Read Table from tab-separated file: plan$
n = Get number of rows
for i to n
  selectObject: table
  kind$[i] = Get value: i, "kind"
  file$ = Get value: i, "file"
  f1 = Get value: i, "f1"
  f2 = Get value: i, "f2"
  f3 = Get value: i, "f3"
  stretch = Get value: i, "stretch"
  highpass = Get value: i, "highpass"
  floor = Get value: i, "floor"
  ceiling = Get value: i, "ceiling"
  keep = Get value: i, "keep"
  keepEnd = Get value: i, "keepend"
  gap[i] = Get value: i, "gap"
  overlap[i] = Get value: i, "overlap"
  fin = Get value: i, "fin"
  fout = Get value: i, "fout"
  fade = Get value: i, "fade"
  fadeKeep = Get value: i, "fadekeep"
  mend = Get value: i, "mend"
  level = Get value: i, "level"
  if kind$[i] = "pause"
    piece[i] = Create Sound from formula: "pause", 1, 0, f1, rate, "0"
  else
    raw = Read from file: file$
    channels = Get number of channels
    if channels > 1
      mono = Convert to mono
      removeObject: raw
      raw = mono
    endif
    snd = Resample: rate, 50
    removeObject: raw
    if highpass > 0
      filtered = Filter (pass Hann band): highpass, 0, 20
      removeObject: snd
      snd = filtered
    endif
    @trim: snd, keep, keepEnd
    removeObject: snd
    snd = trim.result
    if level > 0
      # Recordings made one by one differ in level: each syllable's loudest moment is brought to the same.
      selectObject: snd
      int = To Intensity: 100, 0, "yes"
      loudest = Get maximum: 0, 0, "Parabolic"
      removeObject: int
      selectObject: snd
      Formula: "self * 10 ^ ((level - loudest) / 20)"
    endif
    if kind$[i] = "syl"
      @repitch: snd, f1, f2, f3, stretch, floor, ceiling, fin, fout, mend
      removeObject: snd
      snd = repitch.result
    endif
    if fade > 0
      # A fade ends with the piece, or, with .fadeKeep, where the voice last lies within that many dB of its
      # loudest moment: a synthetic vowel stops at once, and a fade over the silence after it would not soften it.
      fadeEnd = Get end time
      if fadeKeep > 0
        @audibleEnd: snd, fadeKeep
        fadeEnd = audibleEnd.t
        selectObject: snd
      endif
      Formula: "if x > fadeEnd then 0 else if x > fadeEnd - fade then self * 0.5 * (1 + cos(pi * (x - fadeEnd + fade) / fade)) else self fi fi"
    endif
    piece[i] = snd
  endif
endfor

# Each piece in turn: after its closure of silence, or overlapping the end of what is already there.
selectObject: piece[1]
chain = Copy: "chain"
d = Get total duration
if kind$[1] <> "pause"
  appendInfoLine: "piece 0 ", fixed$(d, 4)
endif
removeObject: piece[1]
for i from 2 to n
  selectObject: chain
  before = Get total duration
  if gap[i] > 0
    silence = Create Sound from formula: "closure", 1, 0, gap[i], rate, "0"
    @append: chain, silence, 0
    removeObject: silence
    before = before + gap[i]
  endif
  selectObject: piece[i]
  d = Get total duration
  ov = min(overlap[i], min(d, before) / 2)
  if kind$[i] <> "pause"
    appendInfoLine: "piece ", fixed$(before - ov, 4), " ", fixed$(before - ov + d, 4)
  endif
  @append: chain, piece[i], ov
  removeObject: piece[i]
endfor
selectObject: chain
Scale intensity: target
top = Get absolute extremum: 0, 0, "None"
if top > peak
  Scale peak: peak
endif
Save as WAV file: out$

procedure append: .chain, .piece, .overlap
  # Replaces the chain by itself followed by the piece, the two crossfaded over .overlap seconds. Praat joins
  # sounds in the order they were made, so the piece is copied to come after the chain.
  selectObject: .piece
  .copy = Copy: "piece"
  selectObject: .chain
  plusObject: .copy
  if .overlap > 0
    .joined = Concatenate with overlap: .overlap
  else
    .joined = Concatenate
  endif
  removeObject: .chain, .copy
  chain = .joined
endproc

procedure trim: .s, .keep, .keepEnd
  # Keeps what lies within .keep dB of the loudest moment (.keepEnd at the end), with a little air and 5 ms fades
  # at the edges. A synthetic voice has true silence around it, and a stop's burst may lie 40 dB under the vowel:
  # it needs a deeper bound than a recording, whose own noise would otherwise be kept. A tail of the synthetic
  # voice that only echoes is cut where a syllable runs on into the next.
  selectObject: .s
  .dur = Get total duration
  .int = To Intensity: 100, 0, "yes"
  .max = Get maximum: 0, 0, "Parabolic"
  .frames = Get number of frames
  .t0 = 0
  .t1 = .dur
  .found = 0
  for .f to .frames
    .v = Get value in frame: .f
    if .v <> undefined
      .t = Get time from frame number: .f
      if .v > .max - .keep and .found = 0
        .t0 = .t
        .found = 1
      endif
      if .v > .max - .keepEnd
        .t1 = .t
      endif
    endif
  endfor
  removeObject: .int
  selectObject: .s
  .t0 = max(0, .t0 - 0.02)
  .t1 = min(.dur, .t1 + 0.03)
  .result = Extract part: .t0, .t1, "rectangular", 1, "no"
  Formula: "if x < xmin + 0.005 then self * (x - xmin) / 0.005 else if x > xmax - 0.005 then self * (xmax - x) / 0.005 else self fi fi"
endproc

procedure audibleEnd: .s, .keep
  selectObject: .s
  .t = Get end time
  .int = To Intensity: 100, 0, "yes"
  .max = Get maximum: 0, 0, "Parabolic"
  .frames = Get number of frames
  for .f to .frames
    .v = Get value in frame: .f
    if .v <> undefined
      if .v > .max - .keep
        .t = Get time from frame number: .f
      endif
    endif
  endfor
  removeObject: .int
endproc

procedure repitch: .s, .f1, .f2, .f3, .stretch, .floor, .ceiling, .fin, .fout, .mend
  # Lays a three-point contour over the voiced stretch of the syllable, and stretches it in time. With .mend the
  # pitch is taken again with a low voicing bound and drawn through short breaks, so that a stretch of creak inside
  # a recorded vowel is given periods like the rest of it rather than left as a crackle or a hole. .fin and .fout
  # (0: none) are the pitch at the very edges, where the syllable meets a voiced neighbour.
  .src = .s
  selectObject: .src
  .dur = Get total duration
  # The contour is laid over the voicing: for a recording to be mended, all of it, breaks and all; for a
  # synthetic voice, its longest voiced stretch as a listener's pitch tracker finds it.
  if .mend
    .pitch = To Pitch (ac): 0.01, .floor, 15, "no", 0.03, 0.25, 0.01, 0.35, 0.14, .ceiling
    @voicedSpan: .pitch, 0.03
    .v0 = voicedSpan.start
    .v1 = voicedSpan.end
  else
    .pitch = To Pitch: 0, .floor, .ceiling
    @voicedRun: .pitch
    .v0 = voicedRun.start
    .v1 = voicedRun.end
  endif
  removeObject: .pitch
  if .v0 < 0 or .v1 - .v0 < 0.05
    .v0 = 0.2 * .dur
    .v1 = 0.8 * .dur
  endif
  .span = .v1 - .v0
  selectObject: .src
  .man = To Manipulation: 0.01, .floor, .ceiling
  if .mend
    @mendPulses: .src, .man, .floor, .ceiling, .v0, .v1, .dur
  endif
  selectObject: .man
  .tier = Extract pitch tier
  Remove points between: 0, .dur
  # Where a neighbour is crossfaded into it, the last of the one's voicing and the first of the other's hold the
  # meeting pitch, so that the two are never heard at two pitches at once, and the pitch moves to the contour
  # over .bridge seconds on either side: a bridge, not a step.
  .bridge = 0.02
  .hold = 0.015
  if .fin > 0
    Add point: 0, .fin
    Add point: .v0 + .hold, .fin
    Add point: max(.v0 + .hold + .bridge, .v0 + 0.05 * .span), .f1
  else
    Add point: .v0 + 0.05 * .span, .f1
  endif
  Add point: .v0 + 0.5 * .span, .f2
  if .fout > 0
    Add point: min(.v1 - .hold - .bridge, .v1 - 0.05 * .span), .f3
    Add point: .v1 - .hold, .fout
    Add point: .dur, .fout
  else
    Add point: .v1 - 0.05 * .span, .f3
  endif
  selectObject: .man
  plusObject: .tier
  Replace pitch tier
  removeObject: .tier
  if .stretch <> 1
    .dt = Create DurationTier: "stretch", 0, .dur
    Add point: 0, .stretch
    selectObject: .man
    plusObject: .dt
    Replace duration tier
    removeObject: .dt
  endif
  selectObject: .man
  .result = Get resynthesis (overlap-add)
  removeObject: .man
endproc


procedure mendPulses: .src, .man, .floor, .ceiling, .v0, .v1, .dur
  # Inside the syllable's voicing the pulses follow a pitch drawn through its breaks; outside it they stay as
  # they were, so that the consonant is not voiced and a short voiced onset is still re-pitched.
  selectObject: .src
  .steady = To Pitch (ac): 0.01, .floor, 15, "no", 0.03, 0.25, 0.01, 0.35, 0.14, .ceiling
  .filled = Interpolate
  selectObject: .src
  plusObject: .filled
  .inside = To PointProcess (cc)
  Remove points between: 0, .v0
  Remove points between: .v1, .dur
  selectObject: .man
  .outside = Extract pulses
  Remove points between: .v0, .v1
  plusObject: .inside
  .pulses = Union
  selectObject: .man
  plusObject: .pulses
  Replace pulses
  removeObject: .steady, .filled, .inside, .outside, .pulses
endproc

include voiced_run.praat
