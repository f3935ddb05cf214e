# Reads a sound and a list of spans ("start end floor ceiling" a line) and prints, for each span, the mean pitch
# in Hz near the start, middle and end of its longest voiced stretch ("-" where nothing is voiced).

form Contour
  sentence sound clip.wav
  sentence spans spans.txt
endform

snd = Read from file: sound$
lines = Read Strings from raw text file: spans$
n = Get number of strings
for i to n
  selectObject: lines
  line$ = Get string: i
  start = extractNumber(line$, "")
  rest$ = mid$(line$, index(line$, " ") + 1, 1000)
  end = extractNumber(rest$, "")
  rest$ = mid$(rest$, index(rest$, " ") + 1, 1000)
  floor = extractNumber(rest$, "")
  rest$ = mid$(rest$, index(rest$, " ") + 1, 1000)
  ceiling = extractNumber(rest$, "")
  selectObject: snd
  part = Extract part: start, end, "rectangular", 1, "yes"
  pitch = To Pitch: 0, floor, ceiling
  @voicedRun: pitch
  v0 = voicedRun.start
  v1 = voicedRun.end
  selectObject: pitch
  if v1 - v0 < 0.03
    appendInfoLine: "- - -"
  else
    out$ = ""
    for k to 3
      at = v0 + (v1 - v0) * (0.15 + 0.35 * (k - 1))
      m = Get mean: at - 0.1 * (v1 - v0), at + 0.1 * (v1 - v0), "Hertz"
      if m = undefined
        out$ = out$ + "- "
      else
        out$ = out$ + fixed$(m, 1) + " "
      endif
    endfor
    appendInfoLine: out$
  endif
  removeObject: part, pitch
endfor

include voiced_run.praat
