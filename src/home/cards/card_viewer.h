#pragma once
// The built-in card viewer "Card" + id: the category's cards in a sliding carousel, spoken when they arrive
// and when a part is tapped. `CardControl` lays out and speaks one card; the downloaded viewer uses it too.
#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace wg::home {

class VoiceController;

// Pinyin is laid out when the voice pair is Mandarin and English, pinyin is on, and the first voice is not
// Cantonese.
bool PinyinShown();
// The text of a category member of the pinyin table ("" when missing); the table is parsed once.
std::string ReadPinYin(Engine& engine, const std::string& table, const std::string& category,
                       const std::string& key, bool logMissing);

class CardControl : public Component {
 public:
  static constexpr const char* kTypeName = "CardControl";
  static void Describe(Schema<CardControl>& s);

  int cardId = 1;
  Ref<Object> cardPhoto, textCN, textEN;
  std::string keyPhoto;
  int clickSound = 0;
  std::string dataFile_PinYin = "FlashCards_PinYin";
  std::vector<Ref<Object>> textCN_List, textPinYin_List;
  // The photo collection: a picture for each card key (built in), or the bundle's sprite of that name.
  std::vector<std::string> photoKeys, photoPictures;
  std::string pinyinTemplate = "Prefabs/Flashcards/Text-PinYin";
  std::string charTemplatePrefix = "Prefabs/Flashcards/Text-Single-CN";

  void InitData(const std::string& photo, const std::string& cn_str, const std::string& en_str);
  void ClickTextEN();
  void ClickTextCN();
  void ClickTextPinYin();
  void ClickPhoto();
  void ClickFirstSound();
  void CardTextFadeIn(float fadeTime);
  void CardTextFadeOut(float fadeTime);
  static std::vector<float> CreateArrayPosXForText(size_t count, float centre, float charWidth);
  // By hand: the card's category is set by InitData from the chosen one, never authored.
  void CopyFrom(const Component& other) override;

  // Where the card's voices and photos come from; set by the viewer.
  Ref<Component> voices;
  std::function<std::string(const std::string& key)> photoFor;
  std::function<Picture(const std::string& key)> photoFrom;  // a bundle's sprite named like the key

 private:
  void Say(const std::string& item);
  void Fade(bool in, float time);
};

// The downloaded card of a bundle's template: a card that takes its photo from the bundle.
class Net_CardControl : public CardControl {
 public:
  static constexpr const char* kTypeName = "Net_CardControl";
  static void Describe(Schema<Net_CardControl>& s);
};

class CardScene : public Component {
 public:
  static constexpr const char* kTypeName = "CardScene";
  static void Describe(Schema<CardScene>& s);

  std::string card;  // the card template
  Ref<Object> middleCenterObj, middleLeftObj, middleRightObj;
  std::string nextSceneName;
  int pageNo = 1;
  int pageCount = 4;
  bool pageMoveFinish = true;
  bool btnSettingInit = true;
  Ref<Object> btnLeft, btnRight, btnSetting, btn_QNA;
  std::string dataFile_PinYin = "FlashCards_PinYin";
  std::string music;                                                       // the background music clip
  std::string homeScene = "Flashcard_Map", settingScene = "SettingScene";  // where back and settings lead
  bool fadeTransition = true;  // the scene change after the fade-out uses the loader's fade too

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ReadCard();
  void Card_MoveLetAction();
  void Card_MoveRightAction();
  void MoveLeftComplete();
  void MoveRightComplete();
  void CardFadeOut();
  void SetArrowButtonsEnable(bool flag);
  void BackToHome();
  void Setting_Clicked();
  void GoToQNA_CardTest();
  void LoadScene(std::string nextScene);
  void GoToScene();
  std::string ReadPingYinData(const std::string& card_category, const std::string& card_key);

  // Shared with the downloaded viewer: the deck, built into cards under the centre marker.
  void BuildDeck(const std::string& deckText, const std::function<void(CardControl&)>& prepare);
  Object* CardAt(int n) const;
  static constexpr float kAway = 1000;  // how far beside its marker a waiting card stands
  static constexpr float kMoveTime = 0.35f;

 protected:
  void CreateArrowButtons();
  void InitBackButton();
  void On_SwipeEnd(const Swipe& swipe);
  uint64_t swipeKey_ = 0;
  audio::Voice music_;
};

// The downloaded card viewer "Card_Net": the same carousel, built from the category's bundle once its loader
// has handed the bundle's decks, photos, card template and voices over.
class Net_CardScene : public CardScene {
 public:
  static constexpr const char* kTypeName = "Net_CardScene";
  static void Describe(Schema<Net_CardScene>& s);
  Ref<Object> loadNetAsset, background;
  std::string configTxt_ma, configTxt_ca;
  std::vector<Picture>
      spriteGroup;  // the photos in the Mandarin deck's key order, as a loader hands them over

  void Awake() override;
  void Start() override {}
  void LoadedNetDataComplete();
  void InitData();
  void GoToQNA_CardTest();
  void GoToQNA_Map();
};

}  // namespace wg::home
