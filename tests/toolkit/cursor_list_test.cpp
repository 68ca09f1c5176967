#include <gtest/gtest.h>

#include <vector>

#include "toolkit/cursor_list.h"

namespace {
// An element that counts how many of its kind are alive, so the tests see
// the list free what it removes.
struct Tracked {
    static int alive;
    int value;
    explicit Tracked(int v) : value(v) { ++alive; }
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;

class CursorListTest : public ::testing::Test {
protected:
    void SetUp() override { Tracked::alive = 0; }
    void fill(int n) {
        for (int k = 0; k < n; ++k) list.append(new Tracked(k));
    }
    // Walks from the head (moves the cursor), returning the values in order.
    std::vector<int> values() {
        std::vector<int> out;
        if (list.rewind()) do {
                out.push_back(list.current().value);
            } while (list.advance());
        return out;
    }
    CursorList<Tracked> list;
};
}  // namespace

TEST_F(CursorListTest, EmptyListHasNoCursorAndFailsToMove) {
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.has_current());
    EXPECT_FALSE(list.rewind());
    EXPECT_FALSE(list.advance());
    list.remove_current();
    list.pop_back();
    EXPECT_EQ(list.count(), 0);
}

TEST_F(CursorListTest, AppendNeverMovesTheCursor) {
    list.append(new Tracked(7));
    EXPECT_FALSE(list.has_current());  // not even the first append places it
    EXPECT_FALSE(list.advance());
    ASSERT_TRUE(list.rewind());
    fill(3);
    EXPECT_EQ(list.current().value, 7);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(values(), (std::vector<int>{7, 0, 1, 2}));
}

TEST_F(CursorListTest, AdvanceStopsOnTheTail) {
    fill(3);
    list.rewind();
    EXPECT_TRUE(list.advance());
    EXPECT_TRUE(list.advance());
    EXPECT_FALSE(list.advance());
    EXPECT_EQ(list.current().value, 2);
    // A node appended after the cursor reached the tail is reachable again.
    list.append(new Tracked(3));
    EXPECT_TRUE(list.advance());
    EXPECT_EQ(list.current().value, 3);
}

TEST_F(CursorListTest, SeekClampsToTheLastElement) {
    fill(4);
    const struct { int n, expected; } cases[] = {{0, 0}, {2, 2}, {3, 3}, {4, 3}, {100, 3}};
    for (const auto& c : cases) {
        list.seek(c.n);
        EXPECT_EQ(list.current().value, c.expected) << "seek(" << c.n << ")";
    }
}

TEST_F(CursorListTest, RemoveCurrentMovesCursorAndFreesElement) {
    const struct {
        const char* where;
        int seek_to;
        int cursor_after;
        std::vector<int> left;
    } cases[] = {
        {"head", 0, 1, {1, 2, 3}},
        {"middle", 1, 2, {0, 2, 3}},
        {"tail", 3, 2, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        list.clear();
        fill(4);
        list.seek(c.seek_to);
        list.remove_current();
        EXPECT_EQ(list.count(), 3) << c.where;
        EXPECT_EQ(Tracked::alive, 3) << c.where;
        ASSERT_TRUE(list.has_current()) << c.where;
        EXPECT_EQ(list.current().value, c.cursor_after) << c.where;
        EXPECT_EQ(values(), c.left) << c.where;
        // Links stay sound both ways: the tail can still be popped to empty.
        while (list.count() > 0) list.pop_back();
        EXPECT_EQ(Tracked::alive, 0) << c.where;
    }
}

TEST_F(CursorListTest, RemovingTheOnlyElementEmptiesTheList) {
    fill(1);
    list.rewind();
    list.remove_current();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_FALSE(list.has_current());
    EXPECT_FALSE(list.rewind());
    fill(2);  // usable again: head and tail were cleared
    EXPECT_EQ(values(), (std::vector<int>{0, 1}));
}

TEST_F(CursorListTest, RemoveWhileWalkingVisitsEveryElementOnce) {
    fill(6);
    // Drop the even values during one walk, the way scenes replace dead
    // particles: after a removal the cursor already stands on the next one.
    std::vector<int> seen;
    bool more = list.rewind();
    while (more) {
        const int v = list.current().value;
        seen.push_back(v);
        if (v % 2 == 0) {
            list.remove_current();
            more = true;
        } else {
            more = list.advance();
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(values(), (std::vector<int>{1, 3, 5}));
}

TEST_F(CursorListTest, PopBackMovesACursorOnTheTail) {
    fill(3);
    list.seek(2);
    list.pop_back();
    EXPECT_EQ(list.current().value, 1);
    list.rewind();
    list.pop_back();  // cursor on the head stays there
    EXPECT_EQ(list.current().value, 0);
    EXPECT_EQ(list.count(), 1);
    list.pop_back();
    EXPECT_FALSE(list.has_current());
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(CursorListTest, ClearAndDestructionFreeEverything) {
    fill(5);
    list.seek(2);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.has_current());
    EXPECT_EQ(Tracked::alive, 0);
    {
        CursorList<Tracked> scoped;
        scoped.append(new Tracked(1));
        scoped.append(new Tracked(2));
        EXPECT_EQ(Tracked::alive, 2);
    }
    EXPECT_EQ(Tracked::alive, 0);
}
