// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class HelpBrowser;

// The window that shows the help document: its pages, Back, Forward, Contents, and a find bar
// for searching within the page (Ctrl+F).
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
    // Shows the find bar with the focus in its box.
    void showFindBar();

    QTextBrowser* browser() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followLink(const QUrl& link);
    void find(bool backward);
    void hideFindBar();

    QString m_file;
    HelpBrowser* m_browser = nullptr;
    QPushButton* m_contents = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QWidget* m_findBar = nullptr;
    QLineEdit* m_findText = nullptr;
    QLabel* m_findStatus = nullptr;
};
