#pragma once
// The two lists of the maker's other apps, for grown-ups: the more-apps page (a list text built in or
// downloaded for the version the promotion configuration announces, its icons built in or fetched through the
// icon cache) and the apps list (its data and pictures in a bundle, built in or announced by a small
// descriptor). A wrong download of either shows the built-in list and keeps nothing; the back button is the
// scene's own, so that every page has a way out.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::promo {

// Where the lists go back to when they were opened from the parents' page.
struct ListReturn {
  inline static std::string scene;
};

// The parents' page rows that open the lists.
class AppsListLinks : public Component {
 public:
  static constexpr const char* kTypeName = "AppsListLinks";
  static void Describe(Schema<AppsListLinks>& s);
  bool leaving = false;
  void Open(const std::string& scene);
};

// One entry: icon, name and description; the whole card opens the app's page.
struct Entry {
  std::string title, desc, appId, hwID;
  std::string iconResource;  // a built-in picture, or
  std::string iconUrl;       // an address for the icon cache, or
  Picture iconPicture;       // a picture of a bundle
};

// One entry of the lists, on the template "Prefabs/AppEntry": it shows its app, and a tap dips the card,
// brings it back and hands the app to the list that made it.
class AppsList_Item : public Component {
 public:
  static constexpr const char* kTypeName = "AppsList_Item";
  static void Describe(Schema<AppsList_Item>& s);
  static constexpr float kPressScale = 0.98f, kPressSeconds = 0.1f;
  // What the owning list does with a tapped app.
  using Click = std::function<void(const std::string& appId, const std::string& hwID)>;

  Ref<Object> pic, appTitle, appDesc;  // the children "AppIcon", "txt_App_Name" and "txt_App_Desc"
  std::string appId, hwID;

  void Awake() override;
  void InitData(const Entry& entry, Click gameContrl);
  void OnClick();

 private:
  Click gameContrl_;
};

// Lays `count` cards out two a row in the scrolled view `list` (a ScrollPane on the UI layer), so that a
// finger moves a list longer than the screen; `make` builds card k under the parent it is given.
void LayOutCards(Object& list, size_t count, const std::function<Object*(size_t k, Object& parent)>& make);

// The entries as cards made from the template "Prefabs/AppEntry"; a tapped card's app goes to `click`.
void ShowEntries(Component& owner, Object& list, const std::vector<Entry>& entries,
                 const AppsList_Item::Click& click);

class AppList_V1_Control : public Component {
 public:
  static constexpr const char* kTypeName = "AppList_V1_Control";
  static void Describe(Schema<AppList_V1_Control>& s);
  static constexpr double kRequestSeconds = 20;
  static constexpr const char* kListName = "hw_applist_v1";
  static constexpr const char* kSavePrefix = "hw_applist_v1_";
  static constexpr const char* kPlaceholderIcon = "Promo/Icons/placeholder";

  Ref<Object> list, message_text;
  std::string app_config_data, app_init_config_data;
  bool isGoingNextScene = false;
  bool downloading = false;

  void Start() override;
  void Update_AppListData();
  Routine Get_App_Config_Data(std::string uri, std::string version);
  void Init_OurMoreApps();
  void AppBtn_Click(const std::string& appId, const std::string& hwID);
  void GoToAppHomeScene();
  // The list's shape: "Config"/"Page_OurMoreApps_List" a list of keys, each key a record.
  static bool ListShapeOk(const nlohmann::ordered_json& list);

 private:
  void HideMessage();
};

class AppsList_Control : public Component {
 public:
  static constexpr const char* kTypeName = "AppsList_Control";
  static void Describe(Schema<AppsList_Control>& s);
  static constexpr double kRequestSeconds = 15;
  static constexpr const char* kDescriptor = "HW/AppsList/HW_AppList3.json";

  std::string packageName = "AppsList";
  std::string appsList_Data;
  std::vector<std::string> appIds;
  Ref<Object> list, title, message_text;
  std::string ab_name, crc, web, version;
  std::string localAB = "appslist.4", localAB_crc;
  bool isGoingNextScene = false;
  bool fromDownload = false;

  void Start() override;
  Routine LoadNetData();
  void FailProcess();
  Routine LoadUIPackage();
  bool Init_Data(Bundle& bundle);
  void AppItem_Click(const std::string& appId, const std::string& hwID);
  void GoToHome();
};

// The plain apps list: only the bundle inside the app, its cards drawn whole in it, one for each app that
// the built-in resource `configDataName` names; nothing is asked of a server and a card opens nothing.
class AppsList_NetControl : public Component {
 public:
  static constexpr const char* kTypeName = "AppsList_NetControl";
  static void Describe(Schema<AppsList_NetControl>& s);
  static constexpr float kPressScale = 0.9f, kPressSeconds = 0.1f;

  Ref<Object> list, title;
  std::string configDataName;
  std::string localAB = "appslist.1";
  std::vector<std::string> appIds;
  bool isGoingNextScene = false;

  void Start() override;
  // Reads the ids and builds the page from the bundle; false, logged, when it stays empty.
  bool Build();
  void RenderListItem(Object& item);
  void GoToHome();
};

}  // namespace wg::promo
