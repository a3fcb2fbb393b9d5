// The three level-up packages; the number is the package's table and record number.
#pragma once

enum class LEVELUP_PACKAGE_TYPE {
    NONE = 0,
    PACKAGE_1 = 1,
    PACKAGE_2 = 2,
    PACKAGE_3 = 3,
};
