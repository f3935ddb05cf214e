// Makes the apps-map bundle present, then opens the map; its back button leads to the promotion page.
local loading = import '../../content/Scenes/loading.libsonnet';
local wg = import 'wg.libsonnet';

local screen = loading.screen({ type: 'AppsMapNet_Loading' });
local back = wg.backButton('AppsMapBackBtn.GoToHome') + {
  components+: [{ type: 'AppsMapBackBtn', goToSceneName: 'OurAdsPage', phoneSceneName: 'OurAdsPage-Phone' }],
};
screen { objects: [if o.name == 'BtnBack' then back else o for o in screen.objects] }
