// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The constant table of the 118 elements, joined from its two halves at compile time.
#include "data/element_table.h"

#include "data/element_rows_1_56.h"
#include "data/element_rows_57_118.h"

#include <algorithm>

namespace {

template <std::size_t A, std::size_t B>
constexpr std::array<ElementRecord, A + B> joined(const std::array<ElementRecord, A> &first,
                                                  const std::array<ElementRecord, B> &second)
{
    std::array<ElementRecord, A + B> rows{};
    std::ranges::copy(second, std::ranges::copy(first, rows.begin()).out);
    return rows;
}

constexpr std::array<ElementRecord, ElementCount> ElementTable =
    joined(ElementRowsHydrogenToBarium, ElementRowsLanthanumOn);

constexpr bool everyRowTitled()
{
    return std::ranges::none_of(ElementTable, [](const ElementRecord &r) { return r.WindowTitle.empty(); });
}

static_assert(everyRowTitled());
static_assert(ElementTable[0].WindowTitle == u" Υδρογόνο   (H)");
static_assert(ElementTable[ElementCount - 1].AtomicNumber == u"118");

} // namespace

// Checked in every build: a number outside 1..118 throws std::out_of_range rather than reading past the table.
const ElementRecord &element(int atomicNumber)
{
    return ElementTable.at(std::size_t(atomicNumber - 1));
}
