// The word tables, one a category, and what derives from them: decks, pinyin, picture and voice names.
local categories = import '../words/categories.json';
local tables = [
  import '../words/card01.json',
  import '../words/card02.json',
  import '../words/card03.json',
  import '../words/card04.json',
  import '../words/card05.json',
  import '../words/card06.json',
  import '../words/card07.json',
  import '../words/card08.json',
  import '../words/card09.json',
  import '../words/card10.json',
  import '../words/card11.json',
  import '../words/card12.json',
  import '../words/card13.json',
  import '../words/card14.json',
  import '../words/card15.json',
  import '../words/card16.json',
  import '../words/card17.json',
  import '../words/card18.json',
  import '../words/card19.json',
  import '../words/card20.json',
  import '../words/card21.json',
  import '../words/card22.json',
  import '../words/card23.json',
  import '../words/card24.json',
  import '../words/card25.json',
  import '../words/card26.json',
  import '../words/card27.json',
  import '../words/card28.json',
  import '../words/card29.json',
  import '../words/card30.json',
];
{
  categories:: categories,
  count:: std.length(categories),
  category(id):: categories[id - 1],
  // The category whose icon the map lists as `n`.
  listedAt(n):: [c for c in categories if c.listedAs == n][0],
  // What the app reads of each category: whether it has a quiz, the map's icon that opens it, and where its
  // voices are ("app": its controller names the app's clips; "bundle": its bundle carries them;
  // "app-controller": the app holds its whole controller, Flashcards/CardNN/VoiceController).
  facts:: [{ id: c.id, quiz: c.quiz, listedAs: c.listedAs, voices: c.voices } for c in categories],
  // The members of a category, and what is wrong with each category, a line a fault: the content build checks
  // categories.json against this before it builds anything, so that a fault names the file and the category.
  categoryFields:: ['id', 'key', 'en', 'sc', 'tc', 'pinyin', 'yueSc', 'yueTc', 'jyutping', 'quiz', 'icon', 'listedAs', 'voices'],
  voiceHomes:: ['app', 'bundle', 'app-controller'],
  categoryFaults:: std.flattenArrays([
    local c = categories[i];
    local has(f) = std.objectHas(c, f);
    local among(x, list) = [y for y in list if y == x] != [];
    local name = 'category %d' % (i + 1) + (if has('key') then ' (%s)' % c.key else '');
    local missing = [f for f in $.categoryFields if !has(f)];
    local unknown = [f for f in std.objectFields(c) if !among(f, $.categoryFields)];
    local sameListing = if has('listedAs') then [d for d in categories if std.objectHas(d, 'listedAs') && d.listedAs == c.listedAs] else [];
    (if missing == [] then [] else [
       name + ': no member ' + std.join(', ', missing) +
       (if unknown == [] then '' else ' (it has ' + std.join(', ', unknown) + ', which nothing reads)'),
     ])
    + (if has('id') && c.id != i + 1 then [name + ': id %s at place %d' % [c.id, i + 1]] else [])
    + (if has('quiz') && !std.isBoolean(c.quiz) then [name + ': quiz %s is neither true nor false' % [std.manifestJson(c.quiz)]] else [])
    + (if has('voices') && !among(c.voices, $.voiceHomes) then [name + ': voices %s is none of %s' % [std.manifestJson(c.voices), std.join(', ', $.voiceHomes)]] else [])
    + (if has('listedAs') && (!std.isNumber(c.listedAs) || c.listedAs < 1 || c.listedAs > std.length(categories) || std.length(sameListing) != 1)
       then [name + ': listedAs %s must name one icon of the map, 1 to %d, of one category' % [std.manifestJson(c.listedAs), std.length(categories)]]
       else [])
    for i in std.range(0, std.length(categories) - 1)
  ]),
  words(id):: tables[id - 1].words,
  // Where a card's picture is: an icon of the picture set, or one of our own drawings.
  picture(w)::
    local parts = std.splitLimit(w.picture, ':', 1);
    if parts[0] == 'noto' then 'Noto/' + parts[1] else 'pictures/' + parts[1],
  // The decks: one member a card, English|Chinese (Simplified)|Chinese (Traditional); the Cantonese deck takes the
  // word a Cantonese-speaking parent says.
  deck(id, voice)::
    {
      [w.key]: if voice == 'ca' then w.en + '|' + w.yueSc + '|' + w.yueTc else w.en + '|' + w.sc + '|' + w.tc
      for w in tables[id - 1].words
    },
  pinyin(id):: { [w.key]: w.pinyin for w in tables[id - 1].words },
  // The voice clips of a card, as the quizzes name them.
  voices(id, w):: {
    en: 'Flashcards/Card' + id + '/EN/' + w.key,
    ma: 'Flashcards/Card' + id + '/MA/' + w.key + '-ma',
    ca: 'Flashcards/Card' + id + '/CA/' + w.key + '-ca',
  },
  // The fields of a word, and what the app needs of each word of a table: the content build checks every table
  // against this before it builds anything, so that a fault names the table and the word.
  fields:: ['key', 'picture', 'en', 'sc', 'tc', 'pinyin', 'yueSc', 'yueTc', 'jyutping'],
  needs(table):: [
    {
      key: if std.objectHas(w, 'key') then w.key else '',
      missing: [f for f in $.fields if !std.objectHas(w, f)],
      picture: if std.objectHas(w, 'picture') then w.picture else '',
      picturePath: if std.length(std.findSubstr(':', self.picture)) > 0 then $.picture(w) else '',
      clips: if self.key == '' then [] else (local v = $.voices(table.id, w); [v.en, v.ma, v.ca]),
    }
    for w in table.words
  ],
}
