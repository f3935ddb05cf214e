// Eating: rice and vegetables with the spoon, then an apple, a cookie and bread by hand.
local e = import '../eat.libsonnet';
local h = import '../habits.libsonnet';
local wg = h.wg;
local kid(name, pose={}) = h.actor(name, 'child', [e.kid.x, e.kid.y], e.kid.scale, 0, pose);
local frame(i, f) =
  wg.obj('F' + i, active=i == 0, children=[
    kid('Kid', { arm_r: f.arm, mouth_open: std.get(f, 'mouth', false), eye_closed: std.get(f, 'eyes', false) }),
  ] + (if f.food != null then [h.prop('Food', 'Noto/red-apple', f.food, 40, f.scale)] else []));
h.gameScene('Look/backdrop_room', [
  h.prop('Window', 'Look/cloud1', [3.2, 2.0], -900, 0.8),
  h.prop('Table', 'Habits/table', [-0.4, -2.95], 20, [1.25, 1]),
  wg.obj('SpoonGroup', components=h.animator('Habits/Anim/Ha_Eat', 'Ha_Eat_ActionB'), children=[
    kid('Kid'),
    h.prop('Bowl', 'Habits/bowl', e.bowl, 32),
    h.prop('rice1', 'Habits/rice', e.rice[0], 31, 0.7),
    h.prop('rice2', 'Habits/rice', e.rice[1], 30, 0.75),
    h.prop('rice3', 'Habits/rice', e.rice[2], 31, 0.7),
    wg.obj('Spoon', pos=e.spoonRest, scale=0.7, components=[wg.sprite('Habits/spoon', 35)], children=[
      h.prop('shourice1', 'Habits/rice', [-0.5, 0.12], 36, 0.45, active=false),
    ]),
  ]),
  wg.obj('FrameGroup', active=false, children=[frame(i, e.frames[i]) for i in std.range(0, 7)]),
  h.prop('Plate', 'Habits/plate', [0.0, -1.55], 25, active=false),
  h.caption('rice_text'),
  h.caption('vegetable_text'),
  h.caption('apple_text'),
  h.caption('biscuit_text'),
  h.caption('bread_text'),
  h.caption('smellgood_text1'),
  h.caption('smellgood_text2'),
  wg.obj('Controller', components=[{
    type: 'Habits_Eat',
    btnPlay: 'BtnPlay',
    anim_actionB: 'SpoonGroup',
    path_speak: 'Habits/Voices/Eat',
    effect_sounds: ['Habits/Sounds/spoon', 'Habits/Sounds/chew', 'Habits/Sounds/crunch', 'Habits/Sounds/praise'],
    actionB_base: 'SpoonGroup',
    actionA_base: 'FrameGroup',
    actionA1: 'Plate',
    actionsA: ['F' + i for i in std.range(0, 7)],
    rice1: 'SpoonGroup/rice1',
    rice2: 'SpoonGroup/rice2',
    rice3: 'SpoonGroup/rice3',
    shourice1: 'SpoonGroup/Spoon/shourice1',
    spriteGroup_cai: ['Habits/Eat/cai1', 'Habits/Eat/cai2', 'Habits/Eat/cai3', 'Habits/Eat/shoucai'],
    foodIcons: ['F' + i + '/Food' for i in std.range(0, 6)],
    spriteGroup_food: ['Habits/Eat/apple', 'Habits/Eat/cookie', 'Habits/Eat/bread'],
    rice_text: 'rice_text',
    vegetable_text: 'vegetable_text',
    apple_text: 'apple_text',
    biscuit_text: 'biscuit_text',
    bread_text: 'bread_text',
    smellgood_text1: 'smellgood_text1',
    smellgood_text2: 'smellgood_text2',
  }]),
], fades=false)
