#include "platform/device/code_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace kerb {
namespace {

/// Kilobytes resident in the runnable mappings of the libraries whose file name begins with `library`.
long ResidentCodeKb(std::string_view library) {
    std::FILE* smaps = std::fopen("/proc/self/smaps", "r");
    if (!smaps) return -1;
    long kilobytes = 0;
    bool isCode = false;
    char line[1024];
    while (std::fgets(line, sizeof line, smaps)) {
        char access[5] = "";
        int pathAt = 0;
        unsigned long start = 0;
        unsigned long end = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &start, &end, access, &pathAt) == 3) {
            std::string_view path(line + pathAt);
            const std::string_view name = path.substr(path.rfind('/') + 1);
            isCode = std::string_view(access) == "r-xp" && name.starts_with(library);
            continue;
        }
        long size = 0;
        if (isCode && std::sscanf(line, "Rss: %ld kB", &size) == 1) kilobytes += size;
    }
    std::fclose(smaps);
    return kilobytes;
}

TEST(CodePages, ALibrarysCodeIsGivenBackAndStillRuns) {
#ifndef __linux__
    GTEST_SKIP() << "only this system tells what is loaded";
#endif
    std::ostringstream warm;
    warm << 1.5 << ' ' << 42;  // runs some of the standard library's own code
    const long before = ResidentCodeKb("libstdc++");
    ASSERT_GT(before, 64);

    EXPECT_GT(LetGoOfCode("libstdc++"), size_t{0});
    EXPECT_LT(ResidentCodeKb("libstdc++"), before / 2);

    std::ostringstream again;
    again << 2.5 << ' ' << 7;
    EXPECT_EQ(again.str(), "2.5 7");
}

TEST(CodePages, ANameThatNoLibraryHasGivesBackNothing) {
    EXPECT_EQ(LetGoOfCode("libNoSuchLibraryAnywhere"), size_t{0});
}

}  // namespace
}  // namespace kerb
