// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the arrow keys, Home and End take the focus in the element grid, worked out from the buttons' designed places.
#pragma once

#include "periodic/form1_design.h"

namespace form1 {

enum class GridMove { Left, Right, Up, Down, RowStart, RowEnd };

namespace grid {

constexpr int Count = int(ElementButtons.size());

constexpr TwipPoint placeOf(int n)
{
    return ElementButtons[std::size_t(n - 1)].place;
}

// The element nearest to n on one side (+1 right or down, -1 left or up) in its row or column, across any gap; 0 at
// the end.
constexpr int nearest(int n, bool inRow, int side)
{
    const TwipPoint from = placeOf(n);
    int best = 0;
    int bestDistance = 0;
    for (int m = 1; m <= Count; ++m) {
        const TwipPoint to = placeOf(m);
        const bool inLine = inRow ? to.top == from.top : to.left == from.left;
        const int distance = side * (inRow ? to.left - from.left : to.top - from.top);
        if (inLine && distance > 0 && (best == 0 || distance < bestDistance)) {
            best = m;
            bestDistance = distance;
        }
    }
    return best;
}

// The first (-1) or last (+1) element of n's row.
constexpr int rowEnd(int n, int side)
{
    while (const int next = nearest(n, true, side))
        n = next;
    return n;
}

// A separate row is lifted out of a period: the elements numbered just before its first and just after its last stand
// side by side in that period, above it (barium and lutetium round the lanthanides).
constexpr bool liftedOut(int first, int last)
{
    return first > 1 && last < Count && placeOf(first - 1).top == placeOf(last + 1).top &&
           placeOf(first - 1).top < placeOf(first).top && nearest(first - 1, true, +1) == last + 1;
}

} // namespace grid

// The element that a move from n reaches: the neighbour in the row or column as drawn, across gaps. The focus stops
// where a row or column ends, without wrapping, except at the ends of the two separate rows, which lead back to the
// period they were lifted from, either side of its asterisks: Left from lanthanum to barium, Right from ytterbium to
// lutetium. Up and Down pass straight between period 7 and the separate rows under groups 4 to 17.
constexpr int moveFrom(int n, GridMove move)
{
    using namespace grid;
    const int first = rowEnd(n, -1);
    const int last = rowEnd(n, +1);
    switch (move) {
    case GridMove::Left:
    case GridMove::Right: {
        const int side = move == GridMove::Left ? -1 : +1;
        if (const int next = nearest(n, true, side))
            return next;
        return liftedOut(first, last) ? n + side : n;
    }
    case GridMove::Up:
    case GridMove::Down: {
        const int next = nearest(n, false, move == GridMove::Up ? -1 : +1);
        return next ? next : n;
    }
    case GridMove::RowStart:
        return first;
    case GridMove::RowEnd:
        return last;
    }
    return n;
}

namespace grid {

// An asterisk mark stands at the place a separate row was lifted from: in the period, over the edge of the button of
// the element before the row, next to the one after.
constexpr bool marksLiftedRow(std::u16string_view label)
{
    const auto mark = std::ranges::find(Labels, label, &LabelDesign::name);
    if (mark == Labels.end() || mark->caption != u"*")
        return false;
    for (int before = 1; before < Count; ++before) {
        const TwipPoint place = placeOf(before);
        if (place.top != mark->rect.top || mark->rect.left < place.left || mark->rect.left >= place.left + ButtonWidth)
            continue;
        const int after = nearest(before, true, +1);
        return after > before + 1 && rowEnd(before + 1, -1) == before + 1 && rowEnd(before + 1, +1) == after - 1 &&
               liftedOut(before + 1, after - 1);
    }
    return false;
}

} // namespace grid

// The asterisk beside lutetium, and the upper of the two beside lawrencium, stand where the ends of the lanthanide
// and actinide rows lead.
static_assert(grid::marksLiftedRow(u"Label2") && grid::marksLiftedRow(u"Label3"),
              "the asterisks mark the places of the separate rows");

} // namespace form1
