// Tracing one letter: its strokes one after the other along their track, from the numbered start, while a
// hand shows the way; the letter is said at the start and at the end, and the reward leads back to the menu.
local tracing = import '../tracing.libsonnet';
tracing.scene('LINE')
