#include "engine/io/csv_reader.h"

#include <csv.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vrpg {

namespace {

// libcsv reports fields and record ends through callbacks; it does not count lines, so the
// text is fed one line at a time and the line a record starts on is noted here.
struct ParseState {
    CsvDocument* doc = nullptr;
    CsvRecord current;
    int feedLine = 0;         // line of the chunk being fed
    bool recordOpen = false;  // some of the current record has been fed
};

void OnField(void* bytes, size_t length, void* data) {
    auto* state = static_cast<ParseState*>(data);
    if (state->current.line == 0) state->current.line = state->feedLine;
    state->current.fields.emplace_back(static_cast<const char*>(bytes), length);
}

void OnRecordEnd(int /*terminator*/, void* data) {
    auto* state = static_cast<ParseState*>(data);
    state->doc->records.push_back(std::move(state->current));
    state->current = CsvRecord{};
    state->recordOpen = false;
}

int NoSpace(unsigned char) { return 0; }

bool IsBlankLine(std::string_view chunk) {
    for (char c : chunk)
        if (c != '\r' && c != '\n') return false;
    return true;
}

// The end of the line starting at pos: after its "\n", its "\r\n" or a lone "\r" (old Mac
// files), so line numbers count every kind of line break.
size_t LineEnd(std::string_view text, size_t pos) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) return text.size();
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    return end + 1;
}

CsvDocument Malformed(int line, std::string_view what) {
    CsvDocument doc;
    doc.status = CsvStatus::Malformed;
    doc.error = std::string(what);
    doc.errorLine = line;
    return doc;
}

}  // namespace

CsvDocument ParseCsv(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    CsvDocument doc;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        doc.status = CsvStatus::Unreadable;
        doc.error = "the CSV reader could not start";
        return doc;
    }
    csv_set_space_func(&parser, NoSpace);

    ParseState state;
    state.doc = &doc;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = LineEnd(text, pos);
        std::string_view chunk = text.substr(pos, end - pos);
        // libcsv grows a field's buffer by its block size at a time: keep the block as large as
        // what is held already (or this line), so a huge field costs a few copies, not thousands.
        csv_set_blk_size(&parser, std::max({size_t(128), parser.entry_size, chunk.size()}));
        ++state.feedLine;
        if (!state.recordOpen && !IsBlankLine(chunk)) {
            state.recordOpen = true;
            state.current.line = state.feedLine;
        }
        if (csv_parse(&parser, chunk.data(), chunk.size(), OnField, OnRecordEnd, &state) != chunk.size()) {
            int line = state.feedLine;
            csv_free(&parser);
            return Malformed(line, "a quote stands inside an unquoted field or after a closing quote");
        }
        pos = end;
    }
    if (csv_fini(&parser, OnField, OnRecordEnd, &state) != 0) {
        int line = state.current.line;
        csv_free(&parser);
        return Malformed(line, "a quoted field is never closed");
    }
    csv_free(&parser);
    return doc;
}

CsvDocument ReadCsvFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        CsvDocument doc;
        doc.status = CsvStatus::Missing;
        doc.error = "the file does not exist";
        return doc;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        CsvDocument doc;
        doc.status = CsvStatus::Unreadable;
        doc.error = "the file could not be read";
        return doc;
    }
    return ParseCsv(text);
}

}  // namespace vrpg
