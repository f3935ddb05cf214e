// The member account: its page on the zone's white card, and the windows it opens (the store sign-in tip,
// register, log in, forgotten password, change password). Windows live in the UI layer (y down, about their
// centre); their texts come in both scripts, the messages are set by the controller.
local wg = import 'wg.libsonnet';
local z = import 'zone.libsonnet';
local look = wg.look;
local pkg = 'Parents/Zone/';
local field_bg = '#F6F1EA';
local link_blue = '#2079C9';

// ---- pieces of the UI layer

local ui(name, pos=null, components=[], children=[], active=true) =
  wg.obj(name, pos=pos, layer=1, components=components, children=children, active=active);

local text(name, sc, tc, pos, size=24, color=look.text_dark, bold=false, left=false, wrap=0) =
  ui(name, pos, [
    wg.label(sc, size, color, 30, 'sc', { bold: bold, wrapWidth: wrap }
                                        + (if left then { pivot: [0, 0.5], align: 'left' } else {})),
    { type: 'ParentsText', sc: sc, tc: tc },
  ]);

// A message line that the controller fills.
local message(name, pos, size=20, wrap=0, left=true) =
  ui(name, pos, [wg.label('', size, '#990000', 30, 'sc', { wrapWidth: wrap }
                                                         + (if left then { pivot: [0, 0.5], align: 'left' } else {}))]);

local mark(name, pos, size=26) = ui(name, pos, [wg.sprite('Noto/check-mark-button', 32, { size: [size, size] })], active=false);


local eye(name, pos) =
  ui(name,
     pos,
     [wg.collider([56, 56]), { type: 'Button', pressScale: 0.92 }],
     [ui('icon', components=[wg.sprite('Noto/eye', 34, { size: [34, 34] })])]);

local pill(name, sc, tc, pos, width=360, sound='EffectSounds/btnClick') =
  ui(name, pos, [
    wg.sprite('Look/button_pill', 25, { mode: 'sliced', size: [width, 84] }),
    wg.collider([width, 84]),
    { type: 'Button', sound: sound, pressScale: 0.95 },
  ], [text('title', sc, tc, [0, -3], 28, look.text_dark, true)]);

local link(name, sc, tc, pos) =
  ui(name,
     pos,
     [wg.collider([std.length(sc) * 22 + 20, 40]), { type: 'Button', pressScale: 0.96 }],
     [text('title', sc, tc, [0, 0], 20, link_blue)]);

local close() =
  ui('closeButton',
     [0, 0],
     [wg.collider([64, 64]), { type: 'Button', pressScale: 0.9 }],
     [ui('icon', components=[wg.sprite('Look/cross', 36, { size: [30, 30] })])]);

// The white window with a title and the close button at its top right.
local panel(size, title_sc, title_tc, icon, children) =
  ui('Panel', children=[
    ui('bg', components=[wg.sprite('Look/panel', 10, { mode: 'sliced', size: size })]),
    ui('Icon', [-size[0] / 2 + 70, -size[1] / 2 + 58], [wg.sprite(icon, 12, { size: [52, 52] })]),
    text('Title', title_sc, title_tc, [-size[0] / 2 + 110, -size[1] / 2 + 58], 32, look.text_dark, true, true),
    close() + { pos: [size[0] / 2 - 52, -size[1] / 2 + 52] },
  ] + children);

// The five password lines: a mark and a rule each, in two columns.
local ruleLines(x, y) =
  local lines = [
    ['Length', '8 到 20 个字符', '8 到 20 個字符', 'checked_Password_Length'],
    ['LowerLetter', '含小写字母 a-z', '含小寫字母 a-z', 'checked_Password_LowerLetter'],
    ['UpperLetter', '含大写字母 A-Z', '含大寫字母 A-Z', 'checked_Password_UpperLetter'],
    ['Number', '含数字 0-9', '含數字 0-9', 'checked_Password_Nubmer'],
    ['Symbols', '只用字母和数字', '只用字母和數字', 'checked_Password_Symbols'],
  ];
  [
    local col = i % 3;
    local row = std.floor(i / 3);
    local at = [x + col * 180, y + row * 34];
    [
      mark(lines[i][3], [at[0], at[1]], 22),
      text('Text_Warn_Password_' + lines[i][0],
           lines[i][1],
           lines[i][2],
           [at[0] + 18, at[1]],
           19,
           '#333333',
           false,
           true),
    ]
    for i in std.range(0, 4)
  ];

local flat(list) = std.foldl(function(a, b) a + b, list, []);

// The line of the account page under its last button: the busy box, then what a logout ended in.
local note_y = -264;

{
  // ---- the page (world layer of the zone, y up)

  page(C):: [
    wg.obj('Panel_UserReadyLogin', children=[
      wg.obj('Picture', pos=[0, 185], components=[wg.sprite('Noto/locked-with-key', 30, { size: [110, 110] })]),
      z.text('Heading', '会员账号', '會員賬號', [0, 95], 36, look.text_dark, true),
      z.text('Hint',
             '有了会员账号，换了设备也能找回您的账号。',
             '有了會員賬號，換了設備也能找回您的賬號。',
             [0, 48],
             24,
             look.text_soft),
      wg.obj('Btn_Regsiter', pos=[0, -50], components=[
        wg.sprite('Look/white', 20, { size: [620, 96], color: '#FFFFFF' }),
        wg.collider([620, 96]),
        { type: 'Button', pressScale: 0.97 },
      ], children=[
        wg.obj('Shadow', pos=[0, -5], components=[wg.sprite('Look/white', 19, { size: [620, 96], color: '#F2DFC0' })]),
        wg.obj('huawei_login_bg', pos=[-262, 0], components=[wg.sprite('Look/white', 21, { size: [72, 72], color: '#FDE3E1' })]),
        wg.obj('Icon_avatar', pos=[-262, 0], components=[wg.sprite('Noto/bust-in-silhouette', 22, { size: [52, 52] })]),
        wg.obj('Icon_OrangeAdd', pos=[-236, -24], components=[wg.sprite('Noto/plus', 23, { size: [24, 24] })]),
        wg.obj('Icon_Huawei',
               pos=[-262, 0],
               active=false,
               components=[wg.sprite('Noto/identification-card', 22, { size: [52, 52] })]),
        z.slot('title', [-206, 12], 30, look.text_dark, true, ellipsize=440),
        z.text('Img_Text_Regsiter',
               '先用华为账号登录，再注册会员',
               '先用華為賬號登錄，再註冊會員',
               [-206, -24],
               20,
               look.text_soft,
               false,
               [0, 0.5]),
        wg.obj('Icon_Arrow', pos=[270, 0], components=[wg.sprite('Look/arrow_right', 22, { size: [30, 30] })]),
      ]),
      wg.obj('Btn_Login', pos=[0, -175], components=[
        wg.sprite('Look/button_pill', 20, { mode: 'sliced', size: [420, 96] }),
        wg.collider([420, 96]),
        { type: 'Button', pressScale: 0.96 },
      ], children=[z.slot('title', [0, 4], 30, look.text_dark, true, [0.5, 0.5])]),
    ]),
    // The busy box lies under the logout button, clear of it and inside the card (whose lower edge is at -320).
    wg.obj('Panel_AccountCenter', active=false, children=[
      wg.obj('Picture', pos=[0, 215], components=[wg.sprite('Noto/bust-in-silhouette', 30, { size: [100, 100] })]),
      z.text('Heading', '已登录会员账号', '已登錄會員賬號', [0, 135], 34, look.text_dark, true),
      z.text('UserLabel', '华为账号', '華為賬號', [-290, 72], 24, look.text_soft, false, [0, 0.5]),
      z.slot('txt_huawei_user', [-130, 72], 26, look.text_dark, true, ellipsize=430),
      z.text('EmailLabel', '电子邮件', '電子郵件', [-290, 28], 24, look.text_soft, false, [0, 0.5]),
      z.slot('txt_useremail', [-130, 28], 26, look.text_dark, true, ellipsize=430),
      z.row('Btn_ResetPwd', -62, 'Noto/key', '修改密码', '修改密碼', '输入当前密码和新的密码', '輸入當前密碼和新的密碼', '', 620),
      wg.obj('btn_logout', pos=[0, -172], components=[
        wg.sprite('Look/button_pill_grey', 20, { mode: 'sliced', size: [320, 88] }),
        wg.collider([320, 88]),
        { type: 'Button', pressScale: 0.96 },
      ], children=[z.text('title', '退出登录', '退出登錄', [0, 4], 28, look.text_dark, true, [0.5, 0.5], 41)]),
      wg.obj('message_box', pos=[0, note_y], active=false, children=[
        wg.obj('bg', components=[wg.sprite('Look/white', 45, { size: [300, 56], color: field_bg })]),
        wg.obj('text', components=[wg.label('', 24, look.text_dark, 46, 'sc')]),
      ]),
    ]),
    // What a logout ended in; it stays when the session had ended and the page shows the signed-out panel.
    wg.obj('txt_logout_note', pos=[0, note_y], active=false, components=[wg.label('', 22, '#990000', 40, 'sc')]),
  ],

  // ---- the windows (templates)

  // Each window in Simplified script, and a "-tc" branch whose field hints are in Traditional script.
  templates:: $.windows('sc') + { [k + '-tc']: $.windows('tc')[k] for k in std.objectFields($.windows('sc')) },

  windows(script)::
    // A text field on a soft ground; a password field has its eye at the right.
    local input(name, pos, sc, tc, width=520, password=false) =
      ui(name, pos, [
        wg.sprite('Look/white', 20, { size: [width, 64], color: field_bg }),
        {
          type: 'TextInput',
          size: [width, 64],
          placeholder: if script == 'tc' then tc else sc,
          password: password,
          fontSize: 26,
          order: 24,
          script: script,
          maxLength: 64,
        },
      ]);
    {
      [pkg + 'Dox_TipForHuaweiLogin1']: ui('Dox_TipForHuaweiLogin1', children=[
        panel([640, 380], '欢迎来到家长中心', '歡迎來到家長中心', 'Noto/waving-hand', [
          text('Message',
               '用华为账号登录后，就可以注册会员账号，\n在新设备上也能找回您的设置。',
               '用華為賬號登錄後，就可以註冊會員賬號，\n在新設備上也能找回您的設置。',
               [0, -20],
               24,
               look.text_soft),
          pill('btn_huawei_login', '华为账号登录', '華為賬號登錄', [0, 100], 340),
        ]),
      ]),

      [pkg + 'Dox_CreateAccount']: ui('Dox_CreateAccount', children=[
        panel([760, 660], '注册会员账号', '註冊會員賬號', 'Noto/memo', [
          input('input_email', [0, -200], '电子邮件', '電子郵件'),
          mark('checked_email', [300, -200]),
          message('Text_Warn_Email', [-260, -152]),
          input('input_password', [0, -90], '密码', '密碼', password=true),
          eye('Btn_ShowHidePwd', [225, -90]),
          mark('checked_password', [300, -90]),
        ] + flat(ruleLines(-250, -42)) + [
          ui('Btn_Checked', [-250, 50], [wg.collider([48, 48]), { type: 'Button', pressScale: 0.92 }], [
            ui('box',
               components=[wg.sprite('Look/white', 28, { size: [30, 30], color: '#D9CFC2' })],
               children=[ui('inner', components=[wg.sprite('Look/white', 29, { size: [24, 24], color: '#FFFFFF' })])]),
            ui('tick', components=[wg.sprite('Look/tick', 31, { size: [26, 26] })], active=false),
          ]),
          text('Text_AgreePrivacy', '我已阅读并同意', '我已閱讀並同意', [-222, 50], 20, '#333333', false, true),
          link('Btn_Privacy', '隐私政策', '隱私政策', [-20, 50]),
          link('Btn_KidsPrivacy', '儿童隐私', '兒童隱私', [90, 50]),
          link('Btn_UserTerms', '用户协议', '用戶協議', [200, 50]),
          pill('Btn_Sumbit', '注册', '註冊', [0, 140], 360, ''),
          link('Btn_Login', '已有会员账号？直接登录', '已有會員賬號？直接登錄', [0, 235]),
        ]),
      ]),

      [pkg + 'Dox_UserLogin']: ui('Dox_UserLogin', children=[
        panel([700, 520], '会员登录', '會員登錄', 'Noto/key', [
          input('input_email', [0, -130], '电子邮件', '電子郵件'),
          input('input_password', [0, -40], '密码', '密碼', password=true),
          eye('Btn_ShowHidePwd', [225, -40]),
          message('Text_Warn_Msg', [0, 20], 22, 0, false),
          pill('Btn_Sumbit', '登录', '登錄', [0, 100], 360),
          link('Btn_ForgetPwd', '忘记密码？', '忘記密碼？', [0, 190]),
        ]),
      ]),

      [pkg + 'Dox_ForgetPassword']: ui('Dox_ForgetPassword', children=[
        panel([760, 670], '找回密码', '找回密碼', 'Noto/incoming-envelope', [
          text('Hint', '我们会把验证码发到您的电子邮箱。', '我們會把驗證碼發到您的電子郵箱。', [0, -200], 22, look.text_soft),
          input('input_email', [0, -140], '注册时用的电子邮件', '註冊時用的電子郵件'),
          message('Text_Warn_Email', [-260, -94], 20, 540),
          ui('bg_pos2', [0, 252]),
          ui('Img_Mail', [0, 150], [wg.sprite('Noto/love-letter', 14, { size: [150, 150] })]),
          ui('Group_Pwd', [0, 0], active=false, children=[
            input('input_code', [0, -30], '邮件里的验证码', '郵件裡的驗證碼'),
            message('Text_Warn_Code', [-260, 16], 19, 540),
            input('input_password', [0, 106], '新的密码', '新的密碼', password=true),
            eye('Btn_ShowHidePwd', [225, 106]),
            mark('checked_password', [300, 106]),
          ] + flat(ruleLines(-250, 152))),
          pill('Btn_Sumbit', '获取邮件验证码', '獲取郵件驗證碼', [0, -30], 360),
        ]),
      ]),

      [pkg + 'Dox_ChangePassword']: ui('Dox_ChangePassword', children=[
        panel([760, 600], '修改密码', '修改密碼', 'Noto/key', [
          input('input_old_pwd', [0, -170], '当前密码', '當前密碼', password=true),
          eye('Btn_ShowHideOldPwd', [225, -170]),
          message('Text_Warn_OldPwd', [-260, -124]),
          input('input_new_pwd', [0, -60], '新的密码', '新的密碼', password=true),
          eye('Btn_ShowHideNewPwd', [225, -60]),
          mark('checked_new_pwd', [300, -60]),
          message('Text_Warn_NewPwd', [-260, -14], 20, 540),
        ] + flat(ruleLines(-250, 30)) + [
          pill('Btn_Sumbit', '确认修改', '確認修改', [0, 190], 360, ''),
        ]),
      ]),
    },
}
