// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace accessibility {

// Every line edit and text page of the program is read through the interfaces of this folder in
// place of Qt's own (see boundedtext.h). Called by each window that has one; once is enough.
void useBoundedTextInterfaces();

} // namespace accessibility
