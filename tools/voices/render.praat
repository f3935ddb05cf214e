# Renders one clip from a plan table: each row is a syllable to re-pitch ("syl"), a sound to take as it is ("wav")
# or a pause. Pieces are trimmed, joined with a short crossfade, scaled to one loudness and written as 48 kHz WAV.
# Prints "piece START END" for every row that is not a pause, in order.

form Render
  sentence plan plan.tsv
  sentence out out.wav
  real crossfade 0.03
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
  lengthen = Get value: i, "lengthen"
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
    @trim: snd, keep
    removeObject: snd
    snd = trim.result
    if kind$[i] = "syl"
      @repitch: snd, f1, f2, f3, stretch, lengthen, floor, ceiling
      removeObject: snd
      snd = repitch.result
    endif
    piece[i] = snd
  endif
endfor

# Where each piece lands once the pieces overlap by the crossfade.
start = 0
for i to n
  selectObject: piece[i]
  d = Get total duration
  if kind$[i] <> "pause"
    appendInfoLine: "piece ", fixed$(start, 4), " ", fixed$(start + d, 4)
  endif
  start = start + d - crossfade
endfor

selectObject: piece[1]
for i from 2 to n
  plusObject: piece[i]
endfor
if n > 1
  chain = Concatenate with overlap: crossfade
else
  chain = Copy: "chain"
endif
Scale intensity: target
top = Get absolute extremum: 0, 0, "None"
if top > peak
  Scale peak: peak
endif
Save as WAV file: out$

procedure trim: .s, .keep
  # Keeps what lies within .keep dB of the loudest moment, with a little air and 5 ms fades at the edges.
  # A synthetic voice has true silence around it, and a stop's burst may lie 40 dB under the vowel: it needs
  # a deeper bound than a recording, whose own noise would otherwise be kept.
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
      if .v > .max - .keep
        .t = Get time from frame number: .f
        if .found = 0
          .t0 = .t
          .found = 1
        endif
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

procedure repitch: .s, .f1, .f2, .f3, .stretch, .lengthen, .floor, .ceiling
  # Lays a three-point contour over the voiced stretch of the syllable, and stretches it in time.
  # With .lengthen the stretch is made first, at the syllable's own pitch: a synthetic voice is so regular that
  # stretching and re-pitching in one pass can drop every other period, and the pitch is heard an octave low.
  .src = .s
  .inOnePass = .stretch <> 1 and .lengthen = 0
  if .stretch <> 1 and .lengthen <> 0
    selectObject: .s
    .src = Lengthen (overlap-add): .floor, .ceiling, .stretch
  endif
  selectObject: .src
  .dur = Get total duration
  .pitch = To Pitch: 0, .floor, .ceiling
  @voicedRun: .pitch
  .v0 = voicedRun.start
  .v1 = voicedRun.end
  removeObject: .pitch
  if .v0 < 0 or .v1 - .v0 < 0.05
    .v0 = 0.2 * .dur
    .v1 = 0.8 * .dur
  endif
  .span = .v1 - .v0
  selectObject: .src
  .man = To Manipulation: 0.01, .floor, .ceiling
  .tier = Extract pitch tier
  Remove points between: 0, .dur
  Add point: .v0 + 0.05 * .span, .f1
  Add point: .v0 + 0.5 * .span, .f2
  Add point: .v1 - 0.05 * .span, .f3
  selectObject: .man
  plusObject: .tier
  Replace pitch tier
  removeObject: .tier
  if .inOnePass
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
  if .src <> .s
    removeObject: .src
  endif
endproc


include voiced_run.praat
