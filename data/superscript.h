// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The superscript notation of fields 7 and 17: eleven code-page-1253 characters that stand for raised digits and a raised minus.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace superscript {

struct Code {
    char16_t held;  // the character stored in a value text
    char16_t shown; // the Unicode superscript it stands for
};

// Digits 0..9, then the minus. Code page 1253 puts the digit d at byte 0x96 + d and the minus at 0x8E; each byte is
// held as the character that code page maps it to, or as the C1 control of the same number where it maps none.
inline constexpr std::array<Code, 11> Codes{{
    {u'\u2013', u'\u2070'},
    {u'\u2014', u'\u00B9'},
    {u'\u0098', u'\u00B2'},
    {u'\u2122', u'\u00B3'},
    {u'\u009A', u'\u2074'},
    {u'\u203A', u'\u2075'},
    {u'\u009C', u'\u2076'},
    {u'\u009D', u'\u2077'},
    {u'\u009E', u'\u2078'},
    {u'\u009F', u'\u2079'},
    {u'\u008E', u'\u207B'},
}};

constexpr bool isCode(char16_t c)
{
    return std::ranges::any_of(Codes, [c](const Code &code) { return code.held == c; });
}

constexpr bool isUnicodeSuperscript(char16_t c)
{
    return std::ranges::any_of(Codes, [c](const Code &code) { return code.shown == c; });
}

// The code a Unicode superscript stands for; any other character unchanged.
constexpr char16_t heldFor(char16_t c)
{
    for (const Code &code : Codes)
        if (code.shown == c)
            return code.held;
    return c;
}

// The Unicode superscript a code stands for; any other character unchanged.
constexpr char16_t shownFor(char16_t c)
{
    for (const Code &code : Codes)
        if (code.held == c)
            return code.shown;
    return c;
}

// The plain digit or minus sign (U+2212) a code stands for; any other character unchanged.
constexpr char16_t plainFor(char16_t c)
{
    for (std::size_t i = 0; i < Codes.size(); ++i)
        if (Codes[i].held == c)
            return i < 10 ? char16_t(u'0' + i) : u'\u2212';
    return c;
}

// A value text with every code turned into its Unicode superscript, for drawing in an ordinary font.
inline std::u16string toUnicodeSuperscripts(std::u16string_view text)
{
    std::u16string shown(text);
    std::ranges::transform(shown, shown.begin(), shownFor);
    return shown;
}

template <std::size_t N>
struct Literal {
    char16_t text[N]{};
    constexpr Literal(const char16_t (&source)[N]) { std::copy_n(source, N, text); }
};

template <Literal Source>
inline constexpr auto held = [] {
    std::array<char16_t, std::size(Source.text)> codes{};
    std::ranges::transform(Source.text, codes.begin(), heldFor);
    return codes;
}();

} // namespace superscript

// Lets a row quote a value as it reads (u"1s² 2s¹"_sup) while the table stores the codes, converted at compile time.
template <superscript::Literal Source>
constexpr std::u16string_view operator""_sup()
{
    return {superscript::held<Source>.data(), superscript::held<Source>.size() - 1};
}
