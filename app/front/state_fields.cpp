/*
 * Reads and writes state by field name, with values carried as text in both directions. A name is
 * split into field and optional element index, looked up in the save records' member lists and
 * then in a table of battle fields, and the slot found is formatted or parsed according to its
 * type. Live record fields are reached through a temporary record that is copied back after a
 * successful write, while battle fields are changed in place. Reading a save file uses the same
 * lookup on a decoded record. Errors travel as returned strings, empty meaning success.
 */
#include "app/front/state_fields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <variant>

#include "core/state/data_manager.h"
#include "core/state/hexagon_data.h"
#include "core/state/player_data.h"
#include "core/state/record_stream.h"
#include "core/state/save_system.h"
#include "engine/io/file_io.h"

namespace vrpg {

namespace {

struct FieldName {
    std::string name;
    int index = -1;  // -1: the whole field
};

// Splits "name[3]" into "name" and 3, and leaves the index at -1 when there is no bracket. It
// checks only the form of the name; whether the field exists, is an array or is long enough is
// settled later.
bool SplitName(const std::string& text, FieldName& out, std::string& error) {
    size_t open = text.find('[');
    out.name = text.substr(0, open);
    out.index = -1;
    if (open == std::string::npos) return true;
    if (text.back() != ']') {
        error = "expected NAME or NAME[i], got " + text;
        return false;
    }
    // The last character is known to be ']' and to come after '[', so the length cannot underflow:
    // "a[3]" gives 4 - 1 - 2 = 1 digit, and "a[]" gives none.
    std::string digits = text.substr(open + 1, text.size() - open - 2);
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out.index);
    // The end pointer check refuses trailing characters such as "1x". A negative index must fail
    // too, since -1 would be taken for the whole field.
    if (digits.empty() || ec != std::errc{} || p != digits.data() + digits.size() || out.index < 0) {
        error = "expected a whole number in " + text;
        return false;
    }
    return true;
}

std::string Format(int v) { return std::to_string(v); }
// Without a precision, to_chars writes the shortest text that parses back to the same float, so
// 0.1f reads as "0.1".
std::string Format(float v) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p);
}
// An absent text reads the same as an empty one.
std::string Format(const RecordText& v) { return v.value_or(""); }
std::string Format(const std::string& v) { return v; }

// The whole text must be one number: "", "12a", " 12" and "+12" fail, as do values outside the
// range of int. "900.0" fails here as well, though the float overload takes it.
bool Parse(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc{} && p == text.data() + text.size();
}
bool Parse(const std::string& text, float& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc{} && p == text.data() + text.size();
}
bool Parse(const std::string& text, RecordText& out) {
    out = text;
    return true;
}
bool Parse(const std::string& text, std::string& out) {
    out = text;
    return true;
}

// One value slot: reads it as text, or writes it from text.
template <class T>
std::string Access(T& slot, const FieldName& f, bool write, std::string& value) {
    if (!write) {
        value = Format(slot);
        return {};
    }
    // Parsing goes into a temporary, so a refused value leaves the slot as it was. Only the
    // numeric overloads of Parse can fail, which is why the message speaks of numbers.
    T parsed{};
    if (!Parse(value, parsed)) return f.name + " holds numbers; \"" + value + "\" is not one";
    slot = parsed;
    return {};
}

// Without an index a read joins the elements with spaces, so 1, 2 and 3 give "1 2 3", and a write
// is refused. With one, the element must already exist: a write never lengthens the sequence.
template <class Seq>
std::string AccessElement(Seq& seq, const FieldName& f, bool write, std::string& value) {
    if (f.index < 0) {
        if (write) return f.name + " is an array: give an element, " + f.name + "[i]";
        value.clear();
        for (size_t i = 0; i < seq.size(); ++i) value += (i ? " " : "") + Format(seq[i]);
        return {};
    }
    if (static_cast<size_t>(f.index) >= seq.size())
        return f.name + " has " + std::to_string(seq.size()) + " elements; there is no [" +
               std::to_string(f.index) + "]";
    return Access(seq[static_cast<size_t>(f.index)], f, write, value);
}

template <class T>
std::string AccessScalar(T& slot, const FieldName& f, bool write, std::string& value) {
    if (f.index >= 0) return f.name + " is not an array";
    return Access(slot, f, write, value);
}

// A saved field, through the save record's member list; `found` tells whether the record has it.
template <class Record>
std::string AccessRecord(Record& record, const RecordLayout<Record>& layout, const FieldName& f, bool write,
                         std::string& value, bool& found) {
    for (const auto& m : layout.members) {
        if (m.name != f.name) continue;
        found = true;
        // The type of the stored member pointer chooses the handler. The vector forms match their
        // own lambdas exactly, and whatever remains goes to the generic one, which rejects an
        // index.
        return std::visit(
            Overloaded{
                [&](auto Record::*scalar) -> std::string {
                    return AccessScalar(record.*scalar, f, write, value);
                },
                [&](std::vector<int32_t> Record::*v) { return AccessElement(record.*v, f, write, value); },
                [&](std::vector<float> Record::*v) { return AccessElement(record.*v, f, write, value); },
                [&](std::vector<RecordText> Record::*v) { return AccessElement(record.*v, f, write, value); },
            },
            m.field);
    }
    found = false;
    return {};
}

// The ranked battle's fields, which live in memory only and so are in no record.
using BattleField = std::variant<int HexagonState::*, float HexagonState::*, std::string HexagonState::*,
                                 std::array<int, 11> HexagonState::*>;
struct BattleMember {
    const char* name;
    BattleField field;
};
// A field that is in neither save record can be reached only if it is listed here. Those of the
// array form take indexes 0 to 10.
const BattleMember kBattleFields[] = {
    {"hexagonBattleResultCheck", &HexagonState::hexagonBattleResultCheck},
    {"hexagonFriendlyTotalCount", &HexagonState::hexagonFriendlyTotalCount},
    {"hexagonUserTotalCount", &HexagonState::hexagonUserTotalCount},
    {"hexagonGetTotalGoldAmount", &HexagonState::hexagonGetTotalGoldAmount},
    {"hexagonGetTotalExpAmount", &HexagonState::hexagonGetTotalExpAmount},
    {"hexagonUserName", &HexagonState::hexagonUserName},
    {"hexagonUserPoint", &HexagonState::hexagonUserPoint},
    {"hexagonUserLevel", &HexagonState::hexagonUserLevel},
    {"hexagonWeaponIndex", &HexagonState::hexagonWeaponIndex},
    {"hexagonWeaponType", &HexagonState::hexagonWeaponType},
    {"hexagonShieldIndex", &HexagonState::hexagonShieldIndex},
    {"hexagonArmorIndex", &HexagonState::hexagonArmorIndex},
    {"hexagonWeaponAttack", &HexagonState::hexagonWeaponAttack},
    {"hexagonShieldDefence", &HexagonState::hexagonShieldDefence},
    {"hexagonGolemIndex", &HexagonState::hexagonGolemIndex},
    {"hexagonGolemLevel", &HexagonState::hexagonGolemLevel},
    {"hexagonMagicmonIndex", &HexagonState::hexagonMagicmonIndex},
    {"hexagonMagicmonLevel", &HexagonState::hexagonMagicmonLevel},
    {"hexagonUserSockets", &HexagonState::hexagonUserSockets},
    {"hexagonUserProperty", &HexagonState::hexagonUserProperty},
};

// Tries the player record, then the ranked-mode record, then the battle fields, and the first
// match wins. `found` keeps a known field with a bad index or value apart from an unknown name:
// the former returns its error at once instead of searching on.
std::string AccessState(Engine&, const std::string& text, bool write, std::string& value) {
    FieldName f;
    std::string error;
    if (!SplitName(text, f, error)) return error;
    DataManager* dm = DataManager::Instance();
    if (!dm || !dm->_playerData || !dm->_hexagonData) return "there is no state object yet";
    bool found = false;

    PlayerData player = MakePlayerData(*dm->_playerData);
    error = AccessRecord(player, PlayerDataLayout(), f, write, value, found);
    if (found) {
        // The access changed only the temporary record, so without this copy a write would be
        // lost. On an error the live state is not touched.
        if (write && error.empty()) CopyPlayerData(player, *dm->_playerData);
        return error;
    }
    HexagonData hexagon = MakeHexagonData(*dm->_hexagonData);
    error = AccessRecord(hexagon, HexagonDataLayout(), f, write, value, found);
    if (found) {
        if (write && error.empty()) CopyHexagonData(hexagon, *dm->_hexagonData);
        return error;
    }
    // A reference this time, so a write takes effect directly and needs no copying back.
    HexagonState& live = *dm->_hexagonData;
    for (const BattleMember& m : kBattleFields) {
        if (f.name != m.name) continue;
        return std::visit(
            Overloaded{
                [&](std::array<int, 11> HexagonState::*a) { return AccessElement(live.*a, f, write, value); },
                [&](auto HexagonState::*scalar) -> std::string {
                    return AccessScalar(live.*scalar, f, write, value);
                },
            },
            m.field);
    }
    return "no state field named " + f.name;
}

}  // namespace

std::string ReadStateField(Engine& engine, const std::string& field, std::string& value) {
    return AccessState(engine, field, false, value);
}

std::string WriteStateField(Engine& engine, const std::string& field, const std::string& value) {
    // AccessState uses one string for both directions and so needs a modifiable one; the caller's
    // stays as it is.
    std::string v = value;
    return AccessState(engine, field, true, v);
}

// The file does not say beforehand which record it holds, so decoding as player data is tried
// first and as ranked-mode data second. If both fail, the message carries the reason from the
// player attempt.
std::string ReadSavedField(const std::string& path, const std::string& field, std::string& value) {
    FieldName f;
    std::string error;
    if (!SplitName(field, f, error)) return error;
    auto bytes = file_io::ReadFile(path, SaveSystem::kMaxSaveFileBytes);
    if (!bytes.bytes) return "cannot read " + path + ": " + bytes.error;
    bool found = false;
    std::string playerError, hexagonError;
    if (auto player = DecodeRecord(*bytes.bytes, PlayerDataLayout(), &playerError)) {
        error = AccessRecord(*player, PlayerDataLayout(), f, false, value, found);
    } else if (auto hexagon = DecodeRecord(*bytes.bytes, HexagonDataLayout(), &hexagonError)) {
        error = AccessRecord(*hexagon, HexagonDataLayout(), f, false, value, found);
    } else {
        return path + " holds neither save record: " + playerError;
    }
    return found ? error : "the save has no field named " + f.name;
}

bool StateValueMatches(const std::string& actual, const std::string& expected) {
    float a = 0, e = 0;
    // The tolerance is relative to the expected value: for 900 it is about 0.0009. An expected 0
    // leaves no tolerance, so the equality test has to come first to accept 0 against 0. If either
    // side is not a single number, as with the joined "1 2 3", the texts must be identical.
    if (Parse(actual, a) && Parse(expected, e)) return a == e || std::fabs(a - e) <= 1e-6f * std::fabs(e);
    return actual == expected;
}

}  // namespace vrpg
