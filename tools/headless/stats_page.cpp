// ReplayStats: the samples counted from the objects' table itself (a planet
// is a clan's when its owner is; a cruiser is any living ship of the five
// ship kinds), drawn as one small chart per figure.
#include "tools/headless/stats_page.h"

#include <algorithm>
#include <cstdio>

#include "media/html_escape.h"
#include "platform/canvas.h"
#include "state/codes.h"

namespace {

// Gathers figures while a replay runs and renders them as a page afterwards. look() is called as
// the game advances: it opens a new game when the count of games changes, otherwise compares
// planet owners with those of the previous call and takes a sample at regular ticks. finish()
// closes the last game and adds a final sample. html() only reads what these two stored, and takes
// the time axis of its charts from the first and last sample.
std::string escape(const std::string& t) { return escapeHtml(t); }

// Game time of a tick, "h:mm:ss" (20 ticks a second).
std::string clock(int tick) {
    // Whole seconds, rounded down: tick 73250 gives 3662 s, shown as 1:01:02.
    const int s = tick / 20;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

// The buffer holds exactly # with six hex digits and the terminating zero, so each channel must
// stay within 0 to 255.
std::string colourText(uint32_t c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", platform::red(c), platform::green(c), platform::blue(c));
    return buf;
}

// Left, Top and Bottom are margins. With the 10 pixels kept free at the right, the curves fill x
// 60 to 550 and y 10 to 156.
constexpr int ChartW = 560, ChartH = 180, Left = 60, Top = 10, Bottom = 24;

}  // namespace

void ReplayStats::sample(int tick, const GameState& s) {
    // A second sample for the same tick replaces the first. This happens when finish() comes on a
    // tick that look() has just sampled; the later state wins, and the tables and curves hold no
    // tick twice in a row.
    if (!samples_.empty() && samples_.back().tick == tick) samples_.pop_back();
    Sample x;
    x.tick = tick;
    for (int i = 1; i <= PlanetCount; ++i) {
        const GameObject& o = s.obj(i);
        // The owner is the index into arrays of nine, so the test for 1 to 8 also keeps the access
        // in range; planets with another owner count for nobody.
        if (o.alive && o.owner >= 1 && o.owner <= 8) ++x.planets[static_cast<size_t>(o.owner)];
    }
    // highestObject limits the scan to slots in use, and the cap at MaxObjects - 1 keeps the index
    // inside the table.
    for (int i = FirstCruiser; i <= std::min(s.highestObject, MaxObjects - 1); ++i) {
        const GameObject& o = s.obj(i);
        if (o.alive && isCruiserKind(o.kind) && o.owner >= 1 && o.owner <= 8) ++x.cruisers[static_cast<size_t>(o.owner)];
    }
    for (size_t c = 1; c <= 8; ++c) {
        x.fuel[c] = s.clanFuel[c];
        x.iron[c] = s.clanIron[c];
    }
    x.score = s.score;
    samples_.push_back(x);
}

void ReplayStats::look(int tick, int games, const GameState& s) {
    if (games == 0) return;  // the title
    // gamesSeen_ starts at 0 and games is not 0 here, so the first call to get this far enters
    // this branch. The code after it can therefore rely on games_ having an element.
    if (games != gamesSeen_) {
        if (!games_.empty()) games_.back().end = tick;
        games_.push_back({tick, tick});
        gamesSeen_ = games;
        // Owners are taken over without recording captures, as the differences between two
        // galaxies are not conquests.
        for (int i = 1; i <= PlanetCount; ++i) owners_[static_cast<size_t>(i)] = s.obj(i).owner;
        for (size_t c = 1; c <= 8; ++c) {
            // Names and colours are overwritten at each game's start, so the page labels the clans
            // of all games with those of the last one.
            names_[c] = s.clanNames[c];
            colours_[c] = s.clanColours[c];
        }
        sample(tick, s);
        return;
    }
    games_.back().end = tick;
    for (int i = 1; i <= PlanetCount; ++i) {
        // A reference, so that the assignment below updates the stored owner for the next call.
        // Several changes between two calls show up as one capture, from the first owner to the
        // last.
        int32_t& was = owners_[static_cast<size_t>(i)];
        if (s.obj(i).owner != was) captures_.push_back({tick, i, was, s.obj(i).owner});
        was = s.obj(i).owner;
    }
    if (tick % SampleTicks == 0) sample(tick, s);
}

// Without a game there is nothing to close, and samples_ stays empty, which html() reports.
// Otherwise the last sample is taken at whatever tick the replay ended, even between two regular
// ones.
void ReplayStats::finish(int tick, const GameState& s) {
    if (games_.empty()) return;
    games_.back().end = tick;
    sample(tick, s);
}

std::string ReplayStats::html(const std::string& title) const {
    std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escape(title) +
                      "</title>\n<style>body{font:14px sans-serif;background:#10131a;color:#dde;margin:20px}"
                      "h1{font-size:20px}h2{font-size:16px;margin:18px 0 4px}svg{background:#1b2030}"
                      ".grid{display:grid;grid-template-columns:repeat(2,580px);gap:8px}"
                      "table{border-collapse:collapse;font-size:12px}td,th{padding:1px 6px;text-align:right}"
                      ".key span{display:inline-block;margin-right:14px}</style></head><body>\n";
    out += "<h1>" + escape(title) + "</h1>\n";
    if (samples_.empty()) return out + "<p>The recording holds no game.</p></body></html>\n";
    // With a single sample first and last would be equal and x() would divide by zero, so the axis
    // spans at least one tick.
    const int first = samples_.front().tick, last = std::max(samples_.back().tick, first + 1);
    out += "<p>Game time " + clock(first) + " to " + clock(samples_.back().tick) + ", " +
           std::to_string(games_.size()) + (games_.size() == 1 ? " game" : " games") + ".</p>\n<p class=\"key\">";
    for (size_t c = 1; c <= 8; ++c)
        out += "<span style=\"color:" + colourText(colours_[c]) + "\">&#9632; " + escape(names_[c]) + "</span>";
    out += "</p>\n<div class=\"grid\">\n";
    // Maps first to 60 and last to 550. For ticks 0 to 200, tick 100 lands at 305.
    auto x = [&](int tick) { return Left + (ChartW - Left - 10) * double(tick - first) / double(last - first); };
    // Draws one figure; value(s, c) must return int to match top in std::max. With perClan the
    // loops run c from 1 to 8, without it just once with c = 0, which the score's function
    // ignores.
    auto chart = [&](const char* name, auto value, bool perClan) {
        // Starting at 1 avoids a division by zero in y() when every value is 0; the curves then
        // lie on the base line.
        int top = 1;
        for (const Sample& s : samples_)
            for (size_t c = perClan ? 1 : 0; c <= (perClan ? 8u : 0u); ++c) top = std::max(top, value(s, c));
        // SVG's y grows downwards, hence the 1.0 minus: top is drawn at 10, half of it at 83 and
        // zero at 156.
        auto y = [&](int v) { return Top + (ChartH - Top - Bottom) * (1.0 - double(v) / top); };
        std::string svg = "<div><h2>" + std::string(name) + "</h2><svg width=\"" + std::to_string(ChartW) +
                          "\" height=\"" + std::to_string(ChartH) + "\" role=\"img\">";
        // Shared by all the pieces below; snprintf cuts at 159 characters, so a longer format
        // needs a larger buffer or its tags would be left open.
        char buf[160];
        for (int k = 0; k <= 4; ++k) {
            // Integer division rounds the label down, and the line is drawn at the rounded value,
            // so both agree: a top of 10 gives 0, 2, 5, 7 and 10.
            const int v = top * k / 4;
            std::snprintf(buf, sizeof buf, "<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#334\"/>"
                          "<text x=\"%d\" y=\"%.1f\" fill=\"#99a\" font-size=\"11\" text-anchor=\"end\">%d</text>",
                          Left, ChartW - 10, y(v), y(v), Left - 4, y(v) + 4, v);
            svg += buf;
        }
        for (const Game& g : games_) {
            std::snprintf(buf, sizeof buf, "<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%d\" y2=\"%d\" stroke=\"#889\" "
                          "stroke-dasharray=\"3,3\"/>", x(g.end), x(g.end), Top, ChartH - Bottom);
            svg += buf;
        }
        std::snprintf(buf, sizeof buf, "<text x=\"%d\" y=\"%d\" fill=\"#99a\" font-size=\"11\">%s</text>"
                      "<text x=\"%d\" y=\"%d\" fill=\"#99a\" font-size=\"11\" text-anchor=\"end\">%s</text>",
                      Left, ChartH - 6, clock(first).c_str(), ChartW - 10, ChartH - 6, clock(last).c_str());
        svg += buf;
        for (size_t c = perClan ? 1 : 0; c <= (perClan ? 8u : 0u); ++c) {
            svg += "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" +
                   (perClan ? colourText(colours_[c]) : std::string("#e8e8f0")) + "\" points=\"";
            for (const Sample& s : samples_) {
                std::snprintf(buf, sizeof buf, "%.1f,%.1f ", x(s.tick), y(value(s, c)));
                svg += buf;
            }
            svg += "\"/>";
        }
        return svg + "</svg></div>\n";
    };
    out += chart("Planets", [](const Sample& s, size_t c) { return s.planets[c]; }, true);
    out += chart("Cruisers", [](const Sample& s, size_t c) { return s.cruisers[c]; }, true);
    out += chart("Fuel", [](const Sample& s, size_t c) { return s.fuel[c]; }, true);
    out += chart("Iron", [](const Sample& s, size_t c) { return s.iron[c]; }, true);
    out += chart("Score (objects the player destroyed)", [](const Sample& s, size_t) { return s.score; }, false);
    out += "</div>\n<h2>Games</h2><ol>";
    for (const Game& g : games_) out += "<li>from " + clock(g.start) + " to " + clock(g.end) + "</li>";
    out += "</ol>\n<h2>Planets that changed hands</h2>";
    if (captures_.empty()) out += "<p>None.</p>";
    else {
        out += "<table id=\"captures\"><tr><th>time</th><th>tick</th><th>planet</th><th>from</th><th>to</th></tr>";
        // Owners outside 1 to 8 have no name here and are shown as nobody.
        auto who = [&](int c) { return c >= 1 && c <= 8 ? escape(names_[static_cast<size_t>(c)]) : std::string("nobody"); };
        for (const Capture& c : captures_)
            out += "<tr><td>" + clock(c.tick) + "</td><td>" + std::to_string(c.tick) + "</td><td>" +
                   std::to_string(c.planet) + "</td><td>" + who(c.from) + "</td><td>" + who(c.to) + "</td></tr>";
        out += "</table>";
    }
    out += "\n<details><summary>Every sample</summary><table id=\"samples\"><tr><th>tick</th>";
    // The order of these headings must match the order of the arrays in the row loop below, since
    // nothing else ties a column to its figure.
    for (const char* what : {"planets", "cruisers", "fuel", "iron"})
        for (int c = 1; c <= 8; ++c) out += "<th>" + std::string(what) + " " + std::to_string(c) + "</th>";
    out += "<th>score</th></tr>";
    for (const Sample& s : samples_) {
        out += "<tr><td>" + std::to_string(s.tick) + "</td>";
        for (const auto* a : {&s.planets, &s.cruisers, &s.fuel, &s.iron})
            for (size_t c = 1; c <= 8; ++c) out += "<td>" + std::to_string((*a)[c]) + "</td>";
        out += "<td>" + std::to_string(s.score) + "</td></tr>";
    }
    return out + "</table></details>\n</body></html>\n";
}
