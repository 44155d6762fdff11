/*
 * Writes a save record as JSON text and reads such text back, driven by the record's layout table
 * rather than by code for each member. Writing visits the members in layout order and picks a text
 * form by member type. Reading first protects negative zeros, then parses, checks the set of keys
 * and converts each value with a range check. The value readers report a problem by throwing
 * Invalid, which RecordFromJson turns into an empty result and a message.
 */
#include "core/state/record_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "core/state/hexagon_data.h"
#include "core/state/player_data.h"

namespace vrpg {

namespace {

// Ordered, so that errors name the first bad key as it stands in the file.
using Json = nlohmann::ordered_json;

// JSON has no literal for NaN or infinity, so these go out as strings that ReadFloat recognises.
std::string FloatText(float v) {
    if (std::isnan(v)) return "\"NaN\"";
    if (std::isinf(v)) return v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    // "-0" would read back as the integer 0 and lose its sign.
    if (v == 0 && std::signbit(v)) return "-0.0";
    // Without a precision, to_chars gives the shortest text that reads back as the same float,
    // such as 0.55 for 0.55f. That always fits in 32 bytes, so the error code is not examined.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string ValueText(int32_t v) { return std::to_string(v); }
std::string ValueText(float v) { return FloatText(v); }
std::string ValueText(const RecordText& v) {
    if (!v) return "null";
    // Bytes that are not UTF-8 come out as U+FFFD rather than failing the whole dump.
    return Json(*v).dump(-1, ' ', false, Json::error_handler_t::replace);
}
// The overloads for single values must stay above this template: plain numbers bring no
// argument-dependent lookup, so later ones would not be found.
template <class T>
std::string ValueText(const std::vector<T>& values) {
    std::string s = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) s += ", ";
        s += ValueText(values[i]);
    }
    return s + "]";
}

// Carries the message from a reader up to RecordFromJson, which catches it, so callers do not see
// this type.
struct Invalid {
    std::string why;
};

// A bare "-0" parses as the integer 0 and would lose its sign; the other side writes float
// members that way. Outside strings, each "-0" with no fraction or exponent becomes "-0.0",
// which keeps the sign, and whole-number members take an exact zero float as 0.
std::string KeepNegativeZero(std::string_view text) {
    std::string out;
    // Each replacement adds two characters, so the spare 16 cover eight of them before the string
    // has to grow.
    out.reserve(text.size() + 16);
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        out += c;
        if (inString) {
            // A backslash and the character after it are copied as a pair, so an escaped quote
            // does not end the string.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '0') {
            // The end of the text counts as a space, so a final "-0" is bare too. "[-0, 1]"
            // becomes "[-0.0, 1]", while "-0.5" stays as it is.
            char after = i + 2 < text.size() ? text[i + 2] : ' ';
            bool bare = !(after >= '0' && after <= '9') && after != '.' && after != 'e' && after != 'E';
            if (bare) {
                // The minus sign is already in out; the source's own 0 is skipped next, as this
                // text replaces it.
                out += "0.0";
                ++i;
            }
        }
    }
    return out;
}

// Numbers with a fraction or exponent are refused even when their value is whole, such as 3.0;
// negative zero is the exception.
int32_t ReadInt(const Json& j, const std::string& where) {
    // "-0" (see KeepNegativeZero) is a whole zero.
    if (j.is_number_float() && j.get<double>() == 0 && std::signbit(j.get<double>())) return 0;
    if (j.is_number_integer()) {
        // The parser stores non-negative integers as unsigned and negative ones as signed.
        // Comparing in 64 bits before narrowing makes 2147483648 an error instead of letting it
        // wrap to a negative number.
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u <= uint64_t(std::numeric_limits<int32_t>::max())) return int32_t(u);
        } else {
            auto i = j.get<int64_t>();
            if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
                return int32_t(i);
        }
    }
    throw Invalid{where + ": expected a whole number from -2147483648 to 2147483647"};
}

float ReadFloat(const Json& j, const std::string& where) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    } else if (j.is_number()) {
        double d = j.get<double>();
        // Halfway between the largest float and the next power of two still rounds down to it.
        constexpr double kLimit = double(std::numeric_limits<float>::max()) + 0x1p103;
        // The largest float is written as 3.4028235e+38, which as a double lies slightly above
        // that float, so comparing with the maximum itself would refuse it. The limit itself is
        // excluded, as it would round to infinity.
        if (std::fabs(d) < kLimit) return float(d);
    }
    throw Invalid{where + ": expected a number within the single-precision range"};
}

// Null and an empty string stay distinct in the record.
RecordText ReadText(const Json& j, const std::string& where) {
    if (j.is_null()) return std::nullopt;
    if (j.is_string()) return j.get<std::string>();
    throw Invalid{where + ": expected a string or null"};
}

template <class T, class ReadOne>
std::vector<T> ReadArray(const Json& j, const std::string& where, int32_t fixedLength, ReadOne readOne) {
    if (!j.is_array()) throw Invalid{where + ": expected a list"};
    // Shorter lists, even empty ones, are accepted: eventCheck may have 0 to 3 elements.
    if (j.size() > size_t(fixedLength))
        throw Invalid{where + ": " + std::to_string(j.size()) + " elements, at most " +
                      std::to_string(fixedLength) + " allowed"};
    std::vector<T> out;
    out.reserve(j.size());
    // The index goes into the message, so a bad second element is reported as "eventCheck[1]".
    for (size_t i = 0; i < j.size(); ++i) out.push_back(readOne(j[i], where + "[" + std::to_string(i) + "]"));
    return out;
}

}  // namespace

template <class Record>
std::string RecordToJson(const Record& record, const RecordLayout<Record>& layout) {
    std::string out = "{\n";
    for (size_t i = 0; i < layout.members.size(); ++i) {
        const auto& entry = layout.members[i];
        out += "  ";
        // Going through the text overload gives the name its quotes and escapes.
        out += ValueText(RecordText(std::string(entry.name)));
        out += ": ";
        // The visit yields a member pointer of the exact type, which selects the matching
        // ValueText overload at compile time.
        std::visit([&](auto field) { out += ValueText(record.*field); }, entry.field);
        out += i + 1 < layout.members.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

// Succeeds only if the object has exactly the layout's members. On failure the reason goes to
// error, which may be null; on success error is left untouched.
template <class Record>
std::optional<Record> RecordFromJson(std::string_view text, const RecordLayout<Record>& layout,
                                     std::string* error) {
    try {
        Json j;
        try {
            j = Json::parse(KeepNegativeZero(text));
        } catch (const Json::exception& e) {
            // Parser errors become Invalid, so they leave by the same path as bad values.
            throw Invalid{std::string("not valid JSON: ") + e.what()};
        }
        if (!j.is_object()) throw Invalid{"expected a JSON object"};
        std::unordered_set<std::string_view> known;
        for (const auto& entry : layout.members) known.insert(entry.name);
        // Unknown keys are checked before missing ones, so a misspelled name is reported as it
        // stands in the file.
        for (const auto& item : j.items())
            if (!known.count(item.key())) throw Invalid{"unknown member " + item.key()};
        // Filled locally and returned only when complete, so a failure halfway does not hand out a
        // partial record.
        Record record;
        for (const auto& entry : layout.members) {
            std::string name(entry.name);
            auto it = j.find(name);
            if (it == j.end()) throw Invalid{"member " + name + " is missing"};
            const Json& v = *it;
            int32_t n = entry.fixedLength;
            // A new member type in the layout needs an arm here and a ValueText overload, or this
            // file will not compile.
            std::visit(Overloaded{[&](int32_t Record::*f) { record.*f = ReadInt(v, name); },
                                  [&](float Record::*f) { record.*f = ReadFloat(v, name); },
                                  [&](RecordText Record::*f) { record.*f = ReadText(v, name); },
                                  [&](std::vector<int32_t> Record::*f) {
                                      record.*f = ReadArray<int32_t>(v, name, n, ReadInt);
                                  },
                                  [&](std::vector<float> Record::*f) {
                                      record.*f = ReadArray<float>(v, name, n, ReadFloat);
                                  },
                                  [&](std::vector<RecordText> Record::*f) {
                                      record.*f = ReadArray<RecordText>(v, name, n, ReadText);
                                  }},
                       entry.field);
        }
        return record;
    } catch (const Invalid& e) {
        if (error) *error = e.why;
        return std::nullopt;
    }
}

#define VRPG_INSTANTIATE(Record)                                                                 \
    template std::string RecordToJson(const Record&, const RecordLayout<Record>&);               \
    template std::optional<Record> RecordFromJson(std::string_view, const RecordLayout<Record>&, \
                                                  std::string*);
// The template bodies are visible only in this file, so each record type used elsewhere must be
// instantiated here or linking fails.
VRPG_INSTANTIATE(PlayerData)
VRPG_INSTANTIATE(HexagonData)
#undef VRPG_INSTANTIATE

}  // namespace vrpg
