// The bundles of the other-apps screens. The app carries "appslist.1", "appslist.4" and "appsmap"; the content root serves
// newer ones ("appslist.5", "appsmap2") and the new-app button ("newapp"), named by the small files under
// resources/server.
local p = import 'Scenes/promo.libsonnet';

local appsData(keys) = {
  ShowAppIds: keys,
  Apps: {
    [a.key]: {
      'title-sc': a.sc,
      'title-tc': a.tc,
      'desc-sc': '示例应用 Sample',
      'desc-tc': '示例應用 Sample',
      pic: a.key,
      appId: p.id(a.key),
      hwID: p.id(a.key),
    }
    for a in p.apps
    if std.member(keys, a.key)
  },
};
local appsList(keys) = [
  { name: 'AppsList_Data', kind: 'text', json: appsData(keys) },
  { name: 'title-sc', kind: 'sprite', picture: 'Promo/Words/appslist-sc' },
  { name: 'title-tc', kind: 'sprite', picture: 'Promo/Words/appslist-tc' },
] + [{ name: a.key, kind: 'sprite', picture: 'Promo/Icons/' + a.key } for a in p.apps if std.member(keys, a.key)];

// The road with a truck an app, 4.2 units apart; each truck carries the app's icon.
local truck(a, i) = {
  name: 'Truck_' + a.key,
  pos: [i * 4.2, 0.35],
  components: [
    { type: 'Sprite', picture: 'Promo/Map/' + a.truck, order: 20, size: [3.2, 2.2] },
    { type: 'Collider', size: [3.2, 2.2] },
    { type: 'AppsMapNet_Button', appIdIpad: p.id(a.key), appIdIphone: p.id(a.key) + '.phone', delayScale: 0.2 * i },
  ],
  children: [{ name: 'Icon', pos: [-0.55, 0.12], components: [
    { type: 'Sprite', picture: 'Promo/Icons/' + a.key, order: 21, size: [0.95, 0.95] },
  ] }],
};
local appsMap(keys, border) =
  local shown = [a for a in p.apps if std.member(keys, a.key)];
  [
    { name: 'AppsMapData', kind: 'text', json: { MapBorder: border } },
    { name: 'MapBgObject', kind: 'template', json: {
      name: 'MapBgObject',
      children: [
        { name: 'Road', pos: [5, -0.2], components: [{ type: 'Sprite', picture: 'Promo/Map/road', order: 5, size: [34, 3.4] }] },
        { name: 'Buttons', children: [truck(shown[i], i) for i in std.range(0, std.length(shown) - 1)] },
      ],
    } },
    { name: 'road', kind: 'sprite', picture: 'Promo/Map/road' },
  ] + [{ name: a.truck, kind: 'sprite', picture: 'Promo/Map/' + a.truck } for a in shown]
  + [{ name: a.key, kind: 'sprite', picture: 'Promo/Icons/' + a.key } for a in shown];

// The plain list inside the app: a card drawn whole for each app, and the heading.
local plainList = [
  { name: a.key, kind: 'template', json: p.appCard(a) }
  for a in p.apps
] + [
  { name: 'title-sc', kind: 'sprite', picture: 'Promo/Words/ourapps-sc' },
  { name: 'title-tc', kind: 'sprite', picture: 'Promo/Words/ourapps-tc' },
] + [{ name: a.key, kind: 'sprite', picture: 'Promo/Icons/' + a.key } for a in p.apps];

{
  'appslist.1': { builtIn: true, assets: plainList },
  'appslist.4': { builtIn: true, assets: appsList(['tracing', 'counting', 'colours']) },
  'appslist.5': appsList(['music', 'tracing', 'counting', 'colours']),
  appsmap: { builtIn: true, assets: appsMap(['tracing', 'counting', 'colours'], -4) },
  appsmap2: appsMap(['tracing', 'counting', 'colours', 'music'], -8.4),
  newapp: [
    { name: 'NewAppBtn', kind: 'template', json: {
      name: 'NewAppBtn',
      components: [
        { type: 'Sprite', picture: 'Look/button_round', order: 30, size: [200, 200] },
        { type: 'Collider', size: [200, 200] },
        { type: 'Button', onClick: 'NewAppBtn.Click' },
        { type: 'NewAppBtn', appstroeID: p.id('music') },
      ],
      children: [
        { name: 'Icon', pos: [0, 6], components: [{ type: 'Sprite', picture: 'Promo/Icons/music', order: 31, size: [120, 120] }] },
        { name: 'Badge', pos: [68, 68], components: [{ type: 'Sprite', picture: 'Noto/new-button', order: 32, size: [76, 76] }] },
      ],
    } },
    { name: 'music', kind: 'sprite', picture: 'Promo/Icons/music' },
  ],
}
