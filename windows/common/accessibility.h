// What screen readers read from the designed labels and small windows: each label its own text, each value of the
// detail window its caption and value, superscript codes as the digits and minus they stand for; each window its title.
#pragma once

// Installs the labels' and windows' accessibility interfaces; the program and its widget tests call it once, before
// any window is made.
void installAccessibility();
