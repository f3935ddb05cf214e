// The praise of the quizzes and part games; games find it by type and call Ready.
local wg = import 'wg.libsonnet';

wg.obj('SayEncourage', components=[{ type: 'SayEncourageForEndGame', delayTimeGoNextScene: 0.5 }])
