// The downloaded categories, a bundle each: the two decks, a photo a card, the card template and the voice
// controller; a category whose voices are "bundle" (categories.json) carries its clips too.
local cards = import 'cards.libsonnet';
local wg = import 'wg.libsonnet';
local words = import 'words.libsonnet';
local fromBundle(id) = words.category(id).voices == 'bundle';

{
  ['card' + id]: [
    { name: 'card' + id + '-ma', kind: 'text', json: words.deck(id, 'ma') },
    { name: 'card' + id + '-ca', kind: 'text', json: words.deck(id, 'ca') },
    { name: 'Card' + id, kind: 'template', json: cards.cardTemplate('Net_CardControl', {}) },
    { name: 'VoiceController', kind: 'template', json: cards.voiceController(id, fromBundle(id)) },
  ] + [
    { name: w.key, kind: 'sprite', picture: words.picture(w) }
    for w in words.words(id)
  ] + (if fromBundle(id) then std.flattenArrays([
         [
           { name: w.key, kind: 'audio', clip: v.en },
           { name: w.key + '-ma', kind: 'audio', clip: v.ma },
           { name: w.key + '-ca', kind: 'audio', clip: v.ca },
         ]
         for w in words.words(id)
         for v in [words.voices(id, w)]
       ]) else [])
  for id in std.range(7, words.count)
}
