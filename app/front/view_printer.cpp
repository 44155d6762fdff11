/*
 * Writes a view as indented text: the scene, then each window with its contents, then the map
 * marks around the hero. PrintView lets PrintLines fill a buffer with raw text and passes the
 * result through EscapeControls before anything reaches the stream. The helpers for gauges,
 * escaping and map kinds can also be called on their own.
 */
#include "app/front/view_printer.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>

namespace vrpg {

std::string GaugeBar(float fill, int width) {
    // Clamping keeps the bar within its width and the percentage between 0 and 100. Cells and
    // percentage are then rounded separately, halves away from zero: 0.25 over 10 cells is 2.5, so
    // three are filled beside "25%", and 0.96 shows a full bar beside "96%".
    fill = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
    int full = static_cast<int>(std::lround(fill * static_cast<float>(width)));
    std::string bar = "[";
    for (int i = 0; i < width; ++i) bar += i < full ? "#" : ".";
    bar += "] " + std::to_string(static_cast<int>(std::lround(fill * 100))) + "%";
    return bar;
}

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Where char is signed, the bytes of Korean or Japanese UTF-8 text are negative and would
        // pass for values below 0x20; as unsigned they are 0x80 or more and go through unchanged.
        auto u = static_cast<unsigned char>(c);
        // The game's texts break lines the phone's way, "\r\n": the pair is one line break.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if ((u < 0x20 && c != '\n' && c != '\t') || u == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

const char* MapKindName(MapKind kind) {
    switch (kind) {
        case MapKind::Hero:
            return "hero";
        case MapKind::Villager:
            return "villager";
        case MapKind::Ally:
            return "ally";
        case MapKind::Enemy:
            return "enemy";
        case MapKind::Item:
            return "item";
        case MapKind::Place:
            return "place";
        case MapKind::GateOpen:
            return "gate-open";
        case MapKind::GateClosed:
            return "gate-closed";
        case MapKind::Sign:
            return "sign";
        case MapKind::House:
            return "house";
        case MapKind::QuestPoint:
            return "quest-point";
        case MapKind::Guide:
            return "guide";
    }
    return "thing";
}

namespace {
// Declared ahead because PrintView calls it before its definition; both unnamed namespace blocks
// are the same one.
void PrintLines(const FrontView& view, std::ostream& out);
}  // namespace

void PrintView(const FrontView& view, std::ostream& out) {
    // Built whole, then escaped once: every text of every kind goes through the same door.
    std::ostringstream raw;
    PrintLines(view, raw);
    out << EscapeControls(raw.str());
}

namespace {
// Writes texts unescaped, so its output should go through EscapeControls, as PrintView does. Line
// breaks inside a text survive that, so one entry may span several lines.
void PrintLines(const FrontView& view, std::ostream& out) {
    out << "scene " << (view.sceneName.empty() ? "(unnamed)" : view.sceneName);
    if (view.sceneIndex >= 0) out << " (" << view.sceneIndex << ")";
    out << "\n";
    // Counts on across windows: after a window with two fields, the next window's first is field
    // 3. GameSession::Type takes numbers that start from 1 as well.
    int field = 0;
    for (const ViewWindow& w : view.windows) {
        out << "  window " << w.name << "\n";
        for (const ViewText& t : w.texts) out << "    text \"" << t.text << "\"\n";
        for (const ViewField& f : w.fields) {
            out << "    field " << ++field << " " << f.name << ": \"" << f.text << "\"";
            if (f.text.empty() && !f.placeholder.empty()) out << " (" << f.placeholder << ")";
            out << "\n";
        }
        for (const ViewGauge& g : w.gauges)
            out << "    gauge " << g.name << " " << GaugeBar(g.fill, 10) << "\n";
        for (const ViewPicture& p : w.pictures) out << "    picture " << p.name << " [" << p.sprite << "]\n";
        for (const ViewButton& b : w.buttons) {
            out << "    button " << b.name << " \"" << b.label << "\"";
            if (!b.handler.empty()) out << " -> " << b.handler;
            if (!b.interactable) out << " (not interactable)";
            out << "\n";
        }
    }
    if (view.hasHero) {
        char at[64];
        std::snprintf(at, sizeof at, " (at x %.1f, z %.1f)", view.heroAt.x, view.heroAt.z);
        out << "  map around " << view.mapCentre << at << ":";
        if (view.map.empty()) out << " nothing near";
        out << "\n";
        for (const MapMark& m : view.map) {
            char buf[64];
            // The plus flag prints the sign in both directions, so " +4.0 right -1.5 up" means 4
            // to the right and 1.5 down.
            std::snprintf(buf, sizeof buf, " %+.1f right %+.1f up", m.right, m.up);
            out << "    " << MapKindName(m.kind) << " " << m.name << buf;
            if (!m.doing.empty()) out << " (" << m.doing << ")";
            out << "\n";
        }
    }
}

}  // namespace

}  // namespace vrpg
