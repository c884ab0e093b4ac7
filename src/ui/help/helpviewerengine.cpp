// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/helpviewerengine.h"

#include "platform/messagebox.h"
#include "ui/help/helpbrowser.h"
#include "ui/help/helpviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char* const ViewerTitle = QT_TRANSLATE_NOOP("HelpViewer", "Tralumet 95 Help");

} // namespace

QStringList HelpViewerEngine::defaultFolders()
{
    return {QStringLiteral("."),
            QCoreApplication::applicationDirPath()
                + QStringLiteral("/" TRALUMET_DATADIR_FROM_BINDIR),
            QStringLiteral(TRALUMET_DATADIR)};
}

HelpViewerEngine::HelpViewerEngine(platform::MessageBox& messages, QStringList folders,
                                   const QString& language)
    : m_messages(messages), m_folders(std::move(folders))
{
    if (QStringLiteral(TRALUMET_HELP_LANGUAGES).split(QLatin1Char(' ')).contains(language))
        m_language = language;
}

HelpViewerEngine::~HelpViewerEngine()
{
    // The viewer normally goes with its owner; one without an owner goes with the engine.
    if (m_viewer && !m_viewer->parentWidget())
        delete m_viewer;
}

void HelpViewerEngine::winHelp(QWidget* owner, const QString& helpFile, int command)
{
    switch (command) {
    case platform::help::Contents:
        showContents(owner, helpFile);
        break;
    case platform::help::Quit:
        quit(owner);
        break;
    default:
        break;
    }
}

void HelpViewerEngine::showContents(QWidget* owner, const QString& helpFile)
{
    if (m_viewer && m_viewer->parentWidget() == owner
        && QFileInfo(m_viewer->documentFile()).fileName() == QFileInfo(helpFile).fileName()) {
        m_viewer->showContents();
    } else {
        QString found;
        if (QFileInfo(helpFile).isAbsolute()) {
            found = helpFile;
        } else {
            const QString translated
                = m_language.isEmpty() ? QString() : m_language + QLatin1Char('/') + helpFile;
            for (const QString& folder : std::as_const(m_folders)) {
                const QDir dir(folder);
                if (!translated.isEmpty() && QFileInfo::exists(dir.absoluteFilePath(translated)))
                    found = QDir::cleanPath(dir.absoluteFilePath(translated));
                else if (QFileInfo::exists(dir.absoluteFilePath(helpFile)))
                    found = QDir::cleanPath(dir.absoluteFilePath(helpFile));
                if (!found.isEmpty())
                    break;
            }
        }
        if (found.isEmpty()) {
            QStringList places;
            for (const QString& folder : std::as_const(m_folders))
                places += QStringLiteral("  ") + QDir::cleanPath(QDir(folder).absolutePath());
            report(QCoreApplication::translate(
                       "HelpViewerEngine",
                       "Cannot find the help file \"%1\".\n\nIt was looked for in:\n%2")
                       .arg(helpFile, places.join(QLatin1Char('\n'))));
            return;
        }
        // An empty or unreadable document would leave the viewer blank. Its shape is checked
        // page by page as each is read: reading the whole of it here would cost an opening of
        // the help more than laying out and drawing its contents page.
        QFile file(found);
        QString problem;
        char first = 0;
        const auto tooLarge = [] {
            return QCoreApplication::translate("HelpViewerEngine", "The file is too large.");
        };
        if (!QFileInfo(found).isFile())
            problem = QCoreApplication::translate("HelpViewerEngine", "It is not a file.");
        else if (QFileInfo(found).size() > HelpBrowser::MaxDocumentBytes)
            problem = tooLarge();
        else if (!file.open(QIODevice::ReadOnly))
            problem = file.errorString() + QLatin1Char('.');
        else if (const qint64 got = file.read(&first, 1); got < 0)
            problem = file.errorString() + QLatin1Char('.');
        else if (got == 0)
            problem = QCoreApplication::translate("HelpViewerEngine", "The file is empty.");
        // A file may hold more than its size says (those of /proc say 0).
        else if (1 + file.read(HelpBrowser::MaxDocumentBytes).size()
                 > HelpBrowser::MaxDocumentBytes)
            problem = tooLarge();
        const auto refuse = [&] {
            report(QCoreApplication::translate("HelpViewerEngine",
                                               "Cannot read the help file \"%1\".\n\n%2")
                       .arg(found, problem));
        };
        if (!problem.isEmpty())
            return refuse();
        file.close();
        if (m_viewer && m_viewer->parentWidget() != owner)
            delete m_viewer;
        if (!m_viewer)
            m_viewer = new HelpViewer(owner);
        m_viewer->openDocument(found);
        // The first page's shape and what it names are known only once it is read.
        if (const auto* browser = qobject_cast<HelpBrowser*>(m_viewer->browser()))
            problem = browser->refusal();
        if (!problem.isEmpty()) {
            delete m_viewer;
            return refuse();
        }
    }
    m_viewer->show();
    if (m_viewer->isMinimized())
        m_viewer->showNormal();
    m_viewer->raise();
    m_viewer->activateWindow();
}

void HelpViewerEngine::quit(QWidget* owner)
{
    if (!m_viewer || m_viewer->parentWidget() != owner)
        return;
    m_viewer->close();
    delete m_viewer;
}

void HelpViewerEngine::report(const QString& text) const
{
    m_messages.messageBox(text, platform::style::Critical,
                          QCoreApplication::translate("HelpViewer", ViewerTitle));
}
