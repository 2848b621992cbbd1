// Parsing of the headless driver's events file; nothing runs until the whole
// file has been read without error.
#include "app/events_file.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "app/window.h"

namespace {

// Splits a line into words; a quoted text is one word (kept with its quotes
// removed and escapes resolved, marked by quoted = true). Stops at a '#'
// outside quotes.
using Word = EventWord;

// Appends to words without clearing them, so callers pass an empty list or clear it first. On
// false, why is set and the words before the fault stay in the list.
bool splitWords(const std::string& line, std::vector<Word>& words, std::string& why) {
    size_t p = 0;
    while (p < line.size()) {
        const char c = line[p];
        // getline strips only the newline, so '\r' counts as a blank to let files with CRLF line
        // ends parse.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++p;
            continue;
        }
        if (c == '#') break;
        Word w;
        if (c == '"') {
            w.quoted = true;
            ++p;
            bool closed = false;
            while (p < line.size()) {
                const char d = line[p++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // A backslash as the last character leaves closed false, so the line is told
                    // as unterminated text.
                    if (p >= line.size()) break;
                    const char e = line[p++];
                    // Only the quote and the backslash can be escaped, the same two that
                    // appendQuoted writes; \n, for one, is refused.
                    if (e != '"' && e != '\\') {
                        why = "unknown escape in text";
                        return false;
                    }
                    w.text += e;
                } else {
                    w.text += d;
                }
            }
            if (!closed) {
                why = "unterminated text";
                return false;
            }
            // "ab"c is refused, while "ab"#c passes: the '#' then starts a comment on the next
            // turn of the outer loop.
            if (p < line.size() && line[p] != ' ' && line[p] != '\t' && line[p] != '\r' && line[p] != '#') {
                why = "text must be followed by a space";
                return false;
            }
        } else {
            // A quote inside a bare word is an ordinary character, so ab"c is one word. A '#' ends
            // the word even without a space before it: left#x gives left.
            while (p < line.size() && line[p] != ' ' && line[p] != '\t' && line[p] != '\r' && line[p] != '#')
                w.text += line[p++];
        }
        // Reached for an empty quoted text too, which counts as a word with no characters.
        words.push_back(std::move(w));
    }
    return true;
}

// Reads the whole word as a number from lo to hi; out is untouched on failure. Both bounds must
// fit in an int, or the cast below could change the value.
bool toInt(const Word& w, long lo, long hi, int& out) {
    // Empty text needs its own refusal: strtol would return 0 with end at the terminator, which
    // looks like a number fully read.
    if (w.quoted || w.text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    char* end = nullptr;
    // The base is chosen here rather than by strtol, so a leading zero does not mean octal: 010 is
    // 10, and 0x1B is 27.
    const bool hex = w.text.size() > 2 && w.text[0] == '0' && (w.text[1] == 'x' || w.text[1] == 'X');
    const long v = std::strtol(w.text.c_str(), &end, hex ? 16 : 10);
    // The test of *end refuses a word with anything after the digits, such as 12a.
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

bool toButton(const Word& w, MouseButton& b) {
    if (w.quoted) return false;
    if (w.text == "left") b = MouseButton::Left;
    else if (w.text == "right") b = MouseButton::Right;
    else if (w.text == "middle") b = MouseButton::Middle;
    else return false;
    return true;
}

// Optional trailing "shift" and "ctrl" (and "double" where dbl is given),
// each at most once, in any order.
bool toShift(const std::vector<Word>& words, size_t from, ShiftState& sh, bool* dbl = nullptr) {
    // With from equal to words.size() nothing is left to read, which is a success with no flag
    // set. A flag that is already set makes its word fall through to the refusal.
    for (size_t k = from; k < words.size(); ++k) {
        const Word& w = words[k];
        if (!w.quoted && w.text == "shift" && !sh.shift) sh.shift = true;
        else if (!w.quoted && w.text == "ctrl" && !sh.ctrl) sh.ctrl = true;
        else if (!w.quoted && w.text == "alt" && !sh.alt) sh.alt = true;
        else if (dbl != nullptr && !w.quoted && w.text == "double" && !*dbl) *dbl = true;
        else return false;
    }
    return true;
}

// Read by parseLine and written by appendEvent from the same table, so a name changed here stays
// the same in both directions.
constexpr std::pair<const char*, InputEvent::Type> WindowChanges[] = {
    {"mouse-leave", InputEvent::Type::MouseLeave},
    {"focus-lost", InputEvent::Type::FocusLost},
    {"focus-gained", InputEvent::Type::FocusGained},
};

// The reverse of toButton; a value that is neither Left nor Right is written as middle.
const char* buttonName(MouseButton b) {
    return b == MouseButton::Left ? "left" : b == MouseButton::Right ? "right" : "middle";
}

// Returns "" on success. It sets just the fields its kind of event uses and may have changed some
// of them before it finds a fault, so e is of use only after a success.
std::string parseLine(const std::vector<Word>& w, InputEvent& e) {
    if (w.size() < 3 || w[0].quoted || w[0].text != "at") return "expected \"at T <event>\"";
    if (!toInt(w[1], 0, INT_MAX, e.at)) return "bad step number";
    // A quoted event name becomes empty here, matches no name below and ends as an unknown event.
    const std::string& what = w[2].quoted ? std::string() : w[2].text;
    if (what == "mouse-down" || what == "mouse-up") {
        e.type = what == "mouse-down" ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        // "at", T, the name, the button, X and Y make six words; the size is tested first because
        // the words are then read by index.
        if (w.size() < 6 || !toButton(w[3], e.button)) return "expected left, right or middle";
        if (!toInt(w[4], INT_MIN, INT_MAX, e.x) || !toInt(w[5], INT_MIN, INT_MAX, e.y)) return "bad position";
        if (e.type == InputEvent::Type::MouseDown) {
            // Passing doubleClick is what makes "double" a valid word; moves, releases and keys
            // leave it out and so refuse it.
            if (!toShift(w, 6, e.shift, &e.doubleClick)) return "expected shift, ctrl, alt or double after the position";
        } else if (!toShift(w, 6, e.shift)) {
            return "expected shift, ctrl or alt after the position";
        }
        return {};
    }
    if (what == "mouse-wheel") {
        e.type = InputEvent::Type::Wheel;
        // At 120 a notch the bounds are 10000 notches either way.
        if (w.size() != 4 || !toInt(w[3], -1200000, 1200000, e.delta)) return "bad wheel delta";
        return {};
    }
    if (what == "mouse-move") {
        e.type = InputEvent::Type::MouseMove;
        if (w.size() < 5 || !toInt(w[3], INT_MIN, INT_MAX, e.x) || !toInt(w[4], INT_MIN, INT_MAX, e.y))
            return "bad position";
        if (!toShift(w, 5, e.shift)) return "expected shift, ctrl or alt after the position";
        return {};
    }
    if (what == "key-down" || what == "key-up") {
        const bool down = what == "key-down";
        e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        // A release may be of a key that has no code (0): it still ends the arrow scrolling.
        if (w.size() < 4 || !toInt(w[3], down ? 1 : 0, 255, e.key)) return "bad virtual-key code";
        // Without this, toShift below would accept modifiers on a release, which appendEvent does
        // not write back.
        if (!down && w.size() > 4) return "key-up takes only the key";
        if (!toShift(w, 4, e.shift)) return "expected shift, ctrl or alt after the key";
        return {};
    }
    if (what == "text") {
        e.type = InputEvent::Type::Text;
        // The text must be quoted even when it is a single word; "" is accepted as an empty text.
        if (w.size() != 4 || !w[3].quoted) return "expected one quoted text";
        e.text = w[3].text;
        return {};
    }
    // The window's own changes: the pointer gone, the focus lost or back.
    for (const auto& [name, type] : WindowChanges)
        if (what == name) {
            e.type = type;
            return w.size() == 3 ? std::string() : "\"" + what + "\" takes no values";
        }
    return "unknown event \"" + what + "\"";
}

}  // namespace

// Stops at the first bad line and returns its number. The events before it are then still in the
// list, unsorted, so callers must check the error before using them.
EventsError parseEvents(const std::string& text, std::vector<InputEvent>& events) {
    events.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted from 1 and before blank lines are skipped, so it matches the line in an editor
        // and cannot be mistaken for 0, no error.
        ++number;
        std::vector<Word> words;
        std::string why;
        if (!splitWords(line, words, why)) return {number, why};
        if (words.empty()) continue;
        InputEvent e;
        e.line = number;
        why = parseLine(words, e);
        if (!why.empty()) return {number, why};
        events.push_back(std::move(e));
    }
    // The sort must be stable to keep file order within one step: lines at 5, 3 and 5 come back as
    // 3, 5, 5 with the earlier 5 first.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.at < b.at; });
    return {};
}

std::string splitEventWords(const std::string& line, std::vector<EventWord>& words) {
    std::string why;
    words.clear();
    return splitWords(line, words, why) ? std::string() : why;
}

// Pass a fresh e: fields the event does not use keep their old values, and a modifier flag already
// set makes its word be refused. The line number is left to the caller.
std::string parseEventWords(const std::vector<EventWord>& words, InputEvent& e) { return parseLine(words, e); }

namespace {

// Escapes exactly what splitWords resolves: a"b is written as "a\"b".
void appendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void appendNumber(std::string& out, long long v) {
    // The longest long long takes 20 characters with its sign, so to_chars cannot run out of room.
    // It writes no terminator, hence the append up to r.ptr.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Each word brings its own leading space, so an event without modifiers ends with no trailing
// blank.
void appendShift(std::string& out, const ShiftState& sh) {
    if (sh.shift) out += " shift";
    if (sh.ctrl) out += " ctrl";
    if (sh.alt) out += " alt";
}

// The name in what must end with a space, since the button or X follows it directly.
void appendMouse(std::string& out, const char* what, const InputEvent& e, bool withButton) {
    out += what;
    if (withButton) {
        out += buttonName(e.button);
        out += ' ';
    }
    appendNumber(out, e.x);
    out += ' ';
    appendNumber(out, e.y);
}

}  // namespace

std::string quoteEventText(const std::string& text) {
    std::string out;
    appendQuoted(out, text);
    return out;
}

// Writes the words in the order parseLine expects them; a change to one needs the same change in
// the other.
void appendEvent(std::string& out, const InputEvent& e) {
    out += "at ";
    appendNumber(out, e.at);
    out += ' ';
    switch (e.type) {
    case InputEvent::Type::MouseDown:
        appendMouse(out, "mouse-down ", e, true);
        if (e.doubleClick) out += " double";
        appendShift(out, e.shift);
        break;
    case InputEvent::Type::MouseMove:
        appendMouse(out, "mouse-move ", e, false);
        appendShift(out, e.shift);
        break;
    case InputEvent::Type::MouseUp:
        appendMouse(out, "mouse-up ", e, true);
        appendShift(out, e.shift);
        break;
    case InputEvent::Type::KeyDown:
        out += "key-down ";
        // Written in decimal even if the file gave hex: 0x1B comes back as 27.
        appendNumber(out, e.key);
        appendShift(out, e.shift);
        break;
    case InputEvent::Type::KeyUp:  // the handler reads no modifier
        out += "key-up ";
        appendNumber(out, e.key);
        break;
    case InputEvent::Type::Text:
        out += "text ";
        appendQuoted(out, e.text);
        break;
    case InputEvent::Type::Wheel:
        out += "mouse-wheel ";
        appendNumber(out, e.delta);
        break;
    case InputEvent::Type::MouseLeave:
    case InputEvent::Type::FocusLost:
    case InputEvent::Type::FocusGained:
        for (const auto& [name, type] : WindowChanges)
            if (e.type == type) out += name;
        break;
    }
}

std::string formatEvent(const InputEvent& e) {
    std::string out;
    appendEvent(out, e);
    return out;
}

// The step, the line and doubleClick keep their defaults; a caller that needs them sets them
// afterwards.
InputEvent mouseEvent(InputEvent::Type type, MouseButton b, ShiftState sh, int x, int y) {
    InputEvent e;
    e.type = type;
    e.button = b;
    e.shift = sh;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent keyEvent(InputEvent::Type type, int key, ShiftState sh) {
    InputEvent e;
    e.type = type;
    e.key = key;
    e.shift = sh;
    return e;
}

void deliverEvent(TfrmZrStart& w, const InputEvent& e, int scale) {
    // Runs for every kind of event, so scale must not be 0 even for keys. The division drops the
    // fraction: at scale 2, 301 becomes 150.
    const int x = e.x / scale, y = e.y / scale;
    switch (e.type) {
    case InputEvent::Type::MouseDown: w.mouseDown(e.button, e.shift, x, y, e.doubleClick); break;
    case InputEvent::Type::MouseMove: w.mouseMove(e.shift, x, y); break;
    case InputEvent::Type::MouseUp: w.mouseUp(e.button, e.shift, x, y); break;
    case InputEvent::Type::KeyDown: w.keyDown(e.key, e.shift); break;
    case InputEvent::Type::KeyUp: w.keyUp(e.key, e.shift); break;
    case InputEvent::Type::Text: w.textInput(e.text); break;
    case InputEvent::Type::Wheel: w.mouseWheel(e.delta); break;
    case InputEvent::Type::MouseLeave: w.mouseLeave(); break;
    case InputEvent::Type::FocusLost: w.focusLost(); break;
    case InputEvent::Type::FocusGained: w.focusGained(); break;
    }
}
