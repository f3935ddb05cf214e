// The English places: each a picture the child completes part by part. A part has its picture, its word in
// English and both scripts (and the Cantonese wording where a Cantonese parent says another word), the
// readings its voices are made from, and where it stands in the picture. Keys are the part's name + "-b".
local w(name, picture, en, sc, tc, py, jp, at, ca=null, size=1.3) = {
  name: name, picture: picture, en: en, sc: sc, tc: tc, pinyin: py, jyutping: jp, at: at,
  ca: if ca == null then null else ca, size: size,
};
{
  // Built-in places, in the order of the home.
  builtIn:: [
    {
      level: 'Street', scene: 'E1', en: 'Street', sc: '街道', tc: '街道', engine: 'plain',
      backdrop: 'Look/backdrop_meadow', start: "Let's build a busy street!",
      parts: [
        w('feiji', 'Noto/airplane', 'airplane', '飞机', '飛機', 'fēi jī', 'fei1 gei1', [-1.0, 2.7]),
        w('xiaoqiche', 'Noto/automobile', 'car', '小汽车', '小汽車', 'xiǎo qì chē', 'hei3 ce1', [-4.6, -1.9], ca='汽車'),
        w('kache', 'Noto/delivery-truck', 'truck', '卡车', '卡車', 'kǎ chē', 'fo3 ce1', [-1.6, -1.9], ca='貨車'),
        w('bus', 'Noto/bus', 'bus', '公共汽车', '公共汽車', 'gōng gòng qì chē', 'baa1 si2', [1.5, -1.9], ca='巴士'),
        w('bicycle', 'Noto/bicycle', 'bicycle', '自行车', '自行車', 'zì xíng chē', 'daan1 ce1', [-0.2, -0.3], ca='單車', size=1.1),
        w('taxi', 'Noto/taxi', 'taxi', '出租车', '計程車', 'chū zū chē', 'dik1 si2', [2.7, -0.3], ca='的士', size=1.1),
      ],
      steps: ['sun-b', 'feiji-b', 'xiaoqiche-b|kache-b', 'bus-b|bicycle-b', 'taxi-b', 'houses-b'],
      scenery: [
        { key: 'sun-b', picture: 'Look/sun', at: [-4.3, 2.9], size: 1.0 },
        { key: 'houses-b', picture: 'Noto/house-with-garden', at: [-0.4, 1.7], size: 2.2, fade: 0.6 },
      ],
      props: [
        { picture: 'Look/tree', at: [3.4, 1.2], size: 1.0 },
        { picture: 'Noto/office-building', at: [1.4, 1.4], size: 1.6 },
        { picture: 'Noto/school', at: [-2.4, 1.2], size: 1.5 },
        { picture: 'Noto/cloud', at: [0.9, 3.2], size: 0.9, anim: 'MoveLeft' },
      ],
      road: true,
      anims: { 'xiaoqiche-b': 'TruckShake', 'kache-b': 'TruckShake', 'bus-b': 'TruckShake', 'taxi-b': 'TruckShake' },
    },
    {
      level: 'Shop', scene: 'E2', en: 'Shop', sc: '商店', tc: '商店', engine: 'plain',
      backdrop: 'Look/backdrop_room', start: "Let's go shopping!",
      parts: [
        w('pingguo', 'Noto/red-apple', 'apple', '苹果', '蘋果', 'píng guǒ', 'ping4 gwo2', [-4.9, 0.9], size=1.0),
        w('banana', 'Noto/banana', 'banana', '香蕉', '香蕉', 'xiāng jiāo', 'hoeng1 ziu1', [-3.7, 0.9], size=1.0),
        w('dress', 'Noto/dress', 'dress', '连衣裙', '連衣裙', 'lián yī qún', 'lin4 san1 kwan4', [-1.2, 1.0], ca='連身裙', size=1.1),
        w('trousers', 'Noto/jeans', 'trousers', '裤子', '褲子', 'kù zi', 'fu3', [0.3, 1.0], ca='褲', size=1.1),
        w('shoes', 'Noto/running-shoe', 'shoes', '鞋子', '鞋子', 'xié zi', 'haai4', [1.8, 1.0], ca='鞋', size=1.0),
        w('hat', 'Noto/womans-hat', 'hat', '帽子', '帽子', 'mào zi', 'mou2', [3.2, 1.0], ca='帽', size=1.0),
      ],
      steps: ['pingguo-b|banana-b', 'dress-b|trousers-b', 'shoes-b|hat-b', 'bags-b'],
      scenery: [{ key: 'bags-b', picture: 'Noto/shopping-bags', at: [3.2, -2.4], size: 1.3, fade: 0.6 }],
      props: [
        { picture: 'Noto/shopping-cart', at: [-5.8, -2.2], size: 1.2 },
        { picture: 'Noto/potted-plant', at: [3.9, -1.9], size: 1.0 },
      ],
      shelves: [[-4.3, 0.2], [-0.45, 0.2], [2.5, 0.2]],
      people: {
        xiaonanhai: { at: [-4.3, -1.7], children: ['Noto/boy', 'Noto/red-apple', 'Noto/thought-balloon'] },
        maiyimama: { at: [-1.7, -1.7], children: ['Noto/woman'] },
        maiyiayi: { at: [0.3, -1.7], children: ['Noto/old-woman', 'Noto/jeans'] },
        chuanxienvhai: { at: [1.9, -1.7], children: ['Noto/girl', 'Noto/running-shoe'] },
      },
    },
    {
      level: 'Farm', scene: 'E3', en: 'Farm', sc: '农场', tc: '農場', engine: 'configs',
      backdrop: 'Look/backdrop_meadow', start: "Let's visit the farm!",
      parts: [
        w('cow', 'Noto/cow', 'cow', '奶牛', '乳牛', 'nǎi niú', 'ngau4', [-4.6, -0.4], ca='牛'),
        w('pig', 'Noto/pig', 'pig', '小猪', '小豬', 'xiǎo zhū', 'zyu1 zai2', [-2.5, -2.2], ca='豬仔'),
        w('chicken', 'Noto/chicken', 'chicken', '小鸡', '小雞', 'xiǎo jī', 'gai1 zai2', [-0.6, -2.4], ca='雞仔', size=1.0),
        w('horse', 'Noto/horse', 'horse', '马', '馬', 'mǎ', 'maa5', [1.4, -0.5]),
        w('sheep', 'Noto/ewe', 'sheep', '绵羊', '綿羊', 'mián yáng', 'min4 joeng4', [-1.6, -0.5]),
        w('tractor', 'Noto/tractor', 'tractor', '拖拉机', '拖拉機', 'tuō lā jī', 'to1 laai1 gei1', [2.6, -2.3]),
      ],
      steps: ['barn-b', 'cow-b|sheep-b', 'farmer-b', 'pig-b|chicken-b', 'horse-b|tractor-b', 'sun-b'],
      scenery: [
        { key: 'barn-b', picture: 'Noto/hut', at: [-3.0, 1.6], size: 2.0, scale: [0.1, 0.1] },
        { key: 'sun-b', picture: 'Noto/sun-with-face', at: [2.0, 2.9], size: 0.9, rotate: 10 },
        { key: 'farmer-b', picture: 'Noto/man-farmer', at: [0.6, 1.6], size: 1.4, talk: 'hello' },
      ],
      props: [
        { picture: 'Noto/sunflower', at: [-5.9, -2.6], size: 1.0 },
        { picture: 'Look/tree', at: [3.4, 0.9], size: 1.0 },
        { picture: 'Look/bush', at: [-5.7, 0.6], size: 0.8 },
      ],
    },
    {
      level: 'LivingRoom', scene: 'E4', en: 'Living room', sc: '客厅', tc: '客廳', engine: 'plain',
      backdrop: 'Look/backdrop_room', start: "Let's tidy the living room!",
      parts: [
        w('sofa', 'Noto/couch-and-lamp', 'sofa', '沙发', '沙發', 'shā fā', 'saa1 faa2', [-3.3, -1.4], size=2.2),
        w('television', 'Noto/television', 'television', '电视', '電視', 'diàn shì', 'din6 si6', [1.6, -1.2], size=1.5),
        w('chair', 'Noto/chair', 'chair', '椅子', '椅子', 'yǐ zi', 'dang3', [-0.6, -1.8], ca='凳', size=1.2),
        w('teddy', 'Noto/teddy-bear', 'teddy bear', '玩具熊', '玩具熊', 'wán jù xióng', 'gung1 zai2 hung4', [-4.9, -2.4], ca='公仔熊', size=0.9),
        w('plant', 'Noto/potted-plant', 'plant', '盆栽', '盆栽', 'pén zāi', 'pun4 zoi1', [3.4, -1.8], size=1.2),
        w('painting', 'Noto/framed-picture', 'picture', '画', '畫', 'huà', 'waa2', [-1.2, 1.5], size=1.5),
      ],
      steps: ['lamp-b', 'sofa-b|television-b', 'chair-b|teddy-b', 'plant-b|painting-b'],
      scenery: [{ key: 'lamp-b', picture: 'Noto/window', at: [2.2, 1.6], size: 1.6, fade: 0.6 }],
      props: [],
    },
    {
      level: 'Bathroom', scene: 'E5', en: 'Bathroom', sc: '浴室', tc: '浴室', engine: 'plain',
      backdrop: 'Look/backdrop_room', start: "Let's get clean in the bathroom!",
      parts: [
        w('tummy', 'LearnEnglish/Parts/tummy', 'tummy', '肚子', '肚子', 'dù zi', 'tou5', [-3.3, -0.4], ca='肚', size=0.8),
        w('slippers', 'Noto/thong-sandal', 'slippers', '拖鞋', '拖鞋', 'tuō xié', 'to1 haai2', [1.2, -2.7], size=0.9),
        w('bathtub', 'Noto/bathtub', 'bathtub', '浴缸', '浴缸', 'yù gāng', 'juk6 gong1', [-1.3, -1.7], size=2.0),
        w('toilet', 'Noto/toilet', 'toilet', '马桶', '馬桶', 'mǎ tǒng', 'maa5 tung2', [3.3, -1.6], size=1.4),
        w('soap', 'Noto/soap', 'soap', '肥皂', '肥皂', 'féi zào', 'faan1 gaan2', [-0.4, 0.9], ca='番梘', size=0.9),
        w('toothbrush', 'Noto/toothbrush', 'toothbrush', '牙刷', '牙刷', 'yá shuā', 'ngaa4 caat2', [1.3, 0.9], size=0.9),
      ],
      steps: ['shower-b', 'bathtub-b|toilet-b', 'soap-b|toothbrush-b', 'tummy-b', 'slippers-b'],
      scenery: [{ key: 'shower-b', picture: 'Noto/shower', at: [-1.2, 1.7], size: 1.3, fade: 0.6 }],
      people: {
        nanhai: { at: [-3.3, -0.7], children: ['Noto/boy'], size: 1.6 },
        mama: { at: [1.2, -1.5], children: ['Noto/woman'], size: 1.5 },
      },
      props: [{ picture: 'Noto/mirror', at: [3.2, 1.2], size: 1.2 }],
    },
    {
      level: 'Bedroom', scene: 'E6', en: 'Bedroom', sc: '卧室', tc: '臥室', engine: 'plain',
      backdrop: 'Look/backdrop_room', start: "Let's get the bedroom ready!",
      parts: [
        w('door', 'Noto/door', 'door', '门', '門', 'mén', 'mun4', [-4.8, -0.6], size=2.2),
        w('book', 'Noto/books', 'book', '书', '書', 'shū', 'syu1', [3.4, -0.6], size=1.0),
        w('bed', 'Noto/bed', 'bed', '床', '床', 'chuáng', 'cong4', [0.0, -1.6], size=2.4),
        w('window', 'Noto/window', 'window', '窗户', '窗戶', 'chuāng hu', 'coeng1', [-1.2, 1.6], ca='窗', size=1.6),
        w('clock', 'Noto/alarm-clock', 'clock', '闹钟', '鬧鐘', 'nào zhōng', 'naau6 zung1', [1.8, 1.7], size=0.9),
        w('ball', 'Noto/soccer-ball', 'ball', '球', '球', 'qiú', 'bo1', [2.0, -2.7], ca='波', size=0.8),
      ],
      steps: ['moon-b', 'bed-b|window-b', 'door-b', 'clock-b|ball-b', 'book-b'],
      scenery: [{ key: 'moon-b', picture: 'Noto/crescent-moon', at: [-1.2, 1.6], size: 0.8, fade: 0.6 }],
      spots: { dog_pos: [-3.2, -2.3], cat_pos: [3.4, -2.4] },
      props: [{ picture: 'Noto/potted-plant', at: [-2.9, -2.0], size: 0.9 }],
    },
  ],

  // Downloaded places: a bundle each. `engine` picks the controller and engine of their scene.
  downloaded:: [
    {
      level: 'HairSalon', config: 'E-HairSalon', en: 'Hair salon', sc: '理发店', tc: '理髮店', engine: 'plain',
      backdrop: 'Look/backdrop_room', start: "Welcome to the hair salon!", panel: 'UR',
      parts: [
        w('scissors', 'Noto/scissors', 'scissors', '剪刀', '剪刀', 'jiǎn dāo', 'gaau3 zin2', [-4.3, 1.0], ca='鉸剪', size=1.0),
        w('mirror', 'Noto/mirror', 'mirror', '镜子', '鏡子', 'jìng zi', 'geng3', [-1.3, 1.3], ca='鏡', size=1.6),
        w('ear', 'Noto/ear', 'ear', '耳朵', '耳朵', 'ěr duo', 'ji5 zai2', [1.35, -0.2], ca='耳仔', size=0.6),
        w('lipstick', 'Noto/lipstick', 'lipstick', '口红', '口紅', 'kǒu hóng', 'seon4 gou1', [-3.0, -1.3], ca='唇膏', size=0.8),
        w('shampoo', 'Noto/lotion-bottle', 'shampoo', '洗发水', '洗髮水', 'xǐ fà shuǐ', 'sai2 tau4 seoi2', [-4.3, -1.3], ca='洗頭水', size=0.9),
        w('ribbon', 'Noto/ribbon', 'ribbon', '蝴蝶结', '蝴蝶結', 'hú dié jié', 'wu4 dip6 git3', [0.2, -2.6], size=0.8),
      ],
      steps: ['mirror-b|scissors-b', 'shampoo-b|lipstick-b', 'ear-b', 'ribbon-b', 'pole-b'],
      scenery: [{ key: 'pole-b', picture: 'Noto/barber-pole', at: [3.3, 1.2], size: 1.2, fade: 0.6 }],
      people: { customer: { at: [1.0, -0.3], children: ['Noto/person-getting-haircut'], size: 2.4 } },
    },
    {
      level: 'BirthdayParty', config: 'E-BirthdayParty', en: 'Birthday party', sc: '生日派对', tc: '生日派對', engine: 'plain',
      backdrop: 'Look/backdrop_garden', start: "Happy birthday! Let's get the party ready!", panel: 'LR',
      parts: [
        w('cake', 'Noto/birthday-cake', 'cake', '蛋糕', '蛋糕', 'dàn gāo', 'daan6 gou1', [-1.3, -1.4], size=1.6),
        w('balloon', 'Noto/balloon', 'balloon', '气球', '氣球', 'qì qiú', 'hei3 kau4', [-4.4, 1.6], size=1.2),
        w('gift', 'Noto/wrapped-gift', 'present', '礼物', '禮物', 'lǐ wù', 'lai5 mat6', [1.5, -1.8], size=1.2),
        w('candle', 'Noto/candle', 'candle', '蜡烛', '蠟燭', 'là zhú', 'laap6 zuk1', [-1.3, 0.4], size=0.8),
        w('lollipop', 'Noto/lollipop', 'lollipop', '棒棒糖', '棒棒糖', 'bàng bàng táng', 'bo1 baan2 tong2', [-3.5, -1.8], ca='波板糖', size=1.0),
        w('popper', 'Noto/party-popper', 'party popper', '拉炮', '拉炮', 'lā pào', 'laai1 paau3', [1.3, 1.4], size=1.1),
      ],
      steps: ['cake-b', 'candle-b', 'balloon-b|gift-b', 'lollipop-b|popper-b', 'confetti-b'],
      scenery: [{ key: 'confetti-b', picture: 'Noto/confetti-ball', at: [-2.5, 2.6], size: 1.0, fade: 0.6 }],
      props: [{ picture: 'Noto/baby-chick', at: [3.2, -2.2], size: 0.9 }],
    },
    {
      level: 'CountDog', config: 'E-Count-Dog', en: 'Count the dogs', sc: '数小狗', tc: '數小狗', engine: 'plain',
      backdrop: 'Look/backdrop_meadow', start: 'Count the dogs with me!', panel: 'UR', count: 'Noto/dog',
    },
    {
      level: 'CountDuck', config: 'E-Count-Duck', en: 'Count the ducks', sc: '数小鸭', tc: '數小鴨', engine: 'plain',
      backdrop: 'Look/backdrop_garden', start: 'Count the ducks with me!', panel: 'UR', count: 'Noto/duck', chain: true,
    },
    {
      level: 'CountStar', config: 'E-Count-Star', en: 'Count the stars', sc: '数星星', tc: '數星星', engine: 'plain',
      backdrop: 'Look/backdrop_night', start: 'Count the stars with me!', panel: 'UR', count: 'Noto/star', chain: true,
    },
    {
      level: 'Hospital', config: 'E-Hospital', en: 'Hospital', sc: '医院', tc: '醫院', engine: 'configs',
      backdrop: 'Look/backdrop_room', start: "Let's help at the hospital!", panel: 'LC',
      parts: [
        w('thermometer', 'Noto/thermometer', 'thermometer', '体温计', '體溫計', 'tǐ wēn jì', 'taam3 jit6 zam1', [0.8, 0.9], ca='探熱針', size=0.8),
        w('syringe', 'Noto/syringe', 'syringe', '针筒', '針筒', 'zhēn tǒng', 'zam1 tung2', [-5.0, 1.3], size=0.9),
        w('pill', 'Noto/pill', 'medicine', '药', '藥', 'yào', 'joek6', [-3.8, 1.3], size=0.8),
        w('bandage', 'Noto/adhesive-bandage', 'plaster', '创可贴', '膠布', 'chuàng kě tiē', 'gaau1 bou3', [-2.6, 1.3], ca='膠布', size=0.8),
        w('stethoscope', 'Noto/stethoscope', 'stethoscope', '听诊器', '聽診器', 'tīng zhěn qì', 'ting1 can2 hei3', [3.1, 1.3], size=1.0),
        w('ambulance', 'Noto/ambulance', 'ambulance', '救护车', '救護車', 'jiù hù chē', 'gau3 wu6 ce1', [-4.4, -2.3], size=1.4),
      ],
      steps: ['thermometer-b', 'hushimuzhi', 'syringe-b|pill-b|bandage-b', 'stethoscope-b|ambulance-b'],
      shelves: [[-3.8, 0.75]],
      scenery: [{ key: 'hushimuzhi', picture: 'Noto/index-pointing-up', at: [1.3, 0.6], size: 0.7 }],
      people: {
        nurseHand: { at: [1.8, -0.9], children: ['Noto/woman-health-worker'], size: 2.2 },
        patient: { at: [-1.0, -1.2], children: ['Noto/face-with-thermometer'], size: 1.6 },
      },
    },
    {
      level: 'Park', config: 'E-Park', en: 'Park', sc: '公园', tc: '公園', engine: 'configs',
      backdrop: 'Look/backdrop_garden', start: "Let's play in the park!", panel: 'LC',
      parts: [
        w('slide', 'Noto/playground-slide', 'slide', '滑梯', '滑梯', 'huá tī', 'waat6 tai1', [-3.3, 0.4], size=2.0),
        w('kite', 'Noto/kite', 'kite', '风筝', '風箏', 'fēng zheng', 'fung1 zang1', [1.5, 2.7], size=1.0),
        w('tree', 'Noto/deciduous-tree', 'tree', '树', '樹', 'shù', 'syu6', [4.0, 1.0], size=2.0),
        w('flower', 'Noto/tulip', 'flower', '花', '花', 'huā', 'faa1', [-5.6, -0.8], size=0.8),
        w('butterfly', 'Noto/butterfly', 'butterfly', '蝴蝶', '蝴蝶', 'hú dié', 'wu4 dip2', [-0.6, 2.4], size=0.8),
        w('icecream', 'Noto/ice-cream', 'ice cream', '冰淇淋', '冰淇淋', 'bīng qí lín', 'syut3 gou1', [1.6, 0.6], ca='雪糕', size=0.9),
      ],
      steps: ['slide-b', 'slide_girl', 'tree-b|kite-b', 'flower-b|butterfly-b', 'icecream-b', 'bicycle_boy_leg_anim'],
      scenery: [
        { key: 'slide_girl', picture: 'Noto/girl', at: [-3.9, 1.3], size: 0.8 },
        { key: 'bicycle_boy_leg_anim', picture: 'Noto/person-biking', at: [5.6, 0.0], size: 1.3,
          frames: ['bike1', 'bike2'] },
      ],
      spots: { slide_girl_p1: [-3.3, 0.6], slide_girl_p2: [-2.6, -0.2], slide_girl_p3: [-1.9, -0.5] },
      people: { bicycle_boy: { at: [5.6, 0.0], children: ['Noto/boy'], size: 0.6 } },
    },
    {
      level: 'WeatherHot', config: 'E-WeatherHot', en: 'Hot weather', sc: '炎热的天气', tc: '炎熱的天氣', engine: 'configs',
      backdrop: 'Look/backdrop_meadow', start: "It's a hot sunny day!", panel: 'LC',
      parts: [
        w('sunglasses', 'Noto/sunglasses', 'sunglasses', '太阳镜', '太陽眼鏡', 'tài yáng jìng', 'taai3 joeng4 ngaan5 geng2', [-4.2, 0.2], size=1.0),
        w('sunhat', 'Noto/billed-cap', 'cap', '帽子', '帽子', 'mào zi', 'mou2', [-2.6, 0.2], ca='帽', size=1.0),
        w('umbrella', 'Noto/umbrella-on-ground', 'sunshade', '遮阳伞', '太陽傘', 'zhē yáng sǎn', 'taai3 joeng4 ze1', [0.2, 0.4], ca='太陽遮', size=1.8),
        w('watermelon', 'Noto/watermelon', 'watermelon', '西瓜', '西瓜', 'xī guā', 'sai1 gwaa1', [-3.4, -2.2], size=1.1),
        w('shorts', 'Noto/shorts', 'shorts', '短裤', '短褲', 'duǎn kù', 'dyun2 fu3', [2.4, -2.2], size=1.0),
        w('drink', 'Noto/cup-with-straw', 'cold drink', '冷饮', '冷飲', 'lěng yǐn', 'dung3 jam2', [-1.0, -2.2], ca='凍飲', size=1.0),
      ],
      steps: ['sun_anim', 'hot-b', 'sunglasses-b|sunhat-b', 'umbrella-b', 'watermelon-b|drink-b|shorts-b'],
      props: [{ picture: 'Noto/beach-with-umbrella', at: [-5.2, 2.2], size: 1.2 }, { picture: 'Look/bush', at: [4.0, -2.6], size: 0.8 }],
      scenery: [
        { key: 'sun_anim', picture: 'Noto/sun-with-face', at: [1.9, 2.7], size: 1.1, rotate: 8 },
        { key: 'hot-b', picture: 'Noto/hot-face', at: [2.9, 0.5], size: 1.1, talk: 'hot' },
      ],
      people: {
        clouds: { at: [-0.6, 2.5], children: ['Noto/cloud'], size: 1.2 },
      },
    },
    {
      level: 'Kitchen', config: 'E-Kitchen', en: 'Kitchen', sc: '厨房', tc: '廚房', engine: 'configs',
      backdrop: 'Look/backdrop_room', start: "Let's cook in the kitchen!", panel: 'LC',
      parts: [
        w('frying_pan', 'Noto/cooking', 'frying pan', '平底锅', '平底鍋', 'píng dǐ guō', 'wok6', [-0.6, 0.0], ca='鑊', size=1.2),
        w('egg', 'Noto/egg', 'egg', '鸡蛋', '雞蛋', 'jī dàn', 'gai1 daan2', [-4.8, 1.3], size=0.8),
        w('tomato', 'Noto/tomato', 'tomato', '番茄', '番茄', 'fān qié', 'faan1 ke2', [-3.6, 1.3], size=0.8),
        w('carrot', 'Noto/carrot', 'carrot', '胡萝卜', '胡蘿蔔', 'hú luó bo', 'hung4 lo4 baak6', [-2.4, 1.3], ca='紅蘿蔔', size=0.8),
        w('bread', 'Noto/bread', 'bread', '面包', '麵包', 'miàn bāo', 'min6 baau1', [2.6, 1.3], size=0.9),
        w('teapot', 'Noto/teapot', 'teapot', '茶壶', '茶壺', 'chá hú', 'caa4 wu2', [3.9, 1.3], size=0.9),
      ],
      steps: ['egg-b|tomato-b|carrot-b', 'frying_pan-b', 'bread-b|teapot-b'],
      scenery: [],
      shelves: [[-3.6, 0.7], [3.25, 0.7]],
      props: [{ picture: 'Noto/pot-of-food', at: [-4.6, -2.4], size: 1.0 }, { picture: 'Noto/potted-plant', at: [3.4, -2.2], size: 1.0 }],
      people: {
        mamleft: { at: [0.8, -1.4], children: ['Noto/woman-cook'], size: 2.2 },
        chanzi: { at: [0.0, -0.6], children: ['Noto/spoon'], size: 0.7 },
      },
    },
  ],

  // The counting places' parts: six of the same picture, numbered, spoken from the number cards.
  numbers:: [
    { en: 'one', sc: '一', tc: '一' }, { en: 'two', sc: '二', tc: '二' }, { en: 'three', sc: '三', tc: '三' },
    { en: 'four', sc: '四', tc: '四' }, { en: 'five', sc: '五', tc: '五' }, { en: 'six', sc: '六', tc: '六' },
  ],
  countSpots:: [[-4.6, 1.2], [-2.4, 1.2], [-0.2, 1.2], [-4.6, -1.6], [-2.4, -1.6], [-0.2, -1.6]],

  // The extra words of the talk bubbles.
  talks:: {
    hello: { en: 'Hello!', sc: '你好！', tc: '你好！', pinyin: 'nǐ hǎo', jyutping: 'nei5 hou2' },
    hot: { en: "It's hot!", sc: '好热！', tc: '好熱！', pinyin: 'hǎo rè', jyutping: 'hou2 jit6' },
  },
}
