// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/helpviewer.h"

#include "pictures/pictureengine.h"
#include "ui/accessibility/textinterfaces.h"
#include "ui/help/findbox.h"
#include "ui/help/helpbrowser.h"
#include "ui/help/helppageaccessible.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("helpViewer"));
    accessibility::useBoundedTextInterfaces();
    help::useHelpAccessibles();
    setWindowTitle(tr("Tralumet 95 Help"));
    setWindowIcon(picture(QStringLiteral("tralumet95")));
    resize(620, 540);

    const auto makeButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    m_contents = makeButton("cmdContents", tr("&Contents"));
    m_back = makeButton("cmdBack", tr("&Back"));
    m_forward = makeButton("cmdForward", tr("&Forward"));
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpText"));
    m_browser->setAccessibleName(tr("Help page"));
    // Links lead from page to page of the document and nowhere else.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    // Nearly every page is longer than the window. A scroll bar that comes only once the page is
    // laid out narrows it and has the page laid out a second time.
    m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_findBar = new QWidget(this);
    m_findBar->setObjectName(QStringLiteral("findBar"));
    auto* findLabel = new QLabel(tr("Fi&nd:"), m_findBar);
    m_findText = new FindBox(m_findBar);
    m_findText->setObjectName(QStringLiteral("findText"));
    findLabel->setBuddy(m_findText);
    auto* findPrevious = new QPushButton(tr("&Previous"), m_findBar);
    findPrevious->setObjectName(QStringLiteral("cmdFindPrevious"));
    auto* findNext = new QPushButton(tr("N&ext"), m_findBar);
    findNext->setObjectName(QStringLiteral("cmdFindNext"));
    m_findStatus = new QLabel(m_findBar);
    m_findStatus->setObjectName(QStringLiteral("findStatus"));
    auto* findClose = new QToolButton(m_findBar);
    findClose->setObjectName(QStringLiteral("cmdFindClose"));
    findClose->setText(QStringLiteral("\u00d7"));
    findClose->setToolTip(tr("Close the find bar (Esc)"));
    // Read out by what it does, not by the cross it shows.
    findClose->setAccessibleName(tr("Close the find bar"));
    findClose->setAutoRaise(true);
    for (QPushButton* button : {findPrevious, findNext})
        button->setAutoDefault(false);

    auto* findRow = new QHBoxLayout(m_findBar);
    findRow->setContentsMargins(0, 0, 0, 0);
    findRow->addWidget(findLabel);
    findRow->addWidget(m_findText, 1);
    findRow->addWidget(findPrevious);
    findRow->addWidget(findNext);
    findRow->addWidget(m_findStatus);
    findRow->addWidget(findClose);
    m_findBar->hide();

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_contents);
    buttonRow->addWidget(m_back);
    buttonRow->addWidget(m_forward);
    buttonRow->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->addLayout(buttonRow);
    column->addWidget(m_browser, 1);
    column->addWidget(m_findBar);

    connect(m_contents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(m_back, &QPushButton::clicked, this, &HelpViewer::back);
    connect(m_forward, &QPushButton::clicked, this, &HelpViewer::forward);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    // The keys the page area itself would take for its own history, which knows no pages.
    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, this, &HelpViewer::back);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, this, &HelpViewer::forward);

    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, &HelpViewer::showFindBar);
    auto* findNextKey = new QShortcut(QKeySequence::FindNext, this);
    connect(findNextKey, &QShortcut::activated, this, [this] { find(false); });
    auto* findPreviousKey = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findPreviousKey, &QShortcut::activated, this, [this] { find(true); });
    connect(findNext, &QPushButton::clicked, this, [this] { find(false); });
    connect(findPrevious, &QPushButton::clicked, this, [this] { find(true); });
    connect(findClose, &QToolButton::clicked, this, &HelpViewer::hideFindBar);
    connect(m_findText, &QLineEdit::textEdited, this, [this] {
        // Searching as one types starts again where the current match begins.
        const help::UnheardPage unheard(m_browser);
        QTextCursor cursor = m_browser->textCursor();
        cursor.setPosition(cursor.selectionStart());
        m_browser->setTextCursor(cursor);
        find(false);
    });
    m_findText->installEventFilter(this);
}

void HelpViewer::openDocument(const QString& fileName)
{
    m_file = fileName;
    m_browser->setDocumentFile(fileName);
    // The contents page is where reading starts: there is nothing to go back to yet.
    m_visited.clear();
    m_shown = -1;
    showContents();
}

void HelpViewer::followLink(const QUrl& link)
{
    // The browser hands over a link already resolved against the page it stands on; one that
    // leads anywhere but into the open document is not followed, nor one to an anchor that
    // stands on none of its pages.
    const QUrl target = m_browser->source().resolved(link);
    constexpr auto fileOnly = QUrl::RemoveQuery | QUrl::RemoveFragment;
    if (target.adjusted(fileOnly) != m_browser->source().adjusted(fileOnly))
        return;
    const QString anchor = target.fragment(QUrl::FullyDecoded);
    const QString page
        = anchor.isEmpty() ? HelpBrowser::pageOf(target) : m_browser->pageHolding(anchor);
    if (!page.isEmpty() || anchor.isEmpty())
        visit(page.isEmpty() ? this->page() : page, anchor);
}

void HelpViewer::visit(const QString& page, const QString& anchor)
{
    if (m_shown < 0 || m_visited.at(m_shown) != page) {
        m_visited.resize(m_shown + 1);
        m_visited += page;
        ++m_shown;
    }
    showPage(page, anchor);
}

void HelpViewer::back()
{
    if (m_shown > 0)
        showPage(m_visited.at(--m_shown), QString());
}

void HelpViewer::forward()
{
    if (m_shown + 1 < m_visited.size())
        showPage(m_visited.at(++m_shown), QString());
}

void HelpViewer::showPage(const QString& page, const QString& anchor)
{
    QUrl address = m_browser->pageAddress(page);
    if (anchor != page)
        address.setFragment(anchor);
    m_browser->setSource(address, QTextDocument::HtmlResource);
    // Its own history would only repeat ours, and its Back would come back where the page was
    // left, not to its start.
    m_browser->clearHistory();
    if (address.fragment().isEmpty()) {
        m_browser->horizontalScrollBar()->setValue(0);
        m_browser->verticalScrollBar()->setValue(0);
    }
    m_back->setEnabled(m_shown > 0);
    m_forward->setEnabled(m_shown + 1 < m_visited.size());
    help::pageShown(m_browser, address.fragment(QUrl::FullyDecoded));
}

QString HelpViewer::page() const
{
    return HelpBrowser::pageOf(m_browser->source());
}

QTextBrowser* HelpViewer::browser() const
{
    return m_browser;
}

void HelpViewer::showContents()
{
    visit(QString::fromLatin1(ContentsAnchor));
}

void HelpViewer::showFindBar()
{
    m_findBar->show();
    m_findText->setFocus(Qt::ShortcutFocusReason);
    m_findText->selectAll();
}

void HelpViewer::hideFindBar()
{
    // The focus goes straight back to the page, not by way of the next control of the window.
    m_browser->setFocus(Qt::OtherFocusReason);
    m_findBar->hide();
    m_findStatus->clear();
}

void HelpViewer::find(bool backward)
{
    const QString text = m_findText->text();
    m_findStatus->clear();
    if (text.isEmpty())
        return;
    if (!m_findBar->isVisible())
        m_findBar->show();
    const QTextDocument::FindFlags flags
        = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    const help::UnheardPage unheard(m_browser);
    if (m_browser->find(text, flags))
        return;
    // Past the last match the search goes round to the other end of the page.
    const QTextCursor before = m_browser->textCursor();
    QTextCursor cursor = before;
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    m_browser->setTextCursor(cursor);
    if (m_browser->find(text, flags))
        return;
    m_browser->setTextCursor(before);
    m_findStatus->setText(tr("Not found"));
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_findText && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            hideFindBar();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            find(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
