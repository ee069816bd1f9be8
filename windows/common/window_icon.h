// The one picture that all three windows carry as their icon: 72 x 72 pixels in 24-bit colour.
#pragma once

#include <QIcon>

// One icon for the whole run: every window shares its pixmaps instead of caching copies of its own.
const QIcon &programIcon();
