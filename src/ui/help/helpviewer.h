// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class HelpBrowser;

// The window that shows the help document a page at a time: a link, Contents, Back and Forward
// each show a page scrolled to its start (a link to an anchor within a page, to the anchor), and
// a find bar searches within the page (Ctrl+F).
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // The anchor of the page every document opens at.
    static constexpr const char* ContentsAnchor = "contents";

    // A top-level window of its own that belongs to `owner` and closes with it.
    explicit HelpViewer(QWidget* owner);

    // Shows the document at `fileName` (an HTML file) at its contents page.
    void openDocument(const QString& fileName);
    const QString& documentFile() const { return m_file; }
    // Goes to the contents page of the open document.
    void showContents();
    // The page shown: the anchor of its heading.
    QString page() const;
    // One step through the pages visited; nothing when there is no page that way.
    void back();
    void forward();
    // Shows the find bar with the focus in its box.
    void showFindBar();

    QTextBrowser* browser() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followLink(const QUrl& link);
    // Shows `page`, at `anchor` when it is another anchor on it, and makes it the latest page
    // visited.
    void visit(const QString& page, const QString& anchor = QString());
    void showPage(const QString& page, const QString& anchor);
    void find(bool backward);
    void hideFindBar();

    QString m_file;
    QStringList m_visited; // the pages visited, in order, each that was left by a link or Contents
    qsizetype m_shown = -1; // of them, the one shown
    HelpBrowser* m_browser = nullptr;
    QPushButton* m_contents = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QWidget* m_findBar = nullptr;
    QLineEdit* m_findText = nullptr;
    QLabel* m_findStatus = nullptr;
};
