// The headless driver's events file: input events, one per line, each
// delivered after a given number of steps.
#pragma once

#include <string>
#include <vector>

#include "input/handlers.h"

struct InputEvent {
    enum class Type { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Text };
    int at = 0;                    // steps run before the event is delivered
    Type type = Type::MouseMove;
    MouseButton button = MouseButton::Left;
    int x = 0, y = 0;
    ShiftState shift;
    bool doubleClick = false;      // mouse-down: the second press of a double click
    int key = 0;                   // virtual-key code
    std::string text;              // typed text
    int line = 0;                  // line of the file, for messages
};

struct EventsError {
    int line = 0;                  // 0 = no error
    std::string why;
};

// Parses the whole file text. Lines:
//   at T mouse-down left|right|middle X Y [shift] [ctrl] [double]
//   at T mouse-move X Y [shift] [ctrl]
//   at T mouse-up left|right|middle X Y [shift] [ctrl]
//   at T key-down VK [shift] [ctrl]      (VK decimal or 0x hex)
//   at T key-up VK
//   at T text "..."                      (\" and \\ inside the quotes)
// "double" marks the press the window system counted as the second of a
// double click (the window keeps no clock of its own for that).
// '#' outside a quoted text starts a comment; blank lines are ignored.
// The events come back in delivery order: by T, then in file order.
EventsError parseEvents(const std::string& text, std::vector<InputEvent>& events);
