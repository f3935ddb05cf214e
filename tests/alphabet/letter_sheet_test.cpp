// The 52 letter templates side by side, each stroke with its numbered start, its end mark and the route the
// demonstrating hand takes, drawn to a picture in the temporary folder for a person to look over. The test also
// holds what every template must be: its strokes' points lie inside their band, and every stroke's start is
// where its number stands.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <filesystem>

#include "alphabet/tracing.h"
#include "alphabet_play.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/polyline.h"
#include "engine/scene/scene.h"

namespace wg::test {
namespace {

using alphabet::EW_Shape;
using alphabet::EW_TracingPath;

void Sheet(const std::vector<std::string>& names, const std::filesystem::path& file) {
  alphabet::ZizizEZA_GlobalVariable::currentLearnLetterId = 0;
  AlphabetPlay play("ZizizEZA_WriteABC");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_WriteABC"));
  Scene& scene = *play.GetEngine().Current();
  for (const char* hide : {"GameManager", "TracingHand", "TouchHand", "Board"})
    if (Object* o = scene.Find(hide)) o->SetActive(false);
  Object& sheet = scene.CreateObject("Sheet");
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    bool upper = alphabet::IsUpper(name);
    Object* letter = scene.Instantiate((upper ? "Uppercase/" : "Lowercase/") + name + "-letter-shape", &sheet);
    ASSERT_TRUE(letter) << name;
    int column = int(i % 4), row = int(i / 4);
    letter->SetLocalScale(0.0046f);
    letter->SetLocalPosition({-4.8f + 3.2f * float(column), 0.55f - 3.55f * float(row)});
  }
  play.Wait(0.2);
  for (EW_Shape* shape : scene.FindComponents<EW_Shape>()) {
    for (const Ref<EW_TracingPath>& path : shape->tracingPaths) {
      ASSERT_TRUE(path && path->curve) << shape->ShapeName;
      alphabet::EW_Curve& curve = *path->curve;
      curve.CountBezierPots();
      // Every point of the stroke lies inside its own band.
      Object* band = path->GetObject().Find("Band");
      ASSERT_TRUE(band) << shape->ShapeName;
      for (const Ref<Object>& p : curve.points) {
        bool inside = false;
        for (const auto& b : band->Children())
          if (auto* c = b->Get<Collider>(); c && c->ContainsWorld(p->Position())) inside = true;
        EXPECT_TRUE(inside) << shape->ShapeName << " " << p->Name();
      }
      ASSERT_TRUE(path->firstNumber) << shape->ShapeName;
      EXPECT_LT(glm::distance(path->firstNumber->Position(), curve.points.front()->Position()), 1e-3f)
          << shape->ShapeName;
      // The route the hand takes, thin and dark over the track.
      Object& route = scene.CreateObject("Route", &sheet);
      auto& line = route.Add<Polyline>();
      line.width = 0.03f;
      line.color = {0.15f, 0.2f, 0.35f, 1};
      line.order = 45;
      std::vector<glm::vec2> points;
      for (const glm::vec3& p : curve.bezierPots) points.push_back({p.x, p.y});
      if (points.size() == 1) points.push_back(points[0]);
      line.SetPoints(points);
    }
  }
  play.Wait(0.1);
  EXPECT_TRUE(play.Do("shot " + file.string())["ok"].get<bool>());
}

TEST(AlphabetLetterSheet, AllLettersWithTheirStrokes) {
  std::filesystem::path dir = std::filesystem::temp_directory_path();
  std::vector<std::string> all;
  for (const std::string& l : alphabet::Letters()) all.push_back(alphabet::Upper(l));
  for (const std::string& l : alphabet::Letters()) all.push_back(l);
  for (size_t first = 0, page = 1; first < all.size(); first += 8, ++page)
    Sheet({all.begin() + long(first), all.begin() + long(std::min(all.size(), first + 8))},
          dir / ("alphabet-letters-" + std::to_string(page) + ".png"));
}

}  // namespace
}  // namespace wg::test
