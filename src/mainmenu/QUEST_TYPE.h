// The three kinds of quest, as a quest's Mission_Type in the quest table.
#pragma once

// Compared with the table's Mission_Type; keep the numbers.
enum class QUEST_TYPE {
    NONE = 0,
    DAILY = 1,
    REPEAT = 2,
    ACHIEVEMENT = 3,
};
