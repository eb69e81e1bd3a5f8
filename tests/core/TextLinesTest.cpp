#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextLines.h"

using Lines = std::vector<std::string>;

TEST(TextLines, SplitsAsTheDataFilesAreWritten)
{
    EXPECT_EQ(core::splitLines(""), Lines{});
    EXPECT_EQ(core::splitLines("\n"), Lines{""});
    EXPECT_EQ(core::splitLines("Tun\r\nKusů\r\n"), (Lines{"Tun", "Kusů"}));
    // A last line without an end is a line; so is an empty line in the middle.
    EXPECT_EQ(core::splitLines("<>\n\n</>"), (Lines{"<>", "", "</>"}));
    // One CR at a line's end belongs to the line end; any other CR stays in the text.
    EXPECT_EQ(core::splitLines("a\rb\r\r\n\r"), (Lines{"a\rb\r", ""}));
    EXPECT_EQ(core::splitLines(std::string("x\0y\n", 4)), Lines{std::string("x\0y", 3)});
}
