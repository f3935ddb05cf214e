#pragma once
// The score report "QNA_Report": every word of the category with the share of right taps in each voice for
// the chosen level ("-" where it was not tested), six lines a page.
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "quizzes/common/quiz_common.h"

namespace wg::quizzes {

class QNA_Report_Control : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Report_Control";
  static void Describe(Schema<QNA_Report_Control>& s);
  std::string wordItemPrefab = "QNA/Report/Line";
  std::vector<std::string> carrotIcons;
  Ref<Object> loadNetAssetPrefab;
  int pageSize = 6;
  int totalPages = 1;
  int currentPage = 1;
  float offsetLine = 0.8f;
  std::vector<std::string> question_keys;
  Deck ht;

  void Awake() override;
  void Start() override;
  void InitData();
  void PageUp();
  void PageDown();
  void PageChangeContent();
  // A result as shown: the rounded percentage of right taps, or "-" without a row.
  static std::string RateText(const std::optional<QNA_DB_Manager::Counts>& counts);

 private:
  void Line(int slot, const std::string& key);
};

}  // namespace wg::quizzes
