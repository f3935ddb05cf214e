// The apps lists' titles, drawn from text for their bundles.
{
  'Promo/Words/appslist-sc': { text: '应用列表 · Apps', size: 36, script: 'sc', color: '#3E2F25', bold: true },
  'Promo/Words/appslist-tc': { text: '應用列表 · Apps', size: 36, script: 'tc', color: '#3E2F25', bold: true },
  'Promo/Words/ourapps-sc': { text: '我们的应用 · Our apps', size: 36, script: 'sc', color: '#3E2F25', bold: true },
  'Promo/Words/ourapps-tc': { text: '我們的應用 · Our apps', size: 36, script: 'tc', color: '#3E2F25', bold: true },
}
