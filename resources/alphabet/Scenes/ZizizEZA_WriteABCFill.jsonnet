// Colouring one letter in: the finger fills each stroke in turn from its numbered start, as the hand shows;
// the child is told what to do, the letter is said, and praised when it is full. The back button goes to the
// tracing menu through its loading road.
local abc = import '../alphabet.libsonnet';
local tracing = import '../tracing.libsonnet';
tracing.scene('FILL', voices={ promptVoice: 'fill_prompt', praiseVoice: 'fill_praise' }, back=abc.backBtn('WriteABC_Btn'))
