// The tutorial's page numbers, which are also the indices of their flags in Tutorial_Check.
#pragma once

// Stored as the index into Tutorial_Check and passed as an int to Tutorial_Checking; keep the numbers.
enum class TUTORIAL_INDEX {
    INDEX_1 = 0,
    INDEX_2 = 1,
    INDEX_3 = 2,
    INDEX_4 = 3,
    INDEX_5 = 4,
    INDEX_6 = 5,
    INDEX_7 = 6,
    INDEX_8 = 7,
    INDEX_9 = 8,
    INDEX_10 = 9,
};
