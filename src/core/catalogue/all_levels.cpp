/*
 * Finds a level's chapter by scanning inclusive ranges in list order, so chapters need no sorting
 * and the earliest wins an overlap.
 */
#include "core/catalogue/all_levels.h"

namespace tw {

int ChapterInfosForGameMode::find_chapter_by_level(int level_index) const {
    for (int index = 0; index < std::ssize(_chapter_info_list); ++index) {
        const ChapterInfo& chapter = _chapter_info_list[index];
        if (chapter._level_first_index <= level_index && level_index <= chapter._level_last_index) {
            return index;
        }
    }
    return -1;
}

} // namespace tw
