// Placeholder cruiser passes until they land.
#include "render/fog.h"
#include "sim/passes.h"

void UpkeepPass(GameState&) {}
void CruiserPass(GameState&) {}
void ReviewPass(GameState&) {}
void applyClanCaps(GameState&) {}
void chargeFlightFuel(GameState&) {}
void computeSelectionCentre(GameState&) {}
void drawFog(GameState&) {}
