// The zoo map: one category card at a time in a list that the arrows and a finger move, under drifting clouds.
local wg = import 'wg.libsonnet';
local cardCentre = [683, 440];
local arrowGap = 390;  // from the card's middle to an arrow's middle, clear of the card's edge
local arrow(name, picture, dx) =
  wg.obj(name, pos=[cardCentre[0] + dx, cardCentre[1]], layer=1, components=[
    wg.sprite(picture, 60, { size: [120, 120] }),
    wg.collider([130, 160]),
    { type: 'TouchItem' },
  ]);
wg.obj('Zoo_Main', children=[
  wg.obj('CloudsRoot', children=[
    wg.obj('Cloud1', pos=[-3.5, 3.2], components=[wg.sprite('Look/cloud1', -900, { size: [1.8, 0.9] })]),
    wg.obj('Cloud2', pos=[2.2, 3.4], components=[wg.sprite('Look/cloud2', -900, { size: [1.5, 0.7] })]),
    wg.obj('Cloud3', pos=[6.8, 3.0], components=[wg.sprite('Look/cloud1', -900, { size: [1.4, 0.7] })]),
  ]),
  wg.obj('list', pos=cardCentre, layer=1, components=[
    { type: 'List', size: [620, 600], vertical: false, itemTemplate: 'ZooMap_Btn', itemLength: 620, snap: true },
  ], children=[wg.obj('Content')]),
  arrow('LeftBtn', 'Look/arrow_left', -arrowGap),
  arrow('RightBtn', 'Look/arrow_right', arrowGap),
  wg.obj('BlackBg', layer=1, active=false, components=[{ type: 'Rect', fillScreen: true, color: [0, 0, 0, 0], order: 9980 }]),
])
