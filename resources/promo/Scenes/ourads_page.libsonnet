// The promotion page: the place where the new-app button slides in, then the apps map and the app
// categories as two big buttons. `wide` is the phone layout.
local p = import 'promo.libsonnet';
local wg = import 'wg.libsonnet';
local C = 'OurAdsPage_Control.';

function(wide)
  local gap = if wide then 380 else 340;
  wg.scene(wg.cameras(pixelLike=true) + [
    wg.obj('Backdrop', components=[wg.sprite('Look/backdrop_meadow', -1000)]),
    wg.obj('Sun', pos=[560, 290], components=[wg.sprite('Look/sun', -900)]),
    wg.obj('Cloud1', pos=[-120, 310], components=[wg.sprite('Look/cloud1', -900)]),
    wg.obj('Cloud2', pos=[-470, 250], components=[wg.sprite('Look/cloud2', -900)]),
    p.heading('Heading', '更多好玩的 · More to play', '更多好玩的 · More to play', 300, 620),
    // The new-app button comes in from the left edge, so its slide crosses no other button.
    wg.obj('NewApp', pos=[-gap, 30], components=[{ type: 'NewApp_Loading', slideDistance: 500 }]),
    wg.obj('NewAppTag',
           pos=[-gap, -124],
           components=[wg.sprite('Look/button_pill', 21, { mode: 'sliced', size: [320, 72] })],
           children=[p.text('Name', '新应用 · New', '新應用 · New', [0, 2], 26, wg.look.text_dark, true, 22)]),
    p.pictureTile('Btn_AppsMap',
                  'Noto/delivery-truck',
                  [0, 30],
                  C + 'OpenScene:AppsMapLoading',
                  '应用小车 · Apps map',
                  '應用小車 · Apps map'),
    p.pictureTile('Btn_AppCategory',
                  'Noto/card-index-dividers',
                  [gap, 30],
                  C + 'OpenScene:AppCategory',
                  '全部应用 · All apps',
                  '全部應用 · All apps'),
    wg.obj('Controller', components=[
      { type: 'OurAdsPage_Control', backSceneName: 'Flashcard_Map' },
      { type: 'OurAdsMusicControl', clip: 'Sounds/Music/home' },
    ]),
    wg.backButton(C + 'GoBack'),
    wg.fadeInOut(),
  ])
