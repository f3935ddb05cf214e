// The written letters and words of the alphabet games, drawn from the letter table: each letter in both cases
// (the upper case under the lower-case name followed by "1"), and each word in English and in both scripts.
local look = import '../../common/Look/palette.json';
local abc = import '../alphabet.libsonnet';
{
  [abc.letterPicture(x.l)]: { text: x.l, size: 120, bold: true, color: look.blue_dark }
  for x in abc.letters
} + {
  [abc.upperPicture(x.l)]: { text: abc.upper(x.l), size: 120, bold: true, color: look.accent }
  for x in abc.letters
} + {
  [abc.wordPicture(x.word, '-en')]: { text: x.word, size: 64, bold: true, color: look.text_dark }
  for x in abc.letters
} + {
  [abc.wordPicture(x.word, '-sc')]: { text: x.sc, size: 56, script: 'sc', bold: true, color: look.text_soft }
  for x in abc.letters
} + {
  [abc.wordPicture(x.word, '-tc')]: { text: x.tc, size: 56, script: 'tc', bold: true, color: look.text_soft }
  for x in abc.letters
} + {
  [abc.iconPicture(x.word)]: { copy: x.picture }
  for x in abc.letters
} + {
  'ZizizEZA/WriteMap/writeText-sc': { text: '写一写 Write!', size: 34, script: 'sc', bold: true, color: look.accent },
  'ZizizEZA/WriteMap/writeText-tc': { text: '寫一寫 Write!', size: 34, script: 'tc', bold: true, color: look.accent },
} + {
  ['ZizizEZA/Board/' + x.l]: { text: abc.upper(x.l) + x.l, size: 80, bold: true, color: look.blue_dark }
  for x in abc.letters
} + {
  // The photos in the mini gem ships' portholes.
  'ZizizEZA/MiniGem/st0001': { copy: 'Noto/ringed-planet' },
  'ZizizEZA/MiniGem/st0002': { copy: 'Noto/sun-with-face' },
  'ZizizEZA/MiniGem/st0003': { copy: 'Noto/crescent-moon' },
} + {
  // The carousel map's buttons: a group's letters in both cases, or the picture of the board or review.
  ['ZizizEZA/MapCards/' + g]: {
    local l = std.stringChars(g),
    text: std.join('\n', [std.join(' ', [abc.upper(c) + c for c in l[i * 2:i * 2 + 2]]) for i in std.range(0, std.floor((std.length(l) - 1) / 2))]),
    size: 56,
    bold: true,
    color: look.blue_dark,
  }
  for g in abc.groups
} + {
  'ZizizEZA/MapCards/Alphabet': { copy: 'Noto/input-latin-uppercase' },
  'ZizizEZA/MapCards/review1': { copy: 'Noto/convenience-store' },
  'ZizizEZA/MapCards/review2': { copy: 'Noto/shopping-cart' },
  'ZizizEZA/MapCards/review3': { copy: 'Noto/rocket' },
}
