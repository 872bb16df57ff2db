#include "platform/device/device.h"
#include "platform/net/network.h"
#include "platform/storage/settings.h"
#include "services/assets/asset_loader_popup.h"
#include "services/browser/ui_web_view.h"
#include "services/browser/url_opener.h"
#include "services/browser/zent_in_app_browser.h"
#include "services/config/app_config.h"
#include "services/links/deep_link_routes.h"
#include "services/privacy/privacy_policy_controller.h"
#include "services/system/system_utils.h"
#include "services/tools/zent_tools.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using engine::Owner;
using testing::ElementsAre;

class PackagesTest : public engine::EngineTest {
protected:
    // A test may give the browser a recording one, which must not outlive it.
    void TearDown() override { ZentInAppBrowser::Replace(nullptr); }
};

TEST_F(PackagesTest, NumbersDatesAndVersionsAreReadTolerantly) {
    // When both separators occur, the last one is the decimal mark: "1.234,5" and "1,234.5" both
    // give 1234.5. Parentheses mean a negative number, and text that is no number gives the
    // fallback, here 9.
    const std::pair<const char*, double> numbers[] = {{"1,5", 1.5},        {" 1.5 ", 1.5}, {"1.234,5", 1234.5},
                                                      {"1,234.5", 1234.5}, {"(2)", -2},    {"x", 9}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(MathUtils::ParseDouble(text, 9), value) << text;

    const SystemUtils::DateTime never;
    const SystemUtils::DateTime march = SystemUtils::DateTimeParse("2020-03-10 12:00:00", never);
    engine::Time::SetWall(march);
    EXPECT_NE(march, never);
    // Slashes are read day first, so 10/03 is the tenth of March, the same moment as the ISO form
    // above. A date with dots is not read and gives the fallback.
    EXPECT_EQ(SystemUtils::DateTimeParse("10/03/2020 12:00:00", never), march);
    EXPECT_EQ(SystemUtils::DateTimeParse("25.10.2020", never), never);

    // Each part takes three decimal digits: 1 * 1000000 + 2 * 1000 + 3 = 1002003.
    EXPECT_EQ(SystemUtils::ConvertVersionStringToCode("1.2.3"), 1002003);
    // A part that is no number and a fourth part each give -1 and one error line, which makes the
    // two errors counted below.
    for (const char* version : {"1.x", "9.9.9.9"}) EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(version), -1);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(PackagesTest, TheLanguageCodeIsOneOfTheKnownOnesOrEnglish) {
    // The region matters here for Chinese: plain "zh" is kept, while zh_CN, zh_TW and zh_HK fall
    // back to English. Norwegian "nb" becomes "no", and a language that is not known gives "en".
    const std::pair<const char*, const char*> locales[] = {
        {"fi_FI.UTF-8", "fi"}, {"nb_NO", "no"},      {"zh", "zh"},     {"zh_CN.UTF-8", "en"},
        {"zh_TW", "en"},       {"zh_HK.Big5", "en"}, {"tlh_US", "en"}, {"C", "en"},
    };
    for (const auto& [locale, code] : locales) {
        // LC_ALL outranks the other locale variables, so the machine's own language cannot show
        // through.
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(SystemUtils::GetSystemLanguageISOCode(), code) << locale;
    }
}

TEST_F(PackagesTest, SharedValuesAreEncryptedOrderedAndRemovable) {
    engine::Settings::Set("tools.password", "phrase");
    // The vector is sixteen bytes long, the size of one AES block.
    engine::Settings::Set("tools.vector", "sixteen-letters!");
    ZentTools& tools = Spawn<ZentTools>("ZentTools:");
    std::vector<std::string> answers;
    const auto note = [&](const std::string& text) { answers.push_back(text); };
    // The three calls are made without waiting in between. The read made before the write must
    // still answer "none" and the one after it "raccoon", so requests keep their order.
    tools.GetValueAsync("pet", note, "none");
    tools.SetValueAsync("pet", "raccoon");
    tools.GetValueAsync("pet", note, "none");
    RunUntil([&] { return answers.size() == 2; });
    EXPECT_THAT(answers, ElementsAre("none", "raccoon"));
    // The bridge holds key and value in encrypted form. Encrypting the same text again gives the
    // same result, which is what lets an entry be found by its encrypted key.
    EXPECT_EQ(tools.Bridge().GetValue(*AES().Encrypt("pet")), AES().Encrypt("raccoon"));
    tools.RemoveValue("pet");
    EXPECT_EQ(tools.GetValue("pet", "gone"), "gone");

    // Through the dummy bridge a store reports failure and a read gives the caller's default, so
    // neither callback is left waiting.
    tools.SetBridge(std::make_unique<ZentToolsDummy>());
    tools.SetValueAsync("pet", "cat", [&](bool stored) { note(stored ? "stored" : "refused"); });
    tools.GetValueAsync("pet", note, "silent");
    RunUntil([&] { return answers.size() == 4; });
    EXPECT_THAT(answers, ElementsAre("none", "raccoon", "refused", "silent"));
}

TEST_F(PackagesTest, TheLibraryIsSetUpAndToldWhoAsksBeforeItIsUsed) {
    ZentTools& tools = Spawn<ZentTools>("name: Tools\nZentTools:");
    const auto& bridge = dynamic_cast<const ZentToolsAndroid&>(tools.Bridge());
    ASSERT_TRUE(bridge.IsReady());
    EXPECT_TRUE(bridge.Library().IsInitialized());
    // This is the name of the entity spawned above, handed down to the library during set-up.
    EXPECT_EQ(bridge.Library().EventObjectName(), "Tools");
    EXPECT_EQ(bridge.Library().PlatformName(), "android");
    EXPECT_EQ(bridge.Library().ProductionAppId(), AppConfig::production_app_id);

    // A bridge that no ZentTools has set up turns requests down with false or -1.
    ZentToolsAndroid unset;
    EXPECT_FALSE(unset.GetValueAsync("key"));
    EXPECT_EQ(unset.GetCurrentlyUsedMemory(), -1);
}

TEST_F(PackagesTest, StoredAndReadValuesAreHandedOnAFewFramesAfterTheLibraryAnswers) {
    engine::Settings::Set("tools.password", "phrase");
    engine::Settings::Set("tools.vector", "sixteen-letters!");
    // Takes every request and leaves the answering to the test.
    struct Quiet : ZentToolsDummy {
        // The raised count is not zero, so it also returns true: the request was taken.
        bool GetValueAsync(Text) override { return ++asked; }
        bool SetValueAsync(Text, Text) override { return ++asked; }
        int asked = 0;
    };
    ZentTools& tools = Spawn<ZentTools>("ZentTools:");
    tools.SetBridge(std::make_unique<Quiet>());
    const auto& library = dynamic_cast<const Quiet&>(tools.Bridge());
    // The key is encrypted here but the value is sent as given, so a caller who wants text read
    // back must encrypt it first, as is done for "cat" below.
    const auto answer = [&](const char* operation, const char* plainKey, const std::string& value) {
        const std::string key = *AES().Encrypt(plainKey);
        tools.TryInvokeEvent(
            ZentTools::EVENT_ON_RECEIVED_VALUE_ASYNC,
            fmt::format(R"({{"operation": "{}", "key": "{}", "value": "{}"}})", operation, key, value));
    };
    // Deciphering runs on another thread, so a busy machine may take many quick frames for it.
    const auto framesUntil = [](const auto& done) {
        // Gives the number of frames run until done() holds, 0 if it holds already. The limit is
        // ten seconds of real time, not of game time.
        int frames = 0;
        const auto start = std::chrono::steady_clock::now();
        for (; !done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10); ++frames) RunFrames(1);
        return frames;
    };

    std::optional<bool> stored;
    tools.SetValueAsync("pet", "cat", [&](bool success) { stored = success; });
    // The request does not have to reach the bridge within the call, so the test waits for it
    // before answering.
    ASSERT_TRUE(RunUntil([&] { return library.asked == 1; }));
    // Neither answer fits the waiting request: the first has the right key but the wrong
    // operation, the second the right operation but another key. Taking either would report the
    // store as done too early.
    answer("get", "pet", "");
    answer("set", "toy", "");
    RunFor(0.5f);
    EXPECT_FALSE(stored.has_value());
    answer("set", "pet", "");
    // Found in the first frame, handed on in the third.
    EXPECT_EQ(framesUntil([&] { return stored.has_value(); }), 3);

    std::optional<std::string> read;
    tools.GetValueAsync("toy", [&](const std::string& value) { read = value; }, "none");
    ASSERT_TRUE(RunUntil([&] { return library.asked == 2; }));
    EXPECT_FALSE(read.has_value());
    answer("get", "toy", *AES().Encrypt("cat"));
    EXPECT_GE(framesUntil([&] { return read.has_value(); }), 3);
    EXPECT_EQ(read, "cat");
}

TEST_F(PackagesTest, WithoutSecretsNothingIsStored) {
    // An optional tells a reported failure from a callback that has not come.
    std::optional<bool> stored;
    Spawn<ZentTools>("ZentTools:").SetValueAsync("pet", "raccoon", [&](bool success) { stored = success; });
    RunUntil([&] { return stored.has_value(); });
    EXPECT_EQ(stored, false);
}

TEST_F(PackagesTest, ABundleIsFetchedOnceAndAFailureStartsOver) {
    std::vector<engine::AssetBundle*> answers;
    const auto note = [&](engine::AssetBundle* bundle) { answers.push_back(bundle); };
    for (const char* name : {"items", "items", "missing", ""}) AssetDelivery::GetAssetBundle(name, note);
    EXPECT_TRUE(AssetDelivery::IsLoading("items"));
    RunFrames(2);
    // No frame runs between this call and the check, so a bundle that is already loaded has to be
    // answered at once.
    AssetLoaderPopup::LoadBundle("items", note);
    // This has to stop the test on a short list, since the next line takes answers[0] from it.
    ASSERT_THAT(answers, ElementsAre(testing::NotNull(), testing::_, nullptr, testing::_));
    // Both requests for items, the second made while the first was under way, get one and the same
    // bundle, and so does the popup. The missing bundle is answered with null.
    EXPECT_THAT(answers, ElementsAre(answers[0], answers[0], nullptr, answers[0]));
    EXPECT_FALSE(AssetDelivery::IsLoading("missing"));

    AssetLoaderPopup::LoadBundle("decor", note);
    // Through the popup a new bundle is answered later than 0.9 and by 0.9 + 0.2 = 1.1, although
    // two frames were enough for items when asked for directly.
    RunFor(0.9f);
    EXPECT_EQ(answers.size(), 4u);
    RunFor(0.2f);
    EXPECT_EQ(answers.size(), 5u);
    AssetLoaderPopup::LoadBundle("missing");
    RunFor(1.1f);
    EXPECT_TRUE(engine::Scenes::FindEntity("AssetDeliveryLoaderPopup/Failed"));
}

TEST_F(PackagesTest, ThePrivacyPageOpensAgainAndAgainOnlineOrNot) {
    std::vector<std::string> opened;
    // It goes with the test's engine, and with it the list it fills.
    engine::Device::OnUrlOpened.Add(Spawn("{}"), [&](const std::string& url) { opened.push_back(url); });
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"https://a.test/?b c", false}, {"https://a.test/", true}, {"file:///bin/sh", true}};
    for (const auto& [address, online] : cases) {
        engine::Settings::Set("privacy.zentoria", address);
        engine::Network::SetReachable(online);
        PrivacyPolicyController::Show();
        PrivacyPolicyController::Show();
        RunFrames();
    }
    // Eight calls of Show open three pages: the second call of a pair adds none, and the file
    // address is not opened at all. An empty address leads to the local page even online. Offline,
    // the address is escaped, so that its own question mark and space stay inside redirectUrl.
    EXPECT_THAT(opened,
                ElementsAre(testing::EndsWith("/pages/PrivacyPolicy/PrivacyPolicyNoWifi.html?redirectUrl="),
                            testing::EndsWith("?redirectUrl=https%3A%2F%2Fa.test%2F%3Fb%20c"), "https://a.test/"));

    ZentInAppBrowser::Instance()->OpenLocalFile("PrivacyPolicy/Gone.html");
    EXPECT_TRUE(Logged("There is no page PrivacyPolicy/Gone.html"));
    EXPECT_FALSE(Logged("android"));
}

struct RecordingBrowser : engine::Browser {
    explicit RecordingBrowser(std::vector<std::string>& calls) : calls(calls) {}
    void OpenUrl(const std::string& url, DisplayOptions) override { calls.push_back(url.substr(0, url.find(':'))); }
    void SetOptions(DisplayOptions options) override { calls.push_back(options.navigation ? "free" : "locked"); }
    void ShowSubview(engine::ScreenMargins margins) override {
        calls.push_back(fmt::format("show {}", margins.bottom));
    }
    void HideSubview(bool) override { calls.push_back("hide"); }

    std::vector<std::string>& calls;
};

TEST_F(PackagesTest, OnlyAConnectionErrorBeforeTheFirstRemotePageLeadsOffline) {
    std::vector<std::string> calls;
    ZentInAppBrowser& browser = *ZentInAppBrowser::Instance();
    browser.SetBrowser(std::make_unique<RecordingBrowser>(calls));
    engine::Network::SetReachable(true);
    UrlOpener::Show("https://a.test/");
    // A 404 means that the server did answer, so nothing else is opened. The failed name lookup
    // after it, with no remote page loaded so far, is what opens the local page.
    browser.OnBrowserFinishedLoadingWithError("https://a.test/", "404");
    browser.OnBrowserFinishedLoadingWithError("https://a.test/", "net::ERR_NAME_NOT_RESOLVED");
    browser.OnBrowserFinishedLoading("file:///android_asset/page");
    browser.OnBrowserFinishedLoading("https://a.test/?trick=file:///");
    browser.OnBrowserFinishedLoadingWithError("https://a.test/", "net::ERR_NAME_NOT_RESOLVED");
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("https", "file", "locked"));

    calls.clear();
    engine::Entity& canvas =
        Spawn("{Canvas: {}, children: {First: {UiRect: {size: [400, 400]}, UIWebView: {}}, Second: {UIWebView: {}}}}");
    // The second web view has been switched off beside the first, so the list holds a single show
    // and, once the canvas goes inactive, a single hide.
    EXPECT_FALSE(canvas.Find("Second")->IsActiveSelf());
    canvas.SetActive(false);
    EXPECT_THAT(calls, ElementsAre("show 260", "hide"));
}

TEST_F(PackagesTest, LinkParametersAreTyped) {
    // Escapes are decoded after the split at "&", so "a%20%26b" stays one value, "a &b". One empty
    // element spoils a whole list: "1;;3" gives no numbers at all, not two. An empty number reads
    // as 0.
    const DeepLinkQuery query =
        *DeepLinkQuery::Parse("?name=a%20%26b&good=1;2;3&bad=1;;3&flag=TRUE&mode=Additive&empty=");
    EXPECT_EQ(query.Get<std::string>("name"), "a &b");
    EXPECT_THAT(query.Get<std::vector<int>>("good"), ElementsAre(1, 2, 3));
    EXPECT_THAT(query.Get<std::vector<int>>("bad"), testing::IsEmpty());
    EXPECT_TRUE(query.Get<bool>("flag"));
    EXPECT_EQ(query.Get<engine::LoadMode>("mode"), engine::LoadMode::Additive);
    EXPECT_EQ(query.Get<float>("empty"), 0);
}

TEST_F(PackagesTest, ALinkOfFortyThousandParametersIsReadWholeAndARepeatAtItsEndRefusesIt) {
    std::string query;
    for (int i = 0; i < 40000; ++i) query += fmt::format("&p{}={}", i, i);
    const std::optional<DeepLinkQuery> read = DeepLinkQuery::Parse(query);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Get<int>("p0"), 0);
    EXPECT_EQ(read->Get<int>("p39999"), 39999);
    EXPECT_FALSE(read->Has("p40000"));
    // The repeated name is the very first one, 40000 places back, so comparing neighbours would
    // not find it. One repeat refuses the whole query, not just the extra parameter.
    EXPECT_FALSE(DeepLinkQuery::Parse(query + "&p0=again"));
}

TEST_F(PackagesTest, OnlyAListedWellFormedLinkToAKnownSceneIsFollowed) {
    // The scene really exists, so the links refused below are not refused for want of it.
    engine::Content::Define("scenes/Garden.yaml", "children: {Tree: {}}");
    engine::Template<>("Services").Instantiate();
    // Each link differs from a good one in one point: no link at all, another scheme, a capital in
    // the path, a repeated parameter, a path in place of a scene name, and a load mode that is not
    // known.
    for (const char* link :
         {"rubbish", "other://deeplink/open?sceneName=Garden", "devuzuzeveda://deeplink/Open?sceneName=Garden",
          "devuzuzeveda://deeplink/open?sceneName=Garden&sceneName=Garden",
          "devuzuzeveda://deeplink/open?sceneName=..%2Fscenes%2FGarden",
          "devuzuzeveda://deeplink/open?sceneName=Garden&loadMode=7"}) {
        engine::Device::OnLink.Raise(link);
        EXPECT_FALSE(engine::Scenes::IsLoadPending()) << link;
    }
    EXPECT_TRUE(Logged("malformed link rubbish"));
    EXPECT_TRUE(Logged("unlisted link other:"));
    // Scheme and host may be written in any case and a slash may end the path. The path itself may
    // not change case, as "Open" above shows.
    engine::Device::OnLink.Raise("DEVUZUZEVEDA://DeepLink/open/?sceneName=Garden&loadMode=Single");
    RunFrames(5);
    EXPECT_EQ(engine::Scenes::Active().Name(), "Garden");
}

}  // namespace
}  // namespace rozized
