// The game against a hostile world: bad record files, record writes that
// fail or are killed midway, missing and damaged data files, and the program
// started far from its data.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "fixtura.h"
#include "limba.h"

namespace {

namespace fs = std::filesystem;

// Gives up root for the unprivileged "nobody"; false when not root or when
// the system refuses.
bool renunta_la_root()
{
    if (geteuid() != 0) return false;
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

// ---- the record's reading ----

std::string octeti(int de_la, int pana_la, bool fara_alb)
{
    std::string s;
    for (int b = de_la; b <= pana_la; b++) {
        if (fara_alb && (b == ' ' || (b >= '\t' && b <= '\r'))) continue;
        s += (char)b;
    }
    return s;
}

long long rchar()
{
    std::ifstream f("/proc/self/io");
    std::string cheie;
    long long v;
    while (f >> cheie >> v)
        if (cheie == "rchar:") return v;
    return -1;
}

class RecordCititTest : public JocTest {};

TEST_F(RecordCititTest, AnyRecordFileStartsTheGameWithWhatTheReadingGives)
{
    struct Caz {
        const char* cum;
        std::function<void()> pune;  // makes the record file
        std::string high;            // the record read: at most 12 bytes, the other cells zero
        bool fara_root = false;      // read as "nobody"
        std::string err = "";        // the one warning, "": none
    };
    auto fisier = [](std::string c) { return [c] { pune_fisier_record(c); }; };
    const std::string nu_e_fisier =
        "prinde-cubul: warning: resources/highscore.mal is not a regular file: no record read\n";
    const std::string strain = "prinde-cubul: warning: resources/highscore.mal holds no record: no record read\n";
    const std::vector<Caz> cazuri = {
        {"no file", [] {}, ""},
        {"empty", fisier(""), ""},
        {"only white space", fisier(" \t\n\v\f\r \n"), ""},
        {"9", fisier("9"), "9"},
        {"07", fisier("07\n"), "07"},
        {":3", fisier(":3\n"), ":3"},
        {"~9, the tens of 789 catches", fisier("~9\n"), "~9"},
        {"13 digits", fisier("1234567890123\n"), "123456789012"},
        {"13 digits amid blank lines", fisier("\n\n \t1234567890123\r\n\n"), "123456789012"},
        // What no copy of the game writes is no record, however it starts.
        {"a record, then anything", fisier("\n 42 root:x:0:0\n"), "", false, strain},
        {"two records", fisier("15 99\n"), "", false, strain},
        {"a long word after blank lines", fisier("\n\n  abcdefghijklmnopqrstuvwxyz 99\n"), "", false, strain},
        {"~~", fisier("~~\n"), "", false, strain},
        {"a sign before the digits", fisier("-15\n"), "", false, strain},
        {"a high byte before the digits", fisier("\xb9" "9\n"), "", false, strain},
        {"a password file's first line", fisier("root:x:0:0:root:/root:/bin/bash\n"), "", false, strain},
        {"digits, then a letter", fisier("1234567890123x\n"), "", false, strain},
        {"bytes 0x00..0xFF", fisier(octeti(0, 255, false)), "", false, strain},
        {"every byte but white space", fisier(octeti(0, 255, true)), "", false, strain},
        {"high bytes", fisier(octeti(0x80, 0xff, false)), "", false, strain},
        {"a record followed by NUL bytes up to 100 MB",
         [] {
             pune_fisier_record("07");
             ASSERT_EQ(truncate("resources/highscore.mal", 100 << 20), 0);
         },
         "", false, strain},
        {"100 MB of white space", [] { pune_fisier_record(std::string(100 << 20, ' ') + "42\n"); }, "", false,
         strain},
        // Never waited on, read as no record, with a warning.
        {"a folder", [] { fs::create_directories("resources/highscore.mal/x"); }, "", false, nu_e_fisier},
        {"a FIFO", [] { ASSERT_EQ(mkfifo("resources/highscore.mal", 0644), 0); }, "", false, nu_e_fisier},
        {"a device", [] { fs::create_symlink("/dev/zero", "resources/highscore.mal"); }, "", false, nu_e_fisier},
        {"a link to a record", [] {
             pune_fisier_record("  33\n");
             fs::rename("resources/highscore.mal", "resources/tinta");
             fs::create_symlink("tinta", "resources/highscore.mal");
         }, "33"},
        {"unreadable",
         [] {
             pune_fisier_record("42\n");
             fs::permissions("resources/highscore.mal", fs::perms::none);
         },
         "", true,
         "prinde-cubul: warning: cannot read resources/highscore.mal: Permission denied: no record read\n"},
    };
    // "nobody" must reach the game's folder, and have data of its own there.
    copiaza_datele(dosar);
    fs::permissions(dosar, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                               fs::perms::group_read | fs::perms::others_read);
    for (const Caz& c : cazuri) {
        fs::remove_all("resources/highscore.mal");
        c.pune();
        Copil r = in_copil([&] {
            if (c.fara_root && geteuid() == 0 && !renunta_la_root()) return std::string("cannot drop root");
            if (c.fara_root && open("resources/highscore.mal", O_RDONLY) >= 0) return std::string("still readable");
            long long inainte = rchar();
            porneste();
            if (::testing::Test::HasFatalFailure()) return std::string("start-up failed");
            long long citit = rchar() - inainte;
            // The high-scores screen shows it.
            scenariu::script().cadre(1);
            ruleaza(scoruri);
            return std::string(high, sizeof high) + (citit < (10 << 20) ? "" : " read whole");
        });
        EXPECT_TRUE(WIFEXITED(r.stare) && WEXITSTATUS(r.stare) == 0) << c.cum << ": " << cum_s_a_terminat(r.stare);
        std::string asteptat = c.high + std::string(13 - c.high.size(), '\0');
        EXPECT_EQ(r.date, asteptat) << c.cum;
        EXPECT_EQ(r.err, c.err) << c.cum;
    }
}

// ---- the record's write ----

class RecordScrisTest : public JocTest {
protected:
    // Writes the record "42" over "15" with the folder made faulty by
    // strica in a child; hands back the record file as the child then sees
    // it, or why the fault could not be arranged.
    Copil scrie_sub(const std::function<std::string()>& strica)
    {
        pune_fisier_record("15\n");
        return in_copil([&] {
            std::string motiv = strica();
            if (!motiv.empty()) return "cannot arrange: " + motiv;
            std::strcpy(high, "42");
            scrie_record();
            // The game goes on: the record in memory is kept, and a later
            // write still fails the same way without harm.
            if (std::strcmp(high, "42") != 0) return std::string("record in memory changed");
            std::string dupa = fisier_record();
            if (!temporare().empty()) return "temporary file left: " + temporare()[0];
            return dupa;
        });
    }

    static void verifica(const Copil& r, const char* motiv_asteptat)
    {
        // The fault must be arranged: tests run as root, which may mount in
        // a private namespace and drop to "nobody".
        ASSERT_NE(r.date.rfind("cannot arrange: ", 0), 0u) << r.date;
        EXPECT_TRUE(WIFEXITED(r.stare) && WEXITSTATUS(r.stare) == 0) << cum_s_a_terminat(r.stare);
        EXPECT_EQ(r.date, "15\n");
        EXPECT_EQ(linii(r.err), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("prinde-cubul: warning: record not saved: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(motiv_asteptat), std::string::npos) << r.err;
    }
};

TEST_F(RecordScrisTest, AReadOnlyFolderKeepsTheOldFile)
{
    Copil r = scrie_sub([this] {
        std::string resurse = dosar + "/resources";
        return doar_citire(resurse);
    });
    verifica(r, "Read-only file system");
}

TEST_F(RecordScrisTest, AFolderItMayNotWriteKeepsTheOldFile)
{
    fs::permissions(dosar, fs::perms::owner_all | fs::perms::others_exec);
    Copil r = scrie_sub([] {
        // Root plays as "nobody"; a plain user takes its own rights away,
        // to the folder and to the file (which it might write in place).
        if (geteuid() == 0) {
            if (!renunta_la_root()) return std::string("cannot drop root");
        } else if (chmod("resources/highscore.mal", 0444) != 0 || chmod("resources", 0555) != 0) {
            return std::string("cannot take the rights away");
        }
        if (access("resources", W_OK) == 0) return std::string("the folder stays writable");
        return std::string();
    });
    verifica(r, "Permission denied");
}

TEST_F(RecordScrisTest, AFullDiskKeepsTheOldFile)
{
    Copil r = scrie_sub([this] {
        std::string resurse = dosar + "/resources";
        std::string motiv = spatiu_de_montare();
        if (!motiv.empty()) return motiv;
        if (mount("tmpfs", resurse.c_str(), "tmpfs", 0, "size=64k") != 0)
            return std::string("no private tmpfs: ") + strerror(errno);
        pune_fisier_record("15\n");
        // Fill the disk to the last byte.
        int fd = open("resources/umplutura", O_WRONLY | O_CREAT, 0644);
        char bloc[4096] = {};
        while (write(fd, bloc, sizeof bloc) > 0) {
        }
        while (write(fd, bloc, 1) > 0) {
        }
        int cauza = errno;
        close(fd);
        if (cauza != ENOSPC) return std::string("filling gave ") + strerror(cauza);
        return std::string();
    });
    verifica(r, "No space left on device");
}

// The stress cases: the record's write under a thousand kills and under a
// second copy racing it. Their suite is apart so that a run can pick them out
// (the full count runs once for each build kind) or leave them.
class RecordStresTest : public RecordScrisTest {};

TEST_F(RecordStresTest, KilledAtAnyMomentItLeavesTheOldFileOrTheNew)
{
    const int omoruri = numar_stres(1000, 50);
    // Writes begun and finished by the children, counted across their deaths.
    auto* numar = static_cast<volatile long*>(
        mmap(nullptr, 2 * sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE((void*)numar, MAP_FAILED);
    volatile long& incepute = numar[0];
    volatile long& terminate = numar[1];
    incepute = terminate = 0;
    pune_fisier_record("07\n");

    std::mt19937 aleator(12345);
    int intregi = 0, in_scriere = 0;
    std::string stricat;
    for (int i = 0; i < omoruri; i++) {
        pid_t copil = fork();
        if (copil == 0) {
            for (long k = 0;; k++) {
                std::strcpy(high, k % 2 ? ":3" : "07");
                incepute = incepute + 1;
                scrie_record();
                terminate = terminate + 1;
            }
        }
        // Once the child's first write has begun (however long a busy
        // machine takes to run it), the kill falls among its writes.
        while (incepute == terminate) sched_yield();
        usleep(std::uniform_int_distribution<unsigned>(0, 8000)(aleator));
        kill(copil, SIGKILL);
        int stare = 0;
        waitpid(copil, &stare, 0);
        ASSERT_TRUE(WIFSIGNALED(stare) && WTERMSIG(stare) == SIGKILL) << cum_s_a_terminat(stare);
        if (incepute != terminate) {
            in_scriere++;
            terminate = incepute;
        }
        std::string f = fisier_record();
        if (f == "07\n" || f == ":3\n")
            intregi++;
        else if (stricat.empty())
            stricat = f;
    }
    EXPECT_EQ(intregi, omoruri) << "first damaged file: \"" << stricat << "\"";
    // Most kills must fall inside a write, not before the first one began.
    EXPECT_GT(in_scriere, omoruri / 2);
    std::printf("%d kills, %d inside a write, %ld writes finished, %d files whole\n", omoruri, in_scriere,
                terminate - in_scriere, intregi);
    munmap((void*)numar, 2 * sizeof(long));
}

TEST_F(RecordStresTest, TwoCopiesWritingAtOnceLeaveTheFileWholeAndTheHigherRecord)
{
    // Each round: the file holds 10; two copies of the game, each with a
    // game just lost at a higher score, save their records many times over
    // while the file is read as fast as it can be.
    const int runde = numar_stres(50, 5), scrieri = 20;
    std::mt19937 aleator(2024);
    long citiri = 0, goale = 0, rupte = 0, coborate = 0, gresite = 0, suprapuse = 0;
    std::string prima_rupta;
    for (int r = 0; r < runde; r++) {
        int a = std::uniform_int_distribution<int>(11, 99)(aleator);
        int b = std::uniform_int_distribution<int>(11, 99)(aleator);
        auto text = [](int v) { return std::to_string(v) + "\n"; };
        pune_fisier_record("10\n");
        std::string jurnal = dosar + "/erori";
        // The two begin together: each waits for the pipe on its standard
        // input to close, and notes when each of its writes began and ended.
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        pid_t copii[2];
        std::string timpi[2];
        for (int k = 0; k < 2; k++) {
            timpi[k] = dosar + "/timpi" + std::to_string(k);
            fs::remove(timpi[k]);
            copii[k] = fork();
            if (copii[k] == 0) {
                int fd = open(jurnal.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
                dup2(fd, 2);
                dup2(start[0], 0);
                close(start[1]);
                std::string scor = std::to_string(k ? b : a), n = std::to_string(scrieri);
                execl(SCRIITOR_RECORD, "scriitor_record", dosar.c_str(), scor.c_str(), n.c_str(), timpi[k].c_str(),
                      (char*)nullptr);
                _exit(127);
            }
        }
        // Both are ready once each has made its file of times; then they
        // are let go at once.
        close(start[0]);
        for (int i = 0; i < 6000 && !(fs::exists(timpi[0]) && fs::exists(timpi[1])); i++) usleep(1000);
        close(start[1]);
        int ramasi = 2, cel_mai_bun = 10;
        while (ramasi > 0) {
            std::string f = fisier_record();
            citiri++;
            int v = -1;
            if (f.empty())
                goale++;
            else if (f == "10\n" || f == text(a) || f == text(b))
                v = std::stoi(f);
            else if (rupte++ == 0)
                prima_rupta = f;
            if (v >= 0 && v < cel_mai_bun) coborate++;
            cel_mai_bun = std::max(cel_mai_bun, v);
            for (pid_t& p : copii) {
                int stare;
                if (p > 0 && waitpid(p, &stare, WNOHANG) == p) {
                    EXPECT_TRUE(WIFEXITED(stare) && WEXITSTATUS(stare) == 0) << cum_s_a_terminat(stare);
                    p = 0;
                    ramasi--;
                }
            }
        }
        if (fisier_record() != text(std::max(a, b))) gresite++;
        // Whether a write of one copy began before one of the other's ended
        // and ended after it began: the two raced.
        std::vector<std::pair<long long, long long>> s0, s1;
        for (int k = 0; k < 2; k++) {
            std::ifstream f(timpi[k]);
            long long i, j;
            while (f >> i >> j) (k ? s1 : s0).push_back({i, j});
        }
        EXPECT_EQ(s0.size(), (size_t)scrieri);
        EXPECT_EQ(s1.size(), (size_t)scrieri);
        bool s_au_suprapus = false;
        for (const auto& x : s0)
            for (const auto& y : s1) s_au_suprapus = s_au_suprapus || (x.first < y.second && y.first < x.second);
        suprapuse += s_au_suprapus;
    }
    std::ifstream jurnal(dosar + "/erori");
    std::string erori((std::istreambuf_iterator<char>(jurnal)), std::istreambuf_iterator<char>());
    std::printf("%d rounds, %ld with the two copies' writes overlapping, %d writes, %ld reads: %ld empty, "
                "%ld torn, %ld lower than one seen before, %ld rounds ending without the higher record\n",
                runde, suprapuse, runde * 2 * scrieri, citiri, goale, rupte, coborate, gresite);
    // A race that never happened would show nothing: the copies start
    // together, so most rounds race.
    EXPECT_GE(suprapuse * 2, runde);
    EXPECT_EQ(goale, 0);
    EXPECT_EQ(rupte, 0) << "first: \"" << prima_rupta << "\"";
    EXPECT_EQ(coborate, 0);
    EXPECT_EQ(gresite, 0);
    EXPECT_EQ(erori, "");
    // No temporary file is left behind.
    for (const auto& e : fs::directory_iterator("resources"))
        EXPECT_EQ(e.path().filename().string().rfind("highscore.mal.", 0), std::string::npos) << e.path();
}

// What stands at a path: "none", "FIFO", "link to T: " and what stands at
// T, or a regular file's bytes, mode and group.
std::string ce_este(const std::string& cale)
{
    struct stat st;
    if (lstat(cale.c_str(), &st) != 0) return "none";
    if (S_ISLNK(st.st_mode)) {
        std::string tinta = fs::read_symlink(cale).string();
        return "link to " + tinta + ": " + ce_este(fs::path(cale).parent_path() / tinta);
    }
    if (S_ISFIFO(st.st_mode)) return "FIFO";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "device";
    std::ifstream f(cale, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    char mod[64];
    std::snprintf(mod, sizeof mod, " mode %o group %d", st.st_mode & 07777, (int)st.st_gid);
    return bytes + mod;
}

TEST_F(RecordScrisTest, LinksModesFoldersAndFifos)
{
    // Each case: the record file (or a data file) made so, the game started
    // and, with a record of 42, the record written once.
    const char* r = "resources/highscore.mal";
    // Played by a plain user, the cases of root's files give the user's own
    // group for root's group 0, and those of other users' files and groups
    // are left out: only root may make them.
    const bool root = geteuid() == 0;
    const std::string grupul_meu = " group " + std::to_string(getegid());
    auto cu = [root](const char* cale, const char* text, int mod, int grup) {
        std::ofstream(cale) << text;
        EXPECT_EQ(chmod(cale, (mode_t)mod), 0);
        EXPECT_EQ(chown(cale, (uid_t)-1, root ? (gid_t)grup : getegid()), 0);
    };
    const char* nu_e_fisier = "prinde-cubul: warning: resources/highscore.mal is not a regular file: no record read\n"
                              "prinde-cubul: warning: record not saved: resources/highscore.mal is not a regular file\n";
    auto legatura = [](const std::string& tinta) {
        return "prinde-cubul: warning: record not saved: resources/highscore.mal is a link to " + tinta +
               ", which holds no record (a link is written through to a record file alone)\n";
    };
    struct Caz {
        const char* cum;
        std::function<void()> pune;
        std::string asteptat;  // the record's path after, or how start-up ended
        std::string err = "";
        bool fara_root = false;  // played as "nobody"
        bool deschis = false;    // ... in a resources/ it may write in
        bool doar_root = false;  // other users' groups: root's alone
    };
    const std::vector<Caz> cazuri = {
        {"a plain file", [&] { cu(r, "15\n", 0644, 0); }, "42\n mode 644 group 0"},
        {"a file's mode and group are kept", [&] { cu(r, "15\n", 0640, 100); }, "42\n mode 640 group 100", "", false,
         false, true},
        {"a link is written through to its target",
         [&] {
             fs::create_directory("resources/salvat");
             cu("resources/salvat/record", "15\n", 0600, 0);
             fs::create_symlink("salvat/record", r);
         },
         "link to salvat/record: 42\n mode 600 group 0"},
        // A link to anything but a record file leaves what it points at
        // as it was: no file of the player's or the system's is lost.
        {"a link to no file yet",
         [&] {
             fs::create_directory("resources/salvat");
             fs::create_symlink("salvat/nou", r);
         },
         "link to salvat/nou: none", legatura("resources/salvat/nou")},
        {"a link to an empty file",
         [&] {
             cu("resources/gol", "", 0644, 0);
             fs::create_symlink("gol", r);
         },
         "link to gol:  mode 644 group 0", legatura("resources/gol")},
        {"a link to a file of the player's",
         [&] {
             cu("resources/.bashrc", "alias ls='ls -l'\n", 0644, 0);
             fs::create_symlink(".bashrc", r);
         },
         "link to .bashrc: alias ls='ls -l'\n mode 644 group 0",
         "prinde-cubul: warning: resources/highscore.mal holds no record: no record read\n" +
             legatura("resources/.bashrc")},
        {"a link to a system file that starts with digits",
         [&] {
             cu("resources/fstab", "12 /dev/sda1 / ext4 defaults 0 1\n", 0644, 0);
             fs::create_symlink("fstab", r);
         },
         "link to fstab: 12 /dev/sda1 / ext4 defaults 0 1\n mode 644 group 0",
         "prinde-cubul: warning: resources/highscore.mal holds no record: no record read\n" +
             legatura("resources/fstab")},
        // A record file the player may not read, as a run through sudo
        // leaves it: never written over.
        {"another user's record it may not read, in a folder open to all",
         [&] {
             cu(r, "15\n", 0600, 0);
             EXPECT_EQ(chmod("resources", 0777), 0);
         },
         // Its bytes are closed to the player; its group shows it is still
         // the one root left, not a file of the player's in its place.
         " mode 600 group 0",
         "prinde-cubul: warning: cannot read resources/highscore.mal: Permission denied: no record read\n"
         "prinde-cubul: warning: record not saved: cannot read resources/highscore.mal: Permission denied\n",
         true, true},
        {"a folder that takes no new file, with a record file that may be written",
         [&] {
             cu(r, "15\n", 0644, 65534);
             EXPECT_EQ(chown(r, 65534, 65534), 0);
         },
         "42\n mode 644 group 65534", "", true},
        // Another user's record in a folder open to all: the new file keeps
        // its mode; its owner and group are the writer's own.
        {"another user's record in a folder open to all",
         [&] {
             cu(r, "15\n", 0644, 0);
             EXPECT_EQ(chmod("resources", 0777), 0);
         },
         "42\n mode 644 group 65534", "", true, true},
        // The writer's own group is kept.
        {"another user's record of the writer's group, in a folder open to all",
         [&] {
             cu(r, "15\n", 0664, 65534);
             EXPECT_EQ(chmod("resources", 0777), 0);
         },
         "42\n mode 664 group 65534", "", true, true},
        // ... but with the folder's sticky bit only its owner may replace
        // it: the old file stays.
        {"another user's record in a sticky folder",
         [&] {
             cu(r, "15\n", 0644, 0);
             EXPECT_EQ(chmod("resources", 01777), 0);
         },
         "15\n mode 644 group 0",
         "prinde-cubul: warning: record not saved: cannot replace resources/highscore.mal: Operation not permitted\n",
         true, true},
        // Written in place, the disk failing: the bytes may be there, but
        // the write is not known to have been made whole, and says so.
        {"in place, its fsync failing",
         [&] {
             cu(r, "15\n", 0644, 65534);
             EXPECT_EQ(chown(r, 65534, 65534), 0);
             esueaza("fsync", "highscore.mal", EIO);
         },
         "42\n mode 644 group 65534",
         "prinde-cubul: warning: record not saved: cannot write resources/highscore.mal: Input/output error\n", true},
        {"in place, the file not to be looked at",
         [&] {
             cu(r, "15\n", 0644, 65534);
             EXPECT_EQ(chown(r, 65534, 65534), 0);
             // Read at start-up and again before the write, then looked at
             // once more to be written in place.
             esueaza("fstat", "highscore.mal", EIO, -1, 2);
         },
         "15\n mode 644 group 65534",
         "prinde-cubul: warning: record not saved: cannot create a file in resources: Permission denied\n", true},
        {"in place, its cut failing",
         [&] {
             cu(r, "15\n", 0644, 65534);
             EXPECT_EQ(chown(r, 65534, 65534), 0);
             esueaza("ftruncate", "highscore.mal", EIO);
         },
         "42\n mode 644 group 65534",
         "prinde-cubul: warning: record not saved: cannot write resources/highscore.mal: Input/output error\n", true},
        {"a FIFO as the record", [&] { EXPECT_EQ(mkfifo(r, 0644), 0); }, "FIFO", nu_e_fisier},
        {"a device as the record", [&] { fs::create_symlink("/dev/null", r); }, "link to /dev/null: device",
         "prinde-cubul: warning: resources/highscore.mal is not a regular file: no record read\n" +
             legatura("/dev/null")},
        {"a FIFO as a picture",
         [] {
             strica_fisier("resources/poze/start.png", Stricat::lipsa);
             EXPECT_EQ(mkfifo("resources/poze/start.png", 0644), 0);
         },
         "exit 1", "prinde-cubul: resources/poze/start.png: not a regular file\n"},
        {"a FIFO as the font",
         [] {
             fs::remove("calibrib.ttf");
             EXPECT_EQ(mkfifo("calibrib.ttf", 0644), 0);
         },
         "exit 1", "prinde-cubul: calibrib.ttf: not a regular file\n"},
        {"a FIFO as the music",
         [] {
             strica_fisier("resources/sounds/music.mp3", Stricat::lipsa);
             EXPECT_EQ(mkfifo("resources/sounds/music.mp3", 0644), 0);
         },
         "exit 1", "prinde-cubul: resources/sounds/music.mp3: not a regular file\n"},
    };
    for (const Caz& c : cazuri) {
        if (!root && (c.fara_root || c.doar_root)) continue;
        std::string asteptat = c.asteptat;
        for (size_t i; !root && (i = asteptat.find(" group 0")) != std::string::npos;)
            asteptat.replace(i, 8, grupul_meu);
        // A folder of the case's own; "nobody" must reach it and its data,
        // and not write in its resources/.
        std::string d = dosar_de_joc(dosar_date(), "prinde-cubul-caz");
        if (c.fara_root) copiaza_datele(d);
        fs::permissions(d, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                               fs::perms::group_read | fs::perms::others_read);
        fs::current_path(d);
        Copil rez = in_copil([&] {
            c.pune();
            if (c.fara_root && geteuid() == 0 && !renunta_la_root()) return std::string("cannot drop root");
            if (c.fara_root && !c.deschis && access("resources", W_OK) == 0)
                return std::string("resources/ stays writable");
            Sfarsit s = ruleaza([] {
                pornire();
                throw ScenariuTerminat();
            });
            if (s.terminat) return "exit " + std::to_string(s.cod);
            std::strcpy(high, "42");
            scrie_record();
            return ce_este(r);
        });
        EXPECT_TRUE(WIFEXITED(rez.stare) && WEXITSTATUS(rez.stare) == 0) << c.cum << ": " << cum_s_a_terminat(rez.stare);
        EXPECT_EQ(rez.date, asteptat) << c.cum;
        EXPECT_EQ(rez.err, c.err) << c.cum;
        fs::current_path(dosar);
        fs::remove_all(d);
    }
}

// ---- the real program ----

class ProgramTest : public JocTest {};

TEST_F(ProgramTest, StartedFromAnotherFolderItFindsItsData)
{
    // dosar holds data of its own: start from a folder without any. A home
    // of the test's own: a user who may not write the checkout keeps the
    // record there (a user such as nobody has none that exists).
    fs::create_directory(dosar + "/altundeva");
    fs::create_directory(dosar + "/acasa");
    const std::string acasa = dosar + "/acasa";
    std::string unde;
    bool pornit = false;
    Copil r = ruleaza_jocul(
        PROGRAM_JOC, dosar + "/altundeva",
        [&](pid_t pid) {
            pornit = asteapta_pornirea(pid, PROGRAM_JOC);
            std::error_code ec;
            unde = fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec).string();
            kill(pid, SIGTERM);  // SDL turns it into the quit event
        },
        [&] {
            setenv("HOME", acasa.c_str(), 1);
            unsetenv("XDG_DATA_HOME");
            unsetenv("XDG_CONFIG_HOME");
        });
    EXPECT_TRUE(pornit) << r.err;
    EXPECT_TRUE(a_iesit_cu(r, 0)) << cum_s_a_terminat(r.stare) << "\n" << r.err;
    EXPECT_EQ(r.err.find("prinde-cubul:"), std::string::npos) << r.err;
    fs::path exe = fs::canonical(PROGRAM_JOC).parent_path();
    EXPECT_TRUE(unde == exe.string() || unde == exe.parent_path().string()) << unde;
    EXPECT_TRUE(fs::is_directory(unde + "/resources")) << unde;
}

// A terminal's hang-up, an interrupt and a TERM each end the program as the
// window's close does: status 0, nothing said, the record untouched.
TEST_F(ProgramTest, HupIntAndTermEachEndItCleanly)
{
    fs::create_directory(dosar + "/acasa");
    const std::string acasa = dosar + "/acasa";
    for (int semnal : {SIGHUP, SIGINT, SIGTERM}) {
        bool pornit = false;
        Copil r = ruleaza_jocul(
            PROGRAM_JOC, dosar,
            [&](pid_t pid) {
                pornit = asteapta_pornirea(pid, PROGRAM_JOC);
                kill(pid, semnal);
            },
            [&] {
                setenv("HOME", acasa.c_str(), 1);
                unsetenv("XDG_DATA_HOME");
                unsetenv("XDG_CONFIG_HOME");
                // As a terminal starts a program: a suite run in the
                // background has INT ignored, which the program inherits.
                for (int s : {SIGHUP, SIGINT, SIGTERM}) signal(s, SIG_DFL);
            });
        EXPECT_TRUE(pornit) << strsignal(semnal) << ": " << r.err;
        EXPECT_TRUE(a_iesit_cu(r, 0)) << strsignal(semnal) << ": " << cum_s_a_terminat(r.stare) << "\n" << r.err;
        EXPECT_EQ(r.err.find("prinde-cubul:"), std::string::npos) << r.err;
        EXPECT_EQ(fisier_record(), "<none>") << strsignal(semnal);
    }
}

TEST_F(ProgramTest, ACopyWithNoDataNamesThePlacesItLookedAndExits1)
{
    fs::create_directories(dosar + "/gol/joc");
    fs::create_directories(dosar + "/pornire");
    std::string copie = dosar + "/gol/joc/prinde-cubul";
    fs::copy_file(PROGRAM_JOC, copie);
    fs::permissions(copie, fs::perms::owner_all);
    Copil r = ruleaza_jocul(copie, dosar + "/pornire");
    EXPECT_TRUE(WIFEXITED(r.stare) && WEXITSTATUS(r.stare) == 1) << cum_s_a_terminat(r.stare);
    EXPECT_EQ(linii(r.err), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("prinde-cubul: no \"resources\" folder", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(dosar + "/gol/joc"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(dosar + "/gol/joc/.."), std::string::npos) << r.err;
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLineAndExits1)
{
    // An X display number with no server behind it.
    int liber = 90;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(liber)) || fs::exists("/tmp/.X" + std::to_string(liber) + "-lock"))
        liber++;
    std::string fara_server = ":" + std::to_string(liber), cu_display = "DISPLAY=" + fara_server;
    const struct {
        const char* cum;
        const char* display;  // nullptr: unset
        const char* driver;   // SDL_VIDEODRIVER; nullptr: unset
        const char* motiv;    // in the line
    } cazuri[] = {
        {"no DISPLAY", nullptr, nullptr, "(DISPLAY unset, WAYLAND_DISPLAY unset)"},
        {"a DISPLAY with no server", fara_server.c_str(), nullptr, cu_display.c_str()},
        {"a driver that does not exist", nullptr, "bogus", "bogus not available"},
    };
    for (const auto& c : cazuri) {
        Copil r = ruleaza_jocul(PROGRAM_JOC, dosar, nullptr, [&] {
            // As on a desktop without a display. A desktop session always
            // sets XDG_RUNTIME_DIR; without it the Wayland library prints a
            // line of its own when SDL tries it.
            unsetenv("SDL_AUDIODRIVER");
            unsetenv("WAYLAND_DISPLAY");
            setenv("XDG_RUNTIME_DIR", dosar.c_str(), 1);
            if (c.display) setenv("DISPLAY", c.display, 1); else unsetenv("DISPLAY");
            if (c.driver) setenv("SDL_VIDEODRIVER", c.driver, 1); else unsetenv("SDL_VIDEODRIVER");
        });
        EXPECT_TRUE(WIFEXITED(r.stare) && WEXITSTATUS(r.stare) == 1) << c.cum << ": " << cum_s_a_terminat(r.stare);
        EXPECT_EQ(linii(r.err), 1u) << c.cum << ": " << r.err;
        EXPECT_EQ(r.err.rfind("prinde-cubul: no display: ", 0), 0u) << c.cum << ": " << r.err;
        EXPECT_NE(r.err.find(c.motiv), std::string::npos) << c.cum << ": " << r.err;
        EXPECT_NE(r.err.find("needs DISPLAY or WAYLAND_DISPLAY"), std::string::npos) << c.cum << ": " << r.err;
    }
}

// ---- missing and damaged data files ----

struct CazDate {
    std::string fisier;
    Stricat cum;
    const char* limba = nullptr;  // the start-up's language; nullptr: Romanian
};

// Every data file resources/fisiere.txt lists, missing, empty or cut, and
// the font; each English picture missing, for a start-up in English. Each
// kind of device's instructions are missed by a start-up that shows them.
std::vector<CazDate> toate_stricaturile()
{
    std::vector<CazDate> v;
    for (const FisierDeDate& f : fisiere_de_date()) {
        for (Stricat cum : {Stricat::lipsa, Stricat::gol, Stricat::taiat})
            // Music cut in a frame still plays (ResurseTest).
            if (!(cum == Stricat::taiat && f.cale.find(".mp3") != std::string::npos)) v.push_back({f.cale, cum});
        if (f.vorbe) v.push_back({in_limba(f, "en"), Stricat::lipsa, "en"});
    }
    for (Stricat cum : {Stricat::lipsa, Stricat::gol, Stricat::taiat}) v.push_back({"calibrib.ttf", cum});
    return v;
}

// Each case through the game's start-up on the scripted platform, in a game
// folder and a child of its own. The children run side by side: a start-up
// spends most of its time waiting on the audio device as SDL closes it.
// ProgramTest.ADamagedDataFileEndsTheRealProgram... takes a few of the cases
// through the real program.
class DateStricateTest : public JocTest {};

TEST_F(DateStricateTest, StartUpEndsWithOneLineNamingTheFileAndStatus1)
{
    const std::vector<CazDate> cazuri = toate_stricaturile();
    const char* cum[] = {"missing", "empty", "cut"};
    const size_t odata = 16;  // children at once
    for (size_t de_la = 0; de_la < cazuri.size(); de_la += odata) {
        const size_t pana_la = std::min(cazuri.size(), de_la + odata);
        std::vector<std::string> dosare;
        std::vector<CopilPornit> copii;
        for (size_t i = de_la; i < pana_la; i++) {
            const CazDate& c = cazuri[i];
            dosare.push_back(dosar_de_joc(dosar_date(), "prinde-cubul-caz"));
            copii.push_back(porneste_copil([&] {
                fs::current_path(dosare.back());
                strica_fisier(c.fisier, c.cum);
                if (c.limba) std::ofstream("resources/setari.cfg") << "limba=" << c.limba << "\n";
                // Each kind of device's instructions, on a platform that names them.
                static std::string instructiuni;
                instructiuni = fs::path(c.fisier).filename().string();
                if (instructiuni.rfind("text_instructiuni", 0) == 0) joc_instructiuni(instructiuni.c_str());
                Sfarsit s = ruleaza_programul();
                return s.terminat ? "exit " + std::to_string(s.cod) : std::string("the game started");
            }));
        }
        for (size_t i = de_la; i < pana_la; i++) {
            const CazDate& c = cazuri[i];
            Copil r = asteapta_copil(copii[i - de_la]);
            std::string caz = c.fisier + ", " + cum[(int)c.cum];
            EXPECT_TRUE(a_iesit_cu(r, 0)) << caz << ": " << cum_s_a_terminat(r.stare) << "\n" << r.err;
            EXPECT_EQ(r.date, "exit 1") << caz << ": " << r.err;
            EXPECT_EQ(linii(r.err), 1u) << caz << ": " << r.err;
            EXPECT_EQ(r.err.rfind("prinde-cubul: " + c.fisier + ": ", 0), 0u) << caz << ": " << r.err;
            fs::remove_all(dosare[i - de_la]);
        }
    }
}

// resources/fisiere.txt is the whole of the data: every file under
// resources/poze and resources/sounds is listed, and a game folder holding
// the listed files alone starts in either language.
TEST_F(DateStricateTest, TheListedDataFilesAreAllTheGameLoads)
{
    std::set<std::string> listate, pe_disc;
    for (const FisierDeDate& f : fisiere_de_date())
        for (const char* cod : {"ro", "en"}) listate.insert(in_limba(f, cod));
    for (const char* d : {"resources/poze", "resources/sounds"})
        for (const auto& e : fs::recursive_directory_iterator(dosar_date() + "/" + d))
            if (e.is_regular_file()) pe_disc.insert(fs::relative(e.path(), dosar_date()).string());
    EXPECT_EQ(pe_disc, listate);

    for (const char* cod : {"ro", "en"}) {
        std::string d = dosar + "/numai-" + cod;
        fs::create_directories(d + "/resources/poze/en");
        fs::create_directories(d + "/resources/sounds");
        fs::create_symlink(dosar_date() + "/calibrib.ttf", d + "/calibrib.ttf");
        fs::create_directory_symlink(fs::read_symlink(dosar + "/locale"), d + "/locale");
        for (const std::string& f : listate) fs::create_symlink(dosar_date() + "/" + f, d + "/" + f);
        Copil r = in_copil([&] {
            fs::current_path(d);
            std::ofstream("resources/setari.cfg") << "limba=" << cod << "\n";
            porneste();
            return std::string(limba_curenta());
        });
        EXPECT_TRUE(a_iesit_cu(r, 0)) << cod << ": " << cum_s_a_terminat(r.stare) << "\n" << r.err;
        EXPECT_EQ(r.date, cod) << r.err;
    }
}

TEST_F(ProgramTest, ADamagedDataFileEndsTheRealProgramWithOneLineNamingItAndStatus1)
{
    // One case of each loader and each damage: the program's exit status
    // and standard error are the desktop platform's own.
    const CazDate cazuri[] = {
        {"resources/poze/b_meniu.png", Stricat::lipsa},
        {"resources/poze/player.png", Stricat::taiat},
        {"calibrib.ttf", Stricat::gol},
        {"resources/sounds/button.wav", Stricat::taiat},
        {"resources/sounds/music.mp3", Stricat::gol},
    };
    // The desktop's notification, which a player with no terminal sees: a
    // notify-send of the test's own notes what it was asked to show.
    const std::string bin = dosar + "/bin", aratat = dosar + "/notificare";
    fs::create_directory(bin);
    std::ofstream(bin + "/notify-send") << "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\"; done > " << aratat
                                        << ".tmp && mv " << aratat << ".tmp " << aratat << "\n";
    fs::permissions(bin + "/notify-send", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string cale = bin + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    for (const CazDate& c : cazuri) {
        std::string d = dosar_de_joc(dosar_date(), "prinde-cubul-caz");
        fs::current_path(d);
        strica_fisier(c.fisier, c.cum);
        fs::remove(aratat);
        Copil r = ruleaza_jocul(PROGRAM_JOC, d, nullptr, [&] { setenv("PATH", cale.c_str(), 1); });
        EXPECT_TRUE(a_iesit_cu(r, 1)) << c.fisier << ": " << cum_s_a_terminat(r.stare) << "\n" << r.err;
        EXPECT_EQ(linii(r.err), 1u) << c.fisier << ": " << r.err;
        EXPECT_EQ(r.err.rfind("prinde-cubul: " + c.fisier + ": ", 0), 0u) << r.err;
        // The notification outlives the program: it is waited for.
        for (int i = 0; i < 500 && !fs::exists(aratat); i++) usleep(10 * 1000);
        std::ifstream f(aratat);
        std::string notificare((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::string linie = r.err.substr(0, r.err.find('\n'));
        for (size_t i; (i = linie.find('<')) != std::string::npos;) linie.replace(i, 1, "&lt;");
        for (size_t i; (i = linie.find('>')) != std::string::npos;) linie.replace(i, 1, "&gt;");
        EXPECT_NE(notificare.find("Prinde Cubul\n" + linie + "\n"), std::string::npos)
            << c.fisier << ": " << notificare;
        fs::current_path(dosar);
        fs::remove_all(d);
    }
}

}  // namespace
