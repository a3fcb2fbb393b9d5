// The enumerations the game manager holds and the other modules compare or store as numbers.
#pragma once

// The numbers are stored (records, backup blob) or compared as ints; never renumber them.
enum class GAMEPLAY_MODE { STAGE = 0, SURVIVAL = 1, BONUS = 2, TRIAL = 3 };

enum class WEAPON_TRIAL_STATE { TRIAL_NOW = 0, SALE_NOW = 1, TRIAL_WAIT = 2 };

enum class DATA_SAVE_STATE {
    IDLE = 0,
    SAVE_START = 1,
    SAVE_SUCCEED = 2,
    SAVE_FAIL = 3,
    LOAD_START = 4,
    LOAD_SUCCEED = 5,
    LOAD_FAIL = 6,
    NO_DATA = 7,
    ETC = 8,
};

enum class STRING_FORMAT {
    INTEGER_COMMA = 0,
    INTEGER_ZERO_1 = 1,
    INTEGER_ZERO_2 = 2,
    FLOAT_1 = 3,
    FLOAT_2 = 4
};

enum class ACHIVMENT_INDEX {
    INDEX_1 = 0,
    INDEX_2,
    INDEX_3,
    INDEX_4,
    INDEX_5,
    INDEX_6,
    INDEX_7,
    INDEX_8,
    INDEX_9,
    INDEX_10,
};

enum class LOCK_STATE { LOCK = 0, UNLOCK = 1, UPGRADE = 2 };

// The shop's two pages.
enum class SHOP_TYPE { GOLD = 0, COIN = 1 };
