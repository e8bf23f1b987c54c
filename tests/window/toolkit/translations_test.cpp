// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The desktop's language chooses the program's: its own texts, the logic's
// and Qt's; English, and a language not shipped, leave every text as written.

#include <QDialogButtonBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

#include "game/statistics.h"
#include "pictures/picture_check_dialog.h"
#include "pictures/picture_module_loader.h"
#include "puzzle_text/puzzle_reading.h"
#include "toolkit/translations.h"
#include "window_test_support.h"

namespace quilvane::testing {
namespace {

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseScratchSettings(); }
  void cleanup() { RemoveTranslations(); }
  void theFirstLanguageSpokenChooses_data();
  void theFirstLanguageSpokenChooses();
  void germanWindowAndMessages();
  void hintsAndVerdictsInGerman();
  void damagedFilesInGerman_data();
  void damagedFilesInGerman();
  void pictureRefusalInGerman();
  void qtsOwnButtonsFollow();
  void englishAgainWhenRemoved();
  void menuAccessKeysStayApart_data();
  void menuAccessKeysStayApart();

 private:
  // A fresh window in whatever language is installed, with a letter typed
  // into a classic cell: the warning the logic raises.
  static QList<SeenMessage> WarningOfTypedLetter(FmSudoku& window);
  // For the menu bar and each menu, in order: the items that share an access key.
  static QList<QStringList> SharedAccessKeys();
};

QList<SeenMessage> TranslationsTest::WarningOfTypedLetter(FmSudoku& window) {
  const WindowControls ui(window);
  ui.V[4]->setFocus();
  MessageCatcher catcher;
  QTest::keyClick(ui.V[4], Qt::Key_X);
  return catcher.seen;
}

void TranslationsTest::theFirstLanguageSpokenChooses_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("language");
  QTest::newRow("German") << "de_DE" << "de";
  QTest::newRow("Austrian German") << "de_AT" << "de";
  QTest::newRow("Canadian French") << "fr_CA" << "fr";
  QTest::newRow("Mexican Spanish") << "es_MX" << "es";
  QTest::newRow("Swiss Italian") << "it_CH" << "it";
  QTest::newRow("Flemish") << "nl_BE" << "nl";
  QTest::newRow("Brazilian Portuguese") << "pt_BR" << "pt_BR";
  QTest::newRow("Portuguese, the Brazilian catalogue") << "pt_PT" << "pt_BR";
  QTest::newRow("British English: as written") << "en_GB" << "";
  QTest::newRow("C locale: as written") << "C" << "";
  QTest::newRow("Japanese, not shipped: as written") << "ja_JP" << "";
}

void TranslationsTest::theFirstLanguageSpokenChooses() {
  QFETCH(QString, locale);
  QFETCH(QString, language);
  QCOMPARE(InstallTranslations(QLocale(locale)), language);
  const QString validate = QCoreApplication::translate("ClassicBoard", "VALIDATE THE GRID");
  QCOMPARE(validate == "VALIDATE THE GRID", language.isEmpty());
}

// The window's own texts and the warning the logic words, both in German.
void TranslationsTest::germanWindowAndMessages() {
  QCOMPARE(InstallTranslations(QLocale("de_DE")), QString("de"));
  FmSudoku window;
  QVERIFY(ShowActive(window));
  const WindowControls ui(window);
  QCOMPARE(ui.cdValidate->text(), QString("GITTER PRÜFEN"));
  QCOMPARE(ui.CdTest->text(), QString("LÖSUNG TESTEN"));
  QCOMPARE(window.menuBar()->actions().constFirst()->text(), QString("&Rätsel"));
  QCOMPARE(WarningOfTypedLetter(window),
           QList{Message("Eingabefehler", "Eingabe prüfen !", QMessageBox::Critical)});
  MessageCatcher catcher;
  Click(ui.CdTest);  // an empty grid: the logic's two verdicts
  QCOMPARE(catcher.seen, (QList{Message("Quilvane", "Gitter nicht vollständig !", QMessageBox::Information),
                                Message("Quilvane", "Die Lösung ist nicht richtig!", QMessageBox::Critical)}));
}

// The logic's sentences, built from templates translated first and filled
// after: the verdict on a puzzle, its rating, and a hint.
void TranslationsTest::hintsAndVerdictsInGerman() {
  QCOMPARE(InstallTranslations(QLocale("de_DE")), QString("de"));
  FmSudoku window;
  QVERIFY(ShowActive(window));
  const WindowControls ui(window);
  TypePuzzle(ui, "12" + QString(79, '.'));
  QVERIFY(ClickMenus(window, {"Suche", "Tipp"}));
  QCOMPARE(ui.statusText->text(), QString("Dieses Rätsel hat mehr als eine Lösung, daher kann kein Tipp sicher sein"));
  Click(ui.cdReset);
  TypePuzzle(ui, "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..");
  QVERIFY(ClickMenus(window, {"Suche", "Tipp"}));
  const QString hint = ui.statusText->text();
  QVERIFY2(hint.contains(QRegularExpression("^(In (Zeile|Spalte|Block) \\d kann die Ziffer \\d nur in .+ stehen "
                                            "\\(versteckter Single\\)|Zeile \\d, Spalte \\d kann nur \\d sein: .+ "
                                            "\\(nackter Single\\))$")),
           qPrintable(hint));
  Click(ui.cdValidate);
  QTRY_VERIFY2(ui.statusText->text().startsWith("Dieses Rätsel hat genau eine Lösung. "),
               qPrintable(ui.statusText->text()));
  QVERIFY2(ui.statusText->text().contains(QRegularExpression(": (Singles genügen|braucht .+)$")),
           qPrintable(ui.statusText->text()));
}

void TranslationsTest::damagedFilesInGerman_data() {
  QTest::addColumn<bool>("statistics");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("statistics without their first line")
      << true << "easy 1 1 60 60 1 1 0\n"
      << "Zeile 1: Die Statistik ist hier beschädigt: die erste Zeile sollte „# Quilvane statistics, format 2“ lauten";
  QTest::newRow("statistics, more solved than played")
      << true << "# Quilvane statistics, format 2\neasy 1 2 60 60 1 1 0\n"
      << "Zeile 2: Die Statistik ist hier beschädigt: mehr Rätsel gelöst als gespielt";
  QTest::newRow("saved game cut short")
      << false << QString(81, '.') + "\n# Quilvane saved game, format 2\n# time 5\n"
      << "Zeile 3: das gespeicherte Spiel endet hier, vor seiner abschließenden Zeile „# end“; die Datei wurde "
         "vielleicht abgeschnitten";
  QTest::newRow("saved game from a newer program")
      << false << QString(81, '.') + "\n# Quilvane saved game, format 9\n"
      << "Zeile 2: dieses Spiel wurde im Format 9 von einem neueren Quilvane gespeichert; diese Version liest nur die "
         "Formate 1 bis 3";
}

// A damaged statistics file or saved game is described in the user's language.
void TranslationsTest::damagedFilesInGerman() {
  QFETCH(bool, statistics);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QCOMPARE(InstallTranslations(QLocale("de_DE")), QString("de"));
  const std::string bytes = text.toStdString();
  const auto readStatistics = ReadStatistics(bytes);
  const auto readGame = ReadPuzzles(bytes);
  const ReadError* error = statistics ? std::get_if<ReadError>(&readStatistics) : std::get_if<ReadError>(&readGame);
  QVERIFY(error != nullptr);
  QCOMPARE(QString::fromStdString(error->message), message);
}

// The picture reader's module has no translator: its refusal reaches the
// player in German all the same.
void TranslationsTest::pictureRefusalInGerman() {
  QCOMPARE(InstallTranslations(QLocale("de_DE")), QString("de"));
  const pictures::GreyImage blank{400, 400, std::vector<std::uint8_t>(400 * 400, 255)};
  QCOMPARE(QString::fromStdString(pictures::ReadWithPictureModule(blank).error),
           QString("Im Bild wurde kein Sudoku-Gitter gefunden."));
}

// Qt's own dialog buttons speak the language too (Debian's Qt catalogues).
void TranslationsTest::qtsOwnButtonsFollow() {
  QCOMPARE(InstallTranslations(QLocale("fr_FR")), QString("fr"));
  QWidget parent;
  pictures::PictureReading reading;
  reading.straightened = {90, 90, std::vector<std::uint8_t>(90 * 90, 255), {}};
  QString cancel;
  DialogDriver driver([&](QDialog* dialog) {
    cancel = dialog->findChild<QPushButton*>("cancel")->text();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  CheckPicture(reading, &parent);
  QCOMPARE(cancel, QString("Annuler"));
}

// Taken back, every text is as written again, the logic's included.
void TranslationsTest::englishAgainWhenRemoved() {
  QCOMPARE(InstallTranslations(QLocale("nl_NL")), QString("nl"));
  RemoveTranslations();
  FmSudoku window;
  QVERIFY(ShowActive(window));
  QCOMPARE(WindowControls(window).cdValidate->text(), QString("VALIDATE THE GRID"));
  QCOMPARE(WarningOfTypedLetter(window), QList{Message("Input Error", "Ceck Input !", QMessageBox::Critical)});
}

void TranslationsTest::menuAccessKeysStayApart_data() {
  QTest::addColumn<QString>("language");
  for (const QString& language : ShippedLanguages()) QTest::newRow(qPrintable(language)) << language;
}

// Alt and a letter reaches one item in each menu: a translation shares no
// more access keys within a menu than the English does.
void TranslationsTest::menuAccessKeysStayApart() {
  QFETCH(QString, language);
  const QList<QStringList> english = SharedAccessKeys();
  QCOMPARE(InstallTranslations(QLocale(language)), language);
  const QList<QStringList> translated = SharedAccessKeys();
  QCOMPARE(translated.size(), english.size());
  for (qsizetype menu = 0; menu < english.size(); ++menu) {
    QVERIFY2(translated[menu].size() <= english[menu].size(), qPrintable(translated[menu].join(", ")));
  }
}

QList<QStringList> TranslationsTest::SharedAccessKeys() {
  FmSudoku window;
  QList<QStringList> shared;
  QList<QWidget*> menus{window.menuBar()};
  for (QMenu* menu : window.findChildren<QMenu*>()) menus << menu;
  for (const QWidget* menu : menus) {
    QMultiMap<QChar, QString> byKey;
    for (const QAction* action : menu->actions()) {
      const qsizetype at = action->text().indexOf('&');
      if (at >= 0 && at + 1 < action->text().size()) byKey.insert(action->text()[at + 1].toLower(), action->text());
    }
    QStringList twice;
    for (const QChar key : byKey.uniqueKeys()) {
      if (byKey.count(key) > 1) twice << QStringList(byKey.values(key)).join(" / ");
    }
    shared << twice;
  }
  return shared;
}

}  // namespace
}  // namespace quilvane::testing

QTEST_MAIN(quilvane::testing::TranslationsTest)
#include "translations_test.moc"
