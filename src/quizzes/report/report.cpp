/*
 * Builds the score table out of the deck and the stored counts. InitData reads the deck, settles
 * the order of the words and works out the number of pages. After that PageUp and PageDown only
 * move currentPage, held between 1 and totalPages, and PageChangeContent throws the old lines away
 * and has Line build those of the new page.
 */
#include "quizzes/report/report.h"

#include <algorithm>
#include <cmath>

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/label.h"

namespace wg::quizzes {

using namespace core;  // the app's shared state and helpers

namespace {
// The culture-aware order of the card lists: letters before case.
bool KeyBefore(const std::string& a, const std::string& b) {
  // The lower-cased forms decide first, so "apple" comes before "Bear". Only when they are equal
  // does the raw comparison count, and its reversed sign puts "cat" before "Cat", as 'c' has the
  // higher code. Two identical strings give false, which std::sort requires.
  std::string la = ToLower(a), lb = ToLower(b);
  if (la != lb) return la < lb;
  return a > b;
}
void SetLabel(Object* o, const std::string& text) {
  if (o)
    if (auto* label = o->Get<Label>()) label->SetText(text);
}
}  // namespace

void QNA_Report_Control::Describe(Schema<QNA_Report_Control>& s) {
  s.Field("wordItemPrefab", &QNA_Report_Control::wordItemPrefab);
  s.Field("carrotIcons", &QNA_Report_Control::carrotIcons);
  s.Field("loadNetAssetPrefab", &QNA_Report_Control::loadNetAssetPrefab);
  s.Field("pageSize", &QNA_Report_Control::pageSize);
  s.Field("offsetLine", &QNA_Report_Control::offsetLine);
  s.Handler("PageUp", &QNA_Report_Control::PageUp);
  s.Handler("PageDown", &QNA_Report_Control::PageDown);
}

void QNA_Report_Control::Awake() {
  if (BuiltInCategory() && loadNetAssetPrefab) loadNetAssetPrefab->SetActive(false);
}

void QNA_Report_Control::Start() {
  // The score table is open by now.
  StartWithContent(*this, loadNetAssetPrefab, [this] { InitData(); });
}

std::string QNA_Report_Control::RateText(const std::optional<QNA_DB_Manager::Counts>& counts) {
  // A total of zero is treated like a missing row, which also keeps the division below from
  // dividing by zero.
  if (!counts || counts->totalCount <= 0) return "-";
  double rate = double(counts->rightCount) / double(counts->totalCount) * 100;
  // Rounds halves up: 2 right of 3 is 66.67 and shows 67, 1 of 8 is 12.5 and shows 13.
  return std::to_string(int(std::floor(rate + 0.5)));
}

void QNA_Report_Control::InitData() {
  int level = int(GlobalVariable_Flashcard::fc_QNA_Level);
  for (int k = 0; k < int(carrotIcons.size()); ++k)
    if (Object* o = GetScene().FindPath(carrotIcons[size_t(k)])) o->SetActive(k <= level);
  ht = ReadDeck(GetEngine());
  std::vector<std::string> sorted = ht.keys;
  std::sort(sorted.begin(), sorted.end(), KeyBefore);
  question_keys.clear();
  // The first word in order is moved to the end, so a, b, c becomes b, c, a. An empty deck must
  // skip this, since begin() + 1 and front() need an element.
  if (!sorted.empty()) {
    question_keys.assign(sorted.begin() + 1, sorted.end());
    question_keys.push_back(sorted.front());
  }
  int count = int(question_keys.size());
  log::Trace("question_count:" + std::to_string(count));
  // Division rounded up: with 6 lines a page, 13 words give 18 / 6 = 3 pages and 12 words give 17
  // / 6 = 2. No words would give 0, which is raised to 1. pageSize is the divisor and must be at
  // least 1.
  totalPages = std::max(1, (count + pageSize - 1) / pageSize);
  currentPage = 1;
  PageChangeContent();
}

void QNA_Report_Control::PageUp() {
  currentPage = std::max(1, currentPage - 1);
  PageChangeContent();
}

void QNA_Report_Control::PageDown() {
  currentPage = std::min(totalPages, currentPage + 1);
  PageChangeContent();
}

void QNA_Report_Control::PageChangeContent() {
  Object* begin = GetScene().Find("itemPosBegin");
  if (!begin) return;
  for (const auto& child : begin->Children()) child->Destroy();
  SetLabel(GetScene().Find("PageNo"), std::to_string(currentPage) + "/" + std::to_string(totalPages));
  for (int i = 0; i < pageSize; ++i) {
    // Pages count from 1, so slot 0 of page 2 is index 6. On the last page the slots past the
    // final word stay empty.
    int at = pageSize * (currentPage - 1) + i;
    size_t index = size_t(at);
    if (index < question_keys.size()) Line(i, question_keys[index]);
  }
}

void QNA_Report_Control::Line(int slot, const std::string& key) {
  Scene& scene = GetScene();
  Object* begin = scene.Find("itemPosBegin");
  Object* line = scene.Instantiate(wordItemPrefab, begin);
  if (!line) return;
  line->SetName("Line_" + key);
  line->SetLocalPosition({0, -float(slot) * offsetLine});
  if (Object* anchor = line->Child(0)) {
    Object* word =
        scene.Instantiate("QNA/CardTest/QT" + std::to_string(GlobalVariable::current_cardId), anchor);
    if (word) {
      word->SetLocalPosition({0, 0});
      word->SetLocalScale(0.62f);
      const DeckWord* entry = ht.Find(key);
      if (auto* label = word->Get<Label>()) {
        label->script =
            GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese ? "tc" : "sc";
        label->SetText(entry ? entry->Chinese() : "");
      }
    }
  }
  auto* db = scene.FindComponent<QNA_DB_Manager>();
  const char* languages[] = {"en", "ma", "ca"};
  for (int k = 0; k < 3; ++k) {
    // Child 0 of the line holds the word, so the three voices sit in children 1 to 3, with their
    // texts named n1 to n3.
    Object* cell = line->Child(size_t(k) + 1);
    Object* text = cell ? cell->Find("n" + std::to_string(k + 1)) : nullptr;
    SetLabel(text, RateText(db ? db->GetReportItemOne(key, languages[k]) : std::nullopt));
  }
}

}  // namespace wg::quizzes
