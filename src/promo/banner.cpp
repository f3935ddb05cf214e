/*
 * Keeps one advertising banner alive across scenes, chooses its picture and slides it in and out,
 * and runs the page that a tap on it opens. OurAdsData::Start makes the banner or shows the
 * existing one, lets SetUp choose the picture and then starts the move. The picture is the
 * built-in one if the data says so, else a saved copy, else a download, with the built-in one as
 * fallback. The file-wide `banner` reference and `IsHaveOurAdsPageItem` carry the banner from one
 * map to the next. A tap sets the global `mapOfButtonHasClick`, which the promotion page clears
 * when it starts.
 */
#include "promo/banner.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/remote_config.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/md5.h"
#include "engine/assets/resources.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "promo/links.h"

namespace wg::promo {

using core::GlobalVariable;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {
// Both ways of moving in use this id, so MoveOutScreen can pause whichever is under way.
constexpr const char* kMoveInId = "OurAdsMoveInScreen";
constexpr const char* kDataName = "assets/ourAdsData";

// The banner made this run; it is kept across scenes, hidden while the map is not shown.
Ref<Object> banner;

// Only the last ending goes: "a.b.png" gives "a.b". A name without a dot, or with its only dot in
// front like ".png", stays whole.
std::string Stem(const std::string& name) {
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}
}  // namespace

// ---- the map's part

void OurAdsData::Describe(Schema<OurAdsData>& s) {
  s.Field("bannerTemplate", &OurAdsData::bannerTemplate);
  s.Field("targetPositon", &OurAdsData::targetPositon);
  s.Handler("OurAdsMoveInScreen", &OurAdsData::OurAdsMoveInScreen);
  s.Handler("OurAdsMoveOutScreen", &OurAdsData::OurAdsMoveOutScreen);
}

// Flag, object and reference go together, so that the next Start makes a new banner instead of
// showing the old one.
void OurAdsData::Reset() {
  IsHaveOurAdsPageItem = false;
  if (Object* b = banner.Get()) b->Destroy();
  banner = {};
}

std::string OurAdsData::GetDataConfig() {
  return GetEngine().Assets().LoadText(kDataName).value_or("");
}

std::string OurAdsData::GetIsIpadStr() {
  return Screen4x3(GetEngine()) ? "-ipad" : "-iphone";
}

std::string OurAdsData::GetKeyValue(const std::string& key, const std::string& input) {
  return Member(ParseJson(input), key);
}

void OurAdsData::Start() {
  myData = GetDataConfig();
  log::Trace("myData:" + myData);
  Object* existing = banner.Get();
  // The flag alone is not enough: if the reference no longer yields an object, a new banner is
  // made. An existing one is set up again, since its picture must follow the data just read.
  if (IsHaveOurAdsPageItem && existing) {
    existing->SetActive(true);
    if (auto* item = existing->Get<OurAdsPageItem>()) {
      item->SetUp(*this);
      item->MoveInScreen();
    }
    return;
  }
  Object* made = GetScene().Instantiate(bannerTemplate);
  if (!made) {
    log::Warn("no banner template " + bannerTemplate);
    return;
  }
  made->SetName(kBannerName);
  // The position has to be set before InitMoveInScreen, which takes the banner's current place as
  // the goal of its move.
  made->SetPosition(targetPositon ? targetPositon->Position() : GetObject().Position());
  made->SetRotation(GetObject().Rotation());
  made->KeepAcrossScenes();
  clone = made;
  banner = made;
  IsHaveOurAdsPageItem = true;
  if (auto* item = made->Get<OurAdsPageItem>()) {
    // The name is stored rather than the object because the banner outlives this scene;
    // MoveInScreen looks the name up in the scene then shown.
    if (targetPositon) item->refAdsPositionName = targetPositon->Name();
    item->SetUp(*this);
    item->InitMoveInScreen();
  }
}

// The map is leaving: the banner goes out of sight with it.
void OurAdsData::OnDestroy() {
  if (Object* b = banner.Get()) {
    // The running move is ended before hiding; MoveInScreen computes the position afresh, so
    // nothing of the broken-off move matters later.
    GetEngine().Tweening().KillTarget(*b);
    b->SetActive(false);
  }
}

void OurAdsData::OurAdsMoveInScreen() {
  log::Trace("OurAdsMoveInScreen");
  if (Object* b = banner.Get())
    if (auto* item = b->Get<OurAdsPageItem>()) {
      b->SetActive(true);
      item->MoveInScreen();
    }
}

void OurAdsData::OurAdsMoveOutScreen() {
  if (Object* b = banner.Get())
    if (auto* item = b->Get<OurAdsPageItem>()) item->MoveOutScreen();
}

// ---- the banner

void OurAdsPageItem::Describe(Schema<OurAdsPageItem>& s) {
  s.Field("delayShow", &OurAdsPageItem::delayShow);
  s.Field("offset", &OurAdsPageItem::offset);
  s.Field("refAdsPositionName", &OurAdsPageItem::refAdsPositionName);
  s.Field("picture", &OurAdsPageItem::picture);
  s.Handler("GoToOurAdsPage", &OurAdsPageItem::GoToOurAdsPage);
  s.Handler("MoveOutScreen", &OurAdsPageItem::MoveOutScreen);
}

// Screen and language form the key, beginning "picUrl-ipad" or "picUrl-iphone". `localPic` is set
// before any branch because each later failure falls back on it; an address ending in "ad.png"
// gives "ad".
void OurAdsPageItem::SetUp(OurAdsData& data) {
  std::string suffix = data.GetIsIpadStr() + GlobalVariable::GetOSLanguageSuffix();
  std::string key = "picUrl" + suffix;
  std::string local = data.GetLocalDataConfig();
  localPic = Stem(LastSegment(OurAdsData::GetKeyValue(key, local)));
  if (data.GetKeyValue("userLocal") == "1") {
    UseInitLocalData();
    return;
  }
  // An address of the banner data: http or https, or a path under the content root.
  picUrl = ResolveAddress(data.GetKeyValue(key), GlobalVariable::GetWebAddr_Ads());
  log::Trace("picUrl " + picUrl);
  // Must be known before WebDataInit, which may start the download that is checked against it.
  strMd5hash = data.GetKeyValue("picUrlMd5" + suffix);
  WebDataInit();
}

// For a banner just made: its present position is the goal, and it starts `offset` lower. With the
// goal at y -3 and an offset of 2 it rises from -5.
void OurAdsPageItem::InitMoveInScreen() {
  Object& self = GetObject();
  place_ = self.Position();
  placed_ = true;
  self.SetLocalScale(kRestScale);
  self.SetPosition(place_ - glm::vec2(0, offset));
  GetEngine().Tweening().Move(self, place_, kMoveSeconds).Ease(Ease::Linear).Delay(delayShow).Id(kMoveInId);
}

void OurAdsPageItem::MoveInScreen() {
  Object& self = GetObject();
  self.SetLocalScale(kRestScale);
  Object* ref = GetScene().Find(refAdsPositionName);
  // Without the reference object in this scene the banner stays where it is, and no move starts.
  if (!ref) return;
  place_ = ref->Position();
  // Out of sight below its place until the move starts.
  self.SetPosition(place_ - glm::vec2(0, offset));
  GetEngine().Tweening().Move(self, place_, kMoveSeconds).Ease(Ease::Linear).Delay(delayShow).Id(kMoveInId);
}

// The move in is paused first, or two moves would pull at the same object. The way out is measured
// from the present position, so a banner caught halfway ends lower than one at rest.
void OurAdsPageItem::MoveOutScreen() {
  Engine& engine = GetEngine();
  engine.Tweening().PauseById(kMoveInId);
  Object& self = GetObject();
  engine.Tweening().Move(self, self.Position() - glm::vec2(0, offset), kMoveSeconds).Ease(Ease::Linear);
}

void OurAdsPageItem::GoToOurAdsPage() {
  // The flag is global and stays set until OurAdsPage_Control starts, so repeated taps during the
  // scene change do nothing.
  if (GlobalVariable::mapOfButtonHasClick) return;
  GlobalVariable::mapOfButtonHasClick = true;
  GetObject().SetLocalScale(kTapScale);
  MoveOutScreen();
  bool square = Screen4x3(GetEngine());
  log::Trace(square ? "=======is ipad ======" : "=======is iphone ======");
  core::GameUtility::GoToSceneName(GetEngine(), square ? "OurAdsPage" : "OurAdsPage-Phone");
}

void OurAdsPageItem::WebDataInit() {
  std::string name = LastSegment(picUrl);
  // The last segment of the address becomes a file name in the save folder, so it must be a plain
  // name with no path in it.
  if (picUrl.empty() || !PlainName(name)) {
    log::Warn("the banner's address is refused: " + picUrl);
    UseInitLocalData();
    return;
  }
  destFile = core::GameUtility::GetSaveFilePath(GetEngine()) + "/" + name;
  std::error_code ec;
  // A saved copy is recognised by its file name alone: while it still decodes, nothing is fetched,
  // so a new picture needs a new name.
  if (fs::is_regular_file(destFile, ec) && LoadLocalData()) return;
  GetEngine().StartRoutine(*this, LoadWebData());
}

bool OurAdsPageItem::LoadLocalData() {
  log::Trace("LoadLocalData");
  std::ifstream in(destFile, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (ShowBytes(bytes.str(), LastSegment(destFile))) return true;
  // A damaged copy is dropped and fetched again.
  std::error_code ec;
  fs::remove(destFile, ec);
  return false;
}

Routine OurAdsPageItem::LoadWebData() {
  log::Trace("LoadWebData");
  Engine& engine = GetEngine();
  net::Request request;
  request.url = picUrl;
  request.timeoutSeconds = kRequestSeconds;
  // The limit is 4 times 1,048,576, that is 4,194,304 bytes.
  request.maxBytes = 4u << 20;
  request.keptAcrossScenes = true;  // the banner outlives the map it was asked on
  net::RequestId id = engine.Requests().Start(request);
  net::Http* http = &engine.Requests();
  co_await Until([http, id] { return http->Done(id); });
  std::optional<net::Response> response = http->Take(id);
  // `why` holds the first reason for failure, and each later check runs only while it is empty.
  // The order matters: the MD5 is compared before ShowBytes, so a picture that does not match is
  // never put on the screen.
  std::string why;
  if (!response || !response->answered)
    why = response ? response->error : "no answer";
  else if (!response->Ok())
    why = "status " + std::to_string(response->status);
  std::string name = LastSegment(destFile);
  // Banner data without an MD5 skips the comparison; the bytes must still decode as a picture.
  if (why.empty() && !strMd5hash.empty() && !VerifyMd5Hash(ComputeHashValue(response->body), strMd5hash))
    why = "its MD5 is not the banner data's";
  if (response && why.empty() && !ShowBytes(response->body, name)) why = "not a PNG picture";
  if (!response || !why.empty()) {
    log::Warn("create photo fail: " + why);
    UseInitLocalData();
    co_return;
  }
  // Written beside its place and moved in whole, so that a kill never leaves half a picture.
  std::error_code ec;
  // By now the picture is on the screen, so trouble with saving costs only another download next
  // time.
  fs::create_directories(fs::path(destFile).parent_path(), ec);
  fs::path partial = destFile + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(response->body.data(), std::streamsize(response->body.size()));
  }
  fs::rename(partial, destFile, ec);
  if (ec) fs::remove(partial, ec);
  log::Trace("create photo success:" + name);
}

// `destFile` now names a built-in resource instead of a saved file. If the picture or the sprite
// is missing, the banner keeps what it shows.
void OurAdsPageItem::UseInitLocalData() {
  log::Trace("UseInitLocalData");
  destFile = "assets/" + localPic;
  Sprite* sprite = picture ? picture->Get<Sprite>() : nullptr;
  if (!sprite || localPic.empty() || !GetEngine().Assets().Exists(destFile)) {
    log::Warn("no built-in banner picture " + destFile);
    return;
  }
  sprite->SetPicture(destFile);
}

std::string OurAdsPageItem::ComputeHashValue(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (unsigned char b : core::BytesMd5(bytes)) {
    // High half first, then the low half: the byte 0xA7 becomes "a7", and the 16 bytes of an MD5
    // make 32 characters.
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  log::Trace("banner picture MD5 " + hex);
  return hex;
}

bool OurAdsPageItem::VerifyMd5Hash(const std::string& input, const std::string& hash) {
  // Equal length is tested first because std::equal would otherwise read past the end of a shorter
  // `hash`. Letter case is ignored, so "D4" matches "d4"; the unsigned parameters keep
  // std::tolower within its valid range.
  return input.size() == hash.size() &&
         std::equal(input.begin(), input.end(), hash.begin(),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

bool OurAdsPageItem::ShowBytes(const std::string& bytes, const std::string& name) {
  std::optional<PixelData> pixels = DecodePictureBytes(bytes, true);
  Sprite* sprite = picture ? picture->Get<Sprite>() : nullptr;
  if (!pixels || !sprite) return false;
  // The size is read before the pixels are moved, as the order in which a call's arguments are
  // evaluated is not fixed. False leaves the old picture in place.
  float w = float(pixels->width), h = float(pixels->height);
  sprite->SetPicture(MakePicture("banner:" + name, std::move(*pixels), w, h));
  return true;
}

// ---- the promotion page

void OurAdsMusicControl::Describe(Schema<OurAdsMusicControl>& s) {
  s.Field("clip", &OurAdsMusicControl::clip);
  s.Field("volume", &OurAdsMusicControl::volume);
  s.Handler("Stop", &OurAdsMusicControl::Stop);
}

void OurAdsMusicControl::InitSoundSetting() {
  Engine& engine = GetEngine();
  GlobalVariable::canSound = core::GameManager::Of(engine).GetSoundOnOff();
  // Only the value 1 starts the music. The returned voice is kept because Stop needs it.
  if (GlobalVariable::canSound != 1) return;
  audio::PlayOptions options;
  options.bus = audio::Bus::Music;
  options.loop = true;
  options.volume = volume;
  voice = engine.Sound().Play(engine.Assets().LoadClip(clip), options);
}

void OurAdsMusicControl::Stop() {
  GetEngine().Sound().Stop(voice);
}

void OurAdsPage_Control::Describe(Schema<OurAdsPage_Control>& s) {
  s.Field("backSceneName", &OurAdsPage_Control::backSceneName);
  s.Handler("GoBack", &OurAdsPage_Control::GoBack);
  s.Handler("OpenScene", &OurAdsPage_Control::OpenScene);
}

void OurAdsPage_Control::Start() {
  GlobalVariable::mapOfButtonHasClick = false;
  // Asked a moment later, so that the survivors made on this scene's road are there too.
  GetEngine().Time().Invoke(*this, "ReDownData", kConfigDelay, [this] {
    if (auto* config = GetScene().FindComponent<content::LoadAppConfig>()) config->ReDownData();
  });
}

void OurAdsPage_Control::GoBack() {
  OpenScene(backSceneName);
}

void OurAdsPage_Control::OpenScene(const std::string& scene) {
  // GoBack comes through here as well, so whichever way out is taken first wins and later taps
  // start no second fade.
  if (isGoingNextScene) return;
  isGoingNextScene = true;
  FadeTo(*this, scene);
}

}  // namespace wg::promo
