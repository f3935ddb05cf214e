// The word card's pieces, shared by the built-in viewers and the downloaded categories' bundles.
local wg = import 'wg.libsonnet';
local words = import 'words.libsonnet';
local look = wg.look;

{
  // One card: a cream panel with the picture, the English word and the Chinese word (pinyin is laid out by code).
  cardTemplate(control, photos):: wg.obj('Card', components=[
    { type: control, cardPhoto: './Photo', textCN: './TextCN', textEN: './TextEN' } + photos,
  ], children=[
    wg.obj('Panel', components=[wg.sprite('Look/panel', 100, { mode: 'sliced', size: [560, 640] })]),
    wg.obj('Photo', pos=[0, 110], components=[
      wg.sprite('', 110, { size: [300, 300] }),
      wg.collider([320, 320]),
      { type: 'Button', onClick: control + '.ClickPhoto', sound: '' },
    ]),
    wg.obj('TextEN', pos=[0, -105], components=[
      wg.label('', 64, look.accent, 120, 'latin', { bold: true, fitWidth: 490 }),
      wg.collider([480, 80]),
      { type: 'Button', onClick: control + '.ClickTextEN', sound: '' },
      { type: 'TextControl' },
    ]),
    wg.obj('TextCN', pos=[0, -230], components=[
      wg.label('', 76, look.text_dark, 120, 'sc', { fitWidth: 490 }),
      wg.collider([480, 90]),
      { type: 'Button', onClick: control + '.ClickTextCN', sound: '' },
      { type: 'TextControl' },
    ]),
  ]),

  photosOf(id):: {
    photoKeys: [w.key for w in words.words(id)],
    photoPictures: [words.picture(w) for w in words.words(id)],
  },

  // The named voice items of a category; with `fromBundle` the clips come from the bundle by item name.
  voiceController(id, fromBundle):: wg.obj('VoiceController', components=[{
    type: 'VoiceController',
    items: std.flattenArrays([
      [if w.key == 'Goose' then 'GOOSE' else w.key, w.key + '-ma', w.key + '-ca']
      for w in words.words(id)
    ]),
    clips: if fromBundle then [] else
      std.flattenArrays([[v.en, v.ma, v.ca] for w in words.words(id) for v in [words.voices(id, w)]]),
  }]),
}
