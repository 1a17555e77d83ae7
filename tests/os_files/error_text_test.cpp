// The error words of every system are glibc's: the table says what strerror says here.
#include <gtest/gtest.h>

#include <cstring>

#include "os_files/error_text.h"

namespace tavro::os {
namespace {

TEST(ErrorText, EveryNumberReadsAsGlibcWordsIt)
{
    for (int error = 1; error < 134; ++error) {
        const std::string words = ErrorText(error);
        if (words.rfind("Unknown error", 0) == 0) continue;
        EXPECT_EQ(words, std::strerror(error)) << error;
    }
    EXPECT_EQ(ErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(ErrorText(-5), "Unknown error -5");
}

}  // namespace
}  // namespace tavro::os
