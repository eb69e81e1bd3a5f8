// A data directory for a game started in a temporary folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Makes `target` the data directory: a link to the real one, or with `missing` named a folder
// of links to every entry of the real one but that.
inline void linkData(const QString& target, const QString& missing = {})
{
    if (missing.isEmpty()) {
        QFile::link(QStringLiteral(TARVIK_DATA_DIR), target);
        return;
    }
    QDir().mkdir(target);
    const QDir original(QStringLiteral(TARVIK_DATA_DIR));
    for (const QFileInfo& entry : original.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry.fileName() != missing)
            QFile::link(entry.absoluteFilePath(), target + QLatin1Char('/') + entry.fileName());
}
