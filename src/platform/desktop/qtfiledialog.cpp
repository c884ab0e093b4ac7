// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/qtfiledialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <algorithm>

namespace platform {

namespace {

bool isProgram(const QFileInfo& info)
{
    return info.isFile() && info.isExecutable();
}

// Shows folders, the files of the entry's patterns and every executable file; only folders and
// executables can be picked.
class ProgramFilterModel : public QSortFilterProxyModel
{
public:
    explicit ProgramFilterModel(QStringList patterns, QObject* parent)
        : QSortFilterProxyModel(parent), m_patterns(std::move(patterns))
    { }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags itemFlags = QSortFilterProxyModel::flags(index);
        const QFileInfo info = fileInfo(mapToSource(index));
        if (!info.isDir() && !isProgram(info))
            itemFlags &= ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return itemFlags;
    }

    // The file system model sorts folders first; keep its order rather than sorting by text.
    void sort(int column, Qt::SortOrder order) override
    {
        if (sourceModel())
            sourceModel()->sort(column, order);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const QFileInfo info = fileInfo(sourceModel()->index(row, 0, parent));
        return info.isDir() || isProgram(info) || QDir::match(m_patterns, info.fileName());
    }

private:
    QFileInfo fileInfo(const QModelIndex& sourceIndex) const
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        return files ? files->fileInfo(sourceIndex) : QFileInfo();
    }

    QStringList m_patterns;
};

class OpenDialog : public QFileDialog
{
public:
    OpenDialog(QWidget* parent, const QString& title, int flags, bool programsOnly)
        : QFileDialog(parent, title), m_flags(flags), m_programsOnly(programsOnly)
    { }

    // Whether `path` may be returned.
    bool acceptable(const QString& path) const
    {
        const QFileInfo info(path);
        if (m_programsOnly && !isProgram(info))
            return false;
        if ((m_flags & ofn::FileMustExist) && !info.isFile())
            return false;
        if ((m_flags & ofn::PathMustExist) && !info.absoluteDir().exists())
            return false;
        return true;
    }

    void accept() override
    {
        // Folders (to open them) and missing files (to say so) are QFileDialog's to handle.
        for (const QString& path : selectedFiles()) {
            const QFileInfo info(path);
            if (info.isDir() || (!info.exists() && (m_flags & ofn::FileMustExist)))
                return QFileDialog::accept();
            if (!acceptable(path)) {
                QApplication::beep();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    int m_flags;
    bool m_programsOnly;
};

} // namespace

QList<QtFileDialog::FilterEntry> QtFileDialog::parseFilter(const QString& filter)
{
    QList<FilterEntry> entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            continue;
        entries.push_back({parts[i], parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    }
    return entries;
}

bool QtFileDialog::namesPrograms(const FilterEntry& entry)
{
    return std::any_of(entry.patterns.begin(), entry.patterns.end(), [](const QString& pattern) {
        return pattern.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
    });
}

QString QtFileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                      int flags)
{
    const QList<FilterEntry> entries = parseFilter(filter);
    QStringList nameFilters;
    for (const FilterEntry& entry : entries) {
        // QFileDialog takes the patterns from the parentheses of the caption.
        const QString patterns = entry.patterns.join(QLatin1Char(' '));
        nameFilters.push_back(
            entry.description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')'))
                ? entry.description
                : entry.description + QLatin1String(" (") + patterns + QLatin1Char(')'));
    }
    // The entry shown when the dialog opens decides; the program's one filter has one entry.
    const bool programs = !entries.isEmpty() && namesPrograms(entries.first());

    OpenDialog dialog(parent, title, flags, programs);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode((flags & ofn::FileMustExist) ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!nameFilters.isEmpty())
        dialog.setNameFilters(nameFilters);
    if (programs) {
        dialog.setProxyModel(new ProgramFilterModel(entries.first().patterns, &dialog));
        // The proxy filters by the patterns itself; the file system model must pass every file.
        if (auto* files = qobject_cast<QFileSystemModel*>(dialog.proxyModel()->sourceModel()))
            files->setNameFilters({});
    }
    dialog.setObjectName(QStringLiteral("cdlMain"));

    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty() || !dialog.acceptable(chosen))
        return {};
    return QFileInfo(chosen).absoluteFilePath();
}

} // namespace platform
