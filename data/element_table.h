// SPDX-FileCopyrightText: 2026 The periodic-table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lookup into the constant table of the 118 elements.
#pragma once

#include "data/element_record.h"

inline constexpr int ElementCount = 118;

// Row N of the table, for atomic number N from 1 to 118 (115 and 117 are the undiscovered places); any other number
// throws std::out_of_range, in every build.
const ElementRecord &element(int atomicNumber);
