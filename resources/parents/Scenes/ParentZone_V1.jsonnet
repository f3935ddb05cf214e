// The parent zone: a column of topics on the left, the chosen topic's page on a white card on the right.
local account = import 'account.libsonnet';
local wg = import 'wg.libsonnet';
local z = import 'zone.libsonnet';
local look = wg.look;
local C = 'ParentZone_V1_Control.';
local R = 'ParentZone_PrivacyPage.';

// The policy reader: a page view under a blue bar with a tab for each policy and a close button. It starts
// closed; a tab or the page's fourth row opens it.
local readerOrder = 5000;
local barHeight = 76;
local barPill(name, sc, tc, pos, width, onClick, anchor=null) =
  wg.obj(name, pos=pos, layer=1, components=[
    wg.sprite('Look/chip', readerOrder + 910, { mode: 'sliced', size: [width, 52], color: [1, 1, 1, 0.2] }),
    wg.collider([width + 12, barHeight]),
    { type: 'Button', onClick: onClick, pressScale: 0.94 },
  ] + (if anchor != null then [anchor] else []), children=[
    z.text('text', sc, tc, [0, 0], 26, '#FFFFFF', true, [0.5, 0.5], readerOrder + 911),
  ]);
local reader =
  wg.obj('PolicyReader',
         layer=1,
         active=false,
         components=[{
           type: 'ParentZone_PrivacyPage',
           webView: 'PolicyReader/WebView',
           tabs: ['Tab_Privacy', 'Tab_Children', 'Tab_UserTerms'],
         }],
         children=[
           wg.obj('WebView', layer=1, components=[{
             type: 'WebView',
             top: barHeight,
             width: 980,
             order: readerOrder,
             background: '#FFFFFF',
           }]),
           wg.obj('Bar', layer=1, components=[
             { type: 'Rect', size: [4000, barHeight], color: z.blue, order: readerOrder + 900 },
             wg.collider([4000, barHeight]),
             { type: 'TouchItem' },
             wg.anchor('UpperCenter', [0, barHeight / 2]),
           ], children=[
             barPill('Tab_Privacy', '隐私政策', '隱私政策', [-250, 0], 200, R + 'LoadPage:0'),
             barPill('Tab_Children', '儿童隐私保护', '兒童隱私保護', [0, 0], 240, R + 'LoadPage:1'),
             barPill('Tab_UserTerms', '用户协议', '用戶協議', [250, 0], 200, R + 'LoadPage:2'),
           ]),
           barPill('Btn_CloseReader',
                   '关 闭',
                   '關 閉',
                   [0, 0],
                   136,
                   R + 'CloseWin',
                   wg.anchor('UpperRight', [92, barHeight / 2])),
         ]);

local keys = [
  ['MyAccount', 'Noto/bust-in-silhouette'],
  ['MoreApps', 'Noto/mobile-phone'],
  ['AppSetting', 'Noto/gear'],
  ['FAQ', 'Noto/red-question-mark'],
  ['PrivacyPolicy', 'Noto/shield'],
  ['RateUs', 'Noto/red-heart'],
  ['ContactUs', 'Noto/envelope'],
];

// A topic button: its label "text", the highlight "bg" and "arrow" shown when it is the chosen one.
local nav(k, i) =
  wg.obj('Nav_' + k[0], pos=[0, 228 - i * 76], components=[
    wg.collider([280, 76]),
    { type: 'Button', onClick: C + 'Nav_Click:' + k[0], pressScale: 0.96 },
  ], children=[
    wg.obj('bg', active=false, components=[wg.sprite('Look/white', 20, { size: [280, 76], color: '#E3F0FC' })]),
    wg.obj('arrow',
           pos=[-136, 0],
           active=false,
           components=[wg.sprite('Look/white', 22, { size: [8, 44], color: z.blue })]),
    wg.obj('Icon', pos=[-96, 0], components=[wg.sprite(k[1], 23, { size: [40, 40] })]),
    z.slot('text', [-62, 0], 28, look.text_dark, true),
  ]);

local page(k, children, components=[]) = wg.obj('Page_' + k, components=components, children=children);

local pages = [
  page('MyAccount', account.page(C)),
  // Shown for the moment it takes to open the other apps' page.
  page('MoreApps', [
    wg.obj('message_box', children=[z.slot('text', [0, 0], 30, look.text_soft, false, [0.5, 0.5])]),
  ]),
  page('AppSetting', [
    z.row('Btn_Flashcards',
          195,
          'Noto/card-index',
          '卡片设置',
          '卡片設置',
          '字体、配音、先读哪种语言、音乐、翻卡方式、拼音',
          '字體、配音、先讀哪種語言、音樂、翻卡方式、拼音',
          C + 'GoToFunctionScene:SettingScene'),
    z.row('Btn_ProtectEyes',
          80,
          'Noto/eye',
          '护眼 · 玩耍时间',
          '護眼 · 玩耍時間',
          '每次可以玩多久，然后休息多久',
          '每次可以玩多久，然後休息多久',
          C + 'GoToFunctionScene:TimeLimitSetting'),
    z.row('Btn_FixErrors',
          -35,
          'Noto/hammer-and-wrench',
          '',
          '',
          '下载的内容打不开时：清除后重新下载',
          '下載的內容打不開時：清除後重新下載',
          C + 'FixErrors_Click',
          sound=''),
    z.row('Btn_AppICPNO',
          -150,
          'Noto/page-facing-up',
          '',
          '',
          '示例备案信息，仅供参考（sample）',
          '示例備案信息，僅供參考（sample）',
          C + 'ICP_Click'),
  ]),
  page('FAQ', [
    z.text('title', '常见问题', '常見問題', [-400, 250], 34, look.text_dark, true, [0, 0.5]),
    wg.obj('content', pos=[-400, 200], children=[wg.obj('html_content')]),
  ], [{ type: 'PZ_Page_FAQ' }]),
  page('PrivacyPolicy', [
    z.text('title', '隐私政策', '隱私政策', [-400, 250], 34, look.text_dark, true, [0, 0.5]),
    // The controller binds these three to the page view.
    z.row('Btn_Privacy', 150, 'Noto/shield', '隐私政策', '隱私政策', '我们怎样对待您和孩子的信息', '我們怎樣對待您和孩子的信息', ''),
    z.row('Btn_KidsPrivacy',
          35,
          'Noto/child',
          '儿童隐私保护',
          '兒童隱私保護',
          '专门为孩子写的保护规则',
          '專門為孩子寫的保護規則',
          ''),
    z.row('Btn_Userterms', -80, 'Noto/scroll', '用户协议', '用戶協議', '使用这个应用的约定', '使用這個應用的約定', ''),
    z.row('Btn_AllPolicies',
          -195,
          'Noto/books',
          '三份文件对照看',
          '三份文件對照看',
          '在一页里切换阅读，上方可换文件',
          '在一頁裡切換閱讀，上方可換文件',
          R + 'LoadPage:0'),
  ]),
  page('RateUs', [
    wg.obj('Picture', pos=[0, 130], components=[wg.sprite('Noto/red-heart', 30, { size: [140, 140] })]),
    z.text('title', '喜欢字词花园吗？', '喜歡字詞花園嗎？', [0, 10], 36, look.text_dark, true),
    z.text('message',
           '在应用商店给我们点个赞，让更多家庭找到我们。',
           '在應用商店給我們點個讚，讓更多家庭找到我們。',
           [0, -45],
           26,
           look.text_soft),
    // The page plays the click sound itself.
    z.pill('Btn_RateUs', '去点赞', '去點讚', [0, -150], 'PZ_Page_RateUs.RateUs_Click', sound=''),
  ], [{ type: 'PZ_Page_RateUs' }]),
  page('ContactUs', [
    wg.obj('Picture', pos=[0, 150], components=[wg.sprite('Noto/envelope', 30, { size: [120, 120] })]),
    z.text('title', '联系我们', '聯繫我們', [0, 50], 36, look.text_dark, true),
    z.text('mail', '电子邮件：support@example.org', '電子郵件：support@example.org', [0, -15], 28),
    z.text('web', '网站：https://example.org/wordgarden', '網站：https://example.org/wordgarden', [0, -60], 28),
    z.text('note',
           '（以上为示例联系方式 · sample contact details）',
           '（以上為示例聯繫方式 · sample contact details）',
           [0, -120],
           22,
           look.text_soft),
  ]),
];

wg.scene(wg.cameras(z.cream, pixelLike=true) + [
  z.backdrop(),
  wg.obj('Heading', pos=[190, 338], components=[wg.label('', 36, look.text_dark, 40, 'sc', { bold: true })]),
  // The topics' column begins below the back button.
  z.card('LeftBg', [-480, -48], [330, 584]),
  wg.obj('Nav', pos=[-480, -48], children=[nav(keys[i], i) for i in std.range(0, std.length(keys) - 1)]),
  z.card('RightWhiteBg', [190, -20], [900, 640]),
  wg.obj('Pages', pos=[190, -20], children=pages),
  wg.obj('Controller', components=[{ type: 'ParentZone_V1_Control', backSceneName: 'Home' }]),
  wg.obj('Member_BackEnd_Api', components=[{ type: 'Member_BackEnd_Api', timeoutSeconds: 15 }]),
  wg.backButton(C + 'GoToHome', name='Btn_BackHome'),
  wg.obj('PZ_Webview', layer=1, components=[{ type: 'PZ_Webview' }]),
  // Covers the zone while it opens another scene; it goes with the zone.
  wg.obj('ModalWait', layer=1, components=[{ type: 'ModalWait', order: 7000 }]),
  reader,
  wg.fadeInOut(),
], templates=account.templates)
