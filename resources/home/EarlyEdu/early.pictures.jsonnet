// The titles of the mini-game home, drawn from text in Simplified and Traditional Chinese.
local titles = {
  EarlyEduHomeTitle: { sc: '早教乐园  Little Games', tc: '早教樂園  Little Games', size: 46 },
  Text_LearnMath1: { sc: '数一数', tc: '數一數', size: 44 },
  Text_Zoo: { sc: '动物园', tc: '動物園', size: 44 },
};
{
  ['EarlyEdu/' + name + '-' + script]: {
    text: titles[name][script],
    size: titles[name].size,
    script: script,
    bold: true,
    color: '#3E2F25',
  }
  for name in std.objectFields(titles)
  for script in ['sc', 'tc']
}
