# Prints where the voicing of a sound starts: the start of its longest voiced stretch, in seconds.

form Onset
  sentence sound syllable.wav
endform

snd = Read from file: sound$
pitch = To Pitch: 0, 70, 400
@voicedRun: pitch
appendInfoLine: fixed$(max(0, voicedRun.start), 3)

include voiced_run.praat
