// Sprite, text and vector helpers, the small scene components and the start-up components of the edition.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/game_manager.h"
#include "core/scene_components.h"
#include "core/sprite_tools.h"
#include "core_fixture.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"

namespace wg::test {
namespace {

using namespace core;

// Checks the sprite, text and layout helpers on plain values first, then on objects of small JSON
// scenes, and ends with the start-up components. The scene tests write the scene, make an engine,
// set any stored preference or global the components read, and only then open the scene, because
// many results are expected as soon as Open returns. Results are read back from the objects, the
// preferences, the files below the test root or the engine's own state. Two tests open a scene
// more than once to show what outlives it.
TEST(SpriteTools, ParsersReadConfigurationTexts) {
  // These compare exactly: 128 has to come out as 0.5 here, while the hex parser below keeps 128 /
  // 255, about 0.502.
  EXPECT_EQ(StringArrayToColor("255|128|0"), glm::vec4(1, 0.5f, 0, 1));
  EXPECT_EQ(StringArrayToColor("51|0|255"), glm::vec4(0.2f, 0, 1, 1));
  // An empty text gives opaque white for a colour but zero for a vector, and a missing third part
  // of a vector counts as 0.
  EXPECT_EQ(StringArrayToColor(""), glm::vec4(1));
  EXPECT_EQ(StringArrayToVector3("0|-1.25|3"), glm::vec3(0, -1.25f, 3));
  EXPECT_EQ(StringArrayToVector3("1.5|2"), glm::vec3(1.5f, 2, 0));
  EXPECT_EQ(StringArrayToVector3(""), glm::vec3(0));
  EXPECT_EQ(ConvertHex16_ToColor("#FF8000"), glm::vec4(1, 128 / 255.0f, 0, 1));
  // Eight hex digits carry alpha in the last pair; six leave it at 1, and digits that aren't hex
  // give white.
  EXPECT_EQ(ConvertHex16_ToColor("#00000080"), glm::vec4(0, 0, 0, 128 / 255.0f));
  EXPECT_EQ(ConvertHex16_ToColor("#GG0000"), glm::vec4(1));
  EXPECT_EQ(VT_AddXY(glm::vec3(1, 2, 3), 1, -2), glm::vec3(2, 0, 3));
}

TEST(SpriteTools, AspectRatioClasses) {
  struct Case {
    glm::vec2 window;
    const char* name;
  };
  // The match has some tolerance: 1400x1000 is 1.4 but still counts as 4:3 (1.333), while 1200x800
  // at 1.5 is 3:2. A ratio far from them all, such as 2400x1080 at 2.22, is "other".
  for (const Case& c : {Case{{1024, 768}, "4:3"}, Case{{1280, 720}, "16:9"}, Case{{1280, 800}, "16:10"},
                        Case{{1024, 600}, "1024x600"}, Case{{800, 480}, "800x480"}, Case{{1200, 800}, "3:2"},
                        Case{{1000, 800}, "5:4"}, Case{{1400, 1000}, "4:3"}, Case{{2400, 1080}, "other"}})
    EXPECT_EQ(AspectRatioClass(c.window), c.name) << c.window.x << "x" << c.window.y;
}

using HelpersTest = CoreFixture;

TEST_F(HelpersTest, SpriteAndTextChanges) {
  WriteCameraScene(
      "A", R"({"name": "Pic", "components": [{"type": "Sprite", "order": 9995, "color": [0.2, 0.4, 0.6, 1]},
                            {"type": "Collider"}]},
                           {"name": "Word", "components": [{"type": "Label", "text": "cat"}]},
                           {"name": "Bare"})");
  Engine& engine = MakeCoreEngine();
  Scene& scene = Open("A");
  Object& pic = *scene.Find("Pic");
  // 9995 + 10 would pass the cap, so the order stops there.
  AddSpriteSortingOrder(pic, 10);
  EXPECT_EQ(GetSpriteSortingOrder(pic), kSortingOrderCap);
  SetSpriteSortingOrder(pic, 5);
  // There is no matching floor at zero: 5 - 20 stays -15.
  AddSpriteSortingOrder(pic, -20);
  EXPECT_EQ(GetSpriteSortingOrder(pic), -15);
  // Alpha is given on a scale of 255, so 127.5 is 0.5, and the other channels keep their values.
  ChangeSpriteAlphaColor255(pic, 127.5f);
  EXPECT_EQ(pic.Get<Sprite>()->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
  // Replaces the whole colour, so the alpha of 0.5 set just before goes back to 1.
  ChangeSpriteImageColor(pic, 255, 128, 0);
  EXPECT_EQ(pic.Get<Sprite>()->color, glm::vec4(1, 0.5f, 0, 1));
  // The name is compared with the last part of each path and the first match wins, so the later
  // Cards/cat is passed over.
  ChangeSpriteImage(pic, {"Cards/dog", "Other/cat", "Cards/cat"}, "cat");
  EXPECT_EQ(pic.Get<Sprite>()->picture, "Other/cat");
  // With no match the sprite keeps the picture it has; the size lookup below answers zero in the
  // same situation.
  ChangeSpriteImage(pic, {"Cards/dog"}, "cow");
  EXPECT_EQ(pic.Get<Sprite>()->picture, "Other/cat");
  SetBoxColliderDisable(pic);
  EXPECT_FALSE(pic.Get<Collider>()->Enabled());
  EXPECT_EQ(GetSpriteSizeByImage(engine, {"Cards/dog"}, "cow"), glm::vec2(0));

  Object& word = *scene.Find("Word");
  ChangeText(word, "小猫", "sc");
  EXPECT_EQ(word.Get<Label>()->text, "小猫");
  // Labels stop at the same cap as sprites.
  AddTextSortingOrder(word, 20000);
  EXPECT_EQ(word.Get<Label>()->order, kSortingOrderCap);

  Object& bare = *scene.Find("Bare");  // nothing to change: nothing happens
  AddSpriteSortingOrder(bare, 3);
  ChangeText(bare, "x");
  EXPECT_EQ(GetSpriteSortingOrder(bare), 0);
}

TEST_F(HelpersTest, PulseEndsAtTheStartingScale) {
  WriteCameraScene("A", R"({"name": "Button", "components": [{"type": "Sprite"}]})");
  Engine& engine = MakeCoreEngine();
  Object& button = *Open("A").Find("Button");
  // A starting scale other than 1 shows that the pulse returns to where it began, and that 1.2 is
  // the scale reached, not a factor (0.8 * 1.2 would be 0.96).
  button.SetLocalScale(0.8f);
  ButtonDoScale(button, 1.2f);
  // The peak comes at about 0.15 s; by 0.45 s the button is back.
  engine.Run(0.15);
  EXPECT_NEAR(button.LocalScale().x, 1.2f, 0.01f);
  engine.Run(0.3);
  EXPECT_NEAR(button.LocalScale().x, 0.8f, 1e-4);
}

TEST_F(HelpersTest, ScriptPicturesAndGreyUndo) {
  WriteCameraScene("A", R"({"name": "title", "components": [{"type": "Sprite", "picture": "Home/title-sc"},
                             {"type": "ObjectLanguageControlForSprite", "spriteList": ["Home/title-sc", "Home/title-tc"]}]},
                           {"name": "badge", "components": [{"type": "Sprite", "picture": "Home/badge-sc"},
                             {"type": "ObjectLanguageControlForTk2d"}]},
                           {"name": "Grey", "components": [{"type": "Sprite", "picture": "P/a", "grey": true},
                             {"type": "SetSpriteColorGray", "changeSprite": "P/b"}]},
                           {"name": "Panel", "components": [{"type": "SharePanelContrl", "icon": "Panel/Icon", "btnShare": "Panel/Btn",
                             "shareText": "Panel/Text"}], "children": [
                             {"name": "Icon", "components": [{"type": "Sprite", "picture": "Share/icon6-tc"}]},
                             {"name": "Btn", "components": [{"type": "Sprite", "picture": "Share/btnShare-tc"}]},
                             {"name": "Text", "components": [{"type": "Sprite", "picture": "Share/shareText-tc"}]}]})");
  Engine& engine = MakeCoreEngine();
  // Has to be stored before the scene opens, since the pictures are checked right after it. The
  // title finds its variant in a list, the badge has no list and gets the other ending on its own
  // picture name.
  engine.Prefs().SetString("OSLanguage", "TraditionalChinese");
  Scene& scene = Open("A");
  EXPECT_EQ(scene.Find("title")->Get<Sprite>()->picture, "Home/title-tc");
  EXPECT_EQ(scene.Find("badge")->Get<Sprite>()->picture, "Home/badge-tc");
  // The panel is switched the other way, from -tc to -sc, by changing the global and calling
  // InitData by hand.
  GlobalVariable::osLanguage = GlobalVariable::OSLanguage::SimplifiedChinese;
  scene.Find("Panel")->Get<SharePanelContrl>()->InitData();
  EXPECT_EQ(scene.FindPath("Panel/Icon")->Get<Sprite>()->picture, "Share/icon6-sc");
  EXPECT_EQ(scene.FindPath("Panel/Btn")->Get<Sprite>()->picture, "Share/btnShare-sc");
  EXPECT_EQ(scene.FindPath("Panel/Text")->Get<Sprite>()->picture, "Share/shareText-sc");

  Object& grey = *scene.Find("Grey");
  grey.Get<SetSpriteColorGray>()->SetOrignalColor();
  EXPECT_FALSE(grey.Get<Sprite>()->grey);
  EXPECT_EQ(grey.Get<Sprite>()->picture, "P/a");  // only the grey look is undone
  // The sprite is no longer grey, so this second call goes on to put in changeSprite.
  grey.Get<SetSpriteColorGray>()->SetOrignalColor();
  EXPECT_EQ(grey.Get<Sprite>()->picture, "P/b");
}

TEST_F(HelpersTest, SpinAndCardTexts) {
  WriteCameraScene("A", R"({"name": "Wheel", "components": [{"type": "ObjectRoration"}]},
                           {"name": "Card", "components": [{"type": "TextControl", "fadeTime": 0.5}], "children": [
                             {"name": "Word", "components": [{"type": "Label", "text": "cat"}]},
                             {"name": "Pic", "components": [{"type": "Sprite"}]}]})");
  Engine& engine = MakeCoreEngine();
  Scene& scene = Open("A");
  engine.Run(1);
  // The wheel turns by about 100 in a second; the tolerance of 2 covers a step or so of
  // difference.
  EXPECT_NEAR(scene.Find("Wheel")->Rotation(), 100, 2);
  Object& card = *scene.Find("Card");
  card.Get<TextControl>()->FadeOut();
  // Exactly the fadeTime of the scene: this fade-out shrinks the card to nothing.
  engine.Run(0.5);
  EXPECT_NEAR(card.LocalScale().x, 0, 1e-4);
  // Called on the card, it reaches the label in its child and leaves the sprite beside it alone.
  card.Get<TextControl>()->ChangeAlphaColor(card, 0.3f);
  EXPECT_FLOAT_EQ(scene.FindPath("Card/Word")->Get<Label>()->color.a, 0.3f);
  EXPECT_FLOAT_EQ(scene.FindPath("Card/Pic")->Get<Sprite>()->color.a, 1);  // texts only
}

TEST_F(HelpersTest, FitForScreenOnlyOnItsClass) {
  WriteCameraScene("A", R"({"name": "Tablet", "components": [{"type": "UI_FitForScreen", "aspectRatio": "4:3",
                             "scaleSize": [0.8, 0.8], "offset": [1, 0]}]},
                           {"name": "Wide", "components": [{"type": "UI_FitForScreen", "aspectRatio": "16:9",
                             "scaleSize": [0.8, 0.8], "offset": [1, 0]}]})");
  MakeCoreEngine();
  Scene& scene = Open("A");
  // The test window falls in the 16:9 class, so the 4:3 object keeps scale 1 and position 0 while
  // the other takes both its scale and its offset.
  EXPECT_EQ(scene.Find("Tablet")->LocalScale(), glm::vec2(1));
  EXPECT_EQ(scene.Find("Tablet")->Position(), glm::vec2(0));
  EXPECT_EQ(scene.Find("Wide")->LocalScale(), glm::vec2(0.8f));
  EXPECT_EQ(scene.Find("Wide")->Position(), glm::vec2(1, 0));
}

TEST_F(HelpersTest, SidewaysDragFollowsTheFingerInXOnly) {
  WriteCameraScene("A", R"({"name": "Item", "components": [{"type": "Collider", "size": [1, 1]},
                             {"type": "TouchItem", "draggable": true}, {"type": "tk2dUIDragItem_Custom"}]})");
  Engine& engine = MakeCoreEngine();
  Object& item = *Open("A").Find("Item");
  item.SetPosition({0.2f, 0.5f});
  View view = engine.ViewFor(0);
  // The grab point is 0.1 off the item's centre on both axes, within its 1x1 collider. An item
  // that jumped to the finger would miss the expected x by that 0.1.
  glm::vec2 start = view.ToScreen({0.3f, 0.6f});  // grabbed off centre
  engine.Touch().Down(0, start);
  engine.Step();
  for (int i = 1; i <= 5; ++i) {
    // The finger moves the same distance on both axes, 10 pixels a step, so an unchanged y shows
    // that the vertical part is dropped.
    engine.Touch().Move(0, start + glm::vec2(10 * i, -10 * i));
    engine.Step();
  }
  engine.Touch().Up(0, start + glm::vec2(50, -50));
  engine.Step();
  // 50 pixels of travel become world units when divided by the view's scale.
  EXPECT_NEAR(item.Position().x, 0.2f + 50 / view.scale, 1e-3);
  EXPECT_NEAR(item.Position().y, 0.5f, 1e-5);
  EXPECT_FALSE(item.Get<tk2dUIDragItem_Custom>()->isBtnActive);
}

TEST_F(HelpersTest, MusicFollowsTheStoredSwitch) {
  WriteCameraScene("A",
                   R"({"name": "Music", "components": [{"type": "BgSoundControl", "clip": "Music/loop"}]})");
  // 8000 samples at 8000 a second make a clip of one second, shorter than the 2 s run below, so a
  // voice still playing then must have looped.
  auto clip = audio::Clip::FromSamples(std::vector<float>(8000, 0.1f), 8000, 1, "loop");
  std::filesystem::create_directories(root_ / "builtin" / "Music");
  ASSERT_TRUE(clip.WriteWav(root_ / "builtin" / "Music" / "loop.wav"));
  Engine& engine = MakeCoreEngine();
  // Stored before opening, because the component copies the switch into GlobalVariable::canMusic
  // as the scene starts.
  engine.Prefs().SetInt("canMusic", 0);
  Scene& scene = Open("A");
  auto* music = scene.Find("Music")->Get<BgSoundControl>();
  EXPECT_EQ(GlobalVariable::canMusic, 0);
  engine.Run(2);
  EXPECT_TRUE(engine.Sound().IsPlaying(music->voice));  // plays on, muted
  music->Stop();
  EXPECT_FALSE(engine.Sound().IsPlaying(music->voice));
}

// ---- start-up components

TEST_F(HelpersTest, DeviceIdArrivesLaterAndStaysTheSame) {
  WriteCameraScene("A", R"({"name": "Android", "components": [{"type": "AndroidControl"}]})");
  std::string first;
  // Both rounds use the same test root, so the second engine finds the id that the first one
  // stored.
  for (int run = 0; run < 2; ++run) {
    Engine& engine = MakeCoreEngine();
    Scene& scene = Open("A");
    // Tests the first round alone, where no id may exist straight after opening; in the second
    // round the key is allowed to be there.
    EXPECT_FALSE(engine.Prefs().HasKey("devUUID") && run == 0);
    engine.Run(0.1);
    std::string id = scene.Find("Android")->Get<AndroidControl>()->GetDevUniqueID();
    EXPECT_EQ(id.size(), 32u);
    if (run == 0) first = id;
    EXPECT_EQ(id, first);
  }
  struct stat info {};
  ASSERT_EQ(::stat((root_ / "data" / AdsUnitl::kStoreFile).c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(HelpersTest, HelperStoreIsApartFromThePreferences) {
  Engine& engine = MakeCoreEngine();
  // A key that was never saved reads as an empty text.
  EXPECT_EQ(AdsUnitl::GetKeyInfo(engine, "userAccount_RandomGuid"), "");
  AdsUnitl::SaveKeyInfo(engine, "userAccount_RandomGuid", "g-1");
  AdsUnitl::SaveKeyInfo(engine, "other", "x");
  EXPECT_EQ(AdsUnitl::GetKeyInfo(engine, "userAccount_RandomGuid"), "g-1");
  EXPECT_FALSE(engine.Prefs().HasKey("userAccount_RandomGuid"));
}

TEST_F(HelpersTest, AppConfigItemIsMadeOncePerProcess) {
  WriteScene("A", R"({"objects": [{"name": "Config", "components": [
                       {"type": "AppConfigDataControl", "appConfigItemPrefab": "Item"},
                       {"type": "AndroidAppConfig", "appConfigItemPrefab": "Item"}]}],
                     "templates": {"Item": {"name": "Item"}}})");
  Engine& engine = MakeCoreEngine();
  // Starts from the other language, so that the final check can pass only if opening the scene
  // changed it.
  GlobalVariable::osLanguage = GlobalVariable::OSLanguage::TraditionalChinese;
  Open("A");
  // The second opening must find the items already made and add none.
  Open("A");
  int data = 0, android = 0;
  for (const auto& kept : engine.Kept()) {
    // Both components use the same template; the kept copies are told apart by the names they were
    // given. Each comparison adds 1 when it is true.
    data += kept->Name() == "AppConfigDataItem";
    android += kept->Name() == "AndroidAppConfigDataItem";
  }
  EXPECT_EQ(data, 1);
  EXPECT_EQ(android, 1);
  EXPECT_EQ(GlobalVariable::osLanguage, GlobalVariable::OSLanguage::SimplifiedChinese);  // the Huawei channel
}

TEST_F(HelpersTest, SettingSceneLinesMoveOnlyOnHuawei) {
  WriteCameraScene("A", R"({"name": "Setting", "components": [{"type": "A_SettingScene"}]},
                           {"name": "Lines", "children": [{"name": "First"}, {"name": "Second"}]})");
  for (auto channel :
       {GlobalVariable_Android::AppChannel::GooglePlay, GlobalVariable_Android::AppChannel::Huawei}) {
    // The channel is a global, so it is set before the scene opens; the fixture's set-up resets it
    // for the next test.
    GlobalVariable_Android::appChannel = channel;
    MakeCoreEngine();
    Scene& scene = Open("A");
    bool huawei = channel == GlobalVariable_Android::AppChannel::Huawei;
    // On Huawei the first line is hidden and the whole group moves by kLinesRise; on the other
    // channel both stay as the scene has them.
    EXPECT_EQ(scene.FindPath("Lines/First")->ActiveSelf(), !huawei);
    EXPECT_EQ(scene.Find("Lines")->Position().y, huawei ? A_SettingScene::kLinesRise : 0);
  }
}

TEST_F(HelpersTest, BackKeyQuits) {
  WriteCameraScene("A", R"({"name": "Quit", "components": [{"type": "QuitAppControl_Android"}]})");
  Engine& engine = MakeCoreEngine();
  Open("A");
  // The key press is queued as input and acted on in the next step, which leaves a quit request on
  // the engine instead of ending the process.
  engine.Touch().Back();
  engine.Step();
  EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace wg::test
