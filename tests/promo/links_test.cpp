// The checks on names and addresses that come with downloaded data, and the store links built from ids.
#include <gtest/gtest.h>

#include "core/global_variable.h"
#include "promo/links.h"

namespace wg::test {
namespace {

// Two dots in a row are refused wherever they stand, so a..b fails although it holds no separator,
// while the single dot of banner.png passes.
TEST(PromoLinks, NamesFromDownloadedDataArePlainFileNames) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {{"banner.png", true}, {"appsmap_v2", true}, {"", false},          {"..", false},
               {"a..b", false},      {"../x", false},      {"a/b", false},       {"a\\b", false},
               {"c:x", false},       {"tab\there", false}, {"new\nline", false}, {"..hidden", false}};
  for (const Case& c : cases) EXPECT_EQ(promo::PlainName(c.name), c.plain) << c.name;
}

TEST(PromoLinks, OnlyWebAddressesOrPathsUnderTheRootAreTaken) {
  // The root ends in a slash, so a relative path is simply appended to it. The root itself may use
  // the file scheme; a given address may not.
  const std::string root = "file:///content/";
  struct Case {
    const char* given;
    const char* taken;
  } cases[] = {
      {"https://cdn.example.org/a.png", "https://cdn.example.org/a.png"},
      {"http://127.0.0.1:8080/a.png", "http://127.0.0.1:8080/a.png"},
      {"promo/icons/a.png", "file:///content/promo/icons/a.png"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"ftp://example.org/a", ""},
      {"http:///a", ""},
      {"https://x.org/a b", ""},
      {"../secret", ""},
      {"/etc/passwd", ""},
      {"promo//a.png", ""},
      {"promo/../../a", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(promo::ResolveAddress(c.given, root), c.taken) << c.given;
}

TEST(PromoLinks, StoreLinksEncodeTheIdAndCarryTheCampaignOnlyWhenAsked) {
  EXPECT_EQ(promo::AppPage("org.example.wordgarden.tracing"),
            promo::StoreSettings::appPageBase + "org.example.wordgarden.tracing");
  // Space, semicolon, ampersand, equals sign, hash and slash are percent-encoded, while dots,
  // hyphens and the tilde stay. The encoded id must run straight into ?pt=, so nothing in it can
  // begin a query field of its own.
  std::string hostile = promo::AppPage("x; rm -rf ~ &y=1#/../z", "camp");
  EXPECT_EQ(hostile.find(' '), std::string::npos);
  EXPECT_EQ(hostile.find(';'), std::string::npos);
  EXPECT_EQ(hostile.find('#'), std::string::npos);
  EXPECT_NE(hostile.find("x%3B%20rm%20-rf%20~%20%26y%3D1%23%2F..%2Fz?pt="), std::string::npos);
  EXPECT_NE(hostile.find("&ct=camp&mt=8"), std::string::npos);
  using core::GlobalVariable_Android;
  // appChannel is static and picks the link form: here the second argument goes behind
  // galleryBase, below the first goes into a market link. Reset has to follow, or later tests in
  // this process would run with the changed channel.
  GlobalVariable_Android::appChannel = GlobalVariable_Android::AppChannel::Huawei;
  EXPECT_EQ(promo::ListEntryPage("org.example.a", "C1 2"), promo::StoreSettings::galleryBase + "C1%202");
  GlobalVariable_Android::appChannel = GlobalVariable_Android::AppChannel::GooglePlay;
  EXPECT_EQ(promo::ListEntryPage("org.example.a&b", "C1"), "market://details?id=org.example.a%26b");
  GlobalVariable_Android::Reset();
}

}  // namespace
}  // namespace wg::test
