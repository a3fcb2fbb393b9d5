// Locale mapping, reachability from interfaces, the desktop device and the scripted device.
#include "platform/device/DesktopDevice.h"
#include "platform/device/LocaleLanguage.h"
#include "platform/device/NetworkInterfaces.h"
#include "platform/device/ScriptedDevice.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "TempDir.h"

namespace platform {
namespace {

// The rows pin how strictly a name is matched. The language code ignores case, so "EN_us" is
// English, but the name "C" must match exactly, so "c" is Unknown. The whole code counts and not
// its beginning, so "english" does not pass as "en". For Chinese the region or script decides: CN,
// SG and Hans give Simplified, TW, HK and Hant give Traditional, and a bare "zh" stays plain
// Chinese.
TEST(LocaleLanguage, MapsLocaleNames) {
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB@euro", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_Hant_TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"es_ES", SystemLanguage::Spanish},
        {"id_ID", SystemLanguage::Indonesian},
        {"in_ID", SystemLanguage::Indonesian},
        {"fr_CA", SystemLanguage::French},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"it_IT", SystemLanguage::Italian},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"th_TH", SystemLanguage::Thai},
        {"tr_TR", SystemLanguage::Turkish},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"EN_us", SystemLanguage::English},
        {"nl_NL", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"c", SystemLanguage::Unknown},
        {"english", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageFromLocale(c.locale), c.language)
            << "'" << c.locale << "' gave " << SystemLanguageName(LanguageFromLocale(c.locale));
    }
}

// The variables rank LC_ALL, LC_MESSAGES, LANG. The one that decides does so even when its
// language is not supported: LC_MESSAGES=nl_NL with LANG=fr_FR gives Unknown and does not fall
// through to French. With none of them set the answer is English.
TEST(LocaleLanguage, FirstSetVariableDecides) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        SystemLanguage language;
    } cases[] = {
        {{{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}}, SystemLanguage::Korean},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}}, SystemLanguage::Japanese},
        {{{"LANG", "fr_FR"}}, SystemLanguage::French},
        {{{"LC_MESSAGES", "nl_NL"}, {"LANG", "fr_FR"}}, SystemLanguage::Unknown},
        {{}, SystemLanguage::English},
    };
    for (const auto& c : cases) {
        // Stands in for getenv, so the test never reads or changes the real environment. An unset
        // variable is a null pointer; the others point into c.env, which outlives the call.
        const auto language = LanguageFromEnvironment([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(language, c.language) << SystemLanguageName(language);
    }
}

TEST(NetworkInterfaces, ReachabilityFromInterfaceStates) {
    const NetworkInterface loopback{"lo", true, true, true, true};
    // Differs from the loopback only in its name and the third flag, so that pair of cases shows
    // the loopback being left out.
    const NetworkInterface ethernet{"eth0", true, true, false, true};
    // Has the same flags as ethernet, so only the name "wwan0" can make it a carrier network.
    const NetworkInterface modem{"wwan0", true, true, false, true};
    // down and noAddress are ethernet with one condition broken each. They share a case with the
    // loopback that expects NotReachable, so if either one counted as a network the case would
    // fail.
    NetworkInterface down = ethernet;
    down.running = false;
    NetworkInterface noAddress = ethernet;
    noAddress.hasAddress = false;
    // The last row lists the modem first and still expects the local network, so the kind of
    // network decides and not the position in the list.
    const struct {
        std::vector<NetworkInterface> interfaces;
        NetworkReachability expected;
    } cases[] = {
        {{}, NetworkReachability::NotReachable},
        {{loopback}, NetworkReachability::NotReachable},
        {{loopback, down, noAddress}, NetworkReachability::NotReachable},
        {{loopback, ethernet}, NetworkReachability::ReachableViaLocalAreaNetwork},
        {{modem}, NetworkReachability::ReachableViaCarrierDataNetwork},
        {{modem, ethernet}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReachabilityOf(c.interfaces), c.expected) << c.interfaces.size() << " interfaces";
    }
    // The machine's own list always has the loopback, which must never count as a network.
    for (const auto& item : ListNetworkInterfaces()) {
        // Only the entry named "lo" is checked, since the other interfaces depend on the machine
        // running the test.
        if (item.name == "lo") {
            EXPECT_TRUE(item.loopback);
        }
    }
}

TEST(DesktopDevice, UniqueIdIsAStableHashOfTheMachineId) {
    TempDir dir;
    const std::string idFile = dir.File("machine-id");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a device reads it.
    std::ofstream(idFile) << "0123456789abcdef0123456789abcdef\n";
    DesktopDeviceSettings settings;
    // The absent file comes first, so an id taken from idFile also shows that an unreadable entry
    // is skipped and the next one tried.
    settings.machineIdFiles = {dir.File("absent"), idFile};
    const std::string id = DesktopDevice(settings).UniqueId();
    EXPECT_EQ(id, DesktopDevice(settings).UniqueId());
    // The file ends in a newline and this argument does not, so equal ids mean the line end is
    // stripped before hashing.
    EXPECT_EQ(id, DesktopDevice::IdFromMachineId("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(id.size(), 64u);
    // The searched text is one half of the machine id, which repeats it twice. Not finding it
    // shows the raw id is not passed on inside the result.
    EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
    // This input differs from the one above in its last character only.
    EXPECT_NE(id, DesktopDevice::IdFromMachineId("0123456789abcdef0123456789abcdee"));

    // With no file left to read the device must still give an id that is not empty and that a
    // second device repeats, and must log that it had to fall back.
    settings.machineIdFiles = {dir.File("absent")};
    engine::LogCapture log;
    const std::string fallback = DesktopDevice(settings).UniqueId();
    EXPECT_FALSE(fallback.empty());
    EXPECT_EQ(fallback, DesktopDevice(settings).UniqueId());
    EXPECT_NE(fallback, id);
    EXPECT_TRUE(log.Contains("No machine id")) << log.Text();
}

TEST(DesktopDevice, OpenUrlPassesTheUrlAsOneArgumentWithoutAShell) {
    TempDir dir;
    const auto previousDir = std::filesystem::current_path();
    // touch creates a relative name in the current directory, which the opener inherits, so the
    // working directory has to be the temporary one before OpenURL starts it. It is shared by the
    // whole process and is put back below.
    std::filesystem::current_path(dir.Path());
    // touch creates a file named exactly by its argument, so the file's name shows what the opener
    // got; a shell would have split it at the space and run the second command.
    const std::string url = "hr:a b;touch injected";
    DesktopDeviceSettings settings;
    settings.urlOpener = "touch";
    DesktopDevice device(settings);
    engine::LogCapture log;
    // The result is only kept here and asserted after the directory is restored, because a failing
    // ASSERT returns at once and would leave later tests in the temporary directory.
    const bool opened = device.OpenURL(url);
    // The opener runs detached; give it a generous while to finish before looking at its work.
    for (int i = 0; i < 1000 && !std::filesystem::exists(dir.File(url)); ++i) {
        // At most 1000 rounds of 10 ms, so about ten seconds before the test goes on and fails on
        // the missing file.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::filesystem::current_path(previousDir);
    ASSERT_TRUE(opened) << log.Text();
    EXPECT_TRUE(log.Contains("OpenURL " + url)) << log.Text();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // Exactly one entry may exist. Through a shell the same text would have run two commands and
    // left three files: "hr:a", "b" and "injected".
    EXPECT_EQ(names, std::vector<std::string>{url});
}

TEST(DesktopDevice, OpenUrlRefusesWhatIsNoUrlAndReportsAMissingOpener) {
    DesktopDeviceSettings settings;
    // The command "true" ignores its arguments and succeeds, so a refusal below comes from the
    // check of the URL and not from the opener.
    settings.urlOpener = "true";
    DesktopDevice device(settings);
    for (const char* bad :
         {"", "--help", "-x:y", "no scheme", "/etc/passwd", "1http://x", "https://a\nb", ":empty"}) {
        // A new capture for each URL keeps the count per call: one refusal logs exactly one error.
        engine::LogCapture log;
        EXPECT_FALSE(device.OpenURL(bad)) << bad;
        EXPECT_EQ(log.Errors(), 1) << bad;
    }
    // Any well-formed scheme passes, not just http and https; the scheme may not be empty or start
    // with a digit, as the list above shows.
    EXPECT_TRUE(device.OpenURL("mailto:support@example.com"));
    EXPECT_TRUE(device.OpenURL("market://details?id=x"));

    settings.urlOpener = "hr-no-such-opener";
    DesktopDevice missing(settings);
    engine::LogCapture log;
    // The missing program is reported by the call itself, although a found opener runs detached.
    EXPECT_FALSE(missing.OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains("hr-no-such-opener not found")) << log.Text();
}

TEST(DesktopDevice, FactsAndStoredFlags) {
    DesktopDevice device;
    EXPECT_EQ(device.ApplicationVersion(), HR_PROJECT_VERSION);
    EXPECT_FALSE(device.UniqueId().empty());
    EXPECT_FALSE(device.QuitRequested());
    // Quit only records the request. The process goes on, and whoever runs the loop has to ask
    // QuitRequested.
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
    device.SetTargetFrameRate(30);
    device.SetKeepScreenAwake(true);
    EXPECT_EQ(device.TargetFrameRate(), 30);
    EXPECT_TRUE(device.KeepScreenAwake());
    // Every shot vibrates: the line is there only with debug logging on.
    engine::LogCapture log;
    device.Vibrate(40);
    EXPECT_FALSE(log.Contains("Vibrate")) << log.Text();
    // The debug switch is global, so it is on for one call only and turned off before the check,
    // leaving later tests with the quiet default that the first Vibrate relies on.
    engine::Log::SetDebug(true);
    device.Vibrate(40);
    engine::Log::SetDebug(false);
    EXPECT_TRUE(log.Contains("Vibrate 40 ms")) << log.Text();
}

TEST(ScriptedDevice, ReportsSetFactsAndRecordsCalls) {
    ScriptedDevice device;
    device.SetLanguage(SystemLanguage::Korean);
    device.SetInternetReachability(NetworkReachability::NotReachable);
    // Makes OpenURL return false; the call still appears in the record below.
    device.SetOpenUrlSucceeds(false);
    EXPECT_EQ(device.Language(), SystemLanguage::Korean);
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(device.OpenURL("https://example.com/help"));
    device.Vibrate(100);
    device.SetTargetFrameRate(60);
    device.SetKeepScreenAwake(true);
    device.Quit();
    // The record holds the calls a game makes, in order and with their arguments. The three
    // setters that script the device's answers, and the reads of those answers, leave no entry.
    EXPECT_EQ(device.Calls(),
              (std::vector<std::string>{"OpenURL https://example.com/help", "Vibrate 100",
                                        "SetTargetFrameRate 60", "SetKeepScreenAwake true", "Quit"}));
    EXPECT_EQ(device.Vibrations(), std::vector<int>{100});
    EXPECT_TRUE(device.QuitRequested());
}

}  // namespace
}  // namespace platform
