// Code tables: object kinds, owners and the command codes shared by the
// screen buttons and the planet-panel buildings.
#pragma once

namespace kind {
constexpr int Planet = 1;
constexpr int Zerkovan = 2;   // Zerkovan-51 battle cruiser
constexpr int Rhydon = 3;     // Rhydon-48 colonizer
constexpr int Cloyster = 5;   // Cloyster-13 kamikaze
constexpr int Moltres = 6;    // Moltres-72 laser ship
constexpr int Gengar = 7;     // Gengar-01 battle cruiser
constexpr int Wreck = 8;
}  // namespace kind

constexpr int PlayerClan = 1;
constexpr int NeutralOwner = 9;

constexpr int MaxObjects = 10000;       // table size, index 0 is the null record
constexpr int PlanetCount = 80;         // planets are objects 1..80
constexpr int FirstCruiser = 81;
constexpr int HighestObjectCap = 8999;

// Any non-planet object of kinds 2, 3, 5, 6, 7.
inline bool isCruiserKind(int k) { return k == 2 || k == 3 || k == 5 || k == 6 || k == 7; }
// The fighting kinds 2, 5, 6, 7.
inline bool isWarshipKind(int k) { return k == 2 || k == 5 || k == 6 || k == 7; }
// Row of a warship kind in the sprite tables (-1 for others).
inline int warshipRow(int k) {
    switch (k) {
    case 2: return 0;
    case 5: return 1;
    case 6: return 2;
    case 7: return 3;
    default: return -1;
    }
}

namespace cmd {
constexpr int New = 1;
constexpr int OpenGame = 2;
constexpr int SaveGame = 3;
constexpr int Pause = 4;
constexpr int Home = 5;
constexpr int Help = 6;
constexpr int Quit = 7;
constexpr int Zerkovan = 8;
constexpr int Cloyster = 9;
constexpr int Builder = 10;
constexpr int Moltres = 11;
constexpr int PrevPlanetAll = 12;
constexpr int PreviousPlanet = 13;
constexpr int NextPlanet = 14;
constexpr int NextPlanetAll = 15;
constexpr int Line = 16;
constexpr int VLine = 17;
constexpr int RoundForm = 18;
constexpr int Square = 19;
constexpr int CancelRepeat = 24;
constexpr int Gengar = 25;
constexpr int Shield = 113;
constexpr int Mine1 = 114;   // 114..118 mine levels 1..5
constexpr int Gun = 119;
constexpr int Lab = 120;
constexpr int ZerkovanPlant = 121;
constexpr int RhydonPlant = 122;
constexpr int Factory1 = 123;  // 123..125 factories 1..3
constexpr int MoltresPlant = 126;
constexpr int CloysterPlant = 127;
constexpr int SuperShields = 128;
}  // namespace cmd

// Virtual-key codes the keyboard handlers receive.
namespace vk {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;
constexpr int Pause = 0x13;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Prior = 0x21;
constexpr int Next = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Delete = 0x2E;
constexpr int Key0 = 0x30;  // '0'..'9' are 0x30..0x39, 'A'..'Z' 0x41..0x5A
constexpr int F1 = 0x70;    // F1..F12 are 0x70..0x7B
constexpr int F2 = 0x71;
constexpr int F4 = 0x73;
constexpr int F5 = 0x74;
constexpr int F8 = 0x77;
constexpr int F10 = 0x79;
constexpr int F11 = 0x7A;
}  // namespace vk
