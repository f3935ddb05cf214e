#pragma once
// Hides its object when a scene that the object leads to is not in this build, so no button leads nowhere.
#include <string>

#include "engine/scene/registry.h"

namespace wg::core {

class ShownWithScene : public Component {
 public:
  static constexpr const char* kTypeName = "ShownWithScene";
  static void Describe(Schema<ShownWithScene>& s) { s.Field("scene", &ShownWithScene::scene); }
  std::string scene;
  void Awake() override;
};

}  // namespace wg::core
