#pragma once
// "ZizizEZA_Alphabet": the board of the 26 letters; a pressed letter lights up and is said, and the raccoon
// listens while a letter is held. "ZizizEZA_WordCardMap": the word-card branch's two doors.
// "ZizizEZA_WordCardList": the 26 word cards in a scrolling row.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"

namespace wg::alphabet {

class ZizizEZA_AlphabetBtn : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_AlphabetBtn";
  static void Describe(Schema<ZizizEZA_AlphabetBtn>& s);
  std::string strLetter;
  Ref<Object> letterObject;
  audio::Voice acSpeak;
  Event<Object&> OnClickDownEvent, OnUpEvent;
  void InitData(const std::string& letter, const SpriteSet& sprites);
  void OnClickDown();
  void OnUp();

 private:
  SpriteSet sprites_;
};

class ZizizEZA_Alphabet : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_Alphabet";
  static void Describe(Schema<ZizizEZA_Alphabet>& s);
  std::string btnTemplate = "LetterBtn";
  Ref<Object> raccoon1, raccoon2;
  void InitData() override;
  void Letter_Init(const std::string& letter);
  void BtnClick(Object& button);
  void BtnOnUp(Object& button);
  void SetRaccoonNormal();

 private:
  bool built_ = false;
};

// "ZizizEZA_AlphabetForSpell": the 26 letters, each marked once its word has been spelled; a letter opens the
// spelling game of its word.
class ZizizEZA_AlphabetForSpellBtn : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_AlphabetForSpellBtn";
  static void Describe(Schema<ZizizEZA_AlphabetForSpellBtn>& s);
  int letterId = 0;
  std::string _strLetter;
  audio::Voice acSpeak;
  void InitData(const SpriteSet& sprites, int letterId, const std::string& strLetter);
  void OnDown();
  void OnUp();
  void OnClick();
  void GoToNextScene(const std::string& nextScene, bool isNet);
  bool Spelled() const;

 private:
  SpriteSet sprites_;
};

class ZizizEZA_AlphabetForSpell : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_AlphabetForSpell";
  static void Describe(Schema<ZizizEZA_AlphabetForSpell>& s);
  std::string btnTemplate = "LetterBtn";
  std::vector<Ref<Object>> pos_array1;
  void Start() override;
  void InitData() override;
  void CreatePageLetters(int page);

 private:
  bool built_ = false;
};

class ZizizEZA_WordCardMap : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WordCardMap";
  static void Describe(Schema<ZizizEZA_WordCardMap>& s);
  ZizizEZA_WordCardMap() { scheduleInit_ = false; }
};

class ZizizEZA_WordCardMapBtn : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WordCardMapBtn";
  static void Describe(Schema<ZizizEZA_WordCardMapBtn>& s);
  void OnClick();
};

class ZizizEZA_WordCardList;

// A word card of the list: both cases of the letter, the picture, the English and the Chinese word.
class ZizizEZA_WordCardItem : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WordCardItem";
  static void Describe(Schema<ZizizEZA_WordCardItem>& s);
  std::string _letter, _word;
  std::string soundPathFolder = "ZizizEZA_Sounds/";
  audio::Voice acSpeak;
  void InitData(const std::string& letter, const std::string& word, const std::string& package);
  void Click_Letter(Object& loader);
  void Click_Wold(Object& loader);

 private:
  void Speak(const std::string& path);
  bool hooked_ = false;
};

class ZizizEZA_WordCardList : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WordCardList";
  static void Describe(Schema<ZizizEZA_WordCardList>& s);
  std::string packageName = "ZizizEZA_WordCardList";
  Ref<Object> _mainView, _list;
  float current_scrollPane_posX = 0;
  float moveCardOffset = 885;
  void Start() override;
  void FGUI_DataInit();
  void RenderListItem(int index, Object& item);
  void GoToHome();
  void Step(bool left);

 private:
  bool leaving_ = false;
};

}  // namespace wg::alphabet
