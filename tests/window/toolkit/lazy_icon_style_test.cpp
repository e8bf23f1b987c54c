// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Under the program's style a menu bar is made without loading any image
// format plugin, and its extension arrow, once drawn, is the style's own.

#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>

#include "toolkit/lazy_icon_style.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

class LazyIconStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(new LazyIconStyle); }
  void menuBarLoadsNoImagePlugin();
  void extensionArrowIsTheStylesOwn();
};

void LazyIconStyleTest::menuBarLoadsNoImagePlugin() {
  QMainWindow window;
  window.menuBar()->addMenu("&Puzzle");
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(!Mapped("imageformats/"));
}

void LazyIconStyleTest::extensionArrowIsTheStylesOwn() {
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  QVERIFY(style);
  for (const QStyle::StandardPixmap arrow :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon drawn = style->standardIcon(arrow);
    const QIcon own = style->baseStyle()->standardIcon(arrow);
    QVERIFY(!own.isNull());
    for (int side : {8, 16, 32}) QCOMPARE(drawn.pixmap(side).toImage(), own.pixmap(side).toImage());
  }
}

QTEST_MAIN(LazyIconStyleTest)
#include "lazy_icon_style_test.moc"
