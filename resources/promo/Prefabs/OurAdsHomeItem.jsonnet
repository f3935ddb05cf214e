// The promotion banner of the category map: its picture and the tap that leads to the promotion page.
local wg = import 'wg.libsonnet';

wg.obj('OurAdsHomeItem', components=[
  wg.collider([440, 150]),
  { type: 'Button', onClick: 'OurAdsPageItem.GoToOurAdsPage', pressScale: 0.95 },
  { type: 'OurAdsPageItem', picture: './Picture' },
], children=[wg.obj('Picture', components=[wg.sprite('assets/banner', 500, { size: [440, 150] })])])
