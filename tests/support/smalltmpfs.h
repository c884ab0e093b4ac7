// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/mount.h>

// A tmpfs of a few pages of its own, to fill up or make read-only: real kernel errors where a
// program's files live. Mounting needs root (or a user namespace); without it `mounted` is false
// and the test skips.
struct SmallTmpfs
{
    // On a folder of its own, or on `at`, which must exist.
    explicit SmallTmpfs(const QString& at = QString(), const char* options = "size=16k,mode=0700")
        : where(at.isEmpty() ? dir.path() : at)
    {
        mounted = ::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0, options) == 0;
    }
    ~SmallTmpfs()
    {
        if (mounted)
            ::umount2(QFile::encodeName(where).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    QString path() const { return where; }

    // Writes a file until the file system is full, then frees `pages` pages of it.
    void fill(int pages = 0) const
    {
        QFile filler(where + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray page(4096, 'f');
        while (filler.write(page) > 0) { }
        while (filler.write(page.left(1)) > 0) { }
        filler.resize(qMax<qint64>(0, (filler.size() / 4096 - pages) * 4096));
    }

    // Read-only at this mount point only: a file bound onto itself before stays writable, as a
    // writable file in a folder one may not change.
    bool remountReadOnly() const
    {
        return ::mount(nullptr, QFile::encodeName(where).constData(), nullptr,
                       MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)
            == 0;
    }
    static bool bindOntoItself(const QString& file)
    {
        const QByteArray name = QFile::encodeName(file);
        return ::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) == 0;
    }

    QTemporaryDir dir;
    QString where;
    bool mounted = false;
};
