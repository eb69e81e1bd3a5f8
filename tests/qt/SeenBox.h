// A message box as a test saw it, for the tests that answer the Qt host's boxes.
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>
#include <QStringList>

struct SeenBox {
    QMessageBox::Icon icon;
    QStringList buttons;  // their captions without access keys, sorted
    QString title;
    QString text;
    Qt::TextFormat format;
};

QString caption(const QAbstractButton* button) { return button->text().remove(QLatin1Char('&')); }
