// The zoo's animals by category: names in three scripts, the picture and where each stands among the
// silhouettes.
local wg = import 'wg.libsonnet';
{
  categories:: {
    Farm: {
      backdrop: 'Look/backdrop_meadow',
      animals: [
        { key: 'Cow', en: 'Cow', cn_sc: '奶牛', cn_tc: '乳牛', at: [-4.6, 1.1] },
        { key: 'Sheep', en: 'Sheep', cn_sc: '绵羊', cn_tc: '綿羊', at: [-1.6, 1.6] },
        { key: 'Rabbit', en: 'Rabbit', cn_sc: '兔子', cn_tc: '兔子', at: [1.4, 1.1] },
        { key: 'Pig', en: 'Pig', cn_sc: '小猪', cn_tc: '小豬', at: [-3.0, -1.6] },
      ],
    },
    Wild: {
      backdrop: 'Look/backdrop_garden',
      animals: [
        { key: 'Elephant', en: 'Elephant', cn_sc: '大象', cn_tc: '大象', at: [-4.6, 1.1] },
        { key: 'Panda', en: 'Panda', cn_sc: '熊猫', cn_tc: '熊貓', at: [-1.6, 1.6] },
        { key: 'Tiger', en: 'Tiger', cn_sc: '老虎', cn_tc: '老虎', at: [1.4, 1.1] },
        { key: 'Bear', en: 'Bear', cn_sc: '小熊', cn_tc: '小熊', at: [-3.0, -1.6] },
      ],
    },
    Pet: {
      backdrop: 'Look/backdrop_room',
      animals: [
        { key: 'Dog', en: 'Dog', cn_sc: '小狗', cn_tc: '小狗', at: [-4.6, 1.1] },
        { key: 'Cat', en: 'Cat', cn_sc: '小猫', cn_tc: '小貓', at: [-1.6, 1.6] },
        { key: 'Parrot', en: 'Parrot', cn_sc: '鹦鹉', cn_tc: '鸚鵡', at: [1.4, 1.1] },
        { key: 'Hamster', en: 'Hamster', cn_sc: '仓鼠', cn_tc: '倉鼠', at: [-3.0, -1.6] },
      ],
    },
  },

  // The category's configuration, read by the silhouette game.
  config(name):: {
    config: ['Zoo_Puzzle1_' + name + '_Root'],
    en_text_scale: ['1'],
    cn_text_scale: ['1'],
    SoundFileFolder: ['Zoo/Sounds'],
    PanelPosition: ['4.9|-1.9|0'],
    fx_color: ['96|72|48'],
    Animal: {
      [a.key]: { en: a.en, cn_sc: a.cn_sc, cn_tc: a.cn_tc, size: 0.8 }
      for a in $.categories[name].animals
    },
  },

  // The silhouette scene: each animal, and under it its name card (hidden until the animal is placed), light
  // so that the brown name reads on it.
  root(name)::
    wg.obj('Zoo_Puzzle1_' + name + '_Root', children=[
      wg.obj(a.key, pos=a.at, components=[wg.sprite('Zoo/Animals/' + a.key, 30, { size: [2.6, 2.03] })], children=[
        wg.obj('Card',
               pos=[0, -1.45],
               components=[wg.sprite('Look/button_pill_grey', 31, { mode: 'sliced', size: [1.9, 0.62], color: [1, 0.96, 0.86, 1] })],
               children=[wg.obj('text1', components=[wg.label(a.en, 30, wg.look.text_dark, 32, 'latin', { bold: true })])]),
      ])
      for a in $.categories[name].animals
    ]),

  // ---- the wooden puzzle

  parts:: import 'Zoo/puzzle_parts.libsonnet',
  categoryOf(key):: [
    c
    for c in std.objectFields($.categories)
    if std.length([a for a in $.categories[c].animals if a.key == key]) > 0
  ][0],
  // Each animal's activity.
  kinds:: {
    Cow: 'Click',
    Elephant: 'Click',
    Sheep: 'Drag',
    Rabbit: 'Drag',
    Panda: 'Drag',
    Parrot: 'Drag',
    Dog: 'Answer',
    Cat: 'Answer',
    Tiger: 'SelectForFootprint',
    Pig: 'SelectForFootprint',
    Bear: 'Select',
    Hamster: 'Select',
  },
  animals:: [a.key for c in ['Farm', 'Wild', 'Pet'] for a in $.categories[c].animals],

  // The animal's wooden puzzle, read by its builder.
  puzzle2Config(key):: {
    DataRoot: ['Puzzle2_' + key + '_Root'],
    TextCardPosition: ['-1.7|3.05|0'],
    LastShowPic: [key],
    PanelPosition: ['4.75|-0.55|0'],
    SoundFileFolder: ['Zoo/Sounds'],
    PartGroup: [p.part for p in $.parts[key]],
    PartSelectSize: ['1'],  // a piece waits at the size of its slot, easy to see and to grab
    PartSelectSizeException: {},
    TextCardBorderColor: ['255|255|255'],
    en_text_scale: ['1'],
    cn_text_scale: ['1'],
    TextSource: ['Zoo/' + $.categoryOf(key) + '_data'],
    FinishDiableObject: [''],
  },

  // The board: a wooden plate with a slot for each piece, and the finished animal over it, hidden.
  board(key)::
    wg.obj('Puzzle2_' + key + '_Root', pos=[-1.7, -0.45], children=[
      wg.obj('Board', components=[wg.sprite('Zoo/Animals/Board', 10, { size: [6.8, 5.32] })]),
    ] + [wg.obj(p.part, pos=[p.x, p.y]) for p in $.parts[key]] + [
      wg.obj(key, components=[wg.sprite('Zoo/Animals/' + key, 80, { size: [5.44, 4.25] })]),
    ]),
}
