/*
 * Runs a page of other apps, with its music, its way back and buttons that open an app's store
 * page. A tap first puts the parents' question; the link is built after the answer, from an id
 * that may be swapped for its phone edition. Ordinary buttons also pick their title by language
 * and stop taking taps while they are above the page's bar.
 */
#include "promo/app_category.h"

#include "core/bridges.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/scene_components.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/scene.h"
#include "promo/links.h"

namespace wg::promo {

using core::GlobalVariable;

void AppCategoryControl::Describe(Schema<AppCategoryControl>& s) {
  s.Field("music", &AppCategoryControl::music);
  s.Field("backSceneName", &AppCategoryControl::backSceneName);
  s.Handler("OnBack", &AppCategoryControl::OnBack);
}

void AppCategoryControl::InitSoundSetting() {
  voice = core::PlaySceneMusic(GetEngine(), music);
}

void AppCategoryControl::OnBack() {
  core::GameUtility::GoToSceneName(GetEngine(), backSceneName);
}

void AppCategoryBtn::Describe(Schema<AppCategoryBtn>& s) {
  s.Field("appId", &AppCategoryBtn::appId);
  s.Field("title_sc", &AppCategoryBtn::title_sc);
  s.Field("title_tc", &AppCategoryBtn::title_tc);
  s.Field("textObj", &AppCategoryBtn::textObj);
  s.Handler("AdViewClicked", &AppCategoryBtn::AdViewClicked);
}

void AppCategoryBtn::Start() {
  lineObj = GetScene().Find("MoreGameBar");
  GlobalVariable::CheckUserOSLanguage(GetEngine());
  SwitchLanguageForObjects();
}

// A button higher than the bar plus kAboveBar has its collider switched off, so taps there do not
// reach it. The collider is set just when the state changes, and without a bar it stays as it is.
void AppCategoryBtn::Update(float) {
  Object* bar = lineObj.Get();
  if (!bar) return;
  bool tappable = GetObject().Position().y <= bar->Position().y + kAboveBar;
  if (auto* collider = GetObject().Get<Collider>(); collider && collider->Enabled() != tappable)
    collider->SetEnabled(tappable);
}

void AppCategoryBtn::SwitchLanguageForObjects() {
  Label* label = textObj ? textObj->Get<Label>() : nullptr;
  if (!label) return;
  bool traditional = GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese;
  label->script = traditional ? "tc" : "sc";
  label->SetText(traditional ? title_tc : title_sc);
}

namespace {
// On a phone-shaped screen a tablet edition's id becomes its phone edition's, for good.
void TakePhoneEdition(Engine& engine, std::string& appId) {
  // A 4:3 screen keeps the tablet id. Otherwise the change goes through the reference into the
  // button's own field.
  if (Screen4x3(engine)) return;
  for (const PhoneEdition& pair : kPhoneEditions)
    if (appId == pair.tablet) appId = pair.phone;
}

// The gate without the voice; on the right answer the button's store page, built when it is answered.
template <class Button>
void OpenAfterGate(Button& button, std::string campaign, const char* usage) {
  // The answer comes later, so the closure holds a Ref to the button and a copy of the campaign.
  // `usage` stays a bare pointer and has to outlive the gate, as a string literal does.
  Engine* engine = &button.GetEngine();
  Ref<Button> self(&button);
  core::ParentGate::Ask(
      *engine, core::ParentGate::Form::Localised,
      [self, engine, campaign, usage] {
        if (!self) return;
        // Has to precede AppPage, which builds the link from the id.
        TakePhoneEdition(*engine, self->appId);
        std::string link = AppPage(self->appId, campaign);
        log::Trace(link);
        core::TovanixIOSUntil::MobClickEvent(usage);
        engine->Platform().Open(link);
      },
      false);
}
}  // namespace

void AppCategoryBtn::AdViewClicked() {
  OpenAfterGate(*this, "", "AppcategroyAppClick");
}

void AppCategoryNewAppBtn::Describe(Schema<AppCategoryNewAppBtn>& s) {
  s.Field("appId", &AppCategoryNewAppBtn::appId);
  s.Handler("AdViewClicked", &AppCategoryNewAppBtn::AdViewClicked);
}

// Takes the same path as the ordinary button, but with a campaign and its own event name.
void AppCategoryNewAppBtn::AdViewClicked() {
  OpenAfterGate(*this, StoreSettings::categoryCampaign, "AppcategroyAppSPClick");
}

}  // namespace wg::promo
