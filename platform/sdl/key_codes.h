// Translation of SDL key codes to the classic virtual-key codes the game's
// keyboard handlers take: letters, digits and F-keys by range, the rest by table.
#pragma once

#include <SDL.h>

#include <array>
#include <utility>

// 0 for keys the game has no code for. With NumLock off (mod without
// KMOD_NUM) the keypad's digits are the keys printed under them: arrows,
// Home, End, the page keys, Insert and Delete.
inline int virtualKey(SDL_Keycode k, Uint16 mod = KMOD_NUM) {
    if ((mod & KMOD_NUM) == 0) {
        switch (k) {
        case SDLK_KP_0: return 0x2D;       // Insert
        case SDLK_KP_PERIOD: return 0x2E;  // Delete
        case SDLK_KP_1: return 0x23;       // End
        case SDLK_KP_2: return 0x28;       // Down
        case SDLK_KP_3: return 0x22;       // Page Down
        case SDLK_KP_4: return 0x25;       // Left
        case SDLK_KP_5: return 0x0C;       // Clear
        case SDLK_KP_6: return 0x27;       // Right
        case SDLK_KP_7: return 0x24;       // Home
        case SDLK_KP_8: return 0x26;       // Up
        case SDLK_KP_9: return 0x21;       // Page Up
        default: break;
        }
    }
    if (k >= SDLK_a && k <= SDLK_z) return 0x41 + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return 0x30 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 0x70 + (k - SDLK_F1);
    if (k >= SDLK_F13 && k <= SDLK_F24) return 0x7C + (k - SDLK_F13);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 0x61 + (k - SDLK_KP_1);
    static constexpr std::array<std::pair<SDL_Keycode, int>, 52> table{{
        {SDLK_BACKSPACE, 0x08},   {SDLK_TAB, 0x09},          {SDLK_CLEAR, 0x0C},
        {SDLK_RETURN, 0x0D},      {SDLK_KP_ENTER, 0x0D},     {SDLK_LSHIFT, 0x10},
        {SDLK_RSHIFT, 0x10},      {SDLK_LCTRL, 0x11},        {SDLK_RCTRL, 0x11},
        {SDLK_LALT, 0x12},        {SDLK_RALT, 0x12},         {SDLK_PAUSE, 0x13},
        {SDLK_CAPSLOCK, 0x14},    {SDLK_ESCAPE, 0x1B},       {SDLK_SPACE, 0x20},
        {SDLK_PAGEUP, 0x21},      {SDLK_PAGEDOWN, 0x22},     {SDLK_END, 0x23},
        {SDLK_HOME, 0x24},        {SDLK_LEFT, 0x25},         {SDLK_UP, 0x26},
        {SDLK_RIGHT, 0x27},       {SDLK_DOWN, 0x28},         {SDLK_PRINTSCREEN, 0x2C},
        {SDLK_INSERT, 0x2D},      {SDLK_DELETE, 0x2E},       {SDLK_HELP, 0x2F},
        {SDLK_LGUI, 0x5B},        {SDLK_RGUI, 0x5C},         {SDLK_APPLICATION, 0x5D},
        {SDLK_KP_0, 0x60},        {SDLK_KP_MULTIPLY, 0x6A},  {SDLK_KP_PLUS, 0x6B},
        {SDLK_KP_MINUS, 0x6D},    {SDLK_KP_PERIOD, 0x6E},    {SDLK_KP_DIVIDE, 0x6F},
        {SDLK_NUMLOCKCLEAR, 0x90}, {SDLK_SCROLLLOCK, 0x91},  {SDLK_SEMICOLON, 0xBA},
        {SDLK_EQUALS, 0xBB},      {SDLK_COMMA, 0xBC},        {SDLK_MINUS, 0xBD},
        {SDLK_PERIOD, 0xBE},      {SDLK_SLASH, 0xBF},        {SDLK_BACKQUOTE, 0xC0},
        {SDLK_LEFTBRACKET, 0xDB}, {SDLK_BACKSLASH, 0xDC},    {SDLK_RIGHTBRACKET, 0xDD},
        {SDLK_QUOTE, 0xDE},       {SDLK_LESS, 0xE2},         {SDLK_SELECT, 0x29},
        {SDLK_EXECUTE, 0x2B},
    }};
    for (const auto& [sdl, code] : table)
        if (sdl == k) return code;
    return 0;
}
