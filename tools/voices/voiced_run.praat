procedure voicedRun: .pitch
  # The longest stretch of consecutive voiced frames, so that a stray voiced frame in a burst does not count.
  selectObject: .pitch
  .frames = Get number of frames
  .start = -1
  .end = -1
  .runStart = -1
  for .f to .frames + 1
    .hz = undefined
    if .f <= .frames
      .hz = Get value in frame: .f, "Hertz"
    endif
    if .hz <> undefined
      if .runStart < 0
        .runStart = Get time from frame number: .f
      endif
      .runEnd = Get time from frame number: .f
    elsif .runStart >= 0
      if .runEnd - .runStart > .end - .start
        .start = .runStart
        .end = .runEnd
      endif
      .runStart = -1
    endif
  endfor
endproc

procedure voicedSpan: .pitch, .minRun
  # From the start of the first to the end of the last stretch of at least .minRun seconds of voiced frames: the
  # syllable's voicing with any breaks inside it.
  selectObject: .pitch
  .frames = Get number of frames
  .start = -1
  .end = -1
  .runStart = -1
  for .f to .frames + 1
    .hz = undefined
    if .f <= .frames
      .hz = Get value in frame: .f, "Hertz"
    endif
    if .hz <> undefined
      if .runStart < 0
        .runStart = Get time from frame number: .f
      endif
      .runEnd = Get time from frame number: .f
    elsif .runStart >= 0
      if .runEnd - .runStart >= .minRun
        if .start < 0
          .start = .runStart
        endif
        .end = .runEnd
      endif
      .runStart = -1
    endif
  endfor
endproc
