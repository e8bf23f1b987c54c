// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The command line's printing options: what each well-formed command asks
// for, and a clear message for each bad one.

#include <QCommandLineParser>
#include <QtTest>

#include "printing/print_request.h"

using namespace quilvane;

namespace {

using Reading = std::optional<std::variant<PrintRequest, QString>>;

// Parses the arguments the way the program's own command line would: one positional FILE plus the
// print options. The result has three states. It is empty when no printing is asked for. It holds
// the request when the command is well formed. It holds the message when the command is bad.
Reading Read(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addPositionalArgument("FILE", "A puzzle file.");
  DescribePrintOptions(parser);
  // parse() takes the first entry as the program's name, so a name goes in front. Faults the
  // parser catches itself come back in Qt's own wording, such as an unknown option or a missing
  // value.
  if (!parser.parse(QStringList{"quilvane"} + arguments)) return parser.errorText();
  return ReadPrintRequest(parser);
}

// A request as one line, to compare whole.
QString Described(const PrintRequest& request) {
  QStringList levels;
  // The name is converted with its length passed in, so it needs no terminating zero.
  for (const Level level : request.levels) levels << QString::fromUtf8(LevelName(level).data(), LevelName(level).size());
  // One arg call fills %1 to %4 in a single pass, so any "%" in a file name is not taken as a
  // placeholder. A missing count shows as "none" and an empty source as nothing.
  return QStringLiteral("out=%1 source=%2 count=%3 levels=%4 perPage=%5 solutions=%6")
      .arg(request.output, request.source, request.count ? QString::number(*request.count) : "none",
           levels.join(','))
      .arg(request.perPage)
      .arg(request.solutions);
}

}  // namespace

class PrintArgumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void wellFormedCommands_data();
  void wellFormedCommands();
  void badCommandsSayWhatIsWrong_data();
  void badCommandsSayWhatIsWrong();
  void withoutPrintingNothingIsAsked();
};

// Each row gives the whole request as one line. With no FILE, the level defaults to Medium. Two to
// a page and no solutions are always the defaults. Level names are matched whatever their case.
void PrintArgumentsTest::wellFormedCommands_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("request");
  QTest::newRow("defaults") << QStringList{"--print-pdf", "out.pdf"}
                            << "out=out.pdf source= count=none levels=Medium perPage=2 solutions=0";
  QTest::newRow("everything") << QStringList{"--print-pdf", "b.pdf", "--count", "100", "--level", "EXPERT",
                                             "--per-page", "6", "--solutions"}
                              << "out=b.pdf source= count=100 levels=Expert perPage=6 solutions=1";
  // Comma lists and repeated --level options add up in the order given.
  QTest::newRow("levels joined and repeated")
      << QStringList{"--print-pdf=b.pdf", "--level", "hard,easy", "--level=Medium"}
      << "out=b.pdf source= count=none levels=Hard,Easy,Medium perPage=2 solutions=0";
  // The count is trimmed of spaces. A FILE leaves the levels empty, since its own puzzles are
  // printed.
  QTest::newRow("a file, its first 3") << QStringList{"puzzles.txt", "--print-pdf", "b.pdf", "--count", " 3 "}
                                       << "out=b.pdf source=puzzles.txt count=3 levels= perPage=2 solutions=0";
  QTest::newRow("one to a page") << QStringList{"--per-page", "1", "--print-pdf", "b.pdf", "f.sdk"}
                                 << "out=b.pdf source=f.sdk count=none levels= perPage=1 solutions=0";
}

// A message instead of a request fails the row and shows that message.
void PrintArgumentsTest::wellFormedCommands() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, request);
  const Reading reading = Read(arguments);
  QVERIFY(reading.has_value());
  const QString* problem = std::get_if<QString>(&*reading);
  QVERIFY2(!problem, problem ? qPrintable(*problem) : "");
  QCOMPARE(Described(std::get<PrintRequest>(*reading)), request);
}

// The options are checked after parsing succeeds, except for the unknown option and the missing
// value, which come from the parser.
void PrintArgumentsTest::badCommandsSayWhatIsWrong_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("message");
  const QStringList pdf{"--print-pdf", "b.pdf"};
  QTest::newRow("no PDF name") << QStringList{"--print-pdf"} << "Missing value after '--print-pdf'.";
  QTest::newRow("empty PDF name") << QStringList{"--print-pdf", ""} << "--print-pdf needs the name of the PDF file to write";
  // The count is refused outside 1 to 100. The same message covers words and hex, since only plain
  // decimal is taken.
  QTest::newRow("count zero") << pdf + QStringList{"--count", "0"} << "--count takes a number from 1 to 100, not \u201c0\u201d";
  QTest::newRow("count too many") << pdf + QStringList{"--count", "101"}
                                  << "--count takes a number from 1 to 100, not \u201c101\u201d";
  QTest::newRow("count a word") << pdf + QStringList{"--count", "ten"}
                                << "--count takes a number from 1 to 100, not \u201cten\u201d";
  QTest::newRow("count in hex") << pdf + QStringList{"--count", "0x10"}
                                << "--count takes a number from 1 to 100, not \u201c0x10\u201d";
  QTest::newRow("unknown level") << pdf + QStringList{"--level", "easy,fiendish"}
                                 << "--level takes easy, medium, hard or expert, not \u201cfiendish\u201d";
  // A trailing comma leaves an empty level name, which is refused like any unknown one.
  QTest::newRow("empty level") << pdf + QStringList{"--level", "hard,"}
                               << "--level takes easy, medium, hard or expert, not \u201c\u201d";
  QTest::newRow("three to a page") << pdf + QStringList{"--per-page", "3"}
                                   << "--per-page takes 1, 2, 4 or 6, not \u201c3\u201d";
  QTest::newRow("level for a file") << pdf + QStringList{"--level", "hard", "f.txt"}
                                    << "--level is for new puzzles; the puzzles of FILE are printed as they are";
  QTest::newRow("two files") << pdf + QStringList{"a.txt", "b.txt"} << "--print-pdf prints one FILE at a time, not 2";
  QTest::newRow("empty file name") << pdf + QStringList{""} << "--print-pdf was given an empty FILE name";
  QTest::newRow("unknown option") << pdf + QStringList{"--copies", "2"} << "Unknown option 'copies'.";
  // Options that only make sense when printing are refused without --print-pdf, rather than
  // ignored.
  QTest::newRow("count without printing") << QStringList{"--count", "5"} << "--count goes with --print-pdf OUT.pdf";
  QTest::newRow("solutions without printing") << QStringList{"f.txt", "--solutions"}
                                              << "--solutions goes with --print-pdf OUT.pdf";
}

void PrintArgumentsTest::badCommandsSayWhatIsWrong() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, message);
  const Reading reading = Read(arguments);
  QVERIFY(reading.has_value());
  const QString* problem = std::get_if<QString>(&*reading);
  // A request instead of a message fails the row.
  QVERIFY2(problem, "the command was taken");
  QCOMPARE(*problem, message);
}

// Without --print-pdf nothing is asked, with or without a FILE.
void PrintArgumentsTest::withoutPrintingNothingIsAsked() {
  QVERIFY(!Read({}).has_value());
  QVERIFY(!Read({"puzzle.txt"}).has_value());
}

// Only parsing is tested, so no widgets are needed.
QTEST_GUILESS_MAIN(PrintArgumentsTest)
#include "print_arguments_test.moc"
