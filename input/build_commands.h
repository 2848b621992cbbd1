// The player's build commands on the planet in focus: the five cruiser
// commands (each also cancels its own build) and the sixteen buildings.
#pragma once

#include "state/game_state.h"

void ZerkovanStart(GameState& s);
void CloysterStart(GameState& s);
void BuilderStart(GameState& s);
void MoltresStart(GameState& s);
void GengarStart(GameState& s);

void lblShieldClick(GameState& s);
void lblSShieldsClick(GameState& s);
void lblMineClick(GameState& s);
void lblMine2Click(GameState& s);
void lblMine3Click(GameState& s);
void lblMine4Click(GameState& s);
void lblMine5Click(GameState& s);
void lblGunClick(GameState& s);
void lblLabClick(GameState& s);
void lblPlantClick(GameState& s);
void lblPlant2Click(GameState& s);
void lblFactClick(GameState& s);
void lblFact2Click(GameState& s);
void lblFact3Click(GameState& s);
void lblMoltresClick(GameState& s);
void lblCloysterClick(GameState& s);

// The planet the commands act on: focusObject when it is a planet, else 0.
int commandPlanet(const GameState& s);
