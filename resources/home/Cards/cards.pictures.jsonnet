// The pictures of the category map: under each listed icon's id the icon of the category listed there
// (`listedAs` in categories.json), and its name drawn as a word picture in both scripts.
local words = import 'words.libsonnet';
local shown(id) = words.listedAt(id).id;
local iconOf(c) = words.picture({ picture: c.icon });

{
  ['Flashcards/Map/' + id]: { copy: iconOf(words.category(shown(id))) }
  for id in std.range(1, words.count)
} + {
  ['Flashcards/Map/w' + id]: { text: c.en + '\n' + c.sc, size: 30, script: 'sc', bold: true, width: 300 }
  for id in std.range(1, words.count)
  for c in [words.category(shown(id))]
} + {
  ['Flashcards/Map/w' + id + '-tc']: { text: c.en + '\n' + c.tc, size: 30, script: 'tc', bold: true, width: 300 }
  for id in std.range(1, words.count)
  for c in [words.category(shown(id))]
} + {
  // The second edition's home: each category's icon and name as they are, and its share panel.
  ['A/icon' + id]: { copy: iconOf(words.category(id)) }
  for id in std.range(1, 18)
} + {
  ['A/w' + id + '-' + script]: { text: c.en + '\n' + c[script], size: 30, script: script, bold: true, width: 300 }
  for id in std.range(1, 18)
  for script in ['sc', 'tc']
  for c in [words.category(id)]
} + {
  'A/icon6-sc': { text: 'Word Garden\n字词花园', size: 44, script: 'sc', bold: true, width: 420 },
  'A/icon6-tc': { text: 'Word Garden\n字詞花園', size: 44, script: 'tc', bold: true, width: 420 },
  'A/shareText-sc': { text: '把字词花园分享给朋友吧', size: 32, script: 'sc', width: 520 },
  'A/shareText-tc': { text: '把字詞花園分享給朋友吧', size: 32, script: 'tc', width: 520 },
  'A/btnShare-sc': { text: '分享', size: 36, script: 'sc', bold: true, width: 200 },
  'A/btnShare-tc': { text: '分享', size: 36, script: 'tc', bold: true, width: 200 },
}
