// The words of the settings scenes, drawn as pictures in the three label languages: "-sc", "-tc" and "-en".
// Titles are a little larger than the choices beside them.
local labels = {
  s: ['简体', '簡體', 'Simplified'],
  t: ['繁体', '繁體', 'Traditional'],
  me: ['普通话 + 英语', '普通話 + 英語', 'Mandarin + English'],
  ce: ['粤语 + 英语', '粵語 + 英語', 'Cantonese + English'],
  EN: ['英语', '英語', 'English'],
  m: ['普通话', '普通話', 'Mandarin'],
  can: ['粤语', '粵語', 'Cantonese'],
  o: ['开', '開', 'On'],
  c: ['关', '關', 'Off'],
  'MCM-Finger': ['滑动翻卡', '滑動翻卡', 'Swipe'],
  'MCM-Button': ['按钮翻卡', '按鈕翻卡', 'Arrow buttons'],
  'PY-On': ['显示', '顯示', 'Show'],
  'PY-Off': ['隐藏', '隱藏', 'Hide'],
};
local titles = {
  ziti: ['字体', '字體', 'Script'],
  Read: ['朗读语言', '朗讀語言', 'Voices'],
  fp: ['先读', '先讀', 'Read first'],
  bgm: ['背景音乐', '背景音樂', 'Music'],
  MoveCardsMode: ['翻卡方式', '翻卡方式', 'Turning cards'],
  PinyinShow: ['拼音', '拼音', 'Pinyin'],
};
local variants = [['-sc', 'sc'], ['-tc', 'tc'], ['-en', 'latin']];
local draw(table, size, color) = {
  ['Settings/' + base + variants[v][0]]: {
    text: table[base][v],
    size: size,
    script: variants[v][1],
    bold: true,
    color: color,
  }
  for base in std.objectFields(table)
  for v in [0, 1, 2]
};
draw(labels, 30, '#3E2F25') + draw(titles, 34, '#6B5A4C')
