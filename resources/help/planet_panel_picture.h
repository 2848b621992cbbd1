// The manual's picture of the planet panel: the panel of one of the player's
// planets as the HUD draws it, enlarged, with the area of every building the
// pointer can buy outlined and its name and price beside it. Names come from
// the panel's own hints, prices from running the building's command.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas.h"

struct GameObject;

// The picture of a planet on which `built` has put its buildings; "" or what
// went wrong (a hint the picture cannot name).
std::string planetPanelPicture(const std::function<void(GameObject&)>& built, platform::Bitmap& picture);
