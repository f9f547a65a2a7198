// Where the record lives: beside the data in a checkout, in the player's own
// data folder when the game is installed or its data folder is read-only;
// and an installed copy of the program finding its data.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dosare.h"
#include "fixtura.h"

namespace {

namespace fs = std::filesystem;

struct CazRecord {
    const char* nume;
    bool instalat;
    bool doar_citire;      // resources/ on a read-only mount
    const char* xdg;       // XDG_DATA_HOME under the test's folder ("" unset, "rel:" as given)
    const char* acasa;     // HOME under the test's folder
    const char* asteptat;  // the path expected, under the test's folder ("=" for the checkout's)
    const char* facut;     // the folder that must now exist, 0700 unless it was there ("" none)
    size_t avertismente;   // warning lines
};

void PrintTo(const CazRecord& c, std::ostream* os) { *os << c.nume; }

class CaleRecordTest : public ::testing::TestWithParam<CazRecord> {
protected:
    void SetUp() override
    {
        char sablon[] = "/tmp/prinde-cubul-dosare.XXXXXX";
        ASSERT_NE(mkdtemp(sablon), nullptr);
        t = sablon;
        fs::create_directories(t + "/date/resources");
        fs::create_directories(t + "/acasa");
        std::ofstream(t + "/fisier") << "not a folder\n";
        // An existing record folder keeps its own mode.
        fs::create_directories(t + "/xdg_facut/prinde-cubul");
        chmod((t + "/xdg_facut/prinde-cubul").c_str(), 0755);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(t, ec);
    }
    std::string t;
};

TEST_P(CaleRecordTest, TheRecordGoesWhereTheGameMayWriteIt)
{
    const CazRecord& c = GetParam();
    // In a child: the environment and the mount stay its own.
    Copil r = in_copil([&] {
        std::string motiv = c.doar_citire ? doar_citire(t + "/date/resources") : "";
        if (!motiv.empty()) return "cannot arrange: " + motiv;
        unsetenv("XDG_DATA_HOME");
        if (std::strncmp(c.xdg, "rel:", 4) == 0) setenv("XDG_DATA_HOME", c.xdg + 4, 1);
        else if (*c.xdg) setenv("XDG_DATA_HOME", (t + c.xdg).c_str(), 1);
        setenv("HOME", (t + c.acasa).c_str(), 1);
        return cale_record_pentru(t + "/date", c.instalat);
    });
    const std::string& cale = r.date;
    const std::string& avertizari = r.err;
    ASSERT_TRUE(a_iesit_cu(r, 0)) << cum_s_a_terminat(r.stare);
    // The read-only folder must be arranged, as root or not.
    ASSERT_NE(cale.rfind("cannot arrange: ", 0), 0u) << cale;

    std::string asteptat = std::strcmp(c.asteptat, "=") == 0 ? "resources/highscore.mal" : t + c.asteptat;
    EXPECT_EQ(cale, asteptat);
    EXPECT_EQ((size_t)std::count(avertizari.begin(), avertizari.end(), '\n'), c.avertismente) << avertizari;
    if (c.avertismente) {
        EXPECT_EQ(avertizari.rfind("prinde-cubul: warning: cannot make " + t + "/fisier/.local/share/prinde-cubul", 0), 0u)
            << avertizari;
    }
    if (*c.facut) {
        struct stat st;
        ASSERT_EQ(stat((t + c.facut).c_str(), &st), 0) << c.facut;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        mode_t mod = std::strcmp(c.xdg, "/xdg_facut") == 0 ? 0755 : 0700;
        EXPECT_EQ(st.st_mode & 07777, mod) << c.facut;
    }
    // Nothing is made where it does not belong: in the checkout's case no
    // user folder, in the others nothing in the data folder.
    if (!*c.facut) {
        EXPECT_FALSE(fs::exists(t + "/acasa/.local"));
        EXPECT_FALSE(fs::exists(t + "/xdg"));
    }
    EXPECT_TRUE(fs::is_empty(t + "/date/resources"));
}

const CazRecord cazuri_record[] = {
    {"checkout_writable_keeps_resources", false, false, "/xdg", "/acasa", "=", "", 0},
    {"checkout_read_only_uses_xdg_data_home", false, true, "/xdg", "/acasa",
     "/xdg/prinde-cubul/highscore.mal", "/xdg/prinde-cubul", 0},
    {"installed_writable_data_uses_home", true, false, "", "/acasa",
     "/acasa/.local/share/prinde-cubul/highscore.mal", "/acasa/.local/share/prinde-cubul", 0},
    {"installed_parents_made_private", true, false, "", "/acasa",
     "/acasa/.local/share/prinde-cubul/highscore.mal", "/acasa/.local", 0},
    {"installed_relative_xdg_ignored", true, false, "rel:date", "/acasa",
     "/acasa/.local/share/prinde-cubul/highscore.mal", "/acasa/.local/share/prinde-cubul", 0},
    {"installed_existing_folder_keeps_mode", true, false, "/xdg_facut", "/acasa",
     "/xdg_facut/prinde-cubul/highscore.mal", "/xdg_facut/prinde-cubul", 0},
    {"installed_home_not_a_folder_warns_once", true, false, "", "/fisier",
     "/fisier/.local/share/prinde-cubul/highscore.mal", "", 1},
};

INSTANTIATE_TEST_SUITE_P(Cazuri, CaleRecordTest, ::testing::ValuesIn(cazuri_record),
                         [](const ::testing::TestParamInfo<CazRecord>& i) { return std::string(i.param.nume); });

// The settings go beside the record in a checkout, else to the player's
// config folder; nothing is made until they are first written.
TEST(CaleSetariTest, TheSettingsGoBesideTheRecordOrToTheConfigFolder)
{
    struct Caz {
        const char* nume;
        bool instalat, doar_citire;
        const char* xdg;  // XDG_CONFIG_HOME: "" unset, "/..." under the test's folder, else as given
        const char* asteptat;  // under the test's folder; "=" for the checkout's
    };
    const Caz cazuri[] = {
        {"checkout", false, false, "/xdg", "="},
        {"read-only checkout", false, true, "/xdg", "/xdg/prinde-cubul/setari.cfg"},
        {"installed", true, false, "", "/acasa/.config/prinde-cubul/setari.cfg"},
        {"installed, relative XDG_CONFIG_HOME", true, false, "date", "/acasa/.config/prinde-cubul/setari.cfg"},
    };
    char sablon[] = "/tmp/prinde-cubul-setari.XXXXXX";
    ASSERT_NE(mkdtemp(sablon), nullptr);
    std::string t = sablon;
    fs::create_directories(t + "/date/resources");
    fs::create_directories(t + "/acasa");
    for (const Caz& c : cazuri) {
        Copil r = in_copil([&] {
            std::string motiv = c.doar_citire ? doar_citire(t + "/date/resources") : "";
            if (!motiv.empty()) return "cannot arrange: " + motiv;
            unsetenv("XDG_CONFIG_HOME");
            if (*c.xdg) setenv("XDG_CONFIG_HOME", c.xdg[0] == '/' ? (t + c.xdg).c_str() : c.xdg, 1);
            setenv("HOME", (t + "/acasa").c_str(), 1);
            return cale_setari_pentru(t + "/date", c.instalat);
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.nume;
        EXPECT_EQ(r.date, std::strcmp(c.asteptat, "=") == 0 ? "resources/setari.cfg" : t + c.asteptat) << c.nume;
        EXPECT_EQ(r.err, "") << c.nume;
    }
    EXPECT_TRUE(fs::is_empty(t + "/acasa"));
    EXPECT_FALSE(fs::exists(t + "/xdg"));
    EXPECT_TRUE(fs::is_empty(t + "/date/resources"));
    std::error_code ec;
    fs::remove_all(t, ec);
}

// The program laid out as installed (games/ and share/games/prinde-cubul/
// under one prefix), started from another folder with a fresh home: it runs
// in the installed data folder and makes the record's folder in the home.
TEST(InstalatTest, AnInstalledCopyFindsItsDataAndKeepsTheRecordAtHome)
{
    char sablon[] = "/tmp/prinde-cubul-instalat.XXXXXX";
    ASSERT_NE(mkdtemp(sablon), nullptr);
    std::string t = sablon;
    std::string date = t + "/usr/share/games/prinde-cubul";
    fs::create_directories(t + "/usr/games");
    fs::create_directories(date + "/resources");
    fs::create_directories(t + "/altundeva");
    fs::create_directories(t + "/acasa");
    std::string proiect = dosar_date();
    fs::create_directory_symlink(proiect + "/resources/poze", date + "/resources/poze");
    fs::create_directory_symlink(proiect + "/resources/sounds", date + "/resources/sounds");
    fs::create_symlink(proiect + "/calibrib.ttf", date + "/calibrib.ttf");
    fs::copy_file(PROGRAM_JOC, t + "/usr/games/prinde-cubul");
    fs::permissions(t + "/usr/games/prinde-cubul", fs::perms::owner_all);

    std::string program = t + "/usr/games/prinde-cubul";
    bool pornit = false;
    std::string unde;
    Copil r = ruleaza_jocul(program, t + "/altundeva", [&](pid_t pid) {
        pornit = asteapta_pornirea(pid, program);
        std::error_code ec;
        unde = fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec).string();
        kill(pid, SIGTERM);  // SDL turns it into the quit event
    }, [&] {
        setenv("HOME", (t + "/acasa").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    });
    const std::string& avertizari = r.err;
    std::error_code ec;

    EXPECT_TRUE(pornit) << avertizari;
    EXPECT_TRUE(a_iesit_cu(r, 0)) << cum_s_a_terminat(r.stare) << "\n" << avertizari;
    EXPECT_EQ(unde, date);
    EXPECT_TRUE(fs::is_directory(t + "/acasa/.local/share/prinde-cubul"));
    EXPECT_EQ(avertizari.find("prinde-cubul:"), std::string::npos) << avertizari;
    fs::remove_all(t, ec);
}

}  // namespace
