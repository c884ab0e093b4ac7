// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class QObject;

namespace accessibility {

// The part of a line edit that tells a screen reader of its selection and cursor, through its
// signals: blocked while the focus arrives, it keeps a reader from hearing of them before it
// hears of the focus.
QObject* lineControl(QLineEdit* edit);

} // namespace accessibility
