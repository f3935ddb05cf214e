// The alphabet's one table: the 26 letters, a word a child knows for each (English, Simplified and
// Traditional Chinese) with its picture, and the seven letter groups. Scenes, bundles, pictures and voices
// are all made from it.
local wg = import 'wg.libsonnet';
{
  letters:: [
    { l: 'a', word: 'apple', sc: '苹果', tc: '蘋果', picture: 'Noto/red-apple' },
    { l: 'b', word: 'bird', sc: '小鸟', tc: '小鳥', picture: 'Noto/bird' },
    { l: 'c', word: 'cat', sc: '猫', tc: '貓', picture: 'Noto/cat-face' },
    { l: 'd', word: 'dog', sc: '狗', tc: '狗', picture: 'Noto/dog-face' },
    { l: 'e', word: 'egg', sc: '鸡蛋', tc: '雞蛋', picture: 'Noto/egg' },
    { l: 'f', word: 'fish', sc: '鱼', tc: '魚', picture: 'Noto/tropical-fish' },
    { l: 'g', word: 'giraffe', sc: '长颈鹿', tc: '長頸鹿', picture: 'Noto/giraffe' },
    { l: 'h', word: 'house', sc: '房子', tc: '房子', picture: 'Noto/house' },
    { l: 'i', word: 'ice', sc: '冰', tc: '冰', picture: 'Noto/ice' },
    { l: 'j', word: 'jam', sc: '果酱', tc: '果醬', picture: 'ZizizEZA/Pictures/jam' },
    { l: 'k', word: 'knife', sc: '刀', tc: '刀', picture: 'Noto/kitchen-knife' },
    { l: 'l', word: 'lion', sc: '狮子', tc: '獅子', picture: 'Noto/lion-face' },
    { l: 'm', word: 'milk', sc: '牛奶', tc: '牛奶', picture: 'Noto/glass-of-milk' },
    { l: 'n', word: 'nurse', sc: '护士', tc: '護士', picture: 'Noto/woman-health-worker' },
    { l: 'o', word: 'orange', sc: '橙子', tc: '橙子', picture: 'Noto/tangerine' },
    { l: 'p', word: 'panda', sc: '熊猫', tc: '熊貓', picture: 'Noto/panda' },
    { l: 'q', word: 'queen', sc: '女王', tc: '女王', picture: 'Noto/person-with-crown' },
    { l: 'r', word: 'rabbit', sc: '兔子', tc: '兔子', picture: 'Noto/rabbit-face' },
    { l: 's', word: 'sheep', sc: '绵羊', tc: '綿羊', picture: 'Noto/ewe' },
    { l: 't', word: 'tree', sc: '树', tc: '樹', picture: 'Noto/deciduous-tree' },
    { l: 'u', word: 'umbrella', sc: '雨伞', tc: '雨傘', picture: 'Noto/umbrella' },
    { l: 'v', word: 'violin', sc: '小提琴', tc: '小提琴', picture: 'Noto/violin' },
    { l: 'w', word: 'watch', sc: '手表', tc: '手錶', picture: 'Noto/watch' },
    { l: 'x', word: 'xylophone', sc: '木琴', tc: '木琴', picture: 'ZizizEZA/Pictures/xylophone' },
    { l: 'y', word: 'yoghurt', sc: '酸奶', tc: '乳酪', picture: 'ZizizEZA/Pictures/yoghurt' },
    { l: 'z', word: 'zebra', sc: '斑马', tc: '斑馬', picture: 'Noto/zebra' },
  ],
  upper(l):: std.asciiUpper(l),
  groups:: ['abcd', 'efgh', 'ijkl', 'mnop', 'qrst', 'uvwx', 'yz'],

  // Built pictures of the letters and words, by the names the bundles give them.
  // All of them in one folder, so that a scene without a bundle finds them by the same names.
  cards:: 'ZizizEZA/Cards/',
  letterPicture(l):: $.cards + l,
  upperPicture(l):: $.cards + l + '1',
  wordPicture(w, script):: $.cards + w + script,  // script: -en, -sc, -tc
  iconPicture(w):: $.cards + w + '_Icon',

  // The sprites every word-card face needs: 52 letters and, per word, its picture and three written forms.
  cardSprites::
    std.flattenArrays([
      [
        { name: x.l, kind: 'sprite', picture: $.letterPicture(x.l) },
        { name: x.l + '1', kind: 'sprite', picture: $.upperPicture(x.l) },
        { name: x.word + '_Icon', kind: 'sprite', picture: $.iconPicture(x.word) },
        { name: x.word + '-en', kind: 'sprite', picture: $.wordPicture(x.word, '-en') },
        { name: x.word + '-sc', kind: 'sprite', picture: $.wordPicture(x.word, '-sc') },
        { name: x.word + '-tc', kind: 'sprite', picture: $.wordPicture(x.word, '-tc') },
      ]
      for x in $.letters
    ]),

  sprite(name, picture):: { name: name, kind: 'sprite', picture: picture },
  template(name, json):: { name: name, kind: 'template', json: json },

  // The frame of a scene built from its downloaded bundle: cameras, the marker where the main template goes,
  // the anchor it hangs from, the controller and the loader.
  netScene(controller, backdrop='Look/backdrop_meadow', extra=[], templates={})::
    wg.scene(wg.cameras() + [
      wg.backdrop(backdrop),
      wg.obj('Anchor (LowerCenter)', components=[wg.anchor('LowerCenter')]),
      wg.obj('SceneMainPos', pos=[0, 0]),
      wg.obj('Controller', components=[controller]),
    ] + extra + [
      wg.loaderRig('LoadNetAsset'),
      wg.fadeInOut(),
    ], templates),

  // The back button of the section's scenes: a picture in the top left corner with ZizizEZA_BackBtn.
  backBtn(name='BtnBack')::
    wg.obj(name, layer=1, components=[
      wg.sprite('Look/button_back', 900),
      wg.collider(),
      { type: 'TouchItem' },
      { type: 'ZizizEZA_BackBtn' },
      wg.anchor('UpperLeft', [76, 76]),
    ]),
}
