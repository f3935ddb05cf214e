// The pictures of the English module: each part's picture under its own name, the places' icons on the home,
// and the titles drawn from text in both scripts.
local en = import 'english.libsonnet';
local places = en.places;
local icons = {
  Street: 'Noto/bus',
  Shop: 'Noto/shopping-bags',
  Farm: 'Noto/cow-face',
  LivingRoom: 'Noto/couch-and-lamp',
  Bathroom: 'Noto/bathtub',
  Bedroom: 'Noto/bed',
  HairSalon: 'Noto/person-getting-haircut',
  BirthdayParty: 'Noto/birthday-cake',
  CountDog: 'Noto/dog-face',
  CountDuck: 'Noto/duck',
  CountStar: 'Noto/star',
  Hospital: 'Noto/hospital',
  Park: 'Noto/playground-slide',
  WeatherHot: 'Noto/sun-with-face',
  Kitchen: 'Noto/cooking',
};
{
  [en.partPicture(p.name)]: { copy: p.picture }
  for place in places.builtIn
  for p in en.partsOf(place)
  if !std.startsWith(p.picture, 'LearnEnglish/')
} + {
  ['E_Home/' + place.level]: { copy: icons[place.level] }
  for place in en.all
} + {
  ['E_Home/' + place.level + '_title-' + script]: {
    text: place.en + '\n' + place[script],
    size: 30,
    script: script,
    bold: true,
    width: 270,
    color: '#3E2F25',
  }
  for place in en.all
  for script in ['sc', 'tc']
} + {
  ['English/E_Title-' + script]: {
    text: (if script == 'sc' then '英语小天地' else '英語小天地') + '  English Places',
    size: 40,
    script: script,
    bold: true,
    color: '#3E2F25',
  }
  for script in ['sc', 'tc']
} + {
  // The older home's icons and captions, by the names of its strip.
  ['LearnEnglishOld/' + (if place.level == 'CountDog' then 'Count' else place.level)]: { copy: icons[place.level] }
  for place in en.all
} + {
  ['LearnEnglishOld/' + (if place.level == 'CountDog' then 'Count' else place.level) + '-' + script]: {
    text: place.en + '\n' + place[script],
    size: 28,
    script: script,
    bold: true,
    width: 260,
    color: '#3E2F25',
  }
  for place in en.all
  for script in ['sc', 'tc']
}
