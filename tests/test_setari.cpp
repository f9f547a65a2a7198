// The settings file: what any file in its place starts the game with, and
// writes that leave it whole and never touch the record.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>
#include <string>

#include "fixtura.h"
#include "setari.h"

namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Checks how the settings are read from the file at cale_setari and written back to it. Two of the
// tests walk a table: a row puts one condition in place, calls citeste_setari or scrie_setari, and
// compares setari, stderr or the files left behind with what it expects. The path, the settings
// and the disk outlive a row, so each row first clears the place of the settings file. The write
// tests also plant a record file and check it afterwards.
class SetariTest : public JocTest {};

TEST_F(SetariTest, AnySettingsFileStartsTheGameWithWhatItsGoodLinesSay)
{
    struct Caz {
        const char* nume;
        std::function<void()> pune;  // puts it at cale_setari; nothing: no file
        int sunet, ecran_complet;
        const char* avertisment;  // in the one warning; nullptr: none
        const char* limba = "";   // the language chosen; "": none
    };
    auto text = [](std::string t) { return [t] { std::ofstream(cale_setari, std::ios::binary) << t; }; };
    const Caz cazuri[] = {
        {"missing", [] {}, 1, 1, nullptr},
        {"empty", text(""), 1, 1, nullptr},
        {"as the game writes it", text("sunet=0\necran_complet=0\n"), 0, 0, nullptr},
        {"one setting, spaces, CRLF, a comment, no last newline",
         text("# mine\r\n\r\n  sunet = 0 "), 0, 1, nullptr},
        {"bad lines among good ones", text("sunet=2\necran_complet=0\nvolum=1\nsunet\n=1\n"), 1, 0,
         "4 lines ignored"},
        {"garbage", text(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)), 1, 1, "lines ignored"},
        {"longer than a settings file", text(std::string(5000, '#') + "\nsunet=0\n"), 1, 1, "longer than"},
        {"a folder", [] { fs::create_directory(cale_setari); }, 1, 1, "not a regular file"},
        {"a FIFO", [] { mkfifo(cale_setari, 0600); }, 1, 1, "not a regular file"},
        {"one bad line", text("sunet=0\necran_complet=x\n"), 0, 1, ": 1 line ignored"},
        {"a language chosen", text("sunet=0\nlimba=en\n"), 0, 1, nullptr, "en"},
        {"Romanian chosen", text("limba = ro\n"), 1, 1, nullptr, "ro"},
        {"a language the game lacks", text("limba=fr\necran_complet=0\n"), 1, 0, ": 1 line ignored"},
        {"a language's code in capitals", text("limba=EN\n"), 1, 1, ": 1 line ignored"},
        {"no language", text("limba=\n"), 1, 1, ": 1 line ignored"},
        // A disk or a system that fails as the file is read.
        {"a read that fails",
         [&] {
             text("sunet=0\n")();
             esueaza("read", "setari.cfg", EIO);
         },
         1, 1, "cannot read it: Input/output error"},
        {"a read interrupted once",
         [&] {
             text("sunet=0\n")();
             esueaza("read", "setari.cfg", EINTR, 1);
         },
         0, 1, nullptr},
        {"a file that cannot be looked at",
         [&] {
             text("sunet=0\n")();
             esueaza("fstat", "setari.cfg", EIO);
         },
         1, 1, "not a regular file"},
        {"a link to itself", [] { fs::create_symlink("setari.cfg", cale_setari); }, 1, 1,
         "cannot open it: Too many levels of symbolic links"},
    };
    for (const Caz& c : cazuri) {
        std::error_code ec;
        fs::remove_all(cale_setari, ec);
        c.pune();
        setari.sunet = setari.ecran_complet = 7;
        setari.limba = "xx";
        CaptureStderr();
        citeste_setari();
        std::string err = GetCapturedStderr();
        fara_esecuri();
        EXPECT_EQ(setari.sunet, c.sunet) << c.nume;
        EXPECT_EQ(setari.ecran_complet, c.ecran_complet) << c.nume;
        EXPECT_EQ(setari.limba, c.limba) << c.nume;
        EXPECT_EQ(linii(err), c.avertisment ? 1u : 0u) << c.nume << ": " << err;
        if (c.avertisment) {
            EXPECT_NE(err.find(c.avertisment), std::string::npos) << c.nume << ": " << err;
        }
    }
}

TEST_F(SetariTest, AWriteMakesItsFoldersAndReadsBackAsWritten)
{
    std::string cale = dosar + "/config/nou/prinde-cubul/setari.cfg";
    cale_setari = cale.c_str();
    pune_fisier_record("15\n");
    setari.sunet = 0;
    setari.ecran_complet = 1;
    CaptureStderr();
    scrie_setari();
    EXPECT_EQ(GetCapturedStderr(), "");

    std::ifstream f(cale, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()),
              "sunet=0\necran_complet=1\n");
    EXPECT_EQ(fs::status(dosar + "/config/nou").permissions(), fs::perms::owner_all);
    // Nothing but the file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dosar + "/config/nou/prinde-cubul"), fs::directory_iterator()), 1);
    setari = _setari();
    citeste_setari();
    EXPECT_EQ(setari.sunet, 0);
    EXPECT_EQ(fisier_record(), "15\n");

    // A write cut short, or interrupted, is taken up where it stopped.
    for (int eroare : {0, EINTR}) {
        setari.sunet = 1;
        esueaza("write", "setari.cfg.tmp", eroare, 1);
        scrie_setari();
        fara_esecuri();
        std::ifstream g(cale, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>()),
                  "sunet=1\necran_complet=1\n")
            << eroare;
        setari.sunet = 0;
        scrie_setari();
    }

    // A bare file name: in the working folder.
    cale_setari = "setari.cfg";
    setari.ecran_complet = 0;
    scrie_setari();
    setari = _setari();
    citeste_setari();
    EXPECT_EQ(setari.sunet, 0);
    EXPECT_EQ(setari.ecran_complet, 0);
    EXPECT_TRUE(fs::is_regular_file(dosar + "/setari.cfg"));
}

// What stands at the settings' path is written over only when it is the
// game's own: through a link only onto a settings file; never a file that
// could not be read; one that holds what is no setting is kept aside first.
TEST_F(SetariTest, AWriteLosesNothingThatIsNotTheGamesOwn)
{
    const char* cale = "resources/setari.cfg";
    const std::string scris = "sunet=0\necran_complet=1\n";
    struct Caz {
        const char* nume;
        std::function<void()> pune;
        std::vector<std::pair<std::string, std::string>> dupa;  // each path's bytes after ("<none>": none)
        const char* motiv;                                      // in the answer; nullptr: written
        const char* avertisment = nullptr;                      // in the one warning
    };
    auto fisier = [](const std::string& unde, const std::string& text) {
        std::ofstream(unde, std::ios::binary) << text;
    };
    const Caz cazuri[] = {
        {"a link to a settings file",
         [&] {
             fisier("resources/alt.cfg", "sunet=1\n");
             fs::create_symlink("alt.cfg", cale);
         },
         {{"resources/alt.cfg", scris}}, nullptr},
        {"a link to a file of the player's",
         [&] {
             fisier("resources/.bashrc", "alias ls='ls -l'\n");
             fs::create_symlink(".bashrc", cale);
         },
         {{"resources/.bashrc", "alias ls='ls -l'\n"}, {"resources/.bashrc.bad", "<none>"}}, "which is no settings file"},
        {"a link to an empty file",
         [&] {
             fisier("resources/gol", "");
             fs::create_symlink("gol", cale);
         },
         {{"resources/gol", ""}}, "which is no settings file"},
        {"a link to no file", [&] { fs::create_symlink("nicaieri.cfg", cale); }, {{"resources/nicaieri.cfg", "<none>"}},
         "which is no settings file"},
        {"a file whose reading fails",
         [&] {
             fisier(cale, "sunet=1\n");
             esueaza("read", "setari.cfg", EIO);
         },
         {{cale, "sunet=1\n"}}, "cannot read it: Input/output error, and nothing is written over it"},
        {"a file with lines that are no setting",
         [&] { fisier(cale, "sunet=1\nvolum=3\n"); },
         {{cale, scris}, {"resources/setari.cfg.bad", "sunet=1\nvolum=3\n"}}, nullptr,
         "settings resources/setari.cfg: 1 line ignored: kept as resources/setari.cfg.bad"},
        {"junk, with a name beside it taken",
         [&] {
             fisier(cale, std::string("\x89PNG\r\n\x1a\n\0", 9));
             fisier("resources/setari.cfg.bad", "mine");
         },
         {{cale, scris},
          {"resources/setari.cfg.bad", "mine"},
          {"resources/setari.cfg.bad.2", std::string("\x89PNG\r\n\x1a\n\0", 9)}},
         nullptr, "kept as resources/setari.cfg.bad.2"},
    };
    for (const Caz& c : cazuri) {
        for (const auto& e : fs::directory_iterator("resources"))
            if (e.path().filename() != "highscore.mal" && e.path().filename() != "poze" &&
                e.path().filename() != "sounds" && !fs::is_directory(e.path()))
                fs::remove(e.path());
        c.pune();
        _setari s;
        s.sunet = 0;
        CaptureStderr();
        std::string raspuns = scrie_setari_in(cale, s);
        std::string err = GetCapturedStderr();
        fara_esecuri();
        if (c.motiv)
            EXPECT_NE(raspuns.find(c.motiv), std::string::npos) << c.nume << ": " << raspuns;
        else
            EXPECT_EQ(raspuns, "") << c.nume;
        if (c.avertisment) {
            EXPECT_EQ(linii(err), 1u) << c.nume << ": " << err;
            EXPECT_NE(err.find(c.avertisment), std::string::npos) << c.nume << ": " << err;
        } else {
            EXPECT_EQ(err, "") << c.nume;
        }
        for (const auto& [unde, bytes] : c.dupa) {
            std::ifstream f(unde, std::ios::binary);
            std::string ce = f ? std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>())
                               : "<none>";
            EXPECT_EQ(ce, bytes) << c.nume << ": " << unde;
        }
        if (std::string(c.nume).rfind("a link", 0) == 0) {
            EXPECT_TRUE(fs::is_symlink(cale)) << c.nume;
        }
    }
}

// Each change the player makes is in force at once and in the file at once,
// the other settings kept as they were, the record untouched.
TEST_F(SetariTest, EachChangeThePlayerMakesIsSavedAtOnceWithTheOthers)
{
    struct Caz {
        const char* nume;
        _setari inainte;
        std::function<void()> schimba;
        const char* fisier;  // the file after, and what it reads back as
    };
    const Caz cazuri[] = {
        {"the sound off", {1, 0, "en"}, [] { salveaza_sunetul(0); }, "sunet=0\necran_complet=0\nlimba=en\n"},
        {"the sound on", {0, 1, ""}, [] { salveaza_sunetul(1); }, "sunet=1\necran_complet=1\n"},
        {"full screen", {0, 0, "ro"}, [] { salveaza_ecranul(1); }, "sunet=0\necran_complet=1\nlimba=ro\n"},
        {"a window", {1, 1, ""}, [] { salveaza_ecranul(0); }, "sunet=1\necran_complet=0\n"},
        {"English chosen", {0, 1, ""}, [] { salveaza_limba("en"); }, "sunet=0\necran_complet=1\nlimba=en\n"},
        {"Romanian chosen", {1, 0, "en"}, [] { salveaza_limba("ro"); }, "sunet=1\necran_complet=0\nlimba=ro\n"},
    };
    pune_fisier_record("15\n");
    for (const Caz& c : cazuri) {
        std::error_code ec;
        fs::remove(cale_setari, ec);
        setari = c.inainte;
        CaptureStderr();
        c.schimba();
        EXPECT_EQ(GetCapturedStderr(), "") << c.nume;
        std::ifstream f(cale_setari, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()), c.fisier)
            << c.nume;
        // In force as the file says.
        _setari in_vigoare = setari;
        citeste_setari();
        EXPECT_EQ(in_vigoare.sunet, setari.sunet) << c.nume;
        EXPECT_EQ(in_vigoare.ecran_complet, setari.ecran_complet) << c.nume;
        EXPECT_EQ(in_vigoare.limba, setari.limba) << c.nume;
    }
    EXPECT_EQ(fisier_record(), "15\n");
}

// A write that cannot be done: the old settings stay, one warning for any
// number of failed writes, no temporary file left, and the record as it was.
TEST_F(SetariTest, AWriteThatFailsWarnsOnceAndLeavesTheRecordAlone)
{
    struct Caz {
        const char* nume;
        const char* cale;                  // the settings file, under the game's folder
        std::function<std::string()> pune;  // arranges the fault (in a child): empty, or why not
        const char* motiv;
    };
    const std::string d = dosar;
    const Caz cazuri[] = {
        {"a folder in its place", "resources/setari.cfg",
         [] { return fs::create_directory("resources/setari.cfg") ? "" : "no folder"; },
         "resources/setari.cfg: it is not a regular file, and nothing is written over it"},
        {"a file where its folder goes", "resources/highscore.mal/setari.cfg", [] { return std::string(); },
         "cannot make the folder"},
        {"a read-only folder", "resources/setari.cfg", [d] { return doar_citire(d + "/resources"); },
         "Read-only file system"},
        {"a folder to make in a read-only one", "resources/nou/setari.cfg",
         [d] { return doar_citire(d + "/resources"); }, "cannot make the folder resources/nou: Read-only file system"},
        {"its close failing", "resources/setari.cfg",
         [] {
             esueaza("close", "setari.cfg.tmp", EIO);
             return std::string();
         },
         "cannot write resources/setari.cfg.tmp"},
        {"its write failing", "resources/setari.cfg",
         [] {
             esueaza("write", "setari.cfg.tmp", EIO);
             return std::string();
         },
         "cannot write resources/setari.cfg.tmp"},
        {"a full disk", "resources/plin/setari.cfg",
         [d] {
             std::string motiv = spatiu_de_montare();
             if (!motiv.empty()) return motiv;
             fs::create_directory(d + "/resources/plin");
             if (mount("tmpfs", (d + "/resources/plin").c_str(), "tmpfs", 0, "size=64k") != 0)
                 return std::string("no private tmpfs: ") + strerror(errno);
             int fd = open("resources/plin/umplutura", O_WRONLY | O_CREAT, 0644);
             char bloc[4096] = {};
             while (write(fd, bloc, sizeof bloc) > 0) {
             }
             while (write(fd, bloc, 1) > 0) {
             }
             close(fd);
             return std::string();
         },
         "No space left on device"},
    };
    for (const Caz& c : cazuri) {
        std::error_code ec;
        fs::remove_all("resources/setari.cfg", ec);
        pune_fisier_record("15\n");
        struct stat inainte;
        ASSERT_EQ(stat("resources/highscore.mal", &inainte), 0);
        Copil r = in_copil([&] {
            std::string motiv = c.pune();
            if (!motiv.empty()) return "cannot arrange: " + motiv;
            cale_setari = c.cale;
            setari.sunet = 0;
            scrie_setari();
            setari.sunet = 1;
            scrie_setari();
            return std::string();
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.nume << ": " << cum_s_a_terminat(r.stare);
        EXPECT_EQ(r.date, "") << c.nume;
        EXPECT_EQ(linii(r.err), 1u) << c.nume << ": " << r.err;
        EXPECT_EQ(r.err.rfind("prinde-cubul: warning: settings not saved: ", 0), 0u) << c.nume << ": " << r.err;
        EXPECT_NE(r.err.find(c.motiv), std::string::npos) << c.nume << ": " << r.err;
        struct stat dupa;
        ASSERT_EQ(stat("resources/highscore.mal", &dupa), 0);
        EXPECT_EQ(dupa.st_ino, inainte.st_ino) << c.nume;
        EXPECT_EQ(fisier_record(), "15\n") << c.nume;
        for (const auto& e : fs::directory_iterator("resources"))
            EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << c.nume << ": " << e.path();
    }
}

}  // namespace
