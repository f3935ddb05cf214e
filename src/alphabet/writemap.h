#pragma once
// "ZizizEZA_WriteMap": the tracing menu of a letter group. A capital and a small button for each letter open
// tracing; the first letter not yet traced pulses, and once all are traced the play button pulses until the
// group's car or match game has been played.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"

namespace wg::alphabet {

class ZizizEZA_WriteMap : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WriteMap";
  static void Describe(Schema<ZizizEZA_WriteMap>& s);
  std::string menuBtnTemplate = "MenuBtn";
  Ref<Object> bgObject, leftBG, rightBG, posGroup1, posGroup2, raccon, writeText;
  std::vector<std::string> letter_array;
  bool hasScale = false;

  void Awake() override;
  void InitData() override;
  void CreateMenuBtn(glm::vec2 position, const std::string& letter);
  static int GetLetterIdxInArray(const std::string& letter);
  static int BackgroundSet(int group);
};

class ZizizEZA_WriteMapBtn : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WriteMapBtn";
  static void Describe(Schema<ZizizEZA_WriteMapBtn>& s);
  std::string letter;
  int letterIdx = 0;
  void InitData(const std::string& strLetter, const SpriteSet& sprites, int letterIdx);
  void OnClick();
};

class ZizizEZA_WriteMapPlayBtn : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WriteMapPlayBtn";
  static void Describe(Schema<ZizizEZA_WriteMapPlayBtn>& s);
  void OnClick();
};

}  // namespace wg::alphabet
