#pragma once
#include <string>

// The praise a combo earns on its score toast: 2 "Good!" up to 6 and more "Fantastic!".
const char* ComboPraise(int comboCount);

// The combo's digits as inline sprite tags, digit d as "<sprite=d>" (12 -> two "<sprite=1>").
std::string ComboDigitTags(int number);
