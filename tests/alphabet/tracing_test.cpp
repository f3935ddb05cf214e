// Tracing played by touches: every one of the 52 letters traced stroke by stroke with a wobbly finger, a
// lifted finger and a finger that leaves the band reset the stroke, a stroke out of order draws nothing; and
// the smoother that shapes the hand's route and the drawn line.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

#include "alphabet/tracing.h"
#include "alphabet_play.h"
#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/polyline.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace wg::test {
namespace {

using alphabet::EW_Bezier;
using alphabet::EW_Shape;
using alphabet::EW_TracingPath;
using alphabet::ZizizEZA_GlobalVariable;

struct Tracing : AlphabetPlay {
  explicit Tracing(const std::string& letter, const std::string& scene = "ZizizEZA_WriteABC")
      : AlphabetPlay(Open(letter, scene)) {
    EXPECT_TRUE(AwaitScene(scene));
    Wait(1);
  }
  static std::string Open(const std::string& letter, const std::string& scene) {
    ZizizEZA_GlobalVariable::currentLearnLetterId = alphabet::LetterIndex(letter);
    ZizizEZA_GlobalVariable::isWriteUppercase = alphabet::IsUpper(letter);
    return scene;
  }
  EW_Shape* Shape() { return GetEngine().Current()->FindComponent<EW_Shape>(); }
  glm::vec2 Screen(glm::vec2 world) { return GetEngine().ViewFor(0).ToScreen(world); }
  // The stroke's points in world units, with every other one pushed sideways by `wobble`.
  std::vector<glm::vec2> Route(EW_TracingPath& path, float wobble) {
    std::vector<glm::vec2> route;
    const auto& points = path.curve->points;
    for (size_t k = 0; k < points.size(); ++k) {
      glm::vec2 p = points[k]->Position();
      glm::vec2 next = points[std::min(k + 1, points.size() - 1)]->Position();
      glm::vec2 prev = points[k > 0 ? k - 1 : 0]->Position();
      glm::vec2 along = next - prev;
      glm::vec2 side =
          glm::length(along) > 0 ? glm::vec2(-along.y, along.x) / glm::length(along) : glm::vec2(0);
      bool end = k == 0 || k + 1 == points.size();
      route.push_back(p + side * (end ? 0.0f : (k % 2 ? wobble : -wobble)));
    }
    if (route.size() == 1) route.push_back(route[0] + glm::vec2(0.05f, -0.05f));
    return route;
  }
  bool Drag(const std::vector<glm::vec2>& world) {
    std::string command = "drag";
    for (glm::vec2 p : world) {
      glm::vec2 s = Screen(p);
      command += " " + std::to_string(s.x) + " " + std::to_string(s.y);
    }
    return Do(command)["ok"].get<bool>();
  }
};

std::vector<std::string> AllLetters() {
  std::vector<std::string> all;
  for (const std::string& l : alphabet::Letters()) all.push_back(alphabet::Upper(l)), all.push_back(l);
  return all;
}

class EveryLetter : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryLetter, IsTracedAlongItsStrokesWithAWobble) {
  std::string letter = GetParam();
  Tracing play(letter);
  EW_Shape* shape = play.Shape();
  ASSERT_TRUE(shape) << letter;
  ASSERT_EQ(shape->ShapeName, letter);
  ASSERT_FALSE(shape->tracingPaths.empty());
  for (size_t i = 0; i < shape->tracingPaths.size(); ++i) {
    EW_TracingPath* path = shape->tracingPaths[i].Get();
    ASSERT_TRUE(path && path->curve) << letter << " stroke " << i;
    EXPECT_EQ(shape->GetCurrentPathIndex(), int(i)) << letter;
    ASSERT_TRUE(play.Drag(play.Route(*path, 0.3f)));
    play.Wait(0.1);
    EXPECT_TRUE(path->completed) << letter << " stroke " << i + 1 << " of " << shape->tracingPaths.size();
    if (!path->completed) return;
    // The wobbly trail gives way to the clean stroke.
    ASSERT_TRUE(path->line);
    EXPECT_GE(path->line->points.size(), path->curve->points.size() == 1 ? 2u : path->curve->points.size());
  }
  EXPECT_TRUE(shape->completed);
  EXPECT_EQ(play.GetEngine().Prefs().GetString("ZizizEZA_WriteLetter_" + letter, "0"), "0");
  play.Wait(alphabet::ClipLength(play.GetEngine(), alphabet::LetterVoice(letter)) + 0.7);
  EXPECT_EQ(play.GetEngine().Prefs().GetString("ZizizEZA_WriteLetter_" + letter, "0"), "1");
  std::string other = alphabet::IsUpper(letter) ? alphabet::Lower(letter) : alphabet::Upper(letter);
  EXPECT_EQ(play.GetEngine().Prefs().GetString("ZizizEZA_WriteLetter_" + other, "0"), "0");
  EXPECT_TRUE(play.Where("GiftAward").is_object());
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Alphabet, EveryLetter, ::testing::ValuesIn(AllLetters()), [](const auto& info) {
  return (alphabet::IsUpper(info.param) ? "Upper" : "Lower") + info.param;
});

TEST(AlphabetTracing, ALiftedFingerOrALeftBandResetsTheStroke) {
  Tracing play("H");
  EW_Shape* shape = play.Shape();
  ASSERT_TRUE(shape);
  EW_TracingPath* first = shape->tracingPaths[0].Get();
  std::vector<glm::vec2> route = play.Route(*first, 0);
  // Half the stem, then the finger lifts: the stroke is as it was, its line empty.
  ASSERT_TRUE(play.Drag({route.begin(), route.begin() + long(route.size() / 2)}));
  play.Wait(0.1);
  EXPECT_FALSE(first->completed);
  EXPECT_EQ(first->tracedPoints, 0);
  EXPECT_TRUE(first->line->points.empty());
  // Off the band to the side half-way down: reset at once, even though the finger comes back.
  std::vector<glm::vec2> away(route.begin(), route.begin() + long(route.size() / 2));
  away.push_back(away.back() + glm::vec2(-2.0f, 0));
  away.insert(away.end(), route.begin() + long(route.size() / 2), route.end());
  ASSERT_TRUE(play.Drag(away));
  play.Wait(0.1);
  EXPECT_FALSE(first->completed);
  // Traced properly it is done, and the hand moves on to the next stroke.
  ASSERT_TRUE(play.Drag(route));
  play.Wait(0.1);
  EXPECT_TRUE(first->completed);
  EXPECT_EQ(shape->GetCurrentPathIndex(), 1);
}

TEST(AlphabetTracing, AStrokeOutOfOrderDrawsNothing) {
  Tracing play("H");
  EW_Shape* shape = play.Shape();
  ASSERT_TRUE(shape);
  EW_TracingPath* second = shape->tracingPaths[1].Get();
  ASSERT_TRUE(play.Drag(play.Route(*second, 0)));
  play.Wait(0.1);
  EXPECT_FALSE(second->completed);
  EXPECT_FALSE(shape->tracingPaths[0]->completed);
  EXPECT_TRUE(second->line->points.empty());
  EXPECT_EQ(shape->GetCurrentPathIndex(), 0);
}

TEST(AlphabetTracing, BackLeadsToTheMenuWithoutStoring) {
  Tracing play("b");
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_WriteMap", 20));
  EXPECT_EQ(play.GetEngine().Prefs().GetString("ZizizEZA_WriteLetter_b", "0"), "0");
}

// In fill mode a straight fill of a stroke whose first and last points coincide (the closed O) is full at
// once: no division by its zero length.
TEST(AlphabetTracing, AStraightFillOfAClosedStrokeIsFull) {
  Tracing play("O");
  auto* manager = play.GetEngine().Current()->FindComponent<alphabet::EW_GameManager>();
  EW_Shape* shape = play.Shape();
  ASSERT_TRUE(manager && shape);
  manager->tracingMode = alphabet::EW_GameManager::TracingMode::FILL;
  EW_TracingPath* path = shape->tracingPaths[0].Get();
  ASSERT_EQ(path->fillMethod, EW_TracingPath::FillMethod::Linear);
  glm::vec2 start = play.Screen(path->curve->points.front()->Position());
  play.GetEngine().Touch().Down(98, start);
  play.Wait(0.1);
  play.GetEngine().Touch().Move(98, start + glm::vec2(4, 2));
  play.Wait(0.1);
  EXPECT_EQ(manager->fillAmount, 1);
  ASSERT_TRUE(path->fillImage);
  EXPECT_EQ(path->fillImage->fillAmount, 1);
  play.GetEngine().Touch().Up(98, start);
  play.Wait(0.1);
  EXPECT_FALSE(path->completed);
}

// Fill mode: each stroke coloured in by a wobbly finger from its start, a closed bowl as well as straight and
// curved strokes and a dot; the fill ends full, the letter is praised and stored.
TEST(AlphabetFillMode, LettersAreColouredInStrokeByStroke) {
  for (const char* letter : {"A", "a", "O", "S", "i", "g"}) {
    Tracing play(letter, "ZizizEZA_WriteABCFill");
    auto* manager = play.GetEngine().Current()->FindComponent<alphabet::EW_GameManager>();
    EW_Shape* shape = play.Shape();
    ASSERT_TRUE(manager && shape) << letter;
    EXPECT_EQ(manager->tracingMode, alphabet::EW_GameManager::TracingMode::FILL);
    EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/Lines/")) << "the child is told to colour the letter in";
    for (size_t i = 0; i < shape->tracingPaths.size(); ++i) {
      EW_TracingPath* path = shape->tracingPaths[i].Get();
      ASSERT_TRUE(path && path->fillImage) << letter << " stroke " << i;
      auto* colour = path->fillImage->GetObject().Get<Polyline>();
      ASSERT_TRUE(colour);
      EXPECT_TRUE(colour->Points().empty()) << letter << ": nothing coloured before the finger";
      EXPECT_FALSE(path->line) << "no drawn line in fill mode";
      ASSERT_TRUE(play.Drag(play.Route(*path, 0.3f)));
      play.Wait(1);
      EXPECT_TRUE(path->completed) << letter << " stroke " << i + 1;
      EXPECT_FLOAT_EQ(path->fillImage->fillAmount, 1) << letter << " stroke " << i + 1;
      EXPECT_FALSE(colour->Points().empty()) << letter << " stroke " << i + 1 << " is coloured in";
      EXPECT_LE(manager->fillAmount, 1);
    }
    EXPECT_TRUE(shape->completed) << letter;
    play.Wait(alphabet::ClipLength(play.GetEngine(), alphabet::LetterVoice(letter)) + 0.7);
    EXPECT_EQ(play.GetEngine().Prefs().GetString(std::string("ZizizEZA_WriteLetter_") + letter, "0"), "1");
    EXPECT_TRUE(play.Where("GiftAward").is_object());
    EXPECT_TRUE(play.errors.empty()) << play.errors.front();
  }
}

TEST(AlphabetFillMode, ALiftedFingerEmptiesTheStrokeAndBackLeadsToTheMenu) {
  Tracing play("L", "ZizizEZA_WriteABCFill");
  EW_TracingPath* stem = play.Shape()->tracingPaths[0].Get();
  ASSERT_TRUE(stem && stem->fillImage);
  std::vector<glm::vec2> route = play.Route(*stem, 0);
  ASSERT_TRUE(play.Drag({route.begin(), route.begin() + long(route.size() / 2 + 1)}));
  play.Wait(1);  // the colour runs back out
  EXPECT_FALSE(stem->completed);
  EXPECT_FLOAT_EQ(stem->fillImage->fillAmount, 0);
  // Past the end of the stem in both directions the fill is full, and no more.
  route.push_back(route.back() + glm::vec2(0.6f, -0.6f));
  ASSERT_TRUE(play.Drag(route));
  play.Wait(1);
  EXPECT_TRUE(stem->completed);
  EXPECT_FLOAT_EQ(stem->fillImage->fillAmount, 1);
  ASSERT_TRUE(play.Tap("WriteABC_Btn"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_WriteMap", 30));
  EXPECT_EQ(play.GetEngine().Prefs().GetString("ZizizEZA_WriteLetter_L", "0"), "0");
}

// ---- the smoother

TEST(AlphabetBezier, ControlPointsAndSampling) {
  EW_Bezier bezier;
  bezier.Insert_ChaYu({{0, 0, 0}, {10, 0, 0}}, 0.3f);
  ASSERT_EQ(bezier.kongzhiDian.size(), 4u);
  EXPECT_EQ(bezier.curveCount, 1);
  EXPECT_FLOAT_EQ(bezier.kongzhiDian[1].x, 3);
  EXPECT_FLOAT_EQ(bezier.kongzhiDian[2].x, 7);
  // Under two points there is no segment, also after a chain was built.
  bezier.Insert_ChaYu({{1, 1, 0}}, 0.3f);
  EXPECT_EQ(bezier.curveCount, 0);
  EXPECT_TRUE(bezier.GetDrawingPoints2().empty());
  // Collinear, evenly spaced: two segments, every sample on the line.
  bezier.Insert_ChaYu({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.3f);
  EXPECT_EQ(bezier.curveCount, 2);
  for (const glm::vec3& p : bezier.GetDrawingPoints2()) EXPECT_NEAR(p.y, 0, 1e-6);
  // A point whose neighbours coincide keeps both handles on itself.
  bezier.Insert_ChaYu({{0, 0, 0}, {1, 1, 0}, {0, 0, 0}}, 0.3f);
  EXPECT_EQ(bezier.kongzhiDian[2], glm::vec3(1, 1, 0));
  EXPECT_EQ(bezier.kongzhiDian[4], glm::vec3(1, 1, 0));
  // A segment shorter than 0.1 gives only its ends.
  bezier.Insert_ChaYu({{0, 0, 0}, {0.05f, 0, 0}}, 0.3f);
  EXPECT_EQ(bezier.GetDrawingPoints2().size(), 2u);
  EXPECT_EQ(bezier.GetDrawingPoints0().size(), 11u);
}

TEST(AlphabetBezier, ThinningThatKeepsNothingRunsFromTheLastPointToTheFirst) {
  EW_Bezier bezier;
  bezier.SamplePoints({{0, 0, 0}, {0.01f, 0, 0}, {0.02f, 0, 0}}, 1, 1, 0.3f);
  ASSERT_EQ(bezier.curveCount, 1);
  EXPECT_EQ(bezier.kongzhiDian.front(), glm::vec3(0.02f, 0, 0));
  EXPECT_EQ(bezier.kongzhiDian.back(), glm::vec3(0, 0, 0));
  bezier.SamplePoints({{0, 0, 0}}, 1, 1, 0.3f);  // too few: the chain stays
  EXPECT_EQ(bezier.curveCount, 1);
}

}  // namespace
}  // namespace wg::test
