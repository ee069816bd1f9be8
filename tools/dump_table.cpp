// Prints the element table as JSON Lines: one object a row, the key "row" and then the record's 22 texts by name.
#include "data/element_table.h"

#include <cstdio>
#include <string>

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

} // namespace

int main()
{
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
    return 0;
}
