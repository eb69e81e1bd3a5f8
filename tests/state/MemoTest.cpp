#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "state/Element.h"

// Lines removed from the front are only counted off until they are the larger part; whatever
// mix of appends and removals comes, the memo shows exactly the lines left, in order, and its
// counters tell a view what changed.
TEST(Memo, RemovingFromTheFrontKeepsTheRestInOrder)
{
    state::ElementList list;
    state::Memo memo(list, "Memo2");
    std::deque<std::string> expected;
    std::uint64_t erased = 0;
    int next = 0;
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            memo.append(std::to_string(next));
            expected.push_back(std::to_string(next++));
        }
    };
    add(1000);
    for (int round = 0; round < 400; ++round) {
        const std::size_t count = static_cast<std::size_t>(round % 7);
        memo.eraseFirst(count);
        const std::size_t gone = std::min(count, expected.size());
        expected.erase(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(gone));
        erased += gone;
        if (round % 3 == 0)
            add(round % 5);
        ASSERT_EQ(memo.lines(), std::vector<std::string>(expected.begin(), expected.end()))
            << round;
        ASSERT_EQ(memo.erasedFromFront(), erased) << round;
    }
    EXPECT_EQ(memo.rewrites(), 0u);
    EXPECT_EQ(memo.count(expected.back()), 1u);

    // Removing a line inside is a rewrite; the first line alone is a removal from the front.
    const std::string third = expected[2];
    memo.erase(1);
    EXPECT_EQ(memo.rewrites(), 1u);
    memo.erase(0);
    EXPECT_EQ(memo.erasedFromFront(), erased + 1);
    EXPECT_EQ(memo.lines().front(), third);
    memo.eraseFirst(memo.lines().size() + 5);
    EXPECT_TRUE(memo.lines().empty());
    memo.setLines({"a", "b"});
    EXPECT_EQ(memo.lines(), (std::vector<std::string>{"a", "b"}));
}
