// The end of a tick: the counts for victory and defeat, the wanted music, the
// effect sounds, victory and defeat, and the music switch and loop.
#include "sim/end_of_game.h"

#include "sim/computer.h"
#include "state/helpers.h"
#include "state/services.h"

namespace {

// A point lies in a contested sector; points off the sector grid never do.
bool contestedAt(const GameState& s, int32_t px, int32_t py) {
    const int32_t sx = px / 1024, sy = py / 1024;
    if (sx < 0 || sy < 0 || sx >= 65 || sy >= 65) return false;
    return s.sectorOwner[sx][sy] == 9;
}

void endGame(GameState& s, const char* text) {
    postMessage(s, text);
    s.tmrMainEnabled = false;
    s.tmrStartEnabled = true;
}

}  // namespace

void countForEndOfGame(GameState& s, int i) {
    const GameObject& o = s.obj(i);
    if (o.alive == 0 || o.kind == kind::Wreck) return;
    if (o.kind == kind::Planet) {
        s.countPlanets += 1;
        if (o.owner == PlayerClan) s.countPlayerPlanets += 1;
    } else {
        s.countNonPlanets += 1;
        if (o.owner == PlayerClan) s.countPlayerNonPlanets += 1;
    }
}

// The four points are the view's corners moved 100 units up and left.
void chooseWantedMusic(GameState& s) {
    s.musicWanted = 1;
    const int32_t left = s.cameraX - 100, top = s.cameraY - 100;
    const int32_t right = left + s.screenWidth, bottom = top + s.screenHeight;
    if (contestedAt(s, left, top) || contestedAt(s, right, top) || contestedAt(s, left, bottom) ||
        contestedAt(s, right, bottom))
        s.musicWanted = 2;
}

void playTickSounds(GameState& s) {
    if (!s.modern.mixedEffects) {
        if (s.shotRequest)
            playSound(s, "Vek2.wav");
        else if (s.destructionRequest)
            playSound(s, "Vek8.wav");
        return;
    }
    // Mixed: the beam holds on under the rest, and an explosion is heard over it.
    if (s.shotRequest && s.services) s.services->holdBeam("Vek2.wav");
    if (s.destructionRequest) playSound(s, "Vek8.wav");
}

// Victory needs every planet, neutral ones included, and every cruiser. A
// player left with nothing at all has lost, even when nothing else is left
// either (the two pairs of counts would then be equal at 0).
void checkEndOfGame(GameState& s) {
    const bool playerHasSomething = s.countPlayerNonPlanets > 0 || s.countPlayerPlanets > 0;
    if (playerHasSomething && s.countNonPlanets == s.countPlayerNonPlanets && s.countPlanets == s.countPlayerPlanets) {
        endGame(s, "Congratulations, victory is your!!!");
        playSound(s, "Vek9.wav");
    } else if (!playerHasSomething) {
        endGame(s, "All your cruisers and planets destroyed. Defeat is your...");
    }
}

// A change of piece keeps the position reached; a missing file leaves the
// current music playing. Then the piece loops when it reaches its end.
void switchMusic(GameState& s) {
    Services& m = *s.services;
    if (s.musicWanted != s.musicPlaying) {
        const int position = m.musicPosition();
        s.musicPlaying = s.musicWanted;
        const std::string path = s.programFolder + "Vek" + intToText(s.musicPlaying) + ".mid";
        if (!m.findFile(path).empty()) {
            m.musicClose();
            if (m.musicOpen(path)) {
                m.musicSeek(position);
                m.musicPlay();
            }
        }
    }
    if (m.musicPosition() >= m.musicLength()) m.musicPlay();
}
