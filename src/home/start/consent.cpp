/*
 * Asks for consent at the first start and shows the policy pages. Private_Control goes straight to
 * the splash screen when consent is stored; otherwise Init_Data wires up the dialog's buttons and
 * links. A link records which policy was tapped in a global and opens PrivatePage, whose Awake
 * turns that into an address and whose Start loads it. A second global, viewPolicyFromPage, tells
 * CloseWin which scene to return to, so both must be set before the page is opened.
 */
#include "home/start/consent.h"

#include <nlohmann/json.hpp>

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/sprite_tools.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/view.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/web_view.h"

namespace wg::home {

using namespace core;  // the app's shared state and helpers

using Policy = GlobalVariable_Android::PolicyType;
using From = GlobalVariable_Android::ViewPolicyFromPage;

void Private_Control::Describe(Schema<Private_Control>& s) {
  s.Field("_mainView", &Private_Control::_mainView);
}

void Private_Control::Awake() {
  Engine& engine = GetEngine();
  // On platforms other than Android a stored answer is dropped first, so the test below fails and
  // the dialog is shown at each start.
  if (engine.Platform().answers.platform != "Android") engine.Prefs().DeleteKey(kConsentKey);
  if (engine.Prefs().GetInt(kConsentKey, 0) == 1) {
    // The scene change has been asked for but Start can still run; the flag keeps it from building
    // the dialog meanwhile.
    forwarded_ = true;
    GameUtility::GoToSceneName(engine, "SplashScreen");
  }
}

void Private_Control::Start() {
  // While this value stands, closing a policy page leads back to this dialog; agreeing changes it
  // to Home.
  GlobalVariable_Android::viewPolicyFromPage = From::FisrtStart;
  if (!forwarded_ && GetEngine().Prefs().GetInt(kConsentKey, 0) != 1) Init_Data();
}

void Private_Control::Press(Object& button, std::function<void()> after) {
  Engine& engine = GetEngine();
  PlayButtonSound(engine, "btnClick");
  Ref<Object> ref(&button);
  // The action starts when the shrink ends, together with the growing back. If the button has gone
  // by then, the action is dropped with it.
  engine.Tweening().Scale(button, 0.9f, 0.1f).OnComplete([&engine, ref, after = std::move(after)] {
    if (!ref) return;
    engine.Tweening().Scale(*ref, 1.0f, 0.1f);
    after();
  });
}

void Private_Control::OnLink(const std::string& data, int policy) {
  // Recorded before the scene change because PrivatePage reads it in its Awake. Link data other
  // than "OnClick" opens no page.
  GlobalVariable_Android::policyType = Policy(policy);
  PlayButtonSound(GetEngine(), "btnClick");
  if (data == "OnClick") GameUtility::GoToSceneName(GetEngine(), "PrivatePage");
}

void Private_Control::Init_Data() {
  log::Trace("consent asked");
  Scene& scene = GetScene();
  // The screen camera and its background colour as the dialog found them.
  Camera* camera = scene.FindComponent<Camera>();
  if (camera) state_.bgColor = camera->background;
  Object* root = _mainView.Get();
  if (!root) {
    log::Error("PrivateTip has no dialog root");
    return;
  }
  state_.winPanel1 = root->Find("WinPanel1");
  state_.winPanel2 = root->Find("WinPanel2");
  if (state_.winPanel1) state_.winPanel1->SetActive(true);
  if (state_.winPanel2) state_.winPanel2->SetActive(false);
  Ref<Component> self(this);
  auto find = [&](const char* name) { return root->FindDeep(name); };
  if (Object* close = find("btnClose")) {
    state_.backBtn = close;
    // Closing returns to the first panel and gives the camera back the colour saved above. The
    // camera is held as a reference that can be tested, so a scene without one is no trouble here.
    close->Get<Button>()->clicked.Add(
        [this, close, camera = Ref<Component>(camera)](const Finger&) {
          Press(*close, [this, camera] {
            if (state_.winPanel1) state_.winPanel1->SetActive(true);
            if (state_.winPanel2) state_.winPanel2->SetActive(false);
            if (auto* c = static_cast<Camera*>(camera.Get())) c->background = state_.bgColor;
          });
        },
        this);
  }
  // "T3" opens the privacy policy and "T4" the children's one. A missing link is logged and the
  // other is still wired.
  for (auto [name, policy] :
       {std::pair{"T3", int(Policy::Privacy)}, std::pair{"T4", int(Policy::Children)}}) {
    Object* link = find(name);
    if (!link) {
      log::Error(std::string("PrivateTip has no link ") + name);
      continue;
    }
    auto* item = link->Get<TouchItem>();
    auto* label = link->Get<Label>();
    if (!item || !label) continue;
    Ref<Object> linkRef(link);
    item->clicked.Add(
        [this, linkRef, policy](const Finger& finger) {
          Object* o = linkRef.Get();
          if (!o) return;
          Engine& e = GetEngine();
          // The touch goes from screen to world through the view of the label's own layer, then
          // into the label's space by its inverse pose, so the label may be moved or scaled. On a
          // UI layer y is flipped: a touch at local y 3 is looked up at -3.
          glm::vec2 world = e.ViewFor(o->Layer()).ToWorld(finger.position);
          glm::vec2 local = o->WorldPose().Inverse().Apply(world);
          if (e.IsUiLayer(o->Layer())) local.y = -local.y;
          std::string data = o->Get<Label>()->LinkAt(local, e.PixelsPerUnit(o->Layer()));
          if (!data.empty()) OnLink(data, policy);
        },
        this);
  }
  if (Object* no = find("btnNo")) {
    state_.btnNo = no;
    no->Get<Button>()->clicked.Add([this, no](const Finger&) { Press(*no, [this] { GetEngine().Quit(); }); },
                                   this);
  }
  if (Object* yes = find("btnYes")) {
    state_.btnYes = yes;
    yes->Get<Button>()->clicked.Add(
        [this, yes](const Finger&) {
          Engine& e = GetEngine();
          Ref<Object> ref(yes);
          PlayButtonSound(e, "btnClick");
          // Press is not used here because it drops its action when the button is gone. Consent is
          // stored and the splash screen opened either way; the reference guards just the growing
          // back.
          e.Tweening().Scale(*yes, 0.9f, 0.1f).OnComplete([&e, ref] {
            // Written before the scene change, so the next start finds it in Awake and skips the
            // dialog.
            e.Prefs().SetInt(kConsentKey, 1);
            if (ref) e.Tweening().Scale(*ref, 1.0f, 0.1f);
            GlobalVariable_Android::viewPolicyFromPage = From::Home;
            GameUtility::GoToSceneName(e, "SplashScreen");
          });
        },
        this);
  }
}

void PrivatePage_Control::Describe(Schema<PrivatePage_Control>& s) {
  s.Field("web_url", &PrivatePage_Control::web_url);
  s.Handler("CloseWin", &PrivatePage_Control::CloseWin);
}

void PrivatePage_Control::Awake() {
  Engine& engine = GetEngine();
  // The built-in page is set first and stays unless the configuration holds a text for the chosen
  // policy.
  web_url = kDefaultPage;
  std::optional<nlohmann::ordered_json> config =
      engine.Assets().LoadJson(GlobalVariable::ParentZone_dataConfig_flag);
  // The privacy policy is the fallback for any type other than the two tested.
  const char* key = GlobalVariable_Android::policyType == Policy::Children    ? "ChildrenPrivacy_URL"
                    : GlobalVariable_Android::policyType == Policy::UserTerms ? "UserTerms_URL"
                                                                              : "UserPrivacy_URL";
  // The order matters: each test makes the next lookup valid, and get<std::string> would throw on
  // a value that is not a string.
  if (config && config->contains("Config") && (*config)["Config"].contains(key) &&
      (*config)["Config"][key].is_string())
    web_url = (*config)["Config"][key].get<std::string>();
  _webView = GetScene().FindComponent<WebView>();
}

void PrivatePage_Control::Start() {
  Engine& engine = GetEngine();
  log::Info(web_url);
  auto* view = static_cast<WebView*>(_webView.Get());
  if (!view) {
    log::Error("PrivatePage has no page view");
    return;
  }
  // The spinner covers the wait until pageFinished fades the page in over 0.4 seconds. Both
  // listeners are added before LoadUrl, so that a page that finishes quickly is not missed.
  view->ShowSpinner();
  view->pageFinished.Add([](WebView& v, int, const std::string&) { v.Show(0.4f); }, this);
  // Tapped links are passed to the platform to open.
  view->linkClicked.Add([&engine](const std::string& link) { engine.Platform().Open(link); }, this);
  view->LoadUrl(web_url);
}

void PrivatePage_Control::CloseWin() {
  _webView = nullptr;
  Engine& engine = GetEngine();
  switch (GlobalVariable_Android::viewPolicyFromPage) {
    case From::Home:
      GameUtility::GoToSceneName(engine, "Home");
      break;
    case From::ParentZone:
      // The parent zone may name the scene to return to; an empty name means "ParentZone_V1".
      GameUtility::GoToSceneName(engine, GlobalVariable_Android::viewPolicyFromScene.empty()
                                             ? "ParentZone_V1"
                                             : GlobalVariable_Android::viewPolicyFromScene);
      break;
    // Covers the first start, where the consent question is still unanswered, so the dialog is
    // shown again.
    default:
      GameUtility::GoToSceneName(engine, "PrivateTip");
      break;
  }
}

}  // namespace wg::home
