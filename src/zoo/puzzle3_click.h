/*
 * Pairs a builder that prepares one button with a control that turns its first tap into the
 * milking or the shower. The control reads the builder's button and sound after the set is built.
 */
#pragma once
// One tap starts an action: the cow is milked, the elephant takes its shower.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

#include "zoo/puzzle3_frame.h"

namespace wg::zoo {

class SpawnPuzzle3_Click_Zoo : public Puzzle3Builder {
 public:
  static constexpr const char* kTypeName = "SpawnPuzzle3_Click_Zoo";
  static void Describe(Schema<SpawnPuzzle3_Click_Zoo>& s);
  // Stays empty when the set lacks the configured child; the control then hooks up no tap.
  Ref<Object> click_button;
  std::string buttonSound;

 protected:
  std::string ConfigName(const std::string& animal) const override;
  bool CreateKindObjects(const nlohmann::ordered_json& config) override;
  // Makes InitData skip the search for "ListeningBtn", so its absence is not logged as a warning.
  bool HasListeningBtn() const override { return false; }
};

class Zoo_Puzzle3_Click_SceneControl : public Puzzle3Control {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle3_Click_SceneControl";
  static void Describe(Schema<Zoo_Puzzle3_Click_SceneControl>& s);
  bool tapped = false;  // one tap only
  void ButtonClickForCow();
  void ButtonClickForElephant();
  Routine GameEnd_Action(float delay);

 protected:
  Puzzle3Builder* FindBuilder() override;
  void SpawnPuzzleObjects_OnCreateFinish() override;

 private:
  void WhenAnimationEnds(const std::string& child, std::function<void()> then);
};

}  // namespace wg::zoo
