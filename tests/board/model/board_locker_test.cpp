/*
 * Checks which owner may lock or unlock cells, singly and in groups. Every test starts with a new
 * locker over a board of two neighbouring tiles, whose frame cell serves as a place that cannot be
 * locked. A lock names its owner and a token, and unlocking has to present both again.
 */
#include "board/model/board_locker.h"
#include "board/written_board.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

constexpr LocksOwners slide = LocksOwners::user_multi_slide;
constexpr LocksOwners merge = LocksOwners::mutation_merge_three_auto;
constexpr IVec2 first{1, 1};
constexpr IVec2 second{2, 1};
constexpr IVec2 frame{0, 0};

class BoardLockerTest : public testing::Test {
protected:
    BoardLocker _locker{std::make_shared<BoardLogicalState>(written_board("1 2"))};
};

TEST_F(BoardLockerTest, OnlyTheOwnerMayOverwriteAndOnlyTheLatestTokenUnlocks) {
    EXPECT_FALSE(_locker.lock_if_can(frame, {slide, 1}));
    ASSERT_TRUE(_locker.lock_if_can(first, {slide, 1}));
    EXPECT_FALSE(_locker.lock_if_can(first, {slide, 2}));
    // The overwrite flag helps only the present owner: merge is refused, while slide replaces its
    // token 1 with 2.
    EXPECT_FALSE(_locker.lock_if_can(first, {merge, 2}, true));
    EXPECT_TRUE(_locker.lock_if_can(first, {slide, 2}, true));

    // An outdated token throws, but a cell that is already free merely gives false.
    EXPECT_THROW(_locker.unlock(first, {slide, 1}), std::logic_error);
    EXPECT_TRUE(_locker.unlock(first, {slide, 2}));
    EXPECT_FALSE(_locker.unlock(first, {slide, 2}));
}

TEST_F(BoardLockerTest, GroupWithATakenCellLocksNothing) {
    _locker.lock_if_can(second, {merge, 0});
    // Even with overwriting allowed, the cell held by merge stops the group before its first cell
    // is locked.
    EXPECT_FALSE(_locker.lock_if_can(LockGroup{{{first, slide, 0}, {second, slide, 0}}}, true));
    EXPECT_FALSE(_locker.is_locked(first));
}

TEST_F(BoardLockerTest, GroupGoesOnPastACellOffTheBoard) {
    const LockGroup group{{{first, slide, 0}, {frame, slide, 0}, {second, slide, 0}}};
    // False does not mean that nothing was locked here: both tiles are held and must be unlocked
    // again.
    EXPECT_FALSE(_locker.lock_if_can(group));
    EXPECT_TRUE(_locker.is_locked(first) && _locker.is_locked(second));
    EXPECT_FALSE(_locker.unlock(group));
    EXPECT_FALSE(_locker.is_locked(first) || _locker.is_locked(second));
}

} // namespace
} // namespace tw
