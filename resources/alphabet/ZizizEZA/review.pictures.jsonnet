// The written letters of the review games that the letter table does not draw: the pale capitals a box shows
// in its slots.
local look = import '../../common/Look/palette.json';
local abc = import '../alphabet.libsonnet';
{
  ['ZizizEZA/Review/slot_' + abc.upper(x.l)]: { text: abc.upper(x.l), size: 96, bold: true, color: look.grey }
  for x in abc.letters[0:8]
}
