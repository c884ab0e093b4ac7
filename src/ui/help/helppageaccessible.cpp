// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/helppageaccessible.h"

#include "ui/accessibility/announcer.h"

#include <QAccessibleActionInterface>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <functional>

namespace help {

namespace {

// Where the anchor `name` stands in `document`; -1 when it stands nowhere.
int anchorPosition(const QTextDocument* document, const QString& name)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(name))
            return block.position();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
        }
    }
    return -1;
}

// The page's own accessible object while a screen reader is listening; otherwise none, and none
// made by asking for it.
HelpPageAccessible* accessiblePage(QTextBrowser* browser)
{
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<HelpPageAccessible*>(QAccessible::queryAccessibleInterface(browser));
}

// Tells `react` of each key the page takes and of the focus coming to it or leaving it: Qt moves
// the page's selection from link to link without a signal.
class KeyWatcher final : public QObject
{
public:
    KeyWatcher(QObject* page, std::function<void(QEvent::Type)> react)
        : QObject(page), m_react(std::move(react))
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::FocusIn || type == QEvent::FocusOut)
            m_react(type);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QEvent::Type)> m_react;
};

} // namespace

// One link of the help page, as long as the page shows the same text.
class LinkAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    LinkAccessible(HelpPageAccessible* page, int index) : m_page(page), m_index(index) { }

    bool isValid() const override { return m_page->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_page->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_page; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return {};
        return m_page->textInterface()
            ->text(m_page->linkStart(m_index), m_page->linkEnd(m_index))
            .simplified();
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        QRect all;
        const QAccessibleTextInterface* text = m_page->textInterface();
        for (int at = m_page->linkStart(m_index); at < m_page->linkEnd(m_index); ++at)
            all |= text->characterRect(at);
        return all;
    }

    QAccessible::Role role() const override { return QAccessible::Link; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.linked = true;
        s.focused = m_page->browser()->hasFocus() && m_page->currentLink() == m_index;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& actionName) override
    {
        // As Enter on it does.
        if (actionName == pressAction())
            emit m_page->browser()->anchorClicked(QUrl(m_page->linkTarget(m_index)));
    }

private:
    HelpPageAccessible* m_page;
    int m_index;
};

HelpPageAccessible::HelpPageAccessible(QTextBrowser* page)
    : TextPageAccessible(page, QAccessible::Document)
{
    // Reported once the key that moved the selection is done, after what Qt itself tells of it
    // (a new page, the focus coming to the page).
    const auto follow = [this] {
        if (m_followPending)
            return;
        m_followPending = true;
        QTimer::singleShot(0, browser(), [this] {
            m_followPending = false;
            followKeyboard();
        });
    };
    m_connections += QObject::connect(page, &QTextEdit::cursorPositionChanged, follow);
    m_connections += QObject::connect(page, &QTextEdit::selectionChanged, follow);
    m_keys = new KeyWatcher(page, [this, follow](QEvent::Type type) {
        // Whatever link the page stands on, the focus that comes back to it is first the page's.
        if (type == QEvent::FocusOut)
            m_reported = -1;
        else
            follow();
    });
    m_connections += QObject::connect(page->document(), &QTextDocument::contentsChanged,
                                      [this] { forgetLinks(); });
}

HelpPageAccessible::~HelpPageAccessible()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    delete m_keys;
    forgetLinks();
}

QTextBrowser* HelpPageAccessible::browser() const
{
    return static_cast<QTextBrowser*>(page());
}

const QList<HelpPageAccessible::Link>& HelpPageAccessible::links() const
{
    if (m_linksKnown)
        return m_links;
    m_linksKnown = true;
    const QTextDocument* document = page()->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString target = format.anchorHref();
            if (!format.isAnchor() || target.isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            // A link in several formats (a word of it in bold) is one link.
            if (!m_links.isEmpty() && m_links.last().end == start
                && m_links.last().target == target) {
                m_links.last().end = end;
                continue;
            }
            m_links.append({start, end, target, nullptr, 0});
        }
    }
    return m_links;
}

void HelpPageAccessible::forgetLinks() const
{
    // By their ids: at the program's end Qt may have deleted a link before its page.
    for (const Link& link : std::as_const(m_links)) {
        if (link.id)
            QAccessible::deleteAccessibleInterface(link.id);
    }
    m_links.clear();
    m_linksKnown = false;
}

int HelpPageAccessible::childCount() const
{
    return TextPageAccessible::childCount() + int(links().size());
}

QAccessibleInterface* HelpPageAccessible::child(int index) const
{
    const int own = TextPageAccessible::childCount();
    if (index < own)
        return TextPageAccessible::child(index);
    const int link = index - own;
    if (link >= links().size())
        return nullptr;
    Link& found = m_links[link];
    if (!found.accessible) {
        found.accessible = new LinkAccessible(const_cast<HelpPageAccessible*>(this), link);
        found.id = QAccessible::registerAccessibleInterface(found.accessible);
    }
    return found.accessible;
}

int HelpPageAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (qsizetype i = 0; i < m_links.size(); ++i) {
        if (m_links.at(i).accessible == child)
            return TextPageAccessible::childCount() + int(i);
    }
    return TextPageAccessible::indexOfChild(child);
}

QAccessibleInterface* HelpPageAccessible::focusChild() const
{
    const int link = browser()->hasFocus() ? currentLink() : -1;
    return link >= 0 ? child(TextPageAccessible::childCount() + link) : nullptr;
}

QAccessible::State HelpPageAccessible::state() const
{
    QAccessible::State s = TextPageAccessible::state();
    // While a link holds the keyboard, the link is the one focused object.
    if (m_reported >= 0)
        s.focused = false;
    return s;
}

int HelpPageAccessible::currentLink() const
{
    const QTextCursor cursor = page()->textCursor();
    if (!cursor.hasSelection())
        return -1;
    const QList<Link>& all = links();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i).start == cursor.selectionStart() && all.at(i).end == cursor.selectionEnd())
            return int(i);
    }
    return -1;
}

int HelpPageAccessible::linkStart(int index) const
{
    return index < links().size() ? links().at(index).start : 0;
}

int HelpPageAccessible::linkEnd(int index) const
{
    return index < links().size() ? links().at(index).end : 0;
}

QString HelpPageAccessible::linkTarget(int index) const
{
    return index < links().size() ? links().at(index).target : QString();
}

void HelpPageAccessible::followKeyboard()
{
    const int current = browser()->hasFocus() ? currentLink() : -1;
    if (current == m_reported)
        return;
    m_reported = current;
    if (!browser()->hasFocus())
        return;
    QAccessibleEvent focus(browser(), QAccessible::Focus);
    if (current >= 0)
        focus.setChild(TextPageAccessible::childCount() + current);
    QAccessible::updateAccessibility(&focus);
}

void HelpPageAccessible::showAt(int position)
{
    // Told of the focus on the object it already follows, a reader says nothing; from a link it
    // reads the page at its caret.
    const bool fromLink = m_reported >= 0;
    m_reported = -1;
    if (browser()->hasFocus()) {
        QAccessibleEvent focus(browser(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        QAccessibleTextCursorEvent caret(browser(), position);
        QAccessible::updateAccessibility(&caret);
    }
    if ((fromLink && browser()->hasFocus()) || !browser()->isVisible())
        return;
    // Otherwise the page changed under a reader that follows the page or a button: it hears the
    // heading the page opens at.
    QWidget* window = browser()->window();
    auto* announcer = window->findChild<Announcer*>();
    if (!announcer) {
        // Never shown, and in no layout: a reader says what it is told in a status bar as it
        // stands.
        auto* announcements = new QStatusBar(window);
        announcements->setSizeGripEnabled(false);
        announcements->hide();
        announcer = new Announcer(announcements);
    }
    announcer->announce(browser()->document()->findBlock(position).text().simplified());
}

void pageShown(QTextBrowser* browser, const QString& anchor)
{
    int position = anchor.isEmpty() ? 0 : anchorPosition(browser->document(), anchor);
    if (position >= 0) {
        QTextCursor cursor(browser->document());
        cursor.setPosition(position);
        browser->setTextCursor(cursor);
    } else {
        position = browser->textCursor().position();
    }
    if (HelpPageAccessible* page = accessiblePage(browser))
        page->showAt(position);
}

bool HelpPageAccessible::isValid() const
{
    return m_heard && TextPageAccessible::isValid();
}

void HelpPageAccessible::setHeard(bool heard)
{
    m_heard = heard;
}

UnheardPage::UnheardPage(QTextBrowser* browser)
{
    if (browser->hasFocus())
        return;
    // Qt tells of the page's selection itself, whatever its signals; what it tells of an object
    // that is not valid goes to no object.
    m_page = accessiblePage(browser);
    if (m_page)
        m_page->setHeard(false);
}

UnheardPage::~UnheardPage()
{
    if (m_page)
        m_page->setHeard(true);
}

namespace {

QAccessibleInterface* helpAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("HelpBrowser"))
        if (auto* page = qobject_cast<QTextBrowser*>(object))
            return new HelpPageAccessible(page);
    // A window of its own, read as one by its title (a plain widget is a filler).
    if (className == QLatin1String("HelpViewer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void useHelpAccessibles()
{
    QAccessible::installFactory(helpAccessible);
}

} // namespace help
