// The UI widgets' promises: focus moves before a click runs, virtual lists stay small and wrap, windows
// survive their own handlers and keep hidden content, clips drop what lies outside, groups switch apart.
#include <glm/glm.hpp>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/clip.h"
#include "engine/ui/group.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_package.h"
#include "engine/ui/web_view.h"
#include "engine/ui/window.h"
#include "fixture.h"
#include "support/png.h"

namespace wg::test {
namespace {

// Draws layer 1 over a design area of 1366 by 768, so (683, 384) is the centre that many positions
// here refer to. The blue background is what the clip test expects where nothing is drawn.
constexpr const char* kUiCamera =
    R"({"name": "UI Camera", "layer": 1, "components": [{"type": "Camera", "layers": [1], "ui": true,
        "safeArea": [1366, 768], "background": [0, 0, 1, 1]}]})";

// A 2 x 2 opaque red PNG.
const unsigned char kRedPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44,
                                 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x60,
                                 0x0c, 0x00, 0x47, 0xca, 0x07, 0xf9, 0x67, 0x59, 0x6e, 0xb7, 0x00, 0x00, 0x00,
                                 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Tests give positions in design units. Screen converts them for the touch input, and Tap and Drag
// play a finger while stepping the engine.
class UiTest : public EngineFixture {
 protected:
  // Opens a scene of a UI camera and the given objects (JSON, comma separated), with templates.
  Scene& Ui(const std::string& objects, const std::string& templates = "{}") {
    // The camera comes first, followed by a comma, so the objects string must hold at least one
    // object.
    WriteScene("S", std::string(R"({"objects": [)") + kUiCamera + "," + objects + R"(], "templates": )" +
                        templates + "}");
    MakeEngine();
    return Open("S");
  }
  glm::vec2 Screen(glm::vec2 design) const { return engine_->ViewFor(1).ToScreen(design); }
  // Down and up each get a step of their own, so handlers for the press have run before the finger
  // lifts. One tap therefore moves time on by two steps.
  void Tap(glm::vec2 design) {
    engine_->PrepareFrame();  // what is drawn on top takes the finger
    engine_->Touch().Down(1, Screen(design));
    engine_->Step();
    engine_->Touch().Up(1, Screen(design));
    engine_->Step();
  }
  // Drags in small steps at a finger's pace, checking `each` after every step.
  template <class F>
  void Drag(glm::vec2 from, glm::vec2 to, int steps, F each) {
    engine_->PrepareFrame();
    engine_->Touch().Down(1, Screen(from));
    engine_->Step();
    // Positions are worked out from the start each time, so errors do not add up and the last move
    // lands exactly on the target. The step count sets the speed: 260 units in 26 steps is 10
    // units a step.
    for (int i = 1; i <= steps; ++i) {
      engine_->Touch().Move(1, Screen(from + (to - from) * (float(i) / float(steps))));
      engine_->Step();
      each();
    }
    engine_->Touch().Up(1, Screen(to));
    engine_->Step();
  }
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 20) {
    Drag(from, to, steps, [] {});
  }
  // The path must lead to an object that has a T, because the result is dereferenced. The
  // expectation names the path that was not found.
  template <class T>
  T& Get(const std::string& path) {
    Object* o = engine_->Current()->FindPath(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->Get<T>();
  }
};

TEST_F(UiTest, ClipDropsWhatLiesOutsideFromDrawingAndTouch) {
  Ui(R"({"name": "Pane", "layer": 1, "pos": [683, 384], "components": [{"type": "Clip", "size": [200, 200]}],
         "children": [{"name": "Wide", "components": [{"type": "Rect", "size": [800, 100], "color": [1, 0, 0, 1]},
                                                        {"type": "TouchItem"}]}]},
       {"name": "Free", "layer": 1, "pos": [683, 700],
        "components": [{"type": "Rect", "size": [800, 40], "color": [0, 1, 0, 1]}]})");
  // The software renderer draws into memory, so the frame can be captured and its pixels read
  // without a window.
  engine_->SetRenderer(MakeSoftwareRenderer(1280, 720));
  engine_->PrepareFrame();
  engine_->DrawFrame();
  PixelData pixels;
  ASSERT_TRUE(engine_->Draw()->Capture(pixels));
  // Converts a design position to a pixel index, row by row, and reads red, green and blue as
  // bytes in memory order. Alpha is left out.
  auto at = [&](glm::vec2 design) {
    glm::vec2 s = Screen(design);
    uint32_t v = pixels.rgba[size_t(s.y) * size_t(pixels.width) + size_t(s.x)];
    auto* c = reinterpret_cast<const uint8_t*>(&v);
    return glm::ivec3(c[0], c[1], c[2]);
  };
  // The clip is 200 wide around 683, so it covers x from 583 to 783. The rectangle inside it is
  // 800 wide and would reach 1083, so x = 983 lies on the rectangle but outside the clip and shows
  // the blue background.
  EXPECT_EQ(at({683, 384}), glm::ivec3(255, 0, 0));        // inside the clip
  EXPECT_EQ(at({683 + 300, 384}), glm::ivec3(0, 0, 255));  // the rectangle goes on here, clipped away
  EXPECT_EQ(at({683 + 300, 700}), glm::ivec3(0, 255, 0));  // nothing clips the other one
  // Touch follows the clip: the clipped part of an item is not there for a finger.
  EXPECT_NE(engine_->Touch().ItemAt(Screen({683, 384})), nullptr);
  EXPECT_EQ(engine_->Touch().ItemAt(Screen({683 + 300, 384})), nullptr);
  // Moving the clip changes the frame.
  engine_->Current()->FindPath("Pane")->Get<Clip>()->size = {400, 200};
  // Nothing but the clip's size was changed, and PrepareFrame must still report a frame that needs
  // drawing.
  EXPECT_TRUE(engine_->PrepareFrame());
}

TEST_F(UiTest, FieldLosesFocusBeforeTheNextClickElsewhereRuns) {
  Ui(R"({"name": "Field", "layer": 1, "pos": [683, 200], "components": [{"type": "TextInput", "size": [400, 80]}]},
       {"name": "Other", "layer": 1, "pos": [683, 500],
        "components": [{"type": "Collider", "size": [200, 100]}, {"type": "TouchItem"}]})");
  auto& field = Get<TextInput>("Field");
  auto& other = Get<TouchItem>("Other");
  std::vector<std::string> seen;
  field.focusLost.Add([&] { seen.push_back("blur"); });
  // The entries record the focus at the moment each handler runs, so the list checks both the
  // order and the state. A field that lost focus too late would show up as press while focused.
  other.pressed.Add(
      [&](const Finger&) { seen.push_back(field.Focused() ? "press while focused" : "press"); });
  other.clicked.Add(
      [&](const Finger&) { seen.push_back(field.Focused() ? "click while focused" : "click"); });
  Tap({683, 200});
  EXPECT_TRUE(field.Focused());
  Tap({683, 210});  // a second tap on the field keeps it
  EXPECT_TRUE(field.Focused());
  Tap({683, 500});
  EXPECT_FALSE(field.Focused());
  // A single blur also shows that the second tap on the field did not drop the focus and take it
  // back.
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "press", "click"}));
  // A tap on nothing at all takes the focus away too.
  Tap({683, 200});
  Tap({100, 700});
  EXPECT_FALSE(field.Focused());
}

TEST_F(UiTest, FieldTakesTypedTextCappedInUtf16UnitsAndShowsDots) {
  Ui(R"({"name": "Field", "layer": 1, "pos": [683, 200],
         "components": [{"type": "TextInput", "placeholder": "Name", "maxLength": 5}]})");
  auto& field = Get<TextInput>("Field");
  std::vector<std::string> changes, submits;
  field.changed.Add([&](const std::string& t) { changes.push_back(t); });
  field.submitted.Add([&](const std::string& t) { submits.push_back(t); });
  Input& input = engine_->Touch();
  EXPECT_EQ(field.Shown(), "Name");
  input.Text("ab");
  engine_->Step();
  EXPECT_EQ(field.text, "");  // no focus, no typing
  // Type reports whether anything took the text. With no dialog and no focused field there is
  // nobody to take it.
  EXPECT_FALSE(engine_->Platform().Type("x"));
  field.Focus();
  // The limit is 5 units: a and b take one each, the emoji two and c one, so d is dropped.
  input.Text(
      "ab\xF0\x9F\x98\x80"
      "cd");  // the emoji is two units
  engine_->Step();
  EXPECT_EQ(field.text,
            "ab\xF0\x9F\x98\x80"
            "c");
  input.KeyDown(Key::Backspace);
  engine_->Step();
  EXPECT_EQ(field.text, "ab\xF0\x9F\x98\x80");
  // Backspace removes the whole emoji, both of its units, and not half a pair. Both keys arrive in
  // the same step and are handled in order, so Enter submits the text after the deletion.
  input.KeyDown(Key::Backspace);
  input.KeyDown(Key::Enter);
  engine_->Step();
  EXPECT_EQ(submits, (std::vector<std::string>{"ab"}));
  // The headless player types into the focused field when no dialog is open.
  EXPECT_TRUE(engine_->Platform().Type("\xE4\xBD\xA0"));
  EXPECT_EQ(field.text, "ab\xE4\xBD\xA0");
  EXPECT_EQ(changes.back(), "ab\xE4\xBD\xA0");
  // The four are the typed text, the two deletions and the character typed through the platform.
  // Text typed without focus and the Enter key are not changes.
  EXPECT_EQ(changes.size(), 4u);
  field.password = true;
  field.SetText("p\xC3\xA9");
  // One dot is shown for each character, not for each byte: the two characters here are three
  // bytes of UTF-8.
  EXPECT_EQ(field.Shown(), "\u2022\u2022");
  // With a dialog open, typing is the dialog's, not the field's.
  engine_->Platform().Show(Dialog{"Title", "", {"OK"}, false, false, nullptr});
  // The field still has the focus, but the open dialog comes first and the field's text must stay
  // as it was.
  EXPECT_FALSE(engine_->Platform().Type("z"));
  EXPECT_EQ(field.text, "p\xC3\xA9");
}

// The limit counts UTF-16 units while the strings are UTF-8, so the cut has to fall between
// characters. When half a pair would fit, the whole character is left out, which makes the result
// shorter than the limit.
TEST_F(UiTest, CapUtf16NeverCutsACharacter) {
  struct Case {
    std::string text;
    size_t units;
    std::string capped;
  } cases[] = {{"hello", 3, "hel"},
               {"\xE5\xAD\x97\xE8\xAF\x8D", 1, "\xE5\xAD\x97"},  // 字词: one unit each
               {"a\xF0\x9F\x98\x80", 2, "a"},                    // the pair does not fit
               {"a\xF0\x9F\x98\x80", 3, "a\xF0\x9F\x98\x80"},
               {"", 4, ""}};
  for (const Case& c : cases) EXPECT_EQ(CapUtf16(c.text, c.units), c.capped) << c.text;
}

// Rows are 90 tall in slots of 100, which leaves a gap of 10 between neighbours. The TouchItem
// lets a row compete with the list for the finger.
constexpr const char* kRowTemplate = R"({"Row": {"name": "Row", "components": [
    {"type": "Rect", "size": [380, 90], "color": [1, 1, 1, 1]}, {"type": "TouchItem"}]}})";

TEST_F(UiTest, VirtualListNeverHoldsMoreItemsThanFitPlusOne) {
  Ui(R"({"name": "List", "layer": 1, "pos": [683, 384],
         "components": [{"type": "List", "size": [400, 350], "itemTemplate": "Row", "itemLength": 100,
                         "inertia": false}]})",
     kRowTemplate);
  auto& list = Get<List>("List");
  std::map<Id, int> shows;
  int clicks = 0;
  // Items are reused as the list scrolls, so this runs many times for one object with different
  // indexes. The click handler is added only when an object is first seen; adding it each time
  // would count one tap more than once. The map keeps the index each object showed last.
  list.itemRenderer = [&](int index, Object& item) {
    item.SetName("Row" + std::to_string(index));
    if (!shows.count(item.GetId())) item.Get<TouchItem>()->clicked.Add([&](const Finger&) { ++clicks; });
    shows[item.GetId()] = index;
  };
  list.SetCount(100);
  // 350 / 100 rounds up to 4 rows, and one more can be partly in view at the edges, so the limit
  // is 5.
  const size_t most = size_t(std::ceil(350.0 / 100)) + 1;
  EXPECT_LE(list.ItemsInView(), most);
  // Runs after every drag step, so a brief excess in the middle of a scroll is caught too. It
  // checks the items in view, the items made and the children of the content.
  auto check = [&] {
    EXPECT_LE(list.ItemsInView(), most);
    EXPECT_LE(list.MadeItems(), most);
    EXPECT_LE(list.Content().ChildCount(), most);
  };
  // Drags upwards, starting on an item: the list scrolls and the item is not clicked.
  for (int i = 0; i < 4; ++i) Drag({683, 520}, {683, 260}, 26, check);
  EXPECT_EQ(clicks, 0);
  // Four drags of 260 are 1040 units of finger travel. The bound is much lower, so the distance
  // lost before a drag starts does not matter.
  EXPECT_GT(list.Scroll(), 600);
  int top = int(list.Scroll() / 100);
  ASSERT_NE(list.ItemFor(top), nullptr);
  // Confirms that the renderer was last called on this object with this index, so a reused row
  // does not show old content.
  EXPECT_EQ(shows[list.ItemFor(top)->GetId()], top);
  EXPECT_TRUE(list.ItemFor(top)->Active());
  // A plain tap on an item still clicks it.
  Tap({683, 384});
  EXPECT_EQ(clicks, 1);
  // Paging by arrows: three whole items a page.
  EXPECT_EQ(list.ItemsPerPage(), 3);
  // 100 items at 3 a page are 33 full pages and one with a single item.
  EXPECT_EQ(list.PageCount(), 34);
  list.ScrollToPage(2, 0);
  engine_->Step();
  // Page 2 starts at item 6, and 6 * 100 = 600.
  EXPECT_FLOAT_EQ(list.Scroll(), 600);
  EXPECT_EQ(list.CurrentPage(), 2);
  // A page past the end is held to the last one. Its first item would start at 9900, but scrolling
  // stops at the end of the content, so the position is MaxScroll and the page still has to read
  // as 33.
  list.ScrollToPage(99, 0);
  engine_->Step();
  EXPECT_FLOAT_EQ(list.Scroll(), list.MaxScroll());
  EXPECT_EQ(list.CurrentPage(), 33);
  EXPECT_NE(list.ItemFor(99), nullptr);
  check();
  // Fewer items: those past the end go away and the scroll comes back.
  list.SetCount(2);
  // Two items are 200 long and fit in the 350 of the list, so there is nothing left to scroll.
  EXPECT_FLOAT_EQ(list.Scroll(), 0);
  EXPECT_EQ(list.ItemsInView(), 2u);
}

TEST_F(UiTest, InertiaCarriesAThrownListOnUntilItStops) {
  Ui(R"({"name": "List", "layer": 1, "pos": [683, 384],
         "components": [{"type": "List", "size": [400, 350], "itemTemplate": "Row", "itemLength": 100,
                         "count": 50}]})",
     kRowTemplate);
  auto& list = Get<List>("List");
  // Covers 220 units in 6 steps, about 37 a step, so the finger is still moving fast when it
  // lifts.
  Drag({683, 520}, {683, 300}, 6);
  float lifted = list.Scroll();
  engine_->Run(0.5);
  EXPECT_GT(list.Scroll(), lifted + 50);
  engine_->Run(3);
  float settled = list.Scroll();
  engine_->Run(0.5);
  // The position must be exactly the same half a second later, so the movement has really ended
  // and not just become slow.
  EXPECT_FLOAT_EQ(list.Scroll(), settled);
}

TEST_F(UiTest, ASnappingListComesToRestOnWholeItems) {
  Ui(R"({"name": "List", "layer": 1, "pos": [683, 384],
         "components": [{"type": "LoopingList", "size": [300, 350], "itemTemplate": "Row", "itemLength": 100,
                         "count": 8, "snap": true}]})",
     kRowTemplate);
  auto& list = Get<List>("List");
  // The offset of 0.01 lets a position just below a whole item pass: 299.995 becomes 300.005, with
  // a remainder of 0.005. Without the offset the remainder would be 99.995. The absolute value is
  // there because a looping list can scroll below zero.
  auto onWholeItem = [&] { return std::fmod(std::abs(list.Scroll()) + 0.01f, 100.0f) < 0.02f; };
  // A slow drag that ends between items, a throw, and a throw back: each settles on one.
  Drag({683, 520}, {683, 390}, 40);
  engine_->Run(2);
  EXPECT_TRUE(onWholeItem()) << list.Scroll();
  // Zero would also count as a whole item, so this rules out a list that never moved or sprang
  // back to its start.
  EXPECT_NE(list.Scroll(), 0);
  Drag({683, 520}, {683, 300}, 6);
  engine_->Run(4);
  EXPECT_TRUE(onWholeItem()) << list.Scroll();
  float thrown = list.Scroll();
  // Drags downwards to throw the list back the other way. Comparing with the position kept from
  // before shows that it really turned round.
  Drag({683, 250}, {683, 530}, 6);
  engine_->Run(4);
  EXPECT_LT(list.Scroll(), thrown);
  EXPECT_TRUE(onWholeItem()) << list.Scroll();
}

TEST_F(UiTest, LoopingListFollowsTheLastItemWithTheFirst) {
  Ui(R"({"name": "List", "layer": 1, "pos": [683, 384],
         "components": [{"type": "LoopingList", "size": [400, 350], "itemTemplate": "Row", "itemLength": 100,
                         "count": 5}]})",
     kRowTemplate);
  auto& list = Get<List>("List");
  // Row centres lie at 50, 150 and so on. One place before item 0 is -50, and item 4 has to be put
  // there.
  list.SetScroll(-50);  // before the first item comes the last
  ASSERT_NE(list.ItemFor(4), nullptr);
  EXPECT_FLOAT_EQ(list.ItemFor(4)->LocalPosition().y, -50);
  EXPECT_FLOAT_EQ(list.ItemFor(0)->LocalPosition().y, 50);
  // The view runs from 480 to 830. Item 0 comes again as the sixth row, at 5 * 100 + 50 = 550.
  list.SetScroll(480);  // after the last comes the first
  ASSERT_NE(list.ItemFor(0), nullptr);
  EXPECT_FLOAT_EQ(list.ItemFor(0)->LocalPosition().y, 550);
  // There are just five items, and each can be in one place at a time, so no second copy of an
  // item may be made.
  EXPECT_LE(list.MadeItems(), 5u);
  // Dragging past either end goes on round.
  list.SetScroll(0);
  // Pulling down by 200 from the start brings the place before item 0 into view, which makes the
  // scroll negative.
  Drag({683, 300}, {683, 500});
  EXPECT_LT(list.Scroll(), 0);
  EXPECT_NE(list.ItemFor(4), nullptr);
  // Paging wraps: back from the first page is the last.
  list.SetScroll(0);
  // 5 items at 3 a page round up to 2 pages, so a step back from page 0 lands on page 1 and a step
  // on from there returns to 0.
  EXPECT_EQ(list.PageCount(), 2);
  list.PreviousPage();
  // Gives the paging movement time to finish before the page is read.
  engine_->Run(0.5);
  EXPECT_EQ(list.CurrentPage(), 1);
  list.NextPage();
  engine_->Run(0.5);
  EXPECT_EQ(list.CurrentPage(), 0);
}

// The positions of the two buttons are offsets from the panel's centre, and the tests add the same
// numbers to the window's position to tap them. The window finds its close button by the name
// closeButton.
constexpr const char* kWindowTemplates = R"({
  "Panel": {"name": "Panel", "components": [{"type": "Rect", "size": [400, 300], "color": [1, 1, 1, 1]}],
            "children": [{"name": "closeButton", "pos": [150, -100],
                          "components": [{"type": "Rect", "size": [60, 60]}, {"type": "TouchItem"}]},
                         {"name": "Next", "pos": [0, 80],
                          "components": [{"type": "Rect", "size": [120, 60]}, {"type": "TouchItem"}]}]},
  "Other": {"name": "Other", "components": [{"type": "Rect", "size": [300, 200], "color": [1, 1, 0, 1]}]}})";

// A finger meets what the tree shows now: drawing a frame in between (a shot) changes nothing.
TEST_F(UiTest, ATapAfterAWindowOpensOrClosesLandsTheSameWhetherAFrameWasDrawnOrNot) {
  for (bool drawnBetween : {false, true}) {
    // Below sits at y 464, which is the centre 384 plus 80, the place of the Next button once the
    // window is open. One position therefore tests both: the finger should meet Next while the
    // window shows and Below once it is hidden.
    Ui(R"({"name": "Below", "layer": 1, "pos": [683, 464],
           "components": [{"type": "Rect", "size": [100, 100]}, {"type": "TouchItem"}]},
         {"name": "Window", "layer": 1, "components": [{"type": "Window", "content": "Panel"}]})",
       kWindowTemplates);
    auto& window = Get<Window>("Window");
    std::vector<std::string> got;
    Get<TouchItem>("Below").clicked.Add([&](const Finger&) { got.push_back("Below"); });
    window.Content()->Find("Next")->Get<TouchItem>()->clicked.Add(
        [&](const Finger&) { got.push_back("Next"); });
    // Touches directly instead of using the fixture's Tap, because Tap prepares a frame first and
    // that would remove the difference this test is about.
    auto tap = [&] {
      glm::vec2 at = Screen(window.GetObject().Position() + glm::vec2(0, 80));
      engine_->Touch().Down(1, at);
      engine_->Step();
      engine_->Touch().Up(1, at);
      engine_->Step();
    };
    // Starts both passes from a prepared frame without the window, so a hit test that used stale
    // drawing order would miss the change made by Show.
    engine_->PrepareFrame();
    window.Show();
    if (drawnBetween) engine_->PrepareFrame();
    tap();
    window.Hide();
    engine_->Step();
    if (drawnBetween) engine_->PrepareFrame();
    tap();
    // Both passes expect the same list, and the message says which one failed.
    EXPECT_EQ(got, (std::vector<std::string>{"Next", "Below"}))
        << (drawnBetween ? "drawn between" : "not drawn");
  }
}

TEST_F(UiTest, WindowIsMadeHiddenAndKeepsItsContentWhenHidden) {
  Ui(R"({"name": "Below", "layer": 1, "pos": [100, 100],
         "components": [{"type": "Collider", "size": [100, 100]}, {"type": "TouchItem"}]},
       {"name": "Window", "layer": 1, "components": [{"type": "Window", "content": "Panel"}]})",
     kWindowTemplates);
  auto& window = Get<Window>("Window");
  int below = 0;
  Get<TouchItem>("Below").clicked.Add([&](const Finger&) { ++below; });
  ASSERT_NE(window.Content(), nullptr);
  EXPECT_FALSE(window.Showing());
  EXPECT_FALSE(window.Content()->Active());
  engine_->PrepareFrame();
  // A rank of -1 means that the object is not drawn at all.
  EXPECT_EQ(engine_->DrawRank(*window.Content()), -1);
  Tap({100, 100});
  EXPECT_EQ(below, 1);

  window.Show();
  engine_->PrepareFrame();
  Object* content = window.Content();
  Object* shade = window.GetObject().Find("Shade");
  // The window was given no position in the scene, so it has to place itself in the middle of the
  // view.
  EXPECT_EQ(window.GetObject().Position(), engine_->ViewFor(1).center);
  EXPECT_FLOAT_EQ(shade->Get<Rect>()->color.a, 0.4f);
  // A higher rank is drawn later, so the content lies over the shade and gets the finger first.
  EXPECT_GT(engine_->DrawRank(*content), engine_->DrawRank(*shade));
  // The position (100, 100) is well outside the panel, which spans 483 to 883 across, so only the
  // shade can stop this tap.
  Tap({100, 100});  // the shade swallows what is meant for below
  EXPECT_EQ(below, 1);

  glm::vec2 close = window.GetObject().Position() + glm::vec2(150, -100);
  Tap(close);
  EXPECT_FALSE(window.Showing());
  // The pointer is compared, not the look: hiding has to keep the same object, and showing again
  // must not build a new one.
  EXPECT_EQ(window.Content(), content);
  window.Show();
  EXPECT_EQ(window.Content(), content);
  EXPECT_TRUE(content->Active());
}

TEST_F(UiTest, WindowReplacedFromItsOwnHandlerDoesNotCrash) {
  Ui(R"({"name": "Window", "layer": 1, "components": [{"type": "Window", "content": "Panel"}]})",
     kWindowTemplates);
  auto& window = Get<Window>("Window");
  window.Show();
  Object* first = window.Content();
  // The reference turns false once its object is gone, so it can be tested after the tap. The
  // plain pointers first and next must not be used by then.
  Ref<Object> old(first);
  auto* next = first->Find("Next")->Get<TouchItem>();
  int runs = 0;
  // The handler replaces the content that holds the very button being clicked. The button and its
  // list of handlers must therefore last until the click has been dealt with, and the second
  // handler, added below, proves that they do.
  next->clicked.Add([&](const Finger&) {
    ++runs;
    window.SetContent("Other");
    window.SetContent("Panel");  // twice from one handler
  });
  next->clicked.Add([&](const Finger&) { ++runs; });  // later handlers still run
  Tap(window.GetObject().Position() + glm::vec2(0, 80));
  EXPECT_EQ(runs, 2);
  // The window shows a Panel again, but a new one: the first was destroyed although both come from
  // the same template.
  EXPECT_FALSE(old);
  ASSERT_NE(window.Content(), nullptr);
  EXPECT_TRUE(window.Content()->Active());
  // A third child would mean that Other, or the first Panel, had been left behind by the double
  // replacement.
  EXPECT_EQ(window.GetObject().ChildCount(), 2u);  // the shade and the one content
  // The new content's close button is bound too.
  Tap(window.GetObject().Position() + glm::vec2(150, -100));
  EXPECT_FALSE(window.Showing());
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(UiTest, ModalWaitBlocksTouchesUntilClosed) {
  Ui(R"({"name": "Below", "layer": 1, "pos": [683, 384],
         "components": [{"type": "Collider", "size": [300, 300]}, {"type": "TouchItem"}]},
       {"name": "Wait", "layer": 1, "components": [{"type": "ModalWait"}]})");
  auto& wait = Get<ModalWait>("Wait");
  int below = 0;
  Get<TouchItem>("Below").clicked.Add([&](const Finger&) { ++below; });
  wait.Show();
  // Gives the spinner time to turn, so that its rotation can show that it is moving.
  engine_->Run(0.3);
  Object* spinner = wait.GetObject().Find("Spinner");
  EXPECT_NE(spinner->Rotation(), 0);
  Tap({683, 384});
  EXPECT_EQ(below, 0);
  wait.Close();
  // No step is run between closing and tapping, so the block has to be lifted by the time the
  // finger lands.
  Tap({683, 384});
  EXPECT_EQ(below, 1);
}

TEST_F(UiTest, GroupSwitchesVisibleTouchableAndEnabledApart) {
  // The length is passed because the picture contains zero bytes, which would end a plain C string
  // early.
  WriteFile("Look/dot.png", std::string(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng));
  Ui(R"({"name": "Group", "layer": 1, "components": [{"type": "Group", "controlsEnabled": false}], "children": [
         {"name": "A", "pos": [300, 300], "components": [{"type": "Sprite", "picture": "Look/dot"},
                                                         {"type": "Collider", "size": [100, 100]},
                                                         {"type": "TouchItem"}]},
         {"name": "Off", "active": false}]})");
  auto& group = Get<Group>("Group");
  Object* a = engine_->Current()->FindPath("Group/A");
  // Asks the input for an item at A's position without sending a tap, so no handler runs and no
  // time passes.
  auto reachable = [&] { return engine_->Touch().ItemAt(Screen({300, 300})) != nullptr; };
  // As authored: shown, grey and untouchable.
  EXPECT_TRUE(a->Active());
  EXPECT_TRUE(a->Get<Sprite>()->grey);
  EXPECT_FALSE(reachable());
  // Each case below has to start from shown, touchable and not grey, so the switch that was
  // authored off is turned on first.
  group.SetControlsEnabled(true);
  struct Case {
    const char* what;
    // A pointer to a member function lets one loop drive the three setters. The three flags after
    // it are what A should show while that switch is off and the other two are on.
    void (Group::*set)(bool);
    bool shown, touchable, grey;
  } cases[] = {{"visible", &Group::SetVisible, false, false, false},
               {"touchable", &Group::SetTouchable, true, false, false},
               {"controls enabled", &Group::SetControlsEnabled, true, false, true}};
  for (const Case& c : cases) {
    (group.*c.set)(false);
    EXPECT_EQ(a->Active(), c.shown) << c.what;
    EXPECT_EQ(reachable(), c.touchable) << c.what;
    // Checks the input's own list as well as the hit test, so an item that cannot be touched is
    // not merely out of reach but absent from the list.
    EXPECT_EQ(engine_->Touch().Touchables().size(), c.touchable ? 1u : 0u) << c.what;
    EXPECT_EQ(a->Get<Sprite>()->grey, c.grey) << c.what;
    (group.*c.set)(true);
    // Turning the switch on again must bring back all three states, and the next case relies on
    // that.
    EXPECT_TRUE(a->Active() && reachable() && !a->Get<Sprite>()->grey) << c.what;
    // Showing again does not show what was hidden before the group hid it.
    EXPECT_FALSE(engine_->Current()->FindPath("Group/Off")->ActiveSelf()) << c.what;
  }
}

TEST_F(UiTest, RichTextRaisesTheLinkUnderTheFingerAndGrowsToItsText) {
  // Sets the fonts before anything is measured, so the label and the separate rendering below lay
  // the text out alike.
  text::UseFontFolders({"/usr/share/fonts/truetype/andika", "/usr/share/fonts/opentype/noto"});
  Ui(R"({"name": "Text", "layer": 1, "pos": [683, 384],
         "components": [{"type": "Label", "text": "Read the <a href=\"terms\">terms</a> first", "fontSize": 40},
                        {"type": "RichText"}]})");
  auto& rich = Get<RichText>("Text");
  std::vector<std::string> links;
  rich.linkClicked.Add([&](const std::string& link) { links.push_back(link); });
  auto& label = Get<Label>("Text");
  glm::vec2 min, max;
  ASSERT_TRUE(label.LocalBounds(min, max, 1));
  // Lays out the same text again at the label's size to learn where the link falls. The style must
  // match the label, or the tap would miss.
  text::Style style;
  style.size = 40;
  style.rich = true;
  text::Image image = text::Render(label.text, style);
  ASSERT_EQ(image.links.size(), 1u);
  const text::LinkArea& area = image.links[0];
  // The label is centred on its position, while link areas are measured from the top left of the
  // image, so half the size is taken off first.
  glm::vec2 topLeft = glm::vec2(683, 384) - glm::vec2(max.x - min.x, max.y - min.y) / 2.0f;
  Tap(topLeft + glm::vec2(area.x + area.w / 2, area.y + area.h / 2));
  // Ten units in from the left is within the word Read, so this tap must add nothing to the list
  // of links.
  Tap(topLeft + glm::vec2(10, area.y + area.h / 2));  // on the text, off the link
  EXPECT_EQ(links, (std::vector<std::string>{"terms"}));
  // Auto-size: with no width the text keeps to one line; with one, it wraps and grows downwards.
  glm::vec2 line = rich.Size();
  // The width is far less than the one line measured above, so the text must break. Up to 220 is
  // accepted, to leave some room for the image around the text.
  rich.width = 200;
  rich.SetText(label.text + " and again");
  glm::vec2 wrapped = rich.Size();
  EXPECT_LE(wrapped.x, 220);
  EXPECT_GT(wrapped.y, line.y * 1.5f);
}

TEST_F(UiTest, PackageItemsTakeTheirScriptBranch) {
  WriteFile("Parents/Title.json", R"({"name": "Title"})");
  WriteFile("Parents/Title-tc.json", R"({"name": "TitleTc"})");
  WriteFile("Parents/Plain.json", R"({"name": "Plain"})");
  Scene& scene = Ui(R"({"name": "Holder", "layer": 1})");
  struct Case {
    // Title has a branch file for tc but none for sc or latin, so those two fall back to the plain
    // file. Plain has no branches at all, so even tc finds the plain file.
    std::string script, item, found;
  } cases[] = {{"tc", "Title", "Parents/Title-tc"},
               {"sc", "Title", "Parents/Title"},
               {"latin", "Title", "Parents/Title"},
               {"tc", "Plain", "Parents/Plain"},
               {"tc", "Missing", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(UiPackage(scene, "Parents", c.script).Resolve(c.item), c.found) << c.script << " " << c.item;
  Object* made = UiPackage(scene, "Parents", "tc").Create("Title", scene.FindPath("Holder"));
  ASSERT_NE(made, nullptr);
  // The name comes from inside the branch file, so it proves that Create read the tc version and
  // not just that it found something called Title.
  EXPECT_EQ(made->Name(), "TitleTc");
}

// Answers every address with the same picture, counting the questions.
class CountingCache : public UrlPictures {
 public:
  static constexpr const char* kTypeName = "CountingCache";
  static void Describe(Schema<CountingCache>&) {}
  // Returning true means that done has already been called with a picture. Returning false leaves
  // the fetching to the loader. Only addresses containing the word cached are answered, but each
  // question is counted.
  bool Fetch(const std::string& url, std::function<void(Picture)> done) override {
    ++asked;
    if (url.find("cached") == std::string::npos) return false;
    done(MakePicture("from cache", PixelData{1, 1, {0xffffffff}}, 1, 1));
    return true;
  }
  // Gets the raw bytes of what the loader fetched itself. Adding up their sizes is enough to check
  // that the whole file arrived.
  void Fetched(const std::string&, const std::string& bytes) override { kept += bytes.size(); }
  int asked = 0;
  size_t kept = 0;
};

TEST_F(UiTest, LoaderShowsItemsPicturesAndAddressesWithAnErrorPictureOnFailure) {
  WriteFile("Look/dot.png", std::string(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng));
  WriteFile("Look/cross.png", std::string(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng));
  WriteFile("Parents/Badge.json", R"({"name": "Badge"})");
  WriteFile("Parents/Badge-sc.json", R"({"name": "BadgeSc"})");
  std::ofstream(root_ / "red.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(kRedPng), sizeof kRedPng);
  Ui(R"({"name": "Pic", "layer": 1, "components": [{"type": "Loader", "url": "Look/dot"}]},
       {"name": "Item", "layer": 1, "components": [{"type": "Loader", "url": "ui://Parents/Badge", "script": "sc"}]})");
  EXPECT_EQ(Get<Sprite>("Pic").picture, "Look/dot");
  auto& item = Get<Loader>("Item");
  ASSERT_NE(item.Content(), nullptr);
  // The loaded object is renamed to Content, whatever name its file gives it, so scene paths do
  // not depend on the item.
  EXPECT_EQ(item.Content()->Name(), "Content");
  EXPECT_NE(engine_->Current()->FindPath("Item/Content"), nullptr);

  auto& loader = Get<Loader>("Pic");
  std::vector<bool> results;
  loader.loaded.Add([&](bool ok) { results.push_back(ok); });
  // Steps the engine until the loader is done, for at most 600 rounds, so a load that never ends
  // fails the checks instead of hanging the test.
  auto settle = [&] {
    for (int i = 0; i < 600 && loader.Loading(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the file is read on the wall clock
      engine_->Step();
    }
  };
  loader.Load("file://" + (root_ / "red.png").string());
  settle();
  // The picture is known to be 2 pixels wide, so this shows that the file itself was decoded and
  // not replaced by another picture.
  EXPECT_EQ(loader.GetObject().Get<Sprite>()->GetPicture()->pixels->width, 2);
  loader.Load("file://" + (root_ / "missing.png").string());
  settle();
  EXPECT_EQ(Get<Sprite>("Pic").picture, "Look/cross");
  // Needs no settling: a picture path that does not exist fails at once and falls back to the
  // error picture.
  loader.Load("Look/nothing");
  EXPECT_EQ(Get<Sprite>("Pic").picture, "Look/cross");
  // A picture past the pixel limit is refused by its header, before anything is decoded.
  std::ofstream(root_ / "huge.png", std::ios::binary) << OneBitPng(60000, 60000);
  // 60000 by 60000 is 3.6 billion pixels, or 14.4 GB at four bytes each, while the file itself is
  // small. The size has to be judged before memory is set aside.
  loader.Load("file://" + (root_ / "huge.png").string());
  settle();
  EXPECT_EQ(Get<Sprite>("Pic").picture, "Look/cross");
  // One result for each load in turn: the red file, the missing file, the unknown path and the
  // huge file. The loads from the scene's own settings came before the handler was added, so they
  // are not in the list.
  EXPECT_EQ(results, (std::vector<bool>{true, false, false, false}));
  log::TakeErrors();

  // The app's cache answers first; what the loader fetched itself is handed to it.
  auto& cache = engine_->Current()->CreateObject("Cache").Add<CountingCache>();
  loader.Load("https://cached.example/a.png");
  // The cache answered inside the call, so the loader is never busy and no step is needed.
  EXPECT_FALSE(loader.Loading());
  EXPECT_EQ(Get<Sprite>("Pic").GetPicture()->name, "from cache");
  loader.Load("file://" + (root_ / "red.png").string());
  settle();
  // The cache was asked about both addresses, the file one included. The bytes kept equal one copy
  // of the red picture, so a picture that came from the cache is not handed back to it.
  EXPECT_EQ(cache.asked, 2);
  EXPECT_EQ(cache.kept, sizeof kRedPng);
}

TEST_F(UiTest, PageViewReportsEachPageAndClosesOnlyWhenItsQuestionSaysSo) {
  WriteFile("Pages/note.html", "<html><head><title>Note</title></head><body><p>Hello</p></body></html>");
  Scene& scene = Ui(R"({"name": "Host", "layer": 1, "components": [{"type": "WebView", "toolbarShown": true,
                        "toolbarCloseText": "Shut", "toolbarNavigationHidden": true}]})");
  auto* view = scene.FindComponent<WebView>();
  ASSERT_NE(view, nullptr);
  std::vector<std::pair<int, std::string>> finished;
  view->pageFinished.Add([&](WebView&, int status, const std::string& url) {
    finished.push_back({status, url});
  });
  auto load = [&](const std::string& url) {
    // Remembers how many pages had finished, so that the wait ends on the next report, whether it
    // is a success or a failure.
    size_t before = finished.size();
    view->LoadUrl(url);
    for (int i = 0; i < 600 && finished.size() == before; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the file is read on the wall clock
      engine_->Step();
    }
  };
  load("Pages/missing");
  load("Pages/note");
  ASSERT_EQ(finished.size(), 2u);
  // Status 0 marks a page that could not be read. The failed load is still reported, with the
  // address as it was asked for, so a caller always gets an answer.
  EXPECT_EQ(finished[0], std::make_pair(0, std::string("Pages/missing")));  // shown as a failure page
  EXPECT_EQ(finished[1], std::make_pair(200, std::string("Pages/note")));
  // Runs one more step before the toolbar is read, so the page's title has time to reach it.
  engine_->Step();
  EXPECT_EQ(scene.FindPath("Host/WebFrame/Toolbar/Title")->Get<Label>()->text, "Note");
  EXPECT_EQ(scene.FindPath("Host/WebFrame/Toolbar/WebClose/text")->Get<Label>()->text, "Shut");
  // With navigation hidden the back button is not created at all, rather than created and hidden.
  EXPECT_EQ(scene.FindPath("Host/WebFrame/Toolbar/WebBack"), nullptr);

  // A view whose question answers no stays; a yes lets it go, and the back key asks the same question.
  bool answer = false;
  int asked = 0;
  // The answer goes back through the reference argument. The variable is captured by reference, so
  // changing it later changes the reply without adding another handler.
  view->shouldClose.Add([&](WebView&, bool& a) { a = answer, ++asked; });
  Tap(scene.FindPath("Host/WebFrame/Toolbar/WebClose")->Position());
  engine_->Touch().Back();
  engine_->Step();
  // Two questions: one from the close button and one from the back key.
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(view->Visible());
  answer = true;
  // The button is looked up again and still works after the earlier refusal. From here on the view
  // may be gone, so the checks go through the scene and not through the view pointer.
  Tap(scene.FindPath("Host/WebFrame/Toolbar/WebClose")->Position());
  engine_->Step();
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(scene.FindComponent<WebView>(), nullptr);
  // The frame that held the page and toolbar must go together with the component.
  EXPECT_EQ(scene.FindPath("Host/WebFrame"), nullptr);
}

}  // namespace
}  // namespace wg::test
