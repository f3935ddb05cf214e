// Stars that fly out from a point and fade: the burst of a right answer and of every reward.
local wg = import 'wg.libsonnet';

wg.obj('StarBurst', components=[{ type: 'StarBurst', picture: 'Look/star', count: 10, radius: 2.2, time: 0.9 }])
