#pragma once

// Logs through every facade macro from a file built without the log symbols.
void LogFromATranslationUnitWithoutSymbols(int& evaluated);
