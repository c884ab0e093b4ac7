// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/textinterfaces.h"

#include "ui/accessibility/lineeditaccessible.h"
#include "ui/accessibility/textpageaccessible.h"

#include <QLineEdit>
#include <QTextEdit>

namespace accessibility {

namespace {

// Asked for each class of an object from its own up: a subclass with an interface of its own
// (the result label's) is answered before its base classes are.
QAccessibleInterface* boundedTextInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLineEdit"))
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(edit);
    if (className == QLatin1String("QTextBrowser") || className == QLatin1String("QTextEdit"))
        if (auto* page = qobject_cast<QTextEdit*>(object))
            return new TextPageAccessible(page);
    return nullptr;
}

} // namespace

void useBoundedTextInterfaces()
{
    QAccessible::installFactory(boundedTextInterface);
}

} // namespace accessibility
