// The help browser's default (master) style sheet: how HTML elements look
// before a page's own style sheet speaks.
#pragma once

extern const char* const helpMasterStyleSheet;
