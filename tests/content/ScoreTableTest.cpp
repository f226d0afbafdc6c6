// Loading the reward table: the shipped file, and bad files that must say what is wrong.
#include "bus/DamageTable.h"
#include "content/DataFiles.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// mkstemp creates the file and writes its unique name into tmpl. The descriptor is closed because
// the text goes in through a stream opened by name, which is flushed and closed at the end of its
// statement, before the path is returned. The caller removes the file.
std::filesystem::path WriteTemp(const std::string& text) {
    char tmpl[] = "/tmp/brindor-score-XXXXXX";
    const int fd = mkstemp(tmpl);
    close(fd);
    std::ofstream(tmpl) << text;
    return tmpl;
}
// Builds a table of 50 rewards, 500, 550 and so on up to 2950. The replacement goes in as raw JSON
// at index 5, which is mission 6, so a string must bring its own quotes. An empty argument leaves
// the table whole.
std::string Fifty(const std::string& replaceAt5 = "") {
    std::string s = "{\"Score\": [";
    for (int i = 0; i < 50; ++i) {
        s += i ? "," : "";
        s += (i == 5 && !replaceAt5.empty()) ? replaceAt5 : std::to_string(500 + 50 * i);
    }
    return s + "]}";
}
} // namespace

TEST(ScoreTable, TheShippedTableHasFiftyRewardsRisingWithDifficulty) {
    auto r = brindor::content::LoadScoreTable(SHIPPED_SCORE);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.value.size(), 50u);
    EXPECT_GT(r.value[0], 0);
    EXPECT_GT(r.value[49], r.value[0]);
    double first = 0, last = 0;
    for (int i = 0; i < 10; ++i) {
        first += r.value[i];
        last += r.value[40 + i];
    }
    EXPECT_GT(last, first) << "the last ten missions pay more than the first ten";
    // A mission that one hit fails pays more than the easier mission before it.
    for (int m = 2; m <= 50; ++m) {
        // Mission m is entry m - 1, so starting at 2 keeps m - 2 in range. Only the step from
        // below 1 to exactly 1 is compared, not neighbours that both fail on one hit.
        if (brindor::DamagePerHit(m) == 1.0f && brindor::DamagePerHit(m - 1) < 1.0f) {
            EXPECT_GT(r.value[m - 1], r.value[m - 2]) << "mission " << m;
        }
    }
}

TEST(ScoreTable, BadFilesFailWithASentenceNamingTheField) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    // Too-large numbers fail in different places: 1e400 doesn't fit a double and is reported by
    // line, while 2 to the power of 64 must be reported by its mission. 1000001 is one above the
    // highest reward allowed.
    const Case cases[] = {
        {"{\"Score\": [100, 200]}", "2 entries"},
        {Fifty("\"lots\""), "\"Score\"[5] (mission 6)"},
        {Fifty("-5"), "mission 6"},
        {Fifty("12.5"), "mission 6"},
        {Fifty("null"), "mission 6"},
        {Fifty("1000001"), "from 0 to 1,000,000"}, // 2,148 wins would wrap the cash balance
        {Fifty("1e400"), "line 1: the number 1e400 is too large"},
        {Fifty("18446744073709551616"), "mission 6"},
        {"{\"Rewards\": []}", "no \"Score\" field"},
        {"{\"Score\": 7}", "must be an array"},
        {"[1, 2, 3]", "no \"Score\" field"},
        {"{\"Score\": [1, 2", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const auto file = WriteTemp(c.text);
        auto r = brindor::content::LoadScoreTable(file);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.error.find(file.string()), std::string::npos) << "names the file: " << r.error;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_TRUE(r.value.empty()) << "no half-read table";
        // The checks above are EXPECTs, which carry on after a failure, so the temporary file is
        // removed for failing cases too.
        std::filesystem::remove(file);
    }
    auto missing = brindor::content::LoadScoreTable("/nonexistent/score.json");
    EXPECT_NE(missing.error.find("could not be opened"), std::string::npos);
}
