// Placeholder text until the font renderer lands.
#include "platform/font.h"

namespace platform {
void drawText(Bitmap&, int, int, const FontSpec&, std::string_view) {}
int measureTextWidth(const FontSpec& spec, std::string_view text) { return int(text.size()) * spec.height / 2; }
int measureTextHeight(const FontSpec& spec) { return spec.height; }
}  // namespace platform
