/*
 * Every macro argument bumps the counter if evaluated, so the caller can detect it.
 */
#include "LogFacadeProbe.h"

#include "framework/Log.h"

void LogFromATranslationUnitWithoutSymbols(int& evaluated) {
    QUILLO_LOG_DEBUG_INFO((++evaluated, "debug"));
    QUILLO_LOG_DEBUG_ERROR((++evaluated, "debug error"));
    QUILLO_LOG_ERROR((++evaluated, "release error"));
}
