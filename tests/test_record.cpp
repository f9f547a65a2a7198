// The record: its value, its reading, its raise and its safe write.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "fixtura.h"
#include "setari.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
namespace fs = std::filesystem;

class RecordTest : public JocTest {
protected:
    void SetUp() override
    {
        JocTest::SetUp();
        std::memset(high, 0, sizeof high);
    }

    // The score cells as the play loop leaves them after n catches.
    static void scor(int n)
    {
        nimerit[10] = (char)('0' + n / 10);
        nimerit[11] = (char)('0' + n % 10);
    }
};

TEST_F(RecordTest, ValueRule)
{
    const struct {
        const char text[3];
        int valoare;
    } cazuri[] = {
        {"", -528}, {"9", 42}, {"07", 7}, {"15", 15}, {"99", 99}, {":0", 100}, {":3", 103}, {";9", 119},
    };
    for (const auto& c : cazuri) EXPECT_EQ(valoare_record(c.text), c.valoare) << c.text;
}

TEST_F(RecordTest, ReadingTakesTheFirstWordAtMostTwelveCharacters)
{
    const struct {
        const char* fisier;  // nullptr: no file
        const char* high;
    } cazuri[] = {
        {nullptr, ""},
        {"", ""},
        {" \n\t \n", ""},
        {"07\n", "07"},
        {"  \n\t15 \n", "15"},
        {":3\n", ":3"},
        {"9", "9"},
        {"1234567890123456789\n", "123456789012"},
        {"123456789012\n", "123456789012"},
    };
    for (const auto& c : cazuri) {
        std::memset(high, 0, sizeof high);
        fs::remove("resources/highscore.mal");
        if (c.fisier) pune_fisier_record(c.fisier);
        citeste_record();
        EXPECT_STREQ(high, c.high) << (c.fisier ? c.fisier : "(no file)");
        EXPECT_EQ(high[12], 0);
    }
}

// A disk that fails the reading: no record, one warning, nothing half read.
TEST_F(RecordTest, AReadingThatFailsGivesNoRecordAndAWarning)
{
    pune_fisier_record("15\n");
    std::strcpy(high, "99");
    esueaza("read", "highscore.mal", EIO);
    CaptureStderr();
    citeste_record();
    std::string err = GetCapturedStderr();
    fara_esecuri();
    EXPECT_STREQ(high, "");
    EXPECT_EQ(err, "prinde-cubul: warning: cannot read resources/highscore.mal: Input/output error: no record read\n");
    EXPECT_EQ(fisier_record(), "15\n");
}

TEST_F(RecordTest, RaisedOnlyByAHigherScoreAndWrittenWithANewline)
{
    const struct {
        const char* inainte;  // file at start-up; nullptr: none
        int scor;
        const char* dupa;     // file after the game
    } cazuri[] = {
        {nullptr, 7, "07\n"},
        {nullptr, 0, "00\n"},
        {"15\n", 9, "15\n"},
        {"15\n", 15, "15\n"},
        {"15\n", 16, "16\n"},
        {"09\n", 12, "12\n"},
        {"99\n", 103, ":3\n"},
        {":3\n", 102, ":3\n"},
        {":3\n", 104, ":4\n"},
        // A lone "9" is worth 42.
        {"9\n", 42, "9\n"},
        {"9\n", 43, "43\n"},
        // Only the first two characters are replaced.
        {"123456\n", 99, "993456\n"},
    };
    for (const auto& c : cazuri) {
        std::memset(high, 0, sizeof high);
        fs::remove("resources/highscore.mal");
        if (c.inainte) pune_fisier_record(c.inainte);
        citeste_record();
        scor(c.scor);
        ridica_record(nimerit + 10);
        scrie_record();
        EXPECT_EQ(fisier_record(), c.dupa) << (c.inainte ? c.inainte : "(no file)") << " then " << c.scor;
    }

    // Read back, ':3' is 103.
    pune_fisier_record(":3\n");
    citeste_record();
    EXPECT_EQ(valoare_record(high), 103);
}

TEST_F(RecordTest, AnEmptyRecordIsWrittenAsALoneNewline)
{
    scrie_record();
    EXPECT_EQ(fisier_record(), "\n");
}

TEST_F(RecordTest, AFailedWriteKeepsTheOldFileAndTheRecordInMemory)
{
    struct Caz {
        const char* cum;
        std::function<void()> strica;
        const char* fisier;  // what then stands at the record's path
        const char* motiv;   // in the warning
    };
    const Caz cazuri[] = {
        {"a folder where the record file goes",
         [] {
             fs::remove("resources/highscore.mal");
             fs::create_directories("resources/highscore.mal/x");
         },
         "<folder>", "resources/highscore.mal is not a regular file"},
        // Writes then stop short, as on a full disk.
        {"a file size limit",
         [] {
             signal(SIGXFSZ, SIG_IGN);
             rlimit r{1, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &r);
         },
         "15\n", "File too large"},
    };
    for (const Caz& c : cazuri) {
        fs::remove_all("resources/highscore.mal");
        pune_fisier_record("15\n");
        std::strcpy(high, "42");
        Copil r = in_copil([&] {
            c.strica();
            scrie_record();
            scrie_record();  // and the game goes on
            if (std::strcmp(high, "42") != 0) return std::string("the record in memory changed");
            // The platform is told only of writes that were made.
            return "saves: " + std::to_string(scenariu::salvari);
        });
        const std::string& err = r.err;
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.cum << ": " << cum_s_a_terminat(r.stare);
        EXPECT_EQ(r.date, "saves: 0") << c.cum;
        EXPECT_EQ(fs::is_directory("resources/highscore.mal") ? "<folder>" : fisier_record(), c.fisier) << c.cum;
        EXPECT_EQ(err.find("prinde-cubul: warning: record not saved: "), 0u) << c.cum << ": " << err;
        EXPECT_NE(err.find(c.motiv), std::string::npos) << c.cum << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << c.cum << ": " << err;
        EXPECT_EQ(temporare(), std::vector<std::string>{}) << c.cum;
    }
}

TEST_F(RecordTest, TemporaryFilesOfCopiesGoneFromThisMachineAreSweptOthersLeftAlone)
{
    char gazda[256] = "";
    ASSERT_EQ(gethostname(gazda, sizeof gazda - 1), 0);
    // A copy still running, and one that is gone.
    pid_t viu = fork();
    if (viu == 0) {
        pause();
        _exit(0);
    }
    pid_t mort = fork();
    if (mort == 0) _exit(0);
    waitpid(mort, nullptr, 0);
    auto tmp = [&](const std::string& g, pid_t p) { return "highscore.mal.tmp." + g + "." + std::to_string(p) + ".0"; };
    const std::string a_mea = "highscore.mal.tmp." + std::string(gazda) + ".";
    const std::vector<std::string> raman = {
        tmp(gazda, viu),        // in the middle of its write
        tmp("alta-masina", mort),  // another machine's: its processes cannot be seen
        "highscore.mal.tmp",    // the name an earlier version of the game used
        // Names no copy of the game makes, and this copy's own.
        a_mea + "abc.0", a_mea + std::to_string(mort) + "x", a_mea + "0.0", a_mea + "-5.0",
        a_mea + std::to_string(getpid()) + ".99999",
    };
    for (const std::string& f : raman) std::ofstream("resources/" + f) << "half";
    std::ofstream("resources/" + tmp(gazda, mort)) << "half";
    std::strcpy(high, "07");
    for (int i = 0; i < 3; i++) scrie_record();
    kill(viu, SIGKILL);
    waitpid(viu, nullptr, 0);
    std::vector<std::string> ramase = temporare();
    std::sort(ramase.begin(), ramase.end());
    std::vector<std::string> asteptat = raman;
    std::sort(asteptat.begin(), asteptat.end());
    EXPECT_EQ(ramase, asteptat);
    EXPECT_EQ(fisier_record(), "07\n");
    EXPECT_EQ(scenariu::salvari, 3);
}

TEST_F(RecordTest, AWriteKeepsTheBetterOfTheFileAndTheGameAndTheGameLearnsIt)
{
    const struct {
        const char* fisier;  // written meanwhile by another copy; nullptr: none
        const char* high;    // the game's record
        const char* dupa;    // the file, and the game's record, after
    } cazuri[] = {
        {"30\n", "05", "30"},      // a stale copy never lowers a better record
        {"05\n", "30", "30"},
        {"  30 \n", "29", "30"},
        {":3\n", "99", ":3"},
        {"30\n", "30", "30"},
        {"30\r\n", "30", "30"},  // a tie keeps the game's own
        {"30\n", "", "30"},
        {nullptr, "", ""},
        {"\n", "07", "07"},
    };
    for (const auto& c : cazuri) {
        fs::remove("resources/highscore.mal");
        if (c.fisier) pune_fisier_record(c.fisier);
        std::memset(high, 0, sizeof high);
        std::strcpy(high, c.high);
        scrie_record();
        std::string la = c.fisier ? c.fisier : "(none)";
        EXPECT_EQ(fisier_record(), std::string(c.dupa) + "\n") << la << " / " << c.high;
        EXPECT_STREQ(high, c.dupa) << la << " / " << c.high;
        EXPECT_EQ(high[12], 0);
    }
}

// A file that holds no record is no record, and the first save keeps its
// bytes aside under a name no earlier one has taken, before the record is
// written.
TEST_F(RecordTest, AFileThatHoldsNoRecordIsKeptAsideBeforeTheRecordIsWritten)
{
    const struct {
        std::string fisier;
        std::vector<const char*> luate;  // names beside it already taken
        const char* deoparte;           // where its bytes go
    } cazuri[] = {
        {"root:x:0:0:root:/root:/bin/bash\n", {}, "resources/highscore.mal.bad"},
        {"~~", {"resources/highscore.mal.bad"}, "resources/highscore.mal.bad.2"},
        {std::string("\x89PNG\r\n\x1a\n\0\0", 10),
         {"resources/highscore.mal.bad", "resources/highscore.mal.bad.2"}, "resources/highscore.mal.bad.3"},
    };
    for (const auto& c : cazuri) {
        for (const auto& e : fs::directory_iterator("resources"))
            if (e.path().filename().string().rfind("highscore.mal", 0) == 0) fs::remove(e.path());
        pune_fisier_record(c.fisier);
        std::string bytes = fisier_record();
        for (const char* luat : c.luate) std::ofstream(luat) << "mine";
        CaptureStderr();
        citeste_record();
        EXPECT_STREQ(high, "") << c.fisier;
        std::strcpy(high, "07");
        scrie_record();
        std::string err = GetCapturedStderr();
        EXPECT_EQ(fisier_record(), "07\n") << c.fisier;
        std::ifstream f(c.deoparte, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()), bytes)
            << c.fisier;
        for (const char* luat : c.luate) {
            std::ifstream g(luat);
            std::string ce;
            g >> ce;
            EXPECT_EQ(ce, "mine") << luat;
        }
        EXPECT_EQ(err, std::string("prinde-cubul: warning: resources/highscore.mal holds no record: no record read\n"
                                   "prinde-cubul: warning: resources/highscore.mal held no record: kept as ") +
                           c.deoparte + "\n");
    }
}

// Where the record's path leads nowhere writable, or round in circles: one
// warning, or the file written in the link's place, never a hang.
TEST_F(RecordTest, ARecordPathWithNoFolderInAFolderGoneOrInALoop)
{
    struct Caz {
        const char* cum;
        const char* cale;
        std::function<std::string()> pune;  // arranges it (in a child): empty, or why not
        const char* fisier;                 // the file read back at cale after
        const char* avertisment;            // in the one warning; nullptr: none
    };
    const std::string d = dosar;
    const Caz cazuri[] = {
        {"a bare file name, in the working folder", "highscore.mal", [] { return std::string(); }, "42\n", nullptr},
        {"a folder that is not there", "nicaieri/highscore.mal", [] { return std::string(); }, "<none>",
         "cannot open the folder nicaieri"},
        {"a loop of links", "resources/highscore.mal",
         [] {
             fs::create_symlink("bucla", "resources/highscore.mal");
             fs::create_symlink("highscore.mal", "resources/bucla");
             return std::string();
         },
         "<none>", "is a link to"},
        {"a read-only folder with no record yet", "resources/highscore.mal", [d] { return doar_citire(d + "/resources"); },
         "<none>", "cannot create a file in resources"},
    };
    for (const Caz& c : cazuri) {
        std::error_code ec;
        fs::remove_all("resources/highscore.mal", ec);
        fs::remove_all("resources/bucla", ec);
        Copil r = in_copil([&] {
            std::string motiv = c.pune();
            if (!motiv.empty()) return "cannot arrange: " + motiv;
            cale_record = c.cale;
            std::strcpy(high, "42");
            scrie_record();
            std::ifstream f(c.cale, std::ios::binary);
            if (!f) return std::string("<none>");
            return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << c.cum << ": " << cum_s_a_terminat(r.stare);
        EXPECT_EQ(r.date, c.fisier) << c.cum;
        if (c.avertisment) {
            EXPECT_EQ(linii(r.err), 1u) << c.cum << ": " << r.err;
            EXPECT_EQ(r.err.rfind("prinde-cubul: warning: record not saved: ", 0), 0u) << c.cum << ": " << r.err;
            EXPECT_NE(r.err.find(c.avertisment), std::string::npos) << c.cum << ": " << r.err;
        } else {
            EXPECT_EQ(r.err, "") << c.cum;
        }
        fs::remove("highscore.mal", ec);
    }
}

// A disk or a system that fails at some step of the write: the old file
// stays whole, one warning says why, and no temporary file is left; a call
// merely interrupted, or a write cut short, is made again.
TEST_F(RecordTest, ASystemCallThatFailsAtAnyStepLeavesTheOldFileOrTheNew)
{
    struct Caz {
        const char* cum;
        std::function<void()> strica;
        const char* fisier;       // the record file after
        const char* avertisment;  // in the one warning; nullptr: none
    };
    const Caz cazuri[] = {
        {"the new file's fsync fails", [] { esueaza("fsync", ".tmp.", EIO); }, "15\n",
         "cannot write resources/highscore.mal.tmp."},
        {"its close fails", [] { esueaza("close", ".tmp.", EIO); }, "15\n", "Input/output error"},
        {"its write fails", [] { esueaza("write", ".tmp.", ENOSPC); }, "15\n", "No space left on device"},
        {"its write and its close fail",
         [] {
             esueaza("write", ".tmp.", ENOSPC);
             esueaza("close", ".tmp.", EIO);
         },
         "15\n", "No space left on device"},
        {"its write is cut short once", [] { esueaza("write", ".tmp.", 0, 1); }, "42\n", nullptr},
        {"its write is interrupted once", [] { esueaza("write", ".tmp.", EINTR, 1); }, "42\n", nullptr},
        {"the record's reading is interrupted once", [] { esueaza("read", "highscore.mal", EINTR, 1); }, "50\n",
         nullptr},
        {"the record's reading fails: a better record there is not written over",
         [] { esueaza("read", "highscore.mal", EIO); }, "50\n", "cannot read resources/highscore.mal: Input/output error"},
        {"the record cannot be looked at", [] { esueaza("fstat", "highscore.mal", EIO); }, "50\n",
         "resources/highscore.mal is not a regular file"},
        {"the machine's name cannot be had", [] { esueaza("gethostname", "", EFAULT); }, "50\n", nullptr},
        {"the folder cannot be listed", [] { esueaza("opendir", "resources", EMFILE); }, "50\n", nullptr},
        {"the file system keeps no locks", [] { esueaza("flock", "resources", ENOLCK); }, "50\n", nullptr},
        {"taking the lock interrupted once", [] { esueaza("flock", "resources", EINTR, 1); }, "50\n", nullptr},
    };
    for (const Caz& c : cazuri) {
        std::error_code ec;
        for (const std::string& t : temporare()) fs::remove("resources/" + t, ec);
        // The old record: 15, below the game's 42, where the write must go
        // ahead or fail whole; 50, above it, where the file must be read.
        pune_fisier_record(std::string(c.fisier) == "50\n" ? "50\n" : "15\n");
        std::strcpy(high, "42");
        c.strica();
        CaptureStderr();
        scrie_record();
        std::string err = GetCapturedStderr();
        fara_esecuri();
        EXPECT_EQ(fisier_record(), c.fisier) << c.cum;
        EXPECT_EQ(temporare(), std::vector<std::string>{}) << c.cum;
        if (c.avertisment) {
            EXPECT_EQ(linii(err), 1u) << c.cum << ": " << err;
            EXPECT_EQ(err.rfind("prinde-cubul: warning: record not saved: ", 0), 0u) << c.cum << ": " << err;
            EXPECT_NE(err.find(c.avertisment), std::string::npos) << c.cum << ": " << err;
            EXPECT_STREQ(high, "42") << c.cum;
        } else {
            EXPECT_EQ(err, "") << c.cum;
            EXPECT_STREQ(high, std::string(c.fisier).substr(0, 2).c_str()) << c.cum;
        }
    }
}

// The top of the file system, where a player may write nothing: a warning
// for the record and one for the settings, and nothing written.
TEST_F(RecordTest, AtTheTopOfTheFileSystemNothingIsWrittenAndTheGameGoesOn)
{
    Copil r = in_copil([] {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return std::string("cannot drop root");
        if (access("/", W_OK) == 0) return std::string("/ is writable");
        cale_record = "/prinde-cubul-test-record.mal";
        cale_setari = "/prinde-cubul-test-setari.cfg";
        std::strcpy(high, "42");
        scrie_record();
        setari.sunet = 0;
        scrie_setari();
        return std::string(access(cale_record, F_OK) == 0 || access(cale_setari, F_OK) == 0 ? "written" : "none");
    });
    EXPECT_TRUE(a_iesit_cu(r, 0)) << cum_s_a_terminat(r.stare);
    EXPECT_EQ(r.date, "none");
    EXPECT_EQ(r.err,
              "prinde-cubul: warning: record not saved: cannot create a file in /: Permission denied\n"
              "prinde-cubul: warning: settings not saved: cannot create /prinde-cubul-test-setari.cfg.tmp." +
                  std::to_string(r.pid) + ": Permission denied\n");
}

// A hundred temporary names in a row taken already, all of this copy's own:
// no new file can be made, and the record is written over the old one in
// place, as in a folder that takes no new file.
TEST_F(RecordTest, AHundredTemporaryNamesTakenWriteTheRecordInPlace)
{
    pune_fisier_record("15\n");
    char gazda[256] = "";
    ASSERT_EQ(gethostname(gazda, sizeof gazda - 1), 0);
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    const std::string jurnal = dosar + "/erori", timpi = dosar + "/timpi";
    pid_t p = fork();
    if (p == 0) {
        int fd = open(jurnal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 2);
        dup2(start[0], 0);
        close(start[1]);
        execl(SCRIITOR_RECORD, "scriitor_record", dosar.c_str(), "42", "1", timpi.c_str(), (char*)nullptr);
        _exit(127);
    }
    close(start[0]);
    // The copy waits on its standard input: its names are taken meanwhile.
    for (int i = 0; i < 100; i++)
        std::ofstream("resources/highscore.mal.tmp." + std::string(gazda) + "." + std::to_string(p) + "." +
                      std::to_string(i))
            << "half";
    close(start[1]);
    int stare = 0;
    waitpid(p, &stare, 0);
    EXPECT_TRUE(WIFEXITED(stare) && WEXITSTATUS(stare) == 0) << cum_s_a_terminat(stare);
    EXPECT_EQ(fisier_record(), "42\n");
    std::ifstream e(jurnal);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>()), "");
    EXPECT_EQ(temporare().size(), 100u);
}

// Another copy of the game holding the writers' lock: a child that has
// locked the record's folder and holds it until told to let go; before it
// does, it saves the record it was given, as a copy would that finished its
// own write meanwhile.
struct Tinator {
    pid_t pid;
    int lasa;  // a byte written here lets go
};

Tinator tine_lacatul(const std::string& record_salvat)
{
    int ocupat[2], lasa[2];
    if (pipe(ocupat) != 0 || pipe(lasa) != 0) return {-1, -1};
    pid_t p = fork();
    if (p == 0) {
        close(ocupat[0]);
        close(lasa[1]);
        int dosar = open("resources", O_RDONLY | O_DIRECTORY);
        if (dosar < 0 || flock(dosar, LOCK_EX) != 0) _exit(1);
        if (write(ocupat[1], "1", 1) != 1) _exit(1);
        char c;
        if (read(lasa[0], &c, 1) == 1 && !record_salvat.empty()) {
            std::ofstream("resources/highscore.mal") << record_salvat;
        }
        _exit(0);  // the lock goes with the process
    }
    close(ocupat[1]);
    close(lasa[0]);
    char c = 0;
    if (read(ocupat[0], &c, 1) != 1) c = 0;
    close(ocupat[0]);
    if (c != '1') return {-1, -1};
    return {p, lasa[1]};
}

using ceas = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST_F(RecordTest, AWriteWaitsWhileAnotherCopyHoldsTheLockThenKeepsWhatItSaved)
{
    pune_fisier_record("15\n");
    std::strcpy(high, "42");
    Tinator t = tine_lacatul("50\n");
    ASSERT_GT(t.pid, 0);
    std::atomic<bool> scris{false};
    const ceas::time_point inceput = ceas::now();
    std::thread scriitor([&] {
        scrie_record();
        scris = true;
    });
    // For a good while, well short of the five seconds it waits at most,
    // the write does not go ahead.
    while (!scris && ceas::now() - inceput < milliseconds(500)) std::this_thread::sleep_for(milliseconds(5));
    EXPECT_FALSE(scris) << "written while another copy held the lock";
    EXPECT_EQ(fisier_record(), "15\n");
    // The other copy saves 50 and lets go: the write, made only now, reads
    // the file again and keeps the better record.
    ASSERT_EQ(write(t.lasa, "x", 1), 1);
    close(t.lasa);
    int stare = 0;
    waitpid(t.pid, &stare, 0);
    EXPECT_TRUE(WIFEXITED(stare) && WEXITSTATUS(stare) == 0) << cum_s_a_terminat(stare);
    scriitor.join();
    EXPECT_EQ(fisier_record(), "50\n");
    EXPECT_STREQ(high, "50");
    EXPECT_EQ(scenariu::salvari, 1);
}

TEST_F(RecordTest, ALockHeldForFiveSecondsIsNoLongerWaitedFor)
{
    pune_fisier_record("15\n");
    std::strcpy(high, "42");
    Tinator t = tine_lacatul("");
    ASSERT_GT(t.pid, 0);
    const ceas::time_point inceput = ceas::now();
    scrie_record();
    const auto ms = std::chrono::duration_cast<milliseconds>(ceas::now() - inceput).count();
    kill(t.pid, SIGKILL);
    waitpid(t.pid, nullptr, 0);
    close(t.lasa);
    std::printf("the write went ahead after %lld ms\n", (long long)ms);
    EXPECT_GE(ms, 5000);
    EXPECT_LT(ms, 20000);
    EXPECT_EQ(fisier_record(), "42\n");
}

}  // namespace
