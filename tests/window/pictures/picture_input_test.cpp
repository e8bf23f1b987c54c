// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The window's ways to the picture reader: nothing of the reader, nor of
// OpenCV, is loaded until the first picture is read; then it loads, also
// when the first pictures come from several worker threads at once, and
// files and images read alike from any thread.

#include <QFuture>
#include <QImage>
#include <QTemporaryDir>
#include "toolkit/run_off_thread.h"
#include <QtTest>

#include "pictures/picture_input.h"
#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

QString GridText(const pictures::PictureReading& reading) {
  QString text;
  for (int digit : reading.digits) text += digit == 0 ? QString(".") : QString::number(digit);
  return text;
}

}  // namespace

class PictureInputTest : public QObject {
  Q_OBJECT

 private slots:
  void readerLoadsWithTheFirstPicturesFromWorkerThreads();
};

void PictureInputTest::readerLoadsWithTheFirstPicturesFromWorkerThreads() {
  QVERIFY(!Mapped("quilvane_picture_reader"));
  QVERIFY(!Mapped("libopencv"));
  const QString wikipedia = QString::fromStdString(PuzzleNamed("wikipedia_example").givens);
  const QString euler = QString::fromStdString(PuzzleNamed("euler96_grid01").givens);
  QTemporaryDir folder;
  const QString path = folder.filePath("grid.png");
  QVERIFY(DrawnGrid(wikipedia).save(path));
  const QImage image = DrawnGrid(euler);

  QList<QFuture<pictures::PictureReading>> readings;
  for (int i = 0; i < 4; ++i)
    readings << (i % 2 == 0 ? RunOffThread([&] { return pictures::ReadPictureFile(path.toStdString()); })
                            : RunOffThread([&] { return ReadPictureOfImage(image); }));
  for (int i = 0; i < 4; ++i) {
    const pictures::PictureReading reading = readings[i].result();
    QVERIFY2(reading.Read(), reading.error.c_str());
    QCOMPARE(GridText(reading), i % 2 == 0 ? wikipedia : euler);
  }
  QVERIFY(Mapped("quilvane_picture_reader"));
  QVERIFY(Mapped("libopencv_core"));
}

QTEST_MAIN(PictureInputTest)
#include "picture_input_test.moc"
