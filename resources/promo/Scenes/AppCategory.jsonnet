// The app categories: a button an app under the bar "MoreGameBar", and the newest app below them.
local p = import 'promo.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;

local shown = [a for a in p.apps if a.key != 'music'];
local appButton(a, i) =
  wg.obj('App_' + a.key, pos=[(i - 1) * 380, 60], components=[
    wg.sprite('Look/panel', 20, { mode: 'sliced', size: [320, 300] }),
    wg.collider([320, 300]),
    { type: 'Button', onClick: 'AppCategoryBtn.AdViewClicked', pressScale: 0.96 },
    { type: 'AppCategoryBtn', appId: p.id(a.key), title_sc: a.sc, title_tc: a.tc, textObj: './Title' },
  ], children=[
    wg.obj('Icon', pos=[0, 30], components=[wg.sprite('Promo/Icons/' + a.key, 21, { size: [170, 170] })]),
    wg.obj('Title', pos=[0, -100], components=[wg.label(a.sc, 26, look.text_dark, 22, 'sc', { bold: true, fitWidth: 290 })]),
  ]);
local newest = p.apps[3];

wg.scene(wg.cameras(pixelLike=true) + [
  wg.obj('Backdrop', components=[wg.sprite('Look/backdrop_garden', -1000)]),
  p.heading('MoreGameBar', '全部应用 · All apps', '全部應用 · All apps', 300, 620),
  wg.obj('Apps', children=[appButton(shown[i], i) for i in std.range(0, std.length(shown) - 1)]),
  wg.obj('NewApp', pos=[0, -225], components=[
    wg.sprite('Look/button_pill', 20, { mode: 'sliced', size: [560, 120] }),
    wg.collider([560, 120]),
    { type: 'Button', onClick: 'AppCategoryNewAppBtn.AdViewClicked', pressScale: 0.96 },
    { type: 'AppCategoryNewAppBtn', appId: p.id(newest.key) },
  ], children=[
    wg.obj('Icon', pos=[-210, 0], components=[wg.sprite('Promo/Icons/' + newest.key, 21, { size: [92, 92] })]),
    wg.obj('Badge', pos=[-160, 36], components=[wg.sprite('Noto/new-button', 22, { size: [52, 52] })]),
    p.text('Title', '新应用：' + newest.sc, '新應用：' + newest.tc, [40, 0], 28, look.text_dark, true, 22, { fitWidth: 400 }),
  ]),
  wg.obj('BgMusicObject', components=[{ type: 'AppCategoryControl', music: 'Sounds/Music/home', backSceneName: 'OurAdsPage' }]),
  wg.backButton('AppsMapBackBtn.GoToHome') + {
    components+: [{ type: 'AppsMapBackBtn', goToSceneName: 'OurAdsPage', phoneSceneName: 'OurAdsPage-Phone' }],
  },
  wg.fadeInOut(),
])
