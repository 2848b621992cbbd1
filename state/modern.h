// Modern: mended controls a player may turn on, one setting each (all of them
// with --modern). Every field off is the game as it always played; the rules
// of the game never depend on these, only what input reaches them and what is
// drawn or heard around them. A recording holds those that change what the
// game does, so a modern game replays exactly.
#pragma once

struct Modern {
    bool panelsCatchClicks = false;  // a press or release on a drawn panel never reaches the world
    bool f1Help = false;             // F1 opens the help, as the Help button's hint says
    bool pauseMark = false;          // "PAUSED" over the frozen frame
    bool autoPause = false;          // losing focus or being minimised pauses; the return resumes
    bool clanMarks = false;          // a mark in the clan's colour under every ship and planet of a clan
    bool mixedEffects = false;       // several effects at once, the shots' beam under the rest
    bool startMenu = false;          // New game / Load game / Help / Quit on the title
    bool gmaNames = false;           // a save name without ".gma" gets it
    bool resizable = false;          // the framed window can be resized; the game's screen keeps its size
};
