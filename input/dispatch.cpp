// The HUD command dispatch: the command code of the hovered button or
// building, the operation it names, and the planet's repeat order.
#include "input/dispatch.h"

#include "input/build_commands.h"
#include "input/formations.h"
#include "input/global_commands.h"
#include "state/helpers.h"

namespace {

// Tells runCommand which commands may set or clear the repeat order; a new cruiser command must be
// added here as well as to the switch.
bool isCruiserBuildCode(int code) {
    return code == cmd::Zerkovan || code == cmd::Cloyster || code == cmd::Builder || code == cmd::Moltres ||
           code == cmd::Gengar;
}

}  // namespace

// hoveredCommand holds two kinds of value: below 100 it is an index into hudButtons, from 100 on
// it is the command code itself. So 4 runs the command stored in the fifth button, while 113 is
// passed on unchanged and without the click sound.
void dispatchHoveredCommand(GameState& s, ShiftState shift) {
    const int hovered = s.hoveredCommand;
    if (hovered < 0) return;
    if (hovered < 100) {
        // An index past the end of the current button list is dropped before the sound is played.
        if (hovered >= static_cast<int>(s.hudButtons.size())) return;
        // Every screen button clicks; a hidden one (code 0) then does nothing.
        playSound(s, "Vek10.wav");
        runCommand(s, s.hudButtons[static_cast<size_t>(hovered)].command, shift);
        return;
    }
    runCommand(s, hovered, shift);
}

void runCommand(GameState& s, int command, ShiftState shift) {
    switch (command) {
    case cmd::New: New(s); break;
    // Load, save and help go through the window's table of functions; an entry that is null does
    // nothing.
    case cmd::OpenGame: runPanelCommand(s, s.panelCommands.openGame); break;
    case cmd::SaveGame: runPanelCommand(s, s.panelCommands.saveGame); break;
    case cmd::Pause: Pause(s); break;
    case cmd::Home: Home(s); break;
    case cmd::Help: runPanelCommand(s, s.panelCommands.help); break;
    case cmd::Quit: Quit(s); break;
    case cmd::Zerkovan: ZerkovanStart(s); break;
    case cmd::Cloyster: CloysterStart(s); break;
    case cmd::Builder: BuilderStart(s); break;
    case cmd::Moltres: MoltresStart(s); break;
    case cmd::PrevPlanetAll: PrevPlanetAll(s); break;
    case cmd::PreviousPlanet: PreviousPlanet(s); break;
    case cmd::NextPlanet: NextPlanet(s); break;
    case cmd::NextPlanetAll: NextPlanetAll(s); break;
    case cmd::Line: Line(s); break;
    case cmd::VLine: VLine(s); break;
    case cmd::RoundForm: RoundForm(s); break;
    case cmd::Square: Square(s); break;
    case cmd::CancelRepeat:
        // Only the repeat order ends; a build under way goes on and nothing is refunded.
        if (const int p = commandPlanet(s)) s.obj(p).repeatBuild = 0;
        break;
    case cmd::Gengar: GengarStart(s); break;
    case cmd::Shield: lblShieldClick(s); break;
    case cmd::Mine1: lblMineClick(s); break;
    // Mine levels 1 to 5 and factory levels 1 to 3 use consecutive codes, so no other command may
    // take a code inside those runs.
    case cmd::Mine1 + 1: lblMine2Click(s); break;
    case cmd::Mine1 + 2: lblMine3Click(s); break;
    case cmd::Mine1 + 3: lblMine4Click(s); break;
    case cmd::Mine1 + 4: lblMine5Click(s); break;
    case cmd::Gun: lblGunClick(s); break;
    case cmd::Lab: lblLabClick(s); break;
    case cmd::ZerkovanPlant: lblPlantClick(s); break;
    case cmd::RhydonPlant: lblPlant2Click(s); break;
    case cmd::Factory1: lblFactClick(s); break;
    case cmd::Factory1 + 1: lblFact2Click(s); break;
    case cmd::Factory1 + 2: lblFact3Click(s); break;
    case cmd::MoltresPlant: lblMoltresClick(s); break;
    case cmd::CloysterPlant: lblCloysterClick(s); break;
    case cmd::SuperShields: lblSShieldsClick(s); break;
    default: break;
    }
    // Ctrl keeps the kind just started as the planet's repeat order; a plain
    // click, a refusal or a cancel clears it.
    if (isCruiserBuildCode(command)) {
        // This must come after the switch, since it reads the buildKind the command left behind.
        // Ctrl with a Zerkovan just started stores the Zerkovan's code; Ctrl on a busy planet
        // cancels the build, buildKind is 0, and so the repeat order becomes 0 as well.
        if (const int p = commandPlanet(s)) {
            GameObject& planet = s.obj(p);
            planet.repeatBuild = shift.ctrl ? planet.buildKind : 0;
        }
    }
}
