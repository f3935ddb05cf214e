// Particle emitters on the fixed clock: how many live, when the last one dies, and how they are drawn.
#include "engine/render/particles.h"
#include "fixture.h"

namespace wg::test {
namespace {

class ParticlesTest : public EngineFixture {
 protected:
  Particles& Make(const std::string& fields, uint32_t seed = 1) {
    WriteScene("S", R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"}]},
        {"name": "Fx", "pos": [1, 2], "components": [{"type": "Particles", )" +
                        fields + R"(}]}]})");
    engine_.reset();
    EngineConfig config;
    config.builtinRoot = root_ / "builtin";
    config.dataDir = root_ / "data";
    config.soundDevice = false;
    config.seed = seed;
    engine_ = std::make_unique<Engine>(config);
    return *Open("S").FindPath("Fx")->Get<Particles>();
  }
};

TEST_F(ParticlesTest, CountsAndTheEndOfLifeFollowTheFixedClock) {
  struct Check {
    double at;  // seconds after the scene opened
    size_t count;
    bool playing, emitting;
  };
  struct Case {
    const char* fields;
    std::vector<Check> checks;
  };
  const std::vector<Case> cases = {
      {R"("burst": 12, "lifetime": [0.5, 0.5])", {{0.25, 12, true, false}, {0.55, 0, false, false}}},
      {R"("burst": 0, "rate": 60, "duration": 1, "lifetime": [10, 10])",
       {{0.5, 30, true, true}, {1.5, 60, true, false}}},
      {R"("burst": 0, "rate": 60, "duration": 1, "lifetime": [10, 10], "maxCount": 25)",
       {{1.5, 25, true, false}}},
      {R"("burst": 5, "loop": true, "duration": 0.5, "lifetime": [0.2, 0.2])",
       {{0.3, 0, true, true}, {0.6, 5, true, true}, {0.75, 0, true, true}}},
  };
  for (const Case& c : cases) {
    Particles& p = Make(c.fields);
    double now = 0;
    for (const Check& check : c.checks) {
      engine_->Run(check.at - now);
      now = check.at;
      // The rate emits one particle a step; a step more or less at the edges of a second is no fault.
      EXPECT_NEAR(double(p.Count()), double(check.count), check.count > 20 ? 1.0 : 0.0)
          << c.fields << " at " << check.at;
      EXPECT_EQ(p.IsPlaying(), check.playing) << c.fields << " at " << check.at;
      EXPECT_EQ(p.Emitting(), check.emitting) << c.fields << " at " << check.at;
    }
  }
  // A stopped loop plays on until its last particle has died.
  Particles& p = Make(R"("burst": 5, "loop": true, "duration": 0.5, "lifetime": [0.2, 0.2])");
  engine_->Run(0.1);
  p.Stop();
  EXPECT_TRUE(p.IsPlaying());
  engine_->Run(0.15);
  EXPECT_FALSE(p.IsPlaying());
  engine_->Run(1);
  EXPECT_EQ(p.Count(), 0u);
}

TEST_F(ParticlesTest, AnEmitterDrawsInOneCommandAndTheSameSeedFliesTheSameWay) {
  auto flight = [&](uint32_t seed) {
    Particles& p = Make(R"("burst": 20, "playOnStart": false, "gravity": [0, -10], "spin": [-90, 90])", seed);
    engine_->Run(0.2);
    EXPECT_FALSE(p.IsPlaying());
    p.Play();
    engine_->Run(0.3);
    engine_->PrepareFrame();
    const std::vector<DrawCommand>& list = engine_->DrawList();
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0).vertices.size(), 4 * p.Count());
    EXPECT_EQ(list.at(0).indices.size(), 6 * p.Count());
    std::vector<glm::vec2> corners;
    for (const Vertex& v : list.at(0).vertices) corners.push_back(v.position);
    return corners;
  };
  std::vector<glm::vec2> first = flight(7);
  EXPECT_EQ(first.size(), 80u);
  EXPECT_EQ(flight(7), first);
  EXPECT_NE(flight(8), first);
  EXPECT_TRUE(log::TakeErrors().empty());
}

}  // namespace
}  // namespace wg::test
