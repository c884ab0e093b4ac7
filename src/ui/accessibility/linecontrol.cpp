// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/linecontrol.h"

#include <QLineEdit>

namespace accessibility {

QObject* lineControl(QLineEdit* edit)
{
    for (QObject* child : edit->children()) {
        if (child->inherits("QWidgetLineControl"))
            return child;
    }
    return nullptr;
}

} // namespace accessibility
