// The captions of the habit games, drawn from text in English, Simplified and Traditional Chinese.
local h = import '../habits.libsonnet';
h.captionPictures('rice_text', 'Rice', '米饭', '白飯')
+ h.captionPictures('vegetable_text', 'Vegetables', '蔬菜', '青菜')
+ h.captionPictures('apple_text', 'An apple', '苹果', '蘋果')
+ h.captionPictures('biscuit_text', 'A cookie', '饼干', '餅乾')
+ h.captionPictures('bread_text', 'Bread', '面包', '麵包')
+ h.captionPictures('smellgood_text1', 'Yummy!', '真好吃！', '好好食！')
+ h.captionPictures('smellgood_text2', 'So delicious!', '太香了！', '好香呀！')
+ h.captionPictures('clean_text', 'So clean!', '牙齿真干净！', '牙齒好乾淨！')
+ h.captionPictures('white_text', 'Shiny white teeth!', '牙齿白白的！', '牙齒白雪雪！')
+ { 'Habits/Captions/title': { text: 'Good Habits  好习惯', size: 46, script: 'sc', bold: true, color: '#C84400' } }
// The food pictures under the names the eating game asks for.
+ { ['Habits/Eat/' + n]: { copy: 'Habits/cai' } for n in ['cai1', 'cai2', 'cai3', 'shoucai'] }
+ {
  'Habits/Eat/apple': { copy: 'Noto/red-apple' },
  'Habits/Eat/cookie': { copy: 'Noto/cookie' },
  'Habits/Eat/bread': { copy: 'Noto/bread' },
}
