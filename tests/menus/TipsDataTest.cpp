// The tips file: the shipped one loads, and each way of getting it wrong stops the load with
// a sentence naming the file and the field.
#include "content/DataFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
using brindor::content::LoadTips;

TEST(TipsData, TheShippedTipsLoad) {
    const auto tips = LoadTips(brindor::content::DataDir() / "tips.json");
    ASSERT_TRUE(tips.ok()) << tips.error;
    EXPECT_EQ(tips.value.splash.size(), brindor::content::kSplashTipCount);
    EXPECT_EQ(tips.value.loading.size(), brindor::content::kLoadingTipCount);
}

// Each case writes one bad file and names a part of the error it must give. The match is by
// substring, so the message is free to carry the path and other words around it.
TEST(TipsData, ABadFileSaysWhatIsWrong) {
    struct Case {
        const char* json;
        const char* says;
    };
    const Case cases[] = {
        {"[1, 2]", "the top level must be an object"},
        {R"({"LoadingTips": ["a"]})", "\"SplashTips\" must be an array of at least 7 tips"},
        {R"({"SplashTips": ["a","b"], "LoadingTips": []})",
         "\"SplashTips\" has 2 tips; 7 are shown"},
        {R"({"SplashTips": ["a","b","c","d","e","f",""], "LoadingTips": []})",
         "\"SplashTips\"[6] must be a text that is not empty"},
        {R"({"SplashTips": ["a","b","c","d","e","f","g"], "LoadingTips": [1,2,3,4,5,6]})",
         "\"LoadingTips\"[0] must be a text"},
        {"{", "not valid JSON"},
    };
    // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/brindor-tips-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    const fs::path file = dir / "tips.json";
    for (const Case& c : cases) {
        // The unnamed stream truncates the previous case's text and closes at the end of this
        // statement, so the JSON is on disk before LoadTips opens it.
        std::ofstream(file) << c.json;
        const auto tips = LoadTips(file);
        EXPECT_FALSE(tips.ok()) << c.json;
        EXPECT_NE(tips.error.find(file.string()), std::string::npos) << tips.error;
        EXPECT_NE(tips.error.find(c.says), std::string::npos) << tips.error;
        // A failed load hands back neither list, even when one was good: in the case with numbers
        // for LoadingTips, the seven splash tips are valid.
        EXPECT_TRUE(tips.value.splash.empty() && tips.value.loading.empty());
    }
    fs::remove_all(dir);
}
