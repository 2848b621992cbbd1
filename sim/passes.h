// The four passes over the object table and the steps that close a tick.
#pragma once

#include "sim/sector_index.h"
#include "state/game_state.h"

// Phase 13: orders kept consistent, sectors marked, boxes, damage, destruction.
void UpkeepPass(GameState& s);
// Phase 15: planets' economy, guns, production and the computer's building.
// The guns' scans read the objects by sector through index.
void PlanetPass(GameState& s, SectorIndex& index);
// Phase 17: movement, shots, colonisation.
void CruiserPass(GameState& s);
// Phase 18: guards, engagement, retaliation, counts, drawing of cruisers.
// The engagement search reads the objects by sector through index.
void ReviewPass(GameState& s, SectorIndex& index);

// Phase 19: caps on each clan's fuel and iron.
void applyClanCaps(GameState& s);
// Phase 20 (after the fog): the fuel charge for flying, per 80 units.
void chargeFlightFuel(GameState& s);
