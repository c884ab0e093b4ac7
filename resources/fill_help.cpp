// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a language's help document from its source: every caption and key hint the source names
// is taken from the program's catalogue of that language, as the windows show them, so that the
// document cannot name a key the window does not have.
//
//   fill_help SOURCE CATALOGUE.ts OUTPUT LANGUAGE
//
// In SOURCE, {{Context|Source text}} stands for the caption of the program's text "Source text"
// of Context, without its access key's "&", and {{key:Context|Source text}} for the key that
// reaches it ("Alt+T" for "Conversion &Type"). A text with a comment is named
// {{Context|Source text|comment}}. A label's colon is left out of its caption, which the document
// names in a sentence ("the Path box"). {{shortcut:Ctrl+C}} stands for a shortcut key as the
// menus write it in the language, in the words of Qt's own catalogue ("Strg+C"), which the
// program loads as it is found here. In LANGUAGE "en" the program's own texts are used, and the
// catalogue only tells which texts the program has.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QSaveFile>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstdio>
#include <optional>

namespace {

struct Message
{
    QString source;
    QString comment;
    QString translation;
    bool finished = true;
};

void fail(const QString& text)
{
    std::fprintf(stderr, "fill_help: %s\n", qPrintable(text));
}

// The text of the element just begun, with its <byte value="xd"/> characters.
QString readText(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == QLatin1String("byte")) {
        if (xml.hasError() || xml.atEnd())
            break;
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
            const QString value = xml.attributes().value(QLatin1String("value")).toString();
            bool ok = false;
            const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16)
                                                                 : value.toUInt(&ok);
            if (ok)
                text += QChar(char16_t(code));
        }
    }
    return text;
}

std::optional<QHash<QString, QList<Message>>> readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(path + QStringLiteral(": ") + file.errorString());
        return std::nullopt;
    }
    QHash<QString, QList<Message>> contexts;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = readText(xml);
            } else if (name == QLatin1String("message")) {
                message = Message();
            } else if (name == QLatin1String("source")) {
                message.source = readText(xml);
            } else if (name == QLatin1String("comment")) {
                message.comment = readText(xml);
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                message.finished = type.isEmpty();
                message.translation = readText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            contexts[context].append(message);
        }
    }
    if (xml.hasError()) {
        fail(QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString()));
        return std::nullopt;
    }
    return contexts;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The caption as shown: "&&" is an ampersand, a single "&" marks the access key.
QString withoutAccessKey(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption.at(i) != QLatin1Char('&')) {
                shown += caption.at(i);
                continue;
            }
        }
        shown += caption.at(i);
    }
    return shown;
}

std::optional<QChar> accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toUpper();
        ++i;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        fail(QStringLiteral("usage: fill_help SOURCE CATALOGUE.ts OUTPUT LANGUAGE"));
        return 2;
    }
    const QCoreApplication application(argc, argv);
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString cataloguePath = QString::fromLocal8Bit(argv[2]);
    const QString language = QString::fromLocal8Bit(argv[4]);
    const bool english = language == QLatin1String("en");
    // Qt's words of the keys, from the file the program loads (i18n/translations.cpp); without
    // one the menus write them in English, and so does the document.
    QTranslator qt;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!english
        && (qt.load(QStringLiteral("qtbase_") + language, qtFolder)
            || qt.load(QStringLiteral("qt_") + language, qtFolder)))
        QCoreApplication::installTranslator(&qt);
    const auto contexts = readCatalogue(cataloguePath);
    if (!contexts)
        return 1;
    QFile sourceFile(sourcePath);
    if (!sourceFile.open(QIODevice::ReadOnly)) {
        fail(sourcePath + QStringLiteral(": ") + sourceFile.errorString());
        return 1;
    }
    const QString source = QString::fromUtf8(sourceFile.readAll());

    QString document;
    bool good = true;
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = source.indexOf(QLatin1String("{{"), at);
        if (open < 0) {
            document += QStringView(source).sliced(at);
            break;
        }
        document += QStringView(source).sliced(at, open - at);
        const qsizetype close = source.indexOf(QLatin1String("}}"), open + 2);
        const int line = int(QStringView(source).first(open).count(QLatin1Char('\n'))) + 1;
        const auto where = [&] {
            return QStringLiteral("%1:%2: ").arg(sourcePath).arg(line);
        };
        if (close < 0) {
            fail(where() + QStringLiteral("\"{{\" without \"}}\""));
            return 1;
        }
        at = close + 2;
        // A placeholder may be broken over lines like the text around it.
        QString name = source.sliced(open + 2, close - open - 2).simplified();
        if (name.startsWith(QLatin1String("shortcut:"))) {
            const QString portable = name.mid(9);
            const QKeySequence keys(portable, QKeySequence::PortableText);
            if (keys.isEmpty() || keys.toString(QKeySequence::PortableText) != portable) {
                fail(where() + QStringLiteral("\"%1\" is not a shortcut key").arg(portable));
                good = false;
            }
            document += escaped(keys.toString(QKeySequence::NativeText));
            continue;
        }
        const bool wantsKey = name.startsWith(QLatin1String("key:"));
        if (wantsKey)
            name.remove(0, 4);
        const QStringList parts = name.split(QLatin1Char('|'));
        if (parts.size() < 2 || parts.size() > 3) {
            fail(where() + QStringLiteral("\"%1\" is not Context|Source text[|comment]").arg(name));
            good = false;
            continue;
        }
        const QString placeholder = QStringLiteral("{{") + source.sliced(open + 2, close - open - 2)
            + QStringLiteral("}}");
        std::optional<QString> caption;
        for (const Message& message : contexts->value(parts.at(0))) {
            if (message.source != parts.at(1)
                || message.comment != (parts.size() == 3 ? parts.at(2) : QString()))
                continue;
            if (!english && (!message.finished || message.translation.isEmpty())) {
                fail(where() + placeholder + QStringLiteral(" has no finished translation"));
                good = false;
                break;
            }
            const QString text = english ? message.source : message.translation;
            if (caption && *caption != text) {
                fail(where() + placeholder
                     + QStringLiteral(" has different translations: name its comment"));
                good = false;
                break;
            }
            caption = text;
        }
        if (!caption) {
            fail(where() + placeholder + QStringLiteral(" is no text of the program"));
            good = false;
            continue;
        }
        if (!wantsKey) {
            QString shown = withoutAccessKey(*caption);
            if (shown.endsWith(QLatin1Char(':'))) {
                shown.chop(1);
                while (!shown.isEmpty() && shown.back().isSpace())
                    shown.chop(1);
            }
            document += escaped(shown);
        } else if (const std::optional<QChar> key = accessKey(*caption)) {
            document += QStringLiteral("Alt+") + escaped(QString(*key));
        } else {
            fail(where() + placeholder + QStringLiteral(" has no access key: \"") + *caption
                 + QLatin1Char('"'));
            good = false;
        }
    }
    if (!good)
        return 1;

    QSaveFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly) || output.write(document.toUtf8()) < 0
        || !output.commit()) {
        fail(output.fileName() + QStringLiteral(": ") + output.errorString());
        return 1;
    }
    return 0;
}
