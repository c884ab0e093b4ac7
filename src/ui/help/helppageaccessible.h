// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessibility/textpageaccessible.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class QTextBrowser;

namespace help {

class LinkAccessible;

// The help page as a screen reader reads it: a document, whose links are its children (role
// link, named by their text, with the action that follows them). Qt's bridge to AT-SPI carries
// neither hypertext nor hyperlinks, so a link the keyboard reaches (the page's selection on it)
// is reported as the focused object, and leaving the links for the page's text gives the focus
// back to the document. Made only when a screen reader asks for the page.
class HelpPageAccessible : public accessibility::TextPageAccessible
{
public:
    explicit HelpPageAccessible(QTextBrowser* page);
    ~HelpPageAccessible() override;
    HelpPageAccessible(const HelpPageAccessible&) = delete;
    HelpPageAccessible& operator=(const HelpPageAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;
    bool isValid() const override;

    // The link of the page the keyboard stands on; -1 for none.
    int currentLink() const;
    // The characters of link `index` in the page's text.
    int linkStart(int index) const;
    int linkEnd(int index) const;
    QString linkTarget(int index) const;
    QTextBrowser* browser() const;
    // The page shown anew with its caret at `position` (pageShown()).
    void showAt(int position);
    // Whether what Qt tells of the page reaches a reader (UnheardPage).
    void setHeard(bool heard);

private:
    struct Link
    {
        int start;
        int end;
        QString target;
        LinkAccessible* accessible; // made when first asked for
        QAccessible::Id id;
    };
    const QList<Link>& links() const;
    void forgetLinks() const;
    // Tells a screen reader of the link the keyboard reached, or of the page once it left them.
    void followKeyboard();

    mutable QList<Link> m_links;
    mutable bool m_linksKnown = false;
    int m_reported = -1; // the link last reported focused
    bool m_followPending = false;
    bool m_heard = true;
    QPointer<QObject> m_keys; // the page's, which may go first
    QList<QMetaObject::Connection> m_connections;
};

// The help page of `browser` shown anew, at `anchor` (its start when empty): the caret goes to
// the start of that section, and a screen reader, when the page has the focus, is told of the
// page focused with its caret there, so that reading goes on from the section.
void pageShown(QTextBrowser* browser, const QString& anchor);

// While it lives, the caret and selection of the page of `browser` move without a screen reader
// hearing of it, when the page does not have the focus: a search from the find box moves them
// as one types, and the reader follows the box.
class UnheardPage
{
public:
    explicit UnheardPage(QTextBrowser* browser);
    ~UnheardPage();
    UnheardPage(const UnheardPage&) = delete;
    UnheardPage& operator=(const UnheardPage&) = delete;

private:
    HelpPageAccessible* m_page = nullptr;
};

// The help viewer's window and page as a screen reader reads them (see HelpPageAccessible).
void useHelpAccessibles();

} // namespace help
