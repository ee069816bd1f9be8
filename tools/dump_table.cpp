// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the element table as JSON Lines: one object a row, the key "row" and then the record's 22 texts by name;
// with --sources, after the rows, each field's reference, the sources, the listed differences and the estimates.
#include "data/element_sources.h"
#include "data/element_table.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace {

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// A JSON string of the text's exact characters in UTF-8; only what JSON requires is escaped.
std::string jsonString(std::u16string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            appendUtf8(out, c);
        }
    }
    return out + '"';
}

// A UTF-8 text of the sources, as a JSON string; only what JSON requires is escaped.
std::string jsonString(std::string_view utf8)
{
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// One object: the first key with its number, then the named texts in the order given.
void printObject(std::string_view key, int number,
                 std::initializer_list<std::pair<std::string_view, std::string>> texts)
{
    std::string line = "{\"" + std::string(key) + "\": " + std::to_string(number);
    for (const auto &[name, value] : texts)
        line += ", \"" + std::string(name) + "\": " + value;
    line += "}\n";
    std::fputs(line.c_str(), stdout);
}

void printSources()
{
    for (int f = 1; f <= FieldCount; ++f) {
        const sources::FieldSource &s = sources::FieldSources[f - 1];
        printObject("field", f,
                    {{"name", jsonString(s.field)},
                     {"reference", jsonString(s.reference)},
                     {"unit", jsonString(s.unit)},
                     {"convention", jsonString(s.convention)},
                     {"tolerance", jsonString(s.tolerance)}});
    }
    int number = 0;
    for (const sources::Source &s : sources::Sources)
        printObject("source", ++number,
                    {{"key", jsonString(s.key)}, {"citation", jsonString(s.citation)}, {"unit", jsonString(s.unit)}});
    number = 0;
    for (const sources::Difference &d : sources::Differences)
        printObject("difference", ++number,
                    {{"row", std::to_string(d.row)},
                     {"field", jsonString(d.field)},
                     {"stored", jsonString(d.stored)},
                     {"reference", jsonString(d.reference)},
                     {"reason", jsonString(sources::reasonName(d.reason))},
                     {"note", jsonString(d.note)},
                     {"follows", jsonString(d.follows)}});
    number = 0;
    for (const sources::Estimate &e : sources::Estimates)
        printObject("estimate", ++number,
                    {{"row", std::to_string(e.row)}, {"field", jsonString(e.field)}, {"note", jsonString(e.note)}});
}

} // namespace

int main(int argc, char **argv)
{
    const bool withSources = argc == 2 && std::string_view(argv[1]) == "--sources";
    if (argc > 1 && !withSources) {
        std::fputs("usage: dump_table [--sources]\n", stderr);
        return 2;
    }
    for (int n = 1; n <= ElementCount; ++n) {
        std::string line = "{\"row\": " + std::to_string(n);
        for (int f = 0; f <= FieldCount; ++f) {
            line += ", \"";
            line += RecordMembers[f].name;
            line += "\": " + jsonString(field(element(n), f));
        }
        line += "}\n";
        std::fputs(line.c_str(), stdout);
    }
    if (withSources)
        printSources();
    return 0;
}
