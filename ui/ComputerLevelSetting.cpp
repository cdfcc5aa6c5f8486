// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerLevelSetting.h"

#include "GameTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cstdio>

namespace tessarin {
namespace {

const QString Key = QStringLiteral("computers/level");

// QSettings reads almost anything as some keys and would write its reading over the rest, so a
// file is taken only when every line is a section, a key, a comment or blank, in UTF-8.
bool Readable(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar::Null))
        return false;
    static const QRegularExpression line(QStringLiteral(R"(^\s*(|[;#].*|\[[^\]]+\]|[^=\[]+=.*)\s*$)"));
    for (const QStringView each : QStringView(text).split(u'\n')) {
        if (!line.match(each.toString()).hasMatch())
            return false;
    }
    return true;
}

}  // namespace

QString ComputerLevelSetting::DefaultFile()
{
    // The options' file, which the other options of the game share.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tessarin/options.conf");
}

ComputerLevel ComputerLevelSetting::Load() const
{
    if (!Readable(file_))
        return ComputerLevel::Standard;
    const QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return ComputerLevel::Standard;
    return LevelNamed(settings.value(Key).toString().toStdString()).value_or(ComputerLevel::Standard);
}

void ComputerLevelSetting::Save(ComputerLevel level)
{
    bool written = false;
    // A file it could not read is left as it is.
    if (Readable(file_)) {
        QSettings settings(file_, QSettings::IniFormat);
        settings.setValue(Key, QString::fromUtf8(NameOf(level).data(), static_cast<qsizetype>(NameOf(level).size())));
        settings.sync();
        written = settings.status() == QSettings::NoError;
    }
    if (!written && !told_) {
        told_ = true;
        std::fprintf(stderr, "%s\n", qPrintable(GameTexts::SettingNotWritten(file_)));
    }
}

}  // namespace tessarin
