// ReplayBar: the replay's time, speed and timeline.
#include "app/replay_bar.h"

#include <algorithm>
#include <cstdio>

using platform::rgb;

namespace {

constexpr platform::Colour Back = rgb(20, 22, 30), Edge = rgb(70, 74, 96), Text = rgb(230, 230, 230);
constexpr platform::Colour Unindexed = rgb(48, 48, 56), Indexed = rgb(78, 86, 132), Played = rgb(214, 168, 58);
constexpr platform::Colour Checkpoint = rgb(150, 210, 150), Marker = rgb(255, 255, 255);
constexpr int TextRoom = 236;  // the time and speed's part of the bar

}  // namespace

// The track ends 10 pixels short of the right edge. The max keeps it at least one pixel wide: a
// width of 200 gives 236 to 237.
ReplayBar::ReplayBar(int width) : picture_(width, Height), trackLeft_(TextRoom), trackRight_(std::max(TextRoom + 1, width - 10)) {}

// Parts of a second are dropped and negative ticks count as 0: 73250 ticks are 3662 seconds, shown
// as 1:01:02.
std::string ReplayBar::clock(int ticks) {
    const int s = std::max(0, ticks) / 20;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// Below 1 the fraction is kept (x0.25); from 1 up the speed is rounded to a whole number.
std::string ReplayBar::speedText(double speed) {
    char text[16];
    std::snprintf(text, sizeof text, speed < 1 ? "x%g" : "x%.0f", speed);
    return text;
}

// Tick 0 falls on the track's first pixel and lastTick on its last, hence the 1 taken off the
// excluded right end. On a track from 236 to 790 the span is 553, so tick 500 of 1000 lands on 236
// + 276 = 512.
int ReplayBar::xOf(int tick, int lastTick) const {
    if (lastTick <= 0) return trackLeft_;
    const long long span = trackRight_ - 1 - trackLeft_;
    return trackLeft_ + static_cast<int>(span * std::clamp(tick, 0, lastTick) / lastTick);
}

bool ReplayBar::tickAt(int x, int lastTick, int& tick) const {
    // Six pixels beyond either end still count, and are clamped to that end below, so the first
    // and last tick are easy to hit.
    if (x < trackLeft_ - 6 || x >= trackRight_ + 6) return false;
    const long long span = trackRight_ - 1 - trackLeft_;
    const long long along = std::clamp(x - trackLeft_, 0, static_cast<int>(span));
    // Adding half the span rounds to the nearest tick; a track one pixel wide has span 0 and must
    // not be divided by.
    tick = span > 0 ? static_cast<int>((along * lastTick + span / 2) / span) : 0;
    return true;
}

void ReplayBar::draw(const ReplayBarView& v) {
    platform::Bitmap& b = picture_;
    b.brushStyle = platform::BrushStyle::Solid;
    b.brushColour = Back;
    b.fillRect(0, 0, b.width(), Height);
    b.brushColour = Edge;
    b.fillRect(0, 0, b.width(), 1);
    b.font = platform::FontSpec{platform::FontFace::CourierNew, 13, Text};
    b.brushStyle = platform::BrushStyle::Clear;
    const std::string text = std::string(v.paused ? "||" : "> ") + " " + clock(v.tick) + " / " + clock(v.lastTick) + "  " +
                             speedText(v.speed);
    b.textOut(6, 3, text);
    // The track: not indexed yet, indexed (a seek there is quick), played.
    const int top = 7, bottom = 12;
    auto span = [&](int from, int to, platform::Colour c) {
        b.brushColour = c;
        b.fillRect(xOf(from, v.lastTick), top, xOf(to, v.lastTick) + 1, bottom);
    };
    // Every span starts at tick 0 and paints over the one before, so this order decides which
    // colours remain visible.
    span(0, v.lastTick, Unindexed);
    span(0, v.indexedTo, Indexed);
    span(0, v.tick, Played);
    if (v.checkpoints != nullptr)
        for (int c : *v.checkpoints) {
            const int x = xOf(c, v.lastTick);
            b.brushColour = Checkpoint;
            b.fillRect(x, top - 3, x + 1, top);
            b.fillRect(x, bottom, x + 1, bottom + 3);
        }
    const int x = xOf(v.tick, v.lastTick);
    b.brushColour = Marker;
    b.fillRect(x - 1, 3, x + 2, Height - 2);
}
