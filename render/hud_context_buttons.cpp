// fillContextButtons: the six context buttons (entries 7..12) for the player's
// focused object: formations for a cruiser, build and cancel buttons for a planet.
#include "render/hud.h"

#include "render/hud_parts.h"

namespace {

// Only the command and hint change; the entry keeps its x and y.
void setButton(GameState& s, int entry, int command, const char* hint) {
    HudButton& b = s.hudButtons[static_cast<size_t>(entry)];
    b.command = command;
    b.hint = hint;
}

// An idle planet gets a build button for each plant it has, while a busy one gets just a cancel
// button in entry 12. Entries whose condition fails are not written here, so they keep what they
// held before.
void fillPlanetButtons(GameState& s, const GameObject& p) {
    if (p.buildKind == 0) {
        if (p.hasRhydonPlant)
            setButton(s, 7, cmd::Builder,
                      "Rhydon-48 colanizer cruiser (1500 fuel, 200 peoples taked, 400 peoples needed)");
        if (p.hasCloysterPlant) setButton(s, 8, cmd::Cloyster, "Cloyster-13 Kamikaze cruiser (1000 fuel)");
        if (p.hasZerkovanPlant)
            setButton(s, 9, cmd::Zerkovan,
                      "Zerkovan-51 Battle cruiser (200 fuel, 2 peoples taked, 3 peoples needed)");
        if (p.hasMoltresPlant)
            setButton(s, 10, cmd::Moltres,
                      "Moltres-72 Battle cruiser (400 fuel, 500 iron, 4 peoples taked, 6 peoples needed)");
        // There is no separate plant test for this one: it takes all four others together.
        if (p.hasRhydonPlant && p.hasCloysterPlant && p.hasZerkovanPlant && p.hasMoltresPlant)
            setButton(s, 11, cmd::Gengar,
                      "Gengar-01 Battle cruiser (1000 fuel, 100 iron, 2 peoples taked, 3 peoples needed)");
        if (p.repeatBuild != 0) setButton(s, 12, cmd::CancelRepeat, "Cancel SuperMission!!!");
        return;
    }
    // Cancelling uses the same command number as starting that build, so drawButtons shows the
    // same icon, now in entry 12. An unlisted kind sets nothing.
    switch (p.buildKind) {
    case kind::Rhydon: setButton(s, 12, cmd::Builder, "Cancel building Rhydon-48"); break;
    case kind::Cloyster: setButton(s, 12, cmd::Cloyster, "Cancel building Cloyster-13"); break;
    case kind::Gengar: setButton(s, 12, cmd::Gengar, "Cancel building Gengar-01"); break;
    case kind::Zerkovan: setButton(s, 12, cmd::Zerkovan, "Cancel building Zerkovan-51"); break;
    case kind::Moltres: setButton(s, 12, cmd::Moltres, "Cancel building Moltres-72"); break;
    default: break;
    }
}

}  // namespace

// With no living focus, or one of another owner, it returns before touching an entry.
void fillContextButtons(GameState& s) {
    const int f = hud::focusedAlive(s);
    if (f == 0) return;
    const GameObject& o = s.obj(f);
    if (o.owner != PlayerClan) return;
    // Any kind of own object other than a planet lands here, and entries 11 and 12 are left alone.
    if (o.kind != kind::Planet) {
        setButton(s, 7, cmd::Line, "Horizontal line formation");
        setButton(s, 8, cmd::VLine, "Vertical line formation");
        setButton(s, 9, cmd::RoundForm, "Round formation");
        setButton(s, 10, cmd::Square, "Square formation");
        return;
    }
    fillPlanetButtons(s, o);
}
