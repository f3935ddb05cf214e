// The written letters of the review games that the letter table does not draw: the pale capitals a box shows
// in its slots, and the pale letters that wait on the alphabet table for their own to light up.
local look = import '../../common/Look/palette.json';
local abc = import '../alphabet.libsonnet';
local pale(text) = { text: text, size: 96, bold: true, color: look.grey };
{
  ['ZizizEZA/Review/slot_' + abc.upper(x.l)]: pale(abc.upper(x.l))
  for x in abc.letters[0:8]
} + {
  ['ZizizEZA/Review/pale_' + x.l]: pale(x.l) + { size: 120, color: look.grey_light }
  for x in abc.letters[8:16]
} + {
  ['ZizizEZA/Review/pale_' + abc.upper(x.l) + 'x']: pale(abc.upper(x.l)) + { size: 120, color: look.grey_light }
  for x in abc.letters[8:16]
}
