// The headless driver's events file: input events, one per line, each
// delivered after a given number of steps.
#pragma once

#include <string>
#include <vector>

#include "input/handlers.h"

struct InputEvent {
    enum class Type { MouseDown, MouseMove, MouseUp, KeyDown, KeyUp, Text, Wheel, MouseLeave, FocusLost, FocusGained };
    int at = 0;                    // steps run before the event is delivered
    Type type = Type::MouseMove;
    MouseButton button = MouseButton::Left;
    int x = 0, y = 0;
    bool doubleClick = false;      // a mouse-down that the window took as the second of a double click
    int delta = 0;                 // the wheel: 120 a notch, positive away from the user
    ShiftState shift;
    int key = 0;                   // virtual-key code
    std::string text;              // typed text
    int line = 0;                  // line of the file, for messages
};

struct EventsError {
    int line = 0;                  // 0 = no error
    std::string why;
};

// Parses the whole file text. Lines:
//   at T mouse-down left|right|middle X Y [shift] [ctrl] [alt] [double]
//   at T mouse-move X Y [shift] [ctrl] [alt]
//   at T mouse-up left|right|middle X Y [shift] [ctrl] [alt]
//   at T mouse-wheel DELTA               (120 a notch, positive away from the user)
//   at T key-down VK [shift] [ctrl] [alt]    (VK decimal or 0x hex)
//   at T key-up VK                     (0: a key that has no code)
//   at T text "..."                      (\" and \\ inside the quotes)
//   at T mouse-leave                     (the pointer left the window)
//   at T focus-lost                      (the window lost the keyboard focus, or was minimised)
//   at T focus-gained                    (it has the focus again)
// The modifier words are the keys held as the event happened, in any order.
// "double" marks the press the window system counted as the second of a
// double click (the window keeps no clock of its own for that).
// '#' outside a quoted text starts a comment; blank lines are ignored.
// The events come back in delivery order: by T, then in file order.
EventsError parseEvents(const std::string& text, std::vector<InputEvent>& events);

// One line split into words, a quoted text being one word.
struct EventWord {
    std::string text;
    bool quoted = false;
};
// "" or why the line cannot be split; a '#' outside quotes ends it.
std::string splitEventWords(const std::string& line, std::vector<EventWord>& words);
// "" or why the words (starting "at T") are no event.
std::string parseEventWords(const std::vector<EventWord>& words, InputEvent& e);
// A quoted text as the file writes it.
std::string quoteEventText(const std::string& text);
// The event as one line of the file (no newline), which parses back to it.
std::string formatEvent(const InputEvent& e);
// The same line appended to out (no allocation once out has the room).
void appendEvent(std::string& out, const InputEvent& e);

// A press, move or release; a key's press or release.
InputEvent mouseEvent(InputEvent::Type type, MouseButton b, ShiftState sh, int x, int y);
InputEvent keyEvent(InputEvent::Type type, int key, ShiftState sh);

class TfrmZrStart;
// Hands the event to the window's handler; positions are divided by scale.
void deliverEvent(TfrmZrStart& w, const InputEvent& e, int scale = 1);
