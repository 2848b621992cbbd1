// The load/save panel on screen: drawing over the frame, and the mouse and
// the keys it takes while it is shown (top-right corner, 169 x 233 pixels).
#pragma once

#include <string>

#include "platform/canvas.h"
#include "state/game_state.h"

constexpr int SavePanelWidth = 169;
constexpr int SavePanelHeight = 233;

// Draws the panel onto the window's picture.
void drawSavePanel(const GameState& s, platform::Bitmap& screen);

// True when (x, y) lies on the visible panel.
bool savePanelContains(const GameState& s, int x, int y);
// A press on the panel (left button); doubleClick for the second of a double click.
void savePanelMouseDown(GameState& s, int x, int y, bool doubleClick);
// The pointer over the panel: the hint of the label under it.
void savePanelMouseMove(GameState& s, int x, int y);
void savePanelWheel(GameState& s, int delta);
// An editing key for the file-name field; false when the key is not one of
// them (letters and digits come as text, see savePanelText).
bool savePanelEditKey(GameState& s, int key);
// Typed text (UTF-8) inserted at the caret; control characters and broken
// bytes are left out.
void savePanelText(GameState& s, const std::string& text);
