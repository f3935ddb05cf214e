// The parents' page behind the category map's gate: the parent zone, the play-time limit, contact, report and
// the policies, as big rows on one white card. `wide` is the phone layout, the narrow one is for 4:3 screens.
local wg = import 'wg.libsonnet';
local z = import 'zone.libsonnet';
local look = wg.look;
local A = 'A_PrivacyBtnClick.';

function(wide)
  local w = if wide then 1000 else 860;
  local half = (w - 60) / 2;
  local col(i) = if i % 2 == 0 then -(half / 2 + 15) else half / 2 + 15;
  local rows = [
    [
      'Btn_ParentZone',
      'Noto/house-with-garden',
      '家长中心',
      '家長中心',
      '设置、常见问题、联系我们',
      '設置、常見問題、聯繫我們',
      'ParentZoneBtn_Click',
    ],
    ['Btn_EyeMode', 'Noto/eye', '玩耍时间', '玩耍時間', '每次玩多久、休息多久', '每次玩多久、休息多久', 'EyeModeBtn_Click'],
    ['Btn_ContactUs', 'Noto/envelope', '意见反馈', '意見反饋', '告诉我们您的想法', '告訴我們您的想法', 'ContactUsBtn_Click'],
    ['Btn_ReportInfo', 'Noto/clipboard', '举报信息', '舉報信息', '发现不妥的内容', '發現不妥的內容', 'ReportInfoBtn_Click'],
    ['Btn_Privacy', 'Noto/shield', '隐私政策', '隱私政策', '我们怎样对待信息', '我們怎樣對待信息', 'PrivacyBtn_Click'],
    ['Btn_KidsPrivacy', 'Noto/child', '儿童隐私保护', '兒童隱私保護', '为孩子写的规则', '為孩子寫的規則', 'PrivacyKidsBtn_Click'],
    [
      'Btn_QAndA',
      'Noto/red-question-mark',
      '常见问题',
      '常見問題',
      '玩耍时间、卡片设置、下载',
      '玩耍時間、卡片設置、下載',
      'QAndABtn_Click',
    ],
    ['Btn_Contact', 'Noto/globe-with-meridians', '联系我们', '聯繫我們', '邮件和网站', '郵件和網站', 'ContactPageBtn_Click'],
    [
      'Btn_MoreApps',
      'Noto/mobile-phone',
      '更多应用',
      '更多應用',
      '我们的其他应用（示例）',
      '我們的其他應用（示例）',
      'AppsListLinks.Open:AppList_V1',
    ],
    [
      'Btn_AppsList',
      'Noto/card-index-dividers',
      '应用列表',
      '應用列表',
      '可以下载更新的应用列表',
      '可以下載更新的應用列表',
      'AppsListLinks.Open:AppsList',
    ],
    [
      'Btn_AppsListNet',
      'Noto/sparkles',
      '我们的应用',
      '我們的應用',
      '不用联网也能看',
      '不用聯網也能看',
      'AppsListLinks.Open:AppsListNet',
    ],
  ];
  // Two rows a line; an odd last row sits in the middle.
  local count = std.length(rows);
  local x(i) = if i == count - 1 && count % 2 == 1 then 0 else col(i);
  // A row's handler is the page's own unless it names its component.
  local handler(h) = if std.length(std.findSubstr('.', h)) > 0 then h else A + h;
  wg.scene(wg.cameras(z.cream, pixelLike=true) + [
    z.backdrop(),
    z.text('Heading', '给家长', '給家長', [0, 335], 40, look.text_dark, true),
    z.text('Subheading', '这里的内容请由家长操作', '這裡的內容請由家長操作', [0, 290], 24, look.text_soft),
    z.card('Card', [0, -62], [w + 60, 640]),
    wg.obj('Rows', pos=[0, -62], children=[
      z.row(rows[i][0],
            240 - std.floor(i / 2) * 96,
            rows[i][1],
            rows[i][2],
            rows[i][3],
            rows[i][4],
            rows[i][5],
            handler(rows[i][6]),
            width=half,
            x=x(i),
            height=86)
      for i in std.range(0, count - 1)
    ]),
    wg.obj('Controller', components=[{ type: 'A_PrivacyBtnClick' }, { type: 'Feedback_SceneControl' }, { type: 'AppsListLinks' }]),
    wg.backButton('Feedback_SceneControl.GoToHome'),
    wg.fadeInOut(),
  ])
