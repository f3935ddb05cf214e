/*
 * Shows a category of flashcards one at a time, with their words, optional pinyin and voices. A
 * deck text in JSON goes to BuildDeck, which sorts the keys, makes objects named Card1, Card2 and
 * so on under middleCenterObj, and has each CardControl fill itself in. Arrows and swipes both end
 * in the two move actions, which slide a pair of cards and then rearrange the waiting ones so that
 * the deck runs in a loop. pageNo, pageCount and pageMoveFinish are the state they share. The
 * Awake methods store the pinyin setting and table name first, because filling a card reads both.
 * The downloaded viewer builds its deck when its loader reports completion, and takes the photos
 * from the bundle.
 */
#include "home/cards/card_viewer.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/net_asset.h"
#include "core/fades.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/scene_components.h"
#include "core/sprite_tools.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/json_text.h"
#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "home/cards/category_facts.h"
#include "home/cards/voice_controller.h"

namespace wg::home {

using namespace core;  // the app's shared state and helpers
using Json = nlohmann::ordered_json;

namespace {

constexpr float kCardRaise = 32;    // cards sit a little above their marker
constexpr float kPinyinAbove = 52;  // a syllable stands this far above its character
// Taken off both the character and its syllable, so the two stay exactly kPinyinAbove apart.
constexpr float kCharDrop = 4;

// Splits a word into its characters: one a UTF-16 unit for the characters the cards use.
std::vector<std::string> Characters(const std::string& word) {
  // The first byte of each UTF-8 sequence gives its length, so a Chinese character of three bytes
  // becomes one entry: "苹果" is six bytes and gives two. substr stops at the end of the word, so a
  // cut-off last sequence cannot read past it.
  std::vector<std::string> out;
  for (size_t i = 0; i < word.size();) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    out.push_back(word.substr(i, n));
    i += n;
  }
  return out;
}

std::vector<std::string> Syllables(const std::string& text) {
  // Single spaces separate syllables; two spaces in a row leave an empty one.
  std::vector<std::string> out;
  // Without this an empty text would give one empty syllable instead of none.
  if (text.empty()) return out;
  std::string part;
  for (char c : text) {
    if (c == ' ') {
      out.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // The last syllable has no space after it, so it is added here. "ping guo" gives two entries; "a
  // b" gives "a", an empty one and "b", which keeps "b" at index 2, over the third character.
  out.push_back(part);
  return out;
}

// Keys in the culture-aware order of the viewers: letters before case ("apple" before "Bear").
bool KeyBefore(const std::string& a, const std::string& b) {
  std::string la = ToLower(a), lb = ToLower(b);
  if (la != lb) return la < lb;
  // Reached when the keys differ in case alone. Small letters have the higher codes, so the
  // greater string goes first: "goose" comes before "Goose". Equal keys give false, as std::sort
  // requires.
  return a > b;  // lower case first
}

glm::vec4 ColourText(const std::string& text) {
  return StringArrayToColor(text);
}

}  // namespace

// Pinyin needs all three: the Mandarin and English sound mode, the setting switched on, and a
// first sound other than Cantonese. InitData and Fade both ask this, so the answer should not
// change while cards are on show, or Fade would miss the single characters.
bool PinyinShown() {
  return GlobalVariable::soundMode == GlobalVariable::SoundMode::Ma_En &&
         GlobalVariable_Flashcard::fc_CardPinyinShow == GlobalVariable_Flashcard::FC_CardPinyinShow::On &&
         GlobalVariable::firstSound != GlobalVariable::FirstSound::Ca;
}

std::string ReadPinYin(Engine& engine, const std::string& table, const std::string& category,
                       const std::string& key, bool logMissing) {
  // Parsed tables are kept for the life of the program, one for each table name. A table that
  // fails to load is kept as an empty object, so it is not tried again and each later lookup in it
  // finds nothing.
  static std::map<std::string, Json> parsed;
  auto it = parsed.find(table);
  if (it == parsed.end())
    it = parsed.emplace(table, engine.Assets().LoadJson(table).value_or(Json::object())).first;
  const Json& root = it->second;
  // Each level is tested before it is indexed, because [] on a const Json must not be given a key
  // that is absent. A value that is not a string counts as missing and gives the empty string.
  if (root.contains("cards") && root["cards"].contains(category) && root["cards"][category].contains(key) &&
      root["cards"][category][key].is_string())
    return root["cards"][category][key].get<std::string>();
  if (logMissing) log::Trace("PinYin not found card_key :" + key);
  return "";
}

// ---- one card

void CardControl::Describe(Schema<CardControl>& s) {
  // The quoted names are what the schema knows these members by. Renaming a member in C++ leaves
  // them as they are; changing a string changes the name that users of the schema must give.
  s.Field("cardPhoto", &CardControl::cardPhoto);
  s.Field("textCN", &CardControl::textCN);
  s.Field("textEN", &CardControl::textEN);
  s.Field("dataFile_PinYin", &CardControl::dataFile_PinYin);
  s.Field("photoKeys", &CardControl::photoKeys);
  s.Field("photoPictures", &CardControl::photoPictures);
  s.Field("pinyinTemplate", &CardControl::pinyinTemplate);
  s.Field("charTemplatePrefix", &CardControl::charTemplatePrefix);
  s.Handler("ClickTextEN", &CardControl::ClickTextEN);
  s.Handler("ClickTextCN", &CardControl::ClickTextCN);
  s.Handler("ClickTextPinYin", &CardControl::ClickTextPinYin);
  s.Handler("ClickPhoto", &CardControl::ClickPhoto);
}

void CardControl::CopyFrom(const Component& other) {
  // The cast is unchecked, so other has to be a CardControl.
  cardId = static_cast<const CardControl&>(other).cardId;
}

// Spreads count positions evenly about centre, w apart. Two characters with centre 0 and w 78 give
// -39 and 39; three give -78, 0 and 78. A count of 0 gives an empty list, since the loop that uses
// count - 1 does not run.
std::vector<float> CardControl::CreateArrayPosXForText(size_t count, float centre, float w) {
  std::vector<float> xs;
  for (size_t i = 0; i < count; ++i) xs.push_back(centre + (float(i) - float(count - 1) / 2) * w);
  return xs;
}

// Fills a freshly made card, and is meant to run once for each: in pinyin mode a second call would
// make another set of buttons and characters and add the photo offset again. The sources photoFrom
// and photoFor, and voices for the clicks, have to be set beforehand; BuildDeck's prepare callback
// is the place for it.
void CardControl::InitData(const std::string& photo, const std::string& cn_str, const std::string& en_str) {
  Engine& engine = GetEngine();
  dataFile_PinYin = GlobalVariable_Flashcard::dataFile_PinYin;
  cardId = GlobalVariable::current_cardId;
  if (photoFrom) {
    // A downloaded card whose photo the bundle lacks keeps the template's look, without words of its own.
    Picture p = photoFrom(photo);
    if (!p) return;
    if (cardPhoto)
      if (auto* sprite = cardPhoto->Get<Sprite>()) sprite->SetPicture(p);
  }
  keyPhoto = photo;
  std::string picture = photoFor ? photoFor(photo) : "";
  // The two lists are read in parallel as far as the shorter one reaches. The loop does not stop
  // at a match, so the last entry for a repeated key wins. With no match the photo already on the
  // card stays.
  if (picture.empty())
    for (size_t i = 0; i < photoKeys.size() && i < photoPictures.size(); ++i)
      if (photoKeys[i] == photo) picture = photoPictures[i];
  if (cardPhoto && !picture.empty())
    if (auto* sprite = cardPhoto->Get<Sprite>()) sprite->SetPicture(picture);
  std::string script =
      GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese ? "tc" : "sc";
  if (textCN)
    if (auto* label = textCN->Get<Label>()) label->SetText(cn_str), label->script = script;
  if (textEN)
    if (auto* label = textEN->Get<Label>()) label->SetText(en_str);
  // Without pinyin the word stays in the single textCN label and the card is finished. The photo
  // scale and offset at the end of this method are therefore applied in pinyin mode alone.
  if (!PinyinShown() || !textCN) return;

  std::string category = "card" + std::to_string(cardId);
  std::vector<std::string> chars = Characters(cn_str);
  std::vector<std::string> syllables = Syllables(ReadPinYin(engine, dataFile_PinYin, category, photo, false));
  // The longest syllable sets one column width for the whole word, so that neighbours do not
  // collide. "ping guo" has four letters at most and gets 90; a word with "xiong" gets 110.
  // Starting at 1 covers a word with no pinyin, which gets 78.
  size_t longest = 1;
  for (const std::string& s : syllables) longest = std::max(longest, text::Utf16Length(s));
  float w = longest >= 5 ? 110 : longest == 4 ? 90 : 78;
  Scene& scene = GetScene();
  Object& card = GetObject();
  glm::vec2 at = textCN->LocalPosition();
  Object* pinyinButton = scene.Instantiate("Prefabs/Flashcards/Btn_Text-PinYin", &card);
  Object* cnButton = scene.Instantiate("Prefabs/Flashcards/Btn_TextCN", &card);
  // Leaving here keeps textCN visible, because it is hidden only after the single characters have
  // been made.
  if (!pinyinButton || !cnButton) return;
  pinyinButton->SetName("BtnTextPinYi_" + photo);
  pinyinButton->SetLocalPosition(at + glm::vec2(0, kPinyinAbove));
  cnButton->SetName("BtnTextCN_" + photo);
  cnButton->SetLocalPosition(at - glm::vec2(0, kCharDrop));
  std::vector<float> xs = CreateArrayPosXForText(chars.size(), at.x, w);
  textCN_List.clear();
  textPinYin_List.clear();
  for (size_t i = 0; i < chars.size(); ++i) {
    // The positions are worked out in the card's space, so each piece is made and placed under the
    // card first and handed to its button afterwards. The order of these calls matters.
    Object* ch = scene.Instantiate(charTemplatePrefix + std::to_string(cardId), &card);
    if (ch) {
      ch->SetName("Text-Single-CN");
      ch->SetLocalPosition({xs[i], at.y - kCharDrop});
      if (auto* label = ch->Get<Label>()) label->SetText(chars[i]), label->script = script;
      ch->SetParent(cnButton);
      textCN_List.push_back(ch);
    }
    // Syllables pair with characters by index. A character whose syllable is empty or absent is
    // shown without pinyin, and those after it keep their own.
    if (i < syllables.size() && !syllables[i].empty()) {
      Object* py = scene.Instantiate(pinyinTemplate, &card);
      if (!py) continue;
      py->SetName("Text-PinYin");
      py->SetLocalPosition({xs[i], at.y - kCharDrop + kPinyinAbove});
      if (auto* label = py->Get<Label>()) label->SetText(syllables[i]);
      py->SetParent(pinyinButton);
      textPinYin_List.push_back(py);
    }
  }
  // The single characters now stand in for the whole word; leaving both active would draw it
  // twice.
  textCN->SetActive(false);
  float n = float(chars.size());
  // The touch areas grow with the word, counting one column more than it has characters. Two
  // characters at w 78 give 0.9 * 78 * 3 = 210.6 for the pinyin and 0.8 * 78 * 3 = 187.2 for the
  // characters.
  if (auto* c = pinyinButton->Get<Collider>()) c->size = {0.9f * w * (n + 1), 42};
  if (auto* c = cnButton->Get<Collider>()) c->size = {0.8f * w * (n + 1), 72};
  if (cardPhoto) {
    glm::vec3 scale =
        StringArrayToVector3(ReadPinYin(engine, dataFile_PinYin, category, "photo_scale", false));
    // An x of 0 is taken as no scale given, so the photo is not shrunk to nothing.
    if (scale.x != 0) cardPhoto->SetLocalScale({scale.x, scale.y});
    std::string dy = ReadPinYin(engine, dataFile_PinYin, category, "photo_pos_y", false);
    // The value is an offset from the photo's present place, not a position. Text that does not
    // start with a number reads as 0 and moves nothing.
    if (!dy.empty())
      cardPhoto->SetLocalPosition(cardPhoto->LocalPosition() +
                                  glm::vec2(0, std::strtof(dy.c_str(), nullptr)));
  }
}

void CardControl::Say(const std::string& item) {
  // The cast is unchecked, so voices may hold nothing but a VoiceController; both scenes fill it
  // from FindComponent<VoiceController>. When it is empty the card stays silent.
  if (auto* v = static_cast<VoiceController*>(voices.Get())) v->Play(item);
}

void CardControl::ClickTextEN() {
  // The English voice item is the photo key itself, except that "Goose" asks for "GOOSE". The
  // Chinese items keep the key's own spelling, as in "Goose-ma".
  Say(keyPhoto == "Goose" ? "GOOSE" : keyPhoto);
}
void CardControl::ClickTextCN() {
  Say(keyPhoto + (GlobalVariable::soundMode == GlobalVariable::SoundMode::Ca_En ? "-ca" : "-ma"));
}
void CardControl::ClickTextPinYin() {
  Say(keyPhoto + "-ma");
}
// Follows firstSound, whereas ClickTextCN follows soundMode, so the two can choose different
// languages. ReadCard uses this for the sound played when a card arrives.
void CardControl::ClickFirstSound() {
  switch (GlobalVariable::firstSound) {
    case GlobalVariable::FirstSound::En:
      ClickTextEN();
      break;
    case GlobalVariable::FirstSound::Ma:
      Say(keyPhoto + "-ma");
      break;
    case GlobalVariable::FirstSound::Ca:
      Say(keyPhoto + "-ca");
      break;
  }
}
void CardControl::ClickPhoto() {
  // Counting before the test makes odd counts say the English word and even ones the Chinese, so
  // repeated taps on the photo alternate.
  ++clickSound;
  if (clickSound % 2 == 1)
    ClickTextEN();
  else
    ClickTextCN();
}

void CardControl::Fade(bool in, float time) {
  std::vector<Object*> texts = {textCN.Get(), textEN.Get()};
  // In pinyin mode textCN is inactive and the word is drawn by the single characters, so these and
  // the syllables have to fade too. Objects that are gone or carry no TextControl are skipped.
  if (PinyinShown()) {
    for (auto& r : textPinYin_List) texts.push_back(r.Get());
    for (auto& r : textCN_List) texts.push_back(r.Get());
  }
  for (Object* o : texts) {
    if (!o) continue;
    if (auto* t = o->Get<TextControl>()) {
      t->fadeTime = time;
      if (in)
        t->FadeIn();
      else
        t->FadeOut();
    }
  }
}
void CardControl::CardTextFadeIn(float t) {
  Fade(true, t);
}
void CardControl::CardTextFadeOut(float t) {
  Fade(false, t);
}

// ---- the viewer

void CardScene::Describe(Schema<CardScene>& s) {
  s.Field("card", &CardScene::card);
  s.Field("middleCenterObj", &CardScene::middleCenterObj);
  s.Field("middleLeftObj", &CardScene::middleLeftObj);
  s.Field("middleRightObj", &CardScene::middleRightObj);
  s.Field("music", &CardScene::music);
  s.Field("homeScene", &CardScene::homeScene);
  s.Field("settingScene", &CardScene::settingScene);
  s.Handler("Card_MoveLetAction", &CardScene::Card_MoveLetAction);
  s.Handler("Card_MoveRightAction", &CardScene::Card_MoveRightAction);
  s.Handler("BackToHome", &CardScene::BackToHome);
  s.Handler("Setting_Clicked", &CardScene::Setting_Clicked);
  s.Handler("GoToQNA_CardTest", &CardScene::GoToQNA_CardTest);
  s.Handler("ReadCard", &CardScene::ReadCard);
  s.Handler("LoadScene", &CardScene::LoadScene);
}

void CardScene::Awake() {
  Engine& engine = GetEngine();
  GameManager settings = GameManager::Of(engine);
  pageMoveFinish = true;
  GlobalVariable::CheckUserOSLanguage(engine);
  // The music switch is read before PlaySceneMusic is called, and the pinyin setting before Start
  // builds the cards, whose InitData asks PinyinShown.
  GlobalVariable::canMusic = settings.GetMusicOnOff();
  music_ = core::PlaySceneMusic(engine, music);
  GlobalVariable_Flashcard::fc_CardPinyinShow = settings.GetPinyinShow() == "On"
                                                    ? GlobalVariable_Flashcard::FC_CardPinyinShow::On
                                                    : GlobalVariable_Flashcard::FC_CardPinyinShow::Off;
  btnSetting = GetScene().Find("BtnSetting");
  btn_QNA = GetScene().Find("QNA_Btn");
  GlobalVariable::fc_QNA_Test_FromPage = GlobalVariable::Flashcard_QNA_Test_FromPage::FC_Card;
  // Has to come before InitBackButton, which looks up the button's colour in this table.
  dataFile_PinYin = GlobalVariable_Flashcard::dataFile_PinYin;
  CreateArrowButtons();
  InitBackButton();
  if (btn_QNA && !CategoryFacts::Of(engine, GlobalVariable::current_cardId).quiz) btn_QNA->SetActive(false);
}

void CardScene::CreateArrowButtons() {
  Scene& scene = GetScene();
  Object* anchor = scene.Find("AnchorCenter");
  Object* pair = scene.Instantiate("Prefabs/Flashcards/CardsArrowButtons", anchor);
  if (pair && anchor) {
    pair->SetName("CardsArrowButtons");
    pair->SetLocalPosition({0, -121.1f});
    if (Object* left = pair->Child(0))
      if (auto* b = left->Get<Button>()) {
        // The actions are named for the way the cards travel, not for the arrow. The left arrow
        // sends the cards to the right and brings the previous one; the right arrow sends them
        // left and brings the next.
        b->clicked.Add([this](const Finger&) { Card_MoveRightAction(); }, this);
        btnLeft = left;
      }
    if (Object* right = pair->Child(1))
      if (auto* b = right->Get<Button>()) {
        b->clicked.Add([this](const Finger&) { Card_MoveLetAction(); }, this);
        btnRight = right;
      }
  }
  GlobalVariable_Flashcard::fc_CardInMode = GameManager::Of(GetEngine()).GetMoveCardMode() == "Swipe"
                                                ? GlobalVariable_Flashcard::FC_CardInMode::Swipe
                                                : GlobalVariable_Flashcard::FC_CardInMode::Button;
  // The arrows are made in both modes and merely hidden for swiping.
  if (GlobalVariable_Flashcard::fc_CardInMode == GlobalVariable_Flashcard::FC_CardInMode::Swipe) {
    if (btnLeft) btnLeft->SetActive(false);
    if (btnRight) btnRight->SetActive(false);
  }
}

void CardScene::SetArrowButtonsEnable(bool flag) {
  // In swipe mode the arrows are hidden, so there is nothing to switch.
  if (GlobalVariable_Flashcard::fc_CardInMode != GlobalVariable_Flashcard::FC_CardInMode::Button) return;
  for (Object* o : {btnLeft.Get(), btnRight.Get()})
    if (o) {
      if (flag)
        SetBoxColliderEnable(*o);
      else
        SetBoxColliderDisable(*o);
    }
}

void CardScene::InitBackButton() {
  Object* icon = GetScene().Find("BtnBackIcon");
  if (!icon) return;
  std::string colour = ReadPingYinData("card" + std::to_string(GlobalVariable::current_cardId), "btn_color");
  if (!colour.empty())
    if (auto* sprite = icon->Get<Sprite>()) sprite->SetColor(ColourText(colour));
}

std::string CardScene::ReadPingYinData(const std::string& card_category, const std::string& card_key) {
  return ReadPinYin(GetEngine(), dataFile_PinYin, card_category, card_key, true);
}

void CardScene::OnEnable() {
  // The callback holds this, so OnDisable must remove it with the same key. A disabled viewer then
  // hears no swipes.
  swipeKey_ = GetEngine().Touch().swipeEnd.Add([this](const Swipe& s) { On_SwipeEnd(s); }, this);
}
void CardScene::OnDisable() {
  GetEngine().Touch().swipeEnd.Remove(swipeKey_);
}

// Cards are found by name, so the names must run from Card1 to pageCount without a gap. A number
// with no card gives null, which the callers test for.
Object* CardScene::CardAt(int n) const {
  return middleCenterObj ? middleCenterObj->Find("Card" + std::to_string(n)) : nullptr;
}

// The deck is an object of key to "English|simplified|traditional". Card 2 is the first on show:
// card 1 waits on the left as its predecessor, and the others wait on the right.
void CardScene::BuildDeck(const std::string& deckText, const std::function<void(CardControl&)>& prepare) {
  pageNo = 2;
  Json deck = ParseJson(deckText);
  if (!deck.is_object() || !middleCenterObj) {
    log::Error("the deck cannot be read");
    return;
  }
  std::vector<std::string> keys;
  for (auto it = deck.begin(); it != deck.end(); ++it) keys.push_back(it.key());
  // The sorted order decides the card numbers, whatever the order of the entries in the deck text.
  std::sort(keys.begin(), keys.end(), KeyBefore);
  Scene& scene = GetScene();
  bool traditional = GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese;
  int n = 0;
  for (const std::string& key : keys) {
    std::string value = deck[key].is_string() ? deck[key].get<std::string>() : "";
    std::vector<std::string> fields;
    std::stringstream parts(value);
    // getline gives no field after a final bar, so "Apple|苹果|" yields two fields and is skipped
    // below, just like a value that is not a string.
    for (std::string f; std::getline(parts, f, '|');) fields.push_back(f);
    if (fields.size() < 3) {
      log::Error("deck value with fewer than three fields: " + key);
      continue;
    }
    Object* made = scene.Instantiate(card, middleCenterObj.Get());
    if (!made) return;
    // Counted after a card has really been made, so skipped entries leave no gap in the names.
    // With the second of four entries bad, the cards are still Card1, Card2 and Card3.
    pageCount = ++n;
    made->SetName("Card" + std::to_string(n));
    glm::vec2 place{0, kCardRaise};
    // Waiting cards stand kAway beyond the side markers, the same places the moves slide to. From
    // the third card on they all share one spot on the right.
    if (n == 1) place.x = middleLeftObj ? middleLeftObj->LocalPosition().x - kAway : -kAway;
    if (n >= 3) place.x = middleRightObj ? middleRightObj->LocalPosition().x + kAway : kAway;
    made->SetLocalPosition(place);
    if (auto* control = made->Get<CardControl>()) {
      // Must come before InitData, which uses the photo source that prepare may set.
      prepare(*control);
      control->InitData(key, fields[traditional ? 2 : 1], fields[0]);
    }
  }
  GlobalVariable::canCardMove = true;
  // Every card starts with its text faded out, the middle one too. ReadCard, a second later,
  // speaks card 2 and fades its text in.
  for (int i = 1; i <= pageCount; ++i)
    if (Object* c = CardAt(i))
      if (auto* control = c->Get<CardControl>()) control->CardTextFadeOut(0.1f);
  GetEngine().Time().Invoke(*this, "ReadCard", 1, [this] { ReadCard(); });
}

void CardScene::Start() {
  Engine& engine = GetEngine();
  // With current_cardId 3 this asks for "card3-ca" in the Cantonese and English mode and
  // "card3-ma" in any other.
  std::string deckName = "card" + std::to_string(GlobalVariable::current_cardId) +
                         (GlobalVariable::soundMode == GlobalVariable::SoundMode::Ca_En ? "-ca" : "-ma");
  std::optional<std::string> deck = engine.Assets().LoadText(deckName);
  if (!deck) {
    log::Error("no deck " + deckName);
    return;
  }
  Ref<Component> voices(GetScene().FindComponent<VoiceController>());
  BuildDeck(*deck, [voices](CardControl& c) { c.voices = voices; });
}

void CardScene::ReadCard() {
  if (Object* c = CardAt(pageNo))
    if (auto* control = c->Get<CardControl>()) {
      control->ClickFirstSound();
      control->CardTextFadeIn(0.1f);
    }
}

// Works from pageNo, so it must run after pageNo has been set to the new card; otherwise it would
// hide the words just shown.
void CardScene::CardFadeOut() {
  for (int n = 1; n <= pageCount; ++n)
    if (n != pageNo)
      if (Object* c = CardAt(n))
        if (auto* control = c->Get<CardControl>()) control->CardTextFadeOut(0.1f);
}

void CardScene::Card_MoveLetAction() {
  if (!pageMoveFinish) return;  // one move at a time, whatever asked for it
  Object* out = CardAt(pageNo);
  // After the last card comes card 1. The incoming card must already be waiting on the right;
  // MoveLeftComplete sees to that after each move.
  Object* in = CardAt(pageNo == pageCount ? 1 : pageNo + 1);
  // Tested before the lock is taken. Returning after pageMoveFinish had gone false would block all
  // later moves, since the completion callback that frees it would not come.
  if (!out || !in) return;
  SetArrowButtonsEnable(false);
  pageMoveFinish = false;
  Tweens& tweens = GetEngine().Tweening();
  float left = (middleLeftObj ? middleLeftObj->LocalPosition().x : 0) - kAway;
  float centre = 0;
  tweens.MoveLocalX(*out, left, kMoveTime).Ease(Ease::Linear);
  // Both slides take kMoveTime, so one callback serves for the pair.
  tweens.MoveLocalX(*in, centre, kMoveTime).Ease(Ease::Linear).OnComplete([this] { MoveLeftComplete(); });
}

void CardScene::MoveLeftComplete() {
  pageNo = pageNo >= pageCount ? 1 : pageNo + 1;
  log::Trace("pageNo " + std::to_string(pageNo));
  // The card just left stays on the left as the new predecessor; the one before it is sent round
  // to the right. With five cards, moving from 3 to 4 sends card 2 over. The two lines below
  // handle the ends: on reaching 1 it is card 4, on reaching 2 it is card 5.
  int back = pageNo - 2;
  if (pageNo == 1) back = pageCount - 1;
  if (pageNo == 2) back = pageCount;
  if (Object* c = CardAt(back))
    c->SetLocalPosition(
        {(middleRightObj ? middleRightObj->LocalPosition().x : 0) + kAway, c->LocalPosition().y});
  // Reads pageNo, which was changed above, so the new card is the one that speaks.
  ReadCard();
  pageMoveFinish = true;
  CardFadeOut();
  SetArrowButtonsEnable(true);
}

void CardScene::Card_MoveRightAction() {
  if (!pageMoveFinish) return;
  // Before card 1 comes the last card. It is expected to be waiting on the left already.
  Object* in = CardAt(pageNo == 1 ? pageCount : pageNo - 1);
  Object* out = CardAt(pageNo);
  if (!out || !in) return;
  SetArrowButtonsEnable(false);
  pageMoveFinish = false;
  Tweens& tweens = GetEngine().Tweening();
  float right = (middleRightObj ? middleRightObj->LocalPosition().x : 0) + kAway;
  tweens.MoveLocalX(*in, 0, kMoveTime).Ease(Ease::Linear);
  tweens.MoveLocalX(*out, right, kMoveTime).Ease(Ease::Linear).OnComplete([this] { MoveRightComplete(); });
}

void CardScene::MoveRightComplete() {
  // Steps back with a wrap: from 1 to the last card, otherwise one down.
  pageNo = pageNo - 1 <= 0 ? pageCount : pageNo - 1;
  log::Trace("pageNo " + std::to_string(pageNo));
  // The new card's predecessor has to wait on the left for the next move this way. With five
  // cards, moving from 2 to 1 brings card 5 over from the right.
  if (Object* c = CardAt(pageNo == 1 ? pageCount : pageNo - 1))
    c->SetLocalPosition(
        {(middleLeftObj ? middleLeftObj->LocalPosition().x : 0) - kAway, c->LocalPosition().y});
  ReadCard();
  pageMoveFinish = true;
  CardFadeOut();
  SetArrowButtonsEnable(true);
}

void CardScene::On_SwipeEnd(const Swipe& swipe) {
  if (GlobalVariable_Flashcard::fc_CardInMode != GlobalVariable_Flashcard::FC_CardInMode::Swipe ||
      !pageMoveFinish)
    return;
  // The gesture's length is in window pixels; more than 10 turns a card.
  bool sideways = std::abs(swipe.vector.x) > std::abs(swipe.vector.y);
  // A gesture as tall as it is wide does nothing, nor does one of exactly 10. A vector of (-30, 5)
  // passes both tests and, being leftward, brings the next card.
  if (!sideways || swipe.length <= 10) return;
  if (swipe.vector.x < 0)
    Card_MoveLetAction();
  else
    Card_MoveRightAction();
}

void CardScene::BackToHome() {
  LoadScene(homeScene);
}

// Takes two taps: the first raises the button by 40, the second puts it back and opens the
// settings scene. btnSettingInit remembers which one is due.
void CardScene::Setting_Clicked() {
  if (!btnSetting) return;
  if (btnSettingInit) {
    btnSetting->SetLocalPosition(btnSetting->LocalPosition() - glm::vec2(0, 40));
    GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), settingScene, true);
  } else {
    btnSetting->SetLocalPosition(btnSetting->LocalPosition() + glm::vec2(0, 40));
  }
  btnSettingInit = !btnSettingInit;
}

void CardScene::GoToQNA_CardTest() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "QNA_CardTest", true);
}

void CardScene::LoadScene(std::string nextScene) {
  // Kept in a member because GoToScene takes no argument and runs later, when the fade has
  // finished.
  nextSceneName = std::move(nextScene);
  FadeThen(*this, [this] { GoToScene(); });
}

void CardScene::GoToScene() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), nextSceneName, fadeTransition);
}

}  // namespace wg::home

namespace wg::home {

void Net_CardControl::Describe(Schema<Net_CardControl>& s) {
  s.Base("CardControl");
  s.Field("cardPhoto", &Net_CardControl::cardPhoto);
  s.Field("textCN", &Net_CardControl::textCN);
  s.Field("textEN", &Net_CardControl::textEN);
  s.Field("dataFile_PinYin", &Net_CardControl::dataFile_PinYin);
  s.Handler("ClickTextEN", &Net_CardControl::ClickTextEN);
  s.Handler("ClickTextCN", &Net_CardControl::ClickTextCN);
  s.Handler("ClickTextPinYin", &Net_CardControl::ClickTextPinYin);
  s.Handler("ClickPhoto", &Net_CardControl::ClickPhoto);
}

void Net_CardScene::Describe(Schema<Net_CardScene>& s) {
  s.Field("card", &Net_CardScene::card);
  s.Field("middleCenterObj", &Net_CardScene::middleCenterObj);
  s.Field("middleLeftObj", &Net_CardScene::middleLeftObj);
  s.Field("middleRightObj", &Net_CardScene::middleRightObj);
  s.Field("music", &Net_CardScene::music);
  s.Field("loadNetAsset", &Net_CardScene::loadNetAsset);
  s.Field("background", &Net_CardScene::background);
  // The two buttons are schema fields here, while CardScene::Awake finds them by name in the
  // scene.
  s.Field("btnSetting", &Net_CardScene::btnSetting);
  s.Field("btn_QNA", &Net_CardScene::btn_QNA);
  s.Handler("Card_MoveLetAction", &Net_CardScene::Card_MoveLetAction);
  s.Handler("Card_MoveRightAction", &Net_CardScene::Card_MoveRightAction);
  s.Handler("BackToHome", &Net_CardScene::BackToHome);
  s.Handler("Setting_Clicked", &Net_CardScene::Setting_Clicked);
  s.Handler("GoToQNA_CardTest", &Net_CardScene::GoToQNA_CardTest);
  s.Handler("GoToQNA_Map", &Net_CardScene::GoToQNA_Map);
  s.Handler("ReadCard", &Net_CardScene::ReadCard);
}

void Net_CardScene::Awake() {
  Engine& engine = GetEngine();
  fadeTransition = false;  // the downloaded viewer leaves at once when its own fade-out ends
  GlobalVariable_Flashcard::fc_CardPinyinShow = GameManager::Of(engine).GetPinyinShow() == "On"
                                                    ? GlobalVariable_Flashcard::FC_CardPinyinShow::On
                                                    : GlobalVariable_Flashcard::FC_CardPinyinShow::Off;
  // The settings scene comes back through the loading scene, which loads this bundle again.
  GlobalVariable::fc_QNA_Test_FromPage = GlobalVariable::Flashcard_QNA_Test_FromPage::FC_CardNet;
  // Set before InitData, which reads the background colour from this table.
  dataFile_PinYin = GlobalVariable_Flashcard::dataFile_PinYin;
  GlobalVariable_Flashcard::fc_CardInMode = GlobalVariable_Flashcard::FC_CardInMode::Button;
  CreateArrowButtons();
  if (btn_QNA && !CategoryFacts::Of(engine, GlobalVariable::current_cardId).quiz) btn_QNA->SetActive(false);
  auto* loader = loadNetAsset ? loadNetAsset->Get<content::NetAssetLoader>() : nullptr;
  if (!loader) {
    log::Error("not found loadNetAsset");
    return;
  }
  // No deck is built in Awake: the texts, template, photos and voices come from the bundle, so the
  // rest waits for this event. Without a loader the viewer stays without cards.
  loader->OnNetLoadComplete.event.Add([this] { LoadedNetDataComplete(); }, this);
}

void Net_CardScene::LoadedNetDataComplete() {
  log::Trace("LoadedNetDataComplete");
  auto* loader = loadNetAsset ? loadNetAsset->Get<content::NetAssetLoader>() : nullptr;
  if (!loader) return;
  std::string id = std::to_string(GlobalVariable::current_cardId);
  if (const content::TextAsset* t = loader->GetNetData_TextAsset("card" + id + "-ma")) configTxt_ma = t->text;
  if (const content::TextAsset* t = loader->GetNetData_TextAsset("card" + id + "-ca")) configTxt_ca = t->text;
  // BuildDeck instantiates whatever card names, so for category 12 it will make copies of
  // "Card12".
  card = "Card" + id;
  if (!loader->GetNetData_PrefabObject(card)) log::Error("the bundle has no card template " + card);
  // The voice controller: the bundle's, or the app's when the category's facts say so.
  Scene& scene = GetScene();
  // The controller must exist before InitData runs, because InitData searches the scene for it and
  // hands it to each card.
  Object* voices = CategoryFacts::Of(GetEngine(), GlobalVariable::current_cardId).voices == "app-controller"
                       ? scene.Instantiate("Flashcards/Card" + id + "/VoiceController")
                       : scene.Instantiate("VoiceController");
  if (voices) {
    voices->SetName("VoiceController");
    // The bundle's clips are filed under their own names in whichever controller was made.
    if (auto* v = voices->Get<VoiceController>())
      for (const audio::Clip& clip : loader->audioClipList) v->SetClip(clip.Name(), clip);
  }
  InitData();
}

void Net_CardScene::InitData() {
  Engine& engine = GetEngine();
  std::string category = "card" + std::to_string(GlobalVariable::current_cardId);
  std::string colour = ReadPingYinData(category, "bg_color");
  if (background && !colour.empty()) ChangeSpriteImageColor(*background, StringArrayToColor(colour));
  pageMoveFinish = true;
  GlobalVariable::CheckUserOSLanguage(engine);
  GlobalVariable::canMusic = GameManager::Of(engine).GetMusicOnOff();
  music_ = core::PlaySceneMusic(engine, music);
  // The same choice as in CardScene::Start, made between the two texts already taken from the
  // bundle.
  const std::string& deck =
      GlobalVariable::soundMode == GlobalVariable::SoundMode::Ca_En ? configTxt_ca : configTxt_ma;
  log::Trace(deck);
  auto* loader = loadNetAsset ? loadNetAsset->Get<content::NetAssetLoader>() : nullptr;
  Ref<Component> voices(GetScene().FindComponent<VoiceController>());
  Ref<Component> loaderRef(loader);
  BuildDeck(deck, [voices, loaderRef](CardControl& c) {
    c.voices = voices;
    // The card keeps this function after InitData has returned, so it holds a Ref to the loader
    // and fetches the pointer anew at each call. A null picture makes CardControl::InitData stop
    // before it sets the key and the words.
    c.photoFrom = [loaderRef](const std::string& key) -> Picture {
      auto* l = static_cast<content::NetAssetLoader*>(loaderRef.Get());
      Picture p = l ? l->GetNetData_Sprite(key) : nullptr;
      if (!p) log::Error("not found photo: " + key);
      return p;
    };
  });
}

void Net_CardScene::GoToQNA_CardTest() {
  Engine& engine = GetEngine();
  // The quiz is reached by a bundle route that carries the category, such as "card3", whereas the
  // base viewer goes straight to its quiz scene by name.
  Routes::Go(engine, Routes::Bundle(engine, "FlashcardsCategory",
                                    "card" + std::to_string(GlobalVariable::current_cardId), "Card_Net",
                                    "QNA_CardTest2"));
}

void Net_CardScene::GoToQNA_Map() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "QNA_Map", true);
}

}  // namespace wg::home
