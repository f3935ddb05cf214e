// The apps list's title, drawn from text for its bundles.
{
  'Promo/Words/appslist-sc': { text: '应用列表 · Apps', size: 36, script: 'sc', color: '#3E2F25', bold: true },
  'Promo/Words/appslist-tc': { text: '應用列表 · Apps', size: 36, script: 'tc', color: '#3E2F25', bold: true },
}
