// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace convert {

// A numbered text of the string table stored with the program; empty when there is no such number.
QString loadResString(int number);

} // namespace convert
