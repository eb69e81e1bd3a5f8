// Small helpers of the tab page tests: captions as Qt text and clicks as the platform makes them.
#pragma once

#include <string>

#include <QAbstractButton>
#include <QString>
#include <QTest>

inline QString text(const std::string& caption) { return QString::fromStdString(caption); }

// A click on a check box or radio button's box, not on its label.
inline void clickItem(QAbstractButton* item)
{
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
}

// A double click as the platform delivers it: a click, then a press that is also reported as a
// double click, then the release.
inline void doubleClick(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}
