// The one interface through which the game reaches the machine: effect sounds,
// the music player, file lookup and the modal message box. The real one sits
// on SDL2 and FluidSynth (platform/sdl), the headless one records every call.
// Each game has services of its own, called on that game's thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"

class Services {
public:
    virtual ~Services() = default;

    // Starts a WAV effect by file name ("Vek11.wav") without waiting; a new
    // effect cuts the one playing; a missing file is silently skipped.
    virtual void playWav(const std::string& name) = 0;
    // The shots' beam with mixed effects, asked for by every tick that draws
    // a shot: it keeps sounding while asked for, under the other effects.
    // Where effects are not mixed it is an effect like any other.
    virtual void holdBeam(const std::string& name) { playWav(name); }

    // The music player. open() loads a MIDI file by path and returns false when
    // it cannot; position and length are in the player's own time unit.
    virtual bool musicOpen(const std::string& path) = 0;
    virtual void musicClose() = 0;
    virtual void musicPlay() = 0;
    virtual int musicPosition() = 0;
    virtual int musicLength() = 0;
    virtual void musicSeek(int position) = 0;

    // Path of a file looked up in the current folder, then in the program's
    // folder; empty when neither has it.
    virtual std::string findFile(const std::string& name) = 0;

    // A modal message box with one OK button: the game's text (Latin-1) and,
    // when not empty, a second line of detail (UTF-8, as file names are).
    virtual void messageBox(const std::string& text, const std::string& detail) = 0;

    // The game has just set the message line (postMessage). Nothing to do for
    // the real window; the headless twin logs every posting.
    virtual void messagePosted(std::string_view) {}
    // The HUD has just written text at (x, y) of the frame in font. Nothing to
    // do for the real window; the headless twin keeps them for tests that read
    // the HUD without reading glyphs.
    virtual void hudTextDrawn(int, int, const platform::FontSpec&, std::string_view) {}
};

// The services of a state that no window has given its own: no sound, no
// music, no file, no box. They keep nothing, so every such state shares one.
class SilentServices : public Services {
public:
    void playWav(const std::string&) override {}
    bool musicOpen(const std::string&) override { return false; }
    void musicClose() override {}
    void musicPlay() override {}
    int musicPosition() override { return 0; }
    int musicLength() override { return 0; }
    void musicSeek(int) override {}
    std::string findFile(const std::string&) override { return {}; }
    void messageBox(const std::string&, const std::string&) override {}
};

inline Services& silentServices() {
    static SilentServices none;
    return none;
}
