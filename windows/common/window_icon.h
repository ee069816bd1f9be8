// The one picture that all three windows carry as their icon: 72 x 72 pixels in 24-bit colour.
#pragma once

#include <QIcon>

QIcon programIcon();
