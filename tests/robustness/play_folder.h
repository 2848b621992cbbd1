// A scratch program folder for robustness tests: the callsign words, and
// (when asked) links to the built sounds, music and help pages; it is also
// the current folder while the scope lives, as when the game is started
// from its own folder.
#pragma once

#include <string>

class PlayFolder {
public:
    // withMedia: link the WAV and MIDI files and the Help folder of the build.
    // withWords: copy "Vekorath.unt".
    explicit PlayFolder(bool withMedia = true, bool withWords = true);
    ~PlayFolder();
    PlayFolder(const PlayFolder&) = delete;
    PlayFolder& operator=(const PlayFolder&) = delete;

    // The folder, with a trailing '/'.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string oldCwd_;
};
