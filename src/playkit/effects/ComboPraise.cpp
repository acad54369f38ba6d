/*
 * Turns a combo count into its praise and a number into sprite tags, with no state kept between
 * calls.
 */
#include "playkit/effects/ComboPraise.h"

#include "persistence/CommonText.h"

const char* ComboPraise(int comboCount) {
    switch (comboCount) {
        case 2:
            return CommonText::NAME_COMBO_2;
        case 3:
            return CommonText::NAME_COMBO_3;
        case 4:
            return CommonText::NAME_COMBO_4;
        case 5:
            return CommonText::NAME_COMBO_5;
        // Counts above 6 land here too. ShowCombo sends counts below 2 to ShowScore before it
        // would ask for praise.
        default:
            return CommonText::NAME_COMBO_6;
    }
}

std::string ComboDigitTags(int number) {
    std::string tags;
    for (const char digit : std::to_string(number)) {
        if (digit >= '0' && digit <= '9')
            tags += "<sprite=" + std::string(1, digit) + ">";
    }
    return tags;
}
