// The pictures of the category map: each category's icon under the name of its id, and its name drawn as a word
// picture in both scripts. The icon listed as 4 opens category 5 and the one listed as 5 opens category 4, so
// their pictures are swapped too.
local words = import 'words.libsonnet';
local shown(id) = if id == 4 then 5 else if id == 5 then 4 else id;
local iconOf(c) = words.picture({ picture: c.icon });

{
  ['Flashcards/Map/' + id]: { copy: iconOf(words.category(shown(id))) }
  for id in std.range(1, 30)
} + {
  ['Flashcards/Map/w' + id]: { text: c.en + '\n' + c.sc, size: 30, script: 'sc', bold: true, width: 300 }
  for id in std.range(1, 30)
  for c in [words.category(shown(id))]
} + {
  ['Flashcards/Map/w' + id + '-tc']: { text: c.en + '\n' + c.tc, size: 30, script: 'tc', bold: true, width: 300 }
  for id in std.range(1, 30)
  for c in [words.category(shown(id))]
}
