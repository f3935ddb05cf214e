# Prints the pitch of a sound every 5 ms ("t hz", 0 where unvoiced) and then its local shimmer in per cent.

form Frames
  sentence sound clip.wav
  real floor 70
  real ceiling 400
endform

snd = Read from file: sound$
pitch = To Pitch: 0.005, floor, ceiling
n = Get number of frames
for f to n
  t = Get time from frame number: f
  hz = Get value in frame: f, "Hertz"
  if hz = undefined
    hz = 0
  endif
  appendInfoLine: fixed$(t, 4), " ", fixed$(hz, 2)
endfor
selectObject: snd
points = To PointProcess (periodic, cc): floor, ceiling
plusObject: snd
shimmer = Get shimmer (local): 0, 0, 0.0001, 0.02, 1.3, 1.6
if shimmer = undefined
  shimmer = 0
endif
appendInfoLine: "shimmer ", fixed$(100 * shimmer, 2)
