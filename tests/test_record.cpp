// The record: its value, its reading, its raise and its safe write.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "fixtura.h"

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
        {"  \n\t15 99\n", "15"},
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
        ridica_record();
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

// Runs f in a child process; returns what it wrote to standard error and
// whether it exited with status 0.
std::string in_copil(const std::function<bool()>& f, bool& bine)
{
    int capete[2];
    if (pipe(capete) != 0) return "pipe failed";
    pid_t copil = fork();
    if (copil == 0) {
        dup2(capete[1], 2);
        close(capete[0]);
        _exit(f() ? 0 : 1);
    }
    close(capete[1]);
    std::string err;
    char buf[256];
    ssize_t n;
    while ((n = read(capete[0], buf, sizeof buf)) > 0) err.append(buf, (size_t)n);
    close(capete[0]);
    int stare = 0;
    waitpid(copil, &stare, 0);
    bine = WIFEXITED(stare) && WEXITSTATUS(stare) == 0;
    return err;
}

TEST_F(RecordTest, AFailedWriteKeepsTheOldFileAndTheRecordInMemory)
{
    struct Caz {
        const char* cum;
        std::function<void()> strica;
    };
    const Caz cazuri[] = {
        {"a folder where the temporary file goes",
         [] { fs::create_directories("resources/highscore.mal.tmp/x"); }},
        {"a folder where the record file goes",
         [] {
             fs::remove("resources/highscore.mal");
             fs::create_directories("resources/highscore.mal/x");
         }},
        // Writes then stop short, as on a full disk.
        {"a file size limit",
         [] {
             signal(SIGXFSZ, SIG_IGN);
             rlimit r{1, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &r);
         }},
    };
    for (const Caz& c : cazuri) {
        fs::remove_all("resources/highscore.mal");
        fs::remove_all("resources/highscore.mal.tmp");
        pune_fisier_record("15\n");
        std::strcpy(high, "42");
        bool bine = false;
        std::string err = in_copil(
            [&] {
                c.strica();
                scrie_record();
                scrie_record();  // and the game goes on
                return std::strcmp(high, "42") == 0;
            },
            bine);
        EXPECT_TRUE(bine) << c.cum << ": the record in memory changed";
        if (fs::is_regular_file("resources/highscore.mal"))
            EXPECT_EQ(fisier_record(), "15\n") << c.cum;
        EXPECT_EQ(err.find("prinde-cubul: warning: record not saved"), 0u) << c.cum << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << c.cum << ": " << err;
        EXPECT_FALSE(fs::is_regular_file("resources/highscore.mal.tmp")) << c.cum;
    }
}

TEST_F(RecordTest, ALeftoverTemporaryFileDoesNotStopTheWrite)
{
    std::ofstream("resources/highscore.mal.tmp") << "half";
    std::strcpy(high, "07");
    scrie_record();
    EXPECT_EQ(fisier_record(), "07\n");
    EXPECT_FALSE(fs::exists("resources/highscore.mal.tmp"));
}

}  // namespace
