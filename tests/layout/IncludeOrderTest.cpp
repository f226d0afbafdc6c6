// Every #include of src/ against the order of its folders: a game folder may include
// platform/, the build settings, its own headers and those of the game folders before it in
// the order; platform/ includes only itself. A folder that is in no place of the order fails
// too, so a new folder is placed on purpose.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The engine layer, under every game folder.
constexpr std::string_view kPlatform = "platform";
// Headers generated from src/config/ (the build settings), included by their bare name.
constexpr std::string_view kConfig = "config";
// The game folders, lowest first: each may include those before it. Keep in step with
// docs/architecture.md.
const std::vector<std::string_view> kGameOrder = {
    "state", "ads", "mission", "bus", "stops", "menus", "content", "autopilot", "app",
};

struct Include {
    fs::path file; // relative to src/
    int line = 0;
    std::string target; // as written between the quotes
};

// The quoted name of an `#include "..."` line, or an empty string for any other line.
std::string QuotedInclude(std::string_view line) {
    auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
    };
    skipBlanks();
    if (!line.starts_with('#')) {
        return {};
    }
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) {
        return {};
    }
    line.remove_prefix(7);
    skipBlanks();
    if (!line.starts_with('"')) {
        return {};
    }
    line.remove_prefix(1);
    const auto end = line.find('"');
    return end == std::string_view::npos ? std::string() : std::string(line.substr(0, end));
}

std::vector<Include> ReadIncludes(const fs::path& root) {
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".in")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            if (std::string target = QuotedInclude(text); !target.empty()) {
                found.push_back({fs::relative(entry.path(), root), line, std::move(target)});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return found;
}

std::string TopFolder(const fs::path& relative) {
    return relative.begin()->string();
}

int PlaceOf(std::string_view folder) {
    const auto it = std::find(kGameOrder.begin(), kGameOrder.end(), folder);
    return it == kGameOrder.end() ? -1 : int(it - kGameOrder.begin());
}

// What `folder` may include, in words, for the failure message.
std::string AllowedOf(std::string_view folder) {
    if (folder == kPlatform) {
        return "platform/ includes only platform/";
    }
    std::string words = std::string(folder) + "/ may include platform/, the build settings";
    for (int i = 0; i <= PlaceOf(folder); ++i) {
        words += ", " + std::string(kGameOrder[std::size_t(i)]) + "/";
    }
    return words + " only";
}

// The folder an include lands in, or an empty string with `why` set when it cannot be placed.
std::string TargetFolder(const fs::path& root, const Include& inc, std::string& why) {
    const fs::path target(inc.target);
    if (inc.target.find("..") != std::string::npos) {
        why = "climbs out of its folder; include from src/ (\"folder/File.h\")";
        return {};
    }
    if (std::distance(target.begin(), target.end()) == 1) {
        if (fs::exists(root / inc.file.parent_path() / target)) {
            return TopFolder(inc.file);
        }
        if (fs::exists(root / kConfig / (inc.target + ".in"))) {
            return std::string(kConfig);
        }
        why = "names no folder; include from src/ (\"folder/File.h\")";
        return {};
    }
    if (!fs::exists(root / target)) {
        why = "is no file under src/";
        return {};
    }
    return TopFolder(target);
}

bool Allowed(std::string_view from, std::string_view to) {
    if (from == to) {
        return true;
    }
    if (from == kPlatform) {
        return false;
    }
    if (to == kPlatform || to == kConfig) {
        return true;
    }
    const int a = PlaceOf(from);
    const int b = PlaceOf(to);
    return a >= 0 && b >= 0 && b < a;
}

TEST(IncludeOrder, EveryFolderOfTheSourceTreeHasAPlace) {
    const fs::path root(SOURCE_TREE);
    for (const auto& entry : fs::directory_iterator(root)) {
        if (!entry.is_directory()) {
            continue;
        }
        const std::string folder = entry.path().filename().string();
        EXPECT_TRUE(folder == kPlatform || folder == kConfig || PlaceOf(folder) >= 0)
            << "src/" << folder << "/ has no place in the order of the game folders: add it to "
            << "kGameOrder in tests/layout/IncludeOrderTest.cpp and to docs/architecture.md";
    }
}

TEST(IncludeOrder, EveryIncludeRunsDownTheOrder) {
    const fs::path root(SOURCE_TREE);
    const std::vector<Include> includes = ReadIncludes(root);
    ASSERT_GT(includes.size(), 100u) << "read too few includes under " << root;
    for (const Include& inc : includes) {
        const std::string from = TopFolder(inc.file);
        std::string why;
        const std::string to = TargetFolder(root, inc, why);
        if (to.empty()) {
            ADD_FAILURE() << "src/" << inc.file.string() << ":" << inc.line << " includes \""
                          << inc.target << "\", which " << why;
            continue;
        }
        EXPECT_TRUE(Allowed(from, to)) << "src/" << inc.file.string() << ":" << inc.line
                                       << " includes \"" << inc.target << "\": " << AllowedOf(from);
    }
}

// The checker itself, on edges it must allow and refuse.
TEST(IncludeOrder, RulesOfTheOrder) {
    struct Case {
        std::string_view from, to;
        bool allowed;
    } const cases[] = {
        {"platform", "platform", true}, {"platform", "state", false},
        {"platform", "config", false},  {"state", "platform", true},
        {"ads", "config", true},        {"mission", "state", true},
        {"mission", "ads", true},       {"mission", "bus", false},
        {"mission", "menus", false},    {"bus", "mission", true},
        {"stops", "bus", true},         {"menus", "stops", true},
        {"content", "menus", true},     {"content", "autopilot", false},
        {"autopilot", "content", true}, {"app", "autopilot", true},
        {"state", "app", false},        {"newfolder", "platform", true},
        {"newfolder", "state", false},  {"state", "newfolder", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Allowed(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
    }
}

} // namespace
